// The wardrobe document's reader. Input: the start elements of the document
// in order (nesting and end elements mean nothing); `class` and `type` set
// the class and part that the `item`s after them carry, `settings` the pool
// sizes and base prices. Output: the twelve part lists with their owned and
// pedestrian lists, the default item of each part and the two totals; every
// item bound to its save record.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include <pugixml.hpp>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "core/CXmlManager.h"
#include "economy/CCasItem.h"
#include "economy/CCasManager.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"

namespace zandrel {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char comes first because std::tolower is undefined for negative values,
    // which a plain char holds for non-ASCII bytes.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A decimal integer, the whole text; none otherwise.
std::optional<int> ParseInt(std::string_view text) {
    // from_chars takes no leading blank and no plus sign, and stops at the first character that is
    // not a digit. So "12a" leaves ptr before the end, and a number too large for int sets ec;
    // both give none rather than part of a number.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// An attribute's integer: 0 when missing, 0 with a log line when it does not parse.
int ReadInt(const pugi::xml_node& e, const char* name) {
    const pugi::xml_attribute a = e.attribute(name);
    if (!a) return 0;
    if (const auto value = ParseInt(a.value())) return *value;
    engine::Log::Errorf("!!! CAS: {} \"{}\" is not a number; 0 !!!", name, a.value());
    return 0;
}

// clang-format off
const std::array<const char*, CCasManager::MAX_CAS_HAT_SUB_CATEGORIES>   kHatWords   = {"forward", "backward", "crooked", "fun"};
const std::array<const char*, CCasManager::MAX_CAS_TORSO_SUB_CATEGORIES> kTorsoWords = {"long", "layered", "short", "tank"};
const std::array<const char*, CCasManager::MAX_CAS_PANTS_SUB_CATEGORIES> kPantsWords = {"long", "medium", "short"};
const std::array<const char*, 3>                                          kClassIds   = {"common", "rare", "epic"};

// Pairs a word with its enum value, so the rows may stand in any order. The plain word lists above
// differ: there the position of a word is its value.
struct GroupWord {
    const char* word;
    CProgressionManager::eUnlockGroup group;
};
const std::array<GroupWord, 5> kGroups = {{
    {"mass",      CProgressionManager::MASS},
    {"early",     CProgressionManager::EARLY},
    {"unlocked",  CProgressionManager::UNLOCKED},
    {"purchased", CProgressionManager::PURCHASED},
    {"equipped",  CProgressionManager::EQUIPPED},
}};
// clang-format on

template <std::size_t N>
int WordIndex(const std::array<const char*, N>& words, std::string_view word) {
    // Callers cast the result straight to an enum, so each word list has to keep the order of its
    // enum. In kTorsoWords "short" gives 2; an unknown or empty word gives -1, which the caller
    // must catch before the cast.
    for (std::size_t i = 0; i < N; ++i) {
        if (word == words[i]) return static_cast<int>(i);
    }
    return -1;
}

// The comparison is exact and the word is not lower-cased first, unlike the class, type and
// subCategory words. A missing or unknown word makes the item MASS, which counts as purchasable.
CProgressionManager::eUnlockGroup ReadGroup(std::string_view word) {
    for (const GroupWord& row : kGroups) {
        if (word == row.word) return row.group;
    }
    return CProgressionManager::MASS;
}

bool IsHatOrShoes(CCasManager::eCasParts part) {
    return part == CCasManager::CAS_HAT || part == CCasManager::CAS_SHOES;
}

}  // namespace

// Finds the document and hands its root to the overload below. With no game, no XML manager or no
// document it passes a null node, which still empties the catalogue.
void CCasManager::LoadItems() {
    CXmlManager* xml = game ? game->XmlManager.get() : nullptr;
    if (!xml) {
        LoadItems(pugi::xml_node());
        return;
    }
    const CXmlManager::Reader doc = xml->GetXmlReader(CXmlManager::CAS);
    LoadItems(doc ? doc->document_element() : pugi::xml_node());
    // The walk reads through handles into the document, so the disposal has to wait until
    // LoadItems has returned.
    xml->DisposeTempDoc();
}

// Every list and counter is reset before the root is looked at, so a load can be repeated and a
// null root leaves an empty catalogue. The owned lists point at items in the part lists, so both
// are cleared in the same pass.
void CCasManager::LoadItems(const pugi::xml_node& root) {
    for (int part = 0; part < MAX_CAS_PARTS; ++part) {
        const auto p = static_cast<eCasParts>(part);
        Items(p)->clear();
        PurchasedItems(p)->clear();
        if (std::vector<int>* indexes = PedestrianIndexes(p)) indexes->clear();
    }
    reportedEmpty.fill(false);
    defaultItems.fill(0);
    totalPurchasable = totalPurchased = 0;
    // What an item carries when it stands before the first usable `class` or `type` element.
    readClass = CAS_EPIC;
    readPart = CAS_FACE;
    boardSponsors = torsoSponsors = 0;
    seenIds.clear();
    seenHashes.clear();
    itemsRead = 0;
    if (!root) return;
    // Document order, depth first; the parser has capped the depth already.
    for (pugi::xml_node e = root; e;) {
        const std::string_view name = e.name();
        if (name == "settings") {
            readSettings(e);
        } else if (name == "class") {
            // An id that is not in kClassIds gives -1 and the class read before stays in force, as
            // it does when the id is missing.
            const int c = WordIndex(kClassIds, Lower(e.attribute("id").value()));
            if (c >= 0) readClass = static_cast<eCasClass>(c);
            if (!e.attribute("id"))
                engine::Log::Error("!!! CAS: a class without id; unchanged !!!");
        } else if (name == "type") {
            const std::string id = Lower(e.attribute("id").value());
            for (int p = 0; p < MAX_CAS_PARTS; ++p) {
                // The id is lower-cased and the TypeId text is not, so a part can be matched only
                // if its TypeId is in lower case. No match leaves readPart as it was.
                if (id == TypeId(static_cast<eCasParts>(p))) readPart = static_cast<eCasParts>(p);
            }
            if (!e.attribute("id")) engine::Log::Error("!!! CAS: a type without id; unchanged !!!");
        } else if (name == "item") {
            readItem(e);
        }
        // The next start element: the first child, else the next sibling of
        // this element or of the nearest ancestor that has one.
        pugi::xml_node next =
            e.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
        // Climbs until some element has a following sibling. With a root holding type A (items 1
        // and 2) and type B, item 2 has no sibling, so e moves up to A and next becomes B.
        // Stopping at the root keeps the walk from its siblings, and next is then null, which ends
        // the outer loop.
        while (!next && e && e != root) {
            next = e.next_sibling();
            // Comments and text between elements are nodes too and are stepped over.
            while (next && next.type() != pugi::node_element)
                next = next.next_sibling();
            if (!next) e = e.parent();
        }
        e = next;
    }
}

// Sets every value each time: an attribute left out becomes 0 and does not keep an earlier value.
// Items are priced while they are read, so `settings` has to stand before the items that rely on
// base costs. Pool sizes below zero become 0; prices are taken as written.
void CCasManager::readSettings(const pugi::xml_node& e) {
    maxPedestrians = std::max(0, ReadInt(e, "maxPedestrians"));
    maxBirds = std::max(0, ReadInt(e, "maxBirds"));
    commonItemBaseCost = ReadInt(e, "commonItemBaseCost");
    rareItemBaseCost = ReadInt(e, "rareItemBaseCost");
    epicItemBaseCost = ReadInt(e, "epicItemBaseCost");
    commonBoardBaseCost = ReadInt(e, "commonBoardBaseCost");
    rareBoardBaseCost = ReadInt(e, "rareBoardBaseCost");
    epicBoardBaseCost = ReadInt(e, "epicBoardBaseCost");
    commonHatShoeBaseCost = ReadInt(e, "commonHatShoeBaseCost");
    rareHatShoeBaseCost = ReadInt(e, "rareHatShoeBaseCost");
    epicHatShoeBaseCost = ReadInt(e, "epicHatShoeBaseCost");
}

void CCasManager::readItem(const pugi::xml_node& e) {
    // The counter rises after the comparison, so the message comes once. With a limit of 3 the
    // fourth item finds 3 and logs, the fifth finds 4 and is dropped silently. Items with a
    // repeated id use up the limit as well, since they are counted before the id check.
    if (itemsRead++ == kMaxItems)
        engine::Log::Errorf("!!! CAS: more than {} items; the rest are left out !!!", kMaxItems);
    if (itemsRead > kMaxItems) return;
    // A missing id reads as empty text, so at most one item without an id gets in.
    const std::string id = e.attribute("id").value();
    // Ids key the save records: a second item under one id would share them.
    if (!seenIds.insert(id).second) {
        engine::Log::Errorf("!!! CAS ITEM ID: {} already in use !!!", id);
        return;
    }
    auto owned = std::make_unique<CCasItem>();
    // The item lives on the heap and the list holds its pointer. This reference, and the pointers
    // in the owned lists, therefore stay good when the unique_ptr is moved and when the list
    // grows.
    CCasItem& item = *owned;
    const eCasParts part = readPart;
    if (std::string_view(e.attribute("isSponsor").value()) == "true") {
        item.IsSponsor = true;
        // Boards and torsos are numbered apart, each from 0 in document order. A sponsored item of
        // another part gets the flag but no number here.
        if (part == CAS_BOARD) item.SponsorIndex = boardSponsors++;
        if (part == CAS_TORSO) item.SponsorIndex = torsoSponsors++;
    }
    item.model = e.attribute("model").value();
    item.IsNone = item.model.empty();
    item.part = part;
    ItemList& list = *Items(part);
    // Taken before the push_back, so it equals the position the item is about to get. The
    // pedestrian list stores this position, and DressPedestrianPart uses it to index the part
    // list.
    item.Index = static_cast<int>(list.size());
    if (part < NumPedestrianParts && std::string_view(e.attribute("allowPed").value()) == "true")
        PedestrianIndexes(part)->push_back(item.Index);
    // An unknown or missing word gives -1, which std::max turns into 0, the first word of the
    // list: a hat becomes "forward", a torso or pants "long".
    const std::string sub = Lower(e.attribute("subCategory").value());
    if (part == CAS_HAT)
        item.hatSubCategory =
            static_cast<eCasHatSubCategories>(std::max(0, WordIndex(kHatWords, sub)));
    if (part == CAS_TORSO)
        item.torsoSubCategory =
            static_cast<eCasTorsoSubCategories>(std::max(0, WordIndex(kTorsoWords, sub)));
    if (part == CAS_PANTS)
        item.pantsSubCategory =
            static_cast<eCasPantsSubCategories>(std::max(0, WordIndex(kPantsWords, sub)));
    list.push_back(std::move(owned));

    item.Class = readClass;
    item.id = id;
    item.hash = engine::Animator::StringToHash(id);
    // emplace keeps the earlier entry, so `seen` names the item that had the hash first. The later
    // item stays in the catalogue, but findItem stops at the first match in a list.
    const auto [seen, added] = seenHashes.emplace(item.hash, id);
    if (!added)
        engine::Log::Errorf("!!! CAS ITEM ID: {} has the hash of {}; the first is found !!!", id,
                            seen->second);
    item.displayName = e.attribute("text").value();
    item.texture = e.attribute("texture").value();
    if (part == CAS_FACE) item.secondaryTexture = e.attribute("secondary_texture").value();
    item.color = ReadColor(e.attribute("color").value());
    item.unlockGroup = ReadGroup(e.attribute("unlockGroup").value());
    // If several items of one part are in the equipped group, the last one read is the default.
    if (item.unlockGroup == CProgressionManager::EQUIPPED) defaultItems[part] = item.hash;
    // readCost uses the class, part and id, so they are filled in above. Ownership is asked for
    // only below, after Initialize has run.
    if (game) item.Initialize(*game, readCost(e, item));
    // Items of the equipped and purchased groups enter neither total, yet AddItemToPurchased may
    // still list them as owned.
    const bool countable = item.unlockGroup != CProgressionManager::EQUIPPED &&
                           item.unlockGroup != CProgressionManager::PURCHASED;
    if (countable) {
        ++totalPurchasable;
        if (item.Purchased()) ++totalPurchased;
    }
    AddItemToPurchased(item);
}

int CCasManager::BaseCost(eCasClass itemClass, eCasParts part) const {
    // clang-format off
    const int costs[3][3] = {
        // hat or shoes          board                 any other part
        {commonHatShoeBaseCost, commonBoardBaseCost, commonItemBaseCost},
        {rareHatShoeBaseCost,   rareBoardBaseCost,   rareItemBaseCost},
        {epicHatShoeBaseCost,   epicBoardBaseCost,   epicItemBaseCost},
    };
    // clang-format on
    const int column = IsHatOrShoes(part) ? 0 : part == CAS_BOARD ? 1 : 2;
    // The class picks the row and the part the column: an epic board is row 2, column 1, so
    // epicBoardBaseCost. The clamp keeps a class value outside 0 to 2 within the table.
    return costs[std::clamp(static_cast<int>(itemClass), 0, 2)][column];
}

// A cost that parses wins over the base cost, 0 included. A missing one is normal and falls back
// without a log line.
int CCasManager::readCost(const pugi::xml_node& e, const CCasItem& item) const {
    const pugi::xml_attribute cost = e.attribute("cost");
    if (!cost) return BaseCost(item.Class, item.part);
    if (const auto value = ParseInt(cost.value())) return *value;
    // A free item by a typing slip would cost the game its price.
    engine::Log::Errorf("!!! CAS ITEM ID: {} cost \"{}\" is not a number; the base cost !!!",
                        item.id, cost.value());
    return BaseCost(item.Class, item.part);
}

engine::Vector4 CCasManager::ReadColor(std::string_view value) const {
    const engine::Vector4 white(1.0f, 1.0f, 1.0f, 1.0f);
    if (value.empty()) return white;
    const std::size_t first = value.find('_');
    if (first == std::string_view::npos) {
        engine::Log::Errorf("!!! CAS: colour \"{}\" names no profile_colour; white !!!", value);
        return white;
    }
    // A second underscore ends the colour and the rest is ignored: "a_b_c" has first = 1 and
    // second = 3, giving profile "a" and colour "b". Both are lower-cased, so the keys of
    // ColorProfiles have to be in lower case to be found.
    const std::size_t second = value.find('_', first + 1);
    const std::string profile = Lower(value.substr(0, first));
    const std::string colour = Lower(value.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
    if (game) {
        const auto p = game->ColorProfiles.find(profile);
        if (p != game->ColorProfiles.end()) {
            const auto c = p->second.find(colour);
            if (c != p->second.end()) return c->second;
        }
    }
    engine::Log::Errorf("!!! CAS: colour \"{}\" is in no colour profile; white !!!", value);
    return white;
}

// Raises the total alone. The owned list is filled by AddItemToPurchased, which leaves the total
// as it is, so keeping the two in step takes both calls.
void CCasManager::IncrementPurchased() {
    ++totalPurchased;
}

// Does nothing for an item not owned, so ownership must be set before the call. It does not look
// for the item in the list first: a second call adds it twice.
void CCasManager::AddItemToPurchased(CCasItem& item) {
    if (!item.Purchased()) return;
    if (ItemRefs* owned = PurchasedItems(item.part)) owned->push_back(&item);
}

// Falls back to the part's default item when the hash is not in the list. The part is recognised
// by the address of the list, so a copy of a list gets no fallback. The result is null when the
// default is missing too.
CCasItem* CCasManager::findItem(const ItemList& itemList, int hash) const {
    for (const auto& item : itemList) {
        if (item->hash == hash) return item.get();
    }
    for (int part = 0; part < MAX_CAS_PARTS; ++part) {
        if (&itemList != Items(static_cast<eCasParts>(part))) continue;
        for (const auto& item : itemList) {
            if (item->hash == defaultItems[part]) return item.get();
        }
    }
    return nullptr;
}

void CCasManager::SkaterPartChanged(const CCasItem& item) {
    if (item.part < 0 || item.part >= MAX_CAS_PARTS) return;
    casEquippedHashes[item.part] = item.hash;
    if (CSave* record = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr) {
        // A shorter record grows to one entry per part. The new entries are empty ids, which
        // setItemsFromSave reads as "wear the default".
        record->CasEquipped.resize(MAX_CAS_PARTS);
        record->CasEquipped[item.part] = item.id;
    }
}

int CCasManager::GetSkaterPartHash(int partIndex) const {
    if (partIndex < 0 || partIndex >= MAX_CAS_PARTS) return 0;
    return casEquippedHashes[partIndex];
}

// Works out the hashes for all parts first, so GetSkaterPartHash answers even when there is no
// player model to dress.
void CCasManager::setItemsFromSave() {
    const CSave* record = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    for (int part = 0; part < MAX_CAS_PARTS; ++part) {
        const std::string id = record && part < static_cast<int>(record->CasEquipped.size())
                                   ? record->CasEquipped[part]
                                   : std::string();
        casEquippedHashes[part] =
            id.empty() ? defaultItems[part] : engine::Animator::StringToHash(id);
    }
    CCasModel* player = casModel.get();
    if (!player) return;
    for (int part = 0; part < MAX_CAS_PARTS; ++part) {
        const auto p = static_cast<eCasParts>(part);
        // Dressing without save keeps this pass from writing back to the record. A saved id that
        // the catalogue lacks thus stays in the record while findItem puts the default item on the
        // model.
        SetItem(findItem(*Items(p), casEquippedHashes[part]), *player, false, false);
    }
}

}  // namespace zandrel
