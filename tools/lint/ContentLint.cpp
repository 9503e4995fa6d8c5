/*
 * Loads content through the game's own loaders and turns each broken authoring rule into one line
 * of problems_. Pieces, shared templates and career levels share one shape: listen to the log,
 * load the item, check the live objects, copy what the game logged, take the item down, then run a
 * frame before the next one. The listener has to exist before the load, and the checks have to
 * finish before the item goes. A failed check adds its line and the rest still run, so one pass
 * shows as much as it can.
 */
#include "tools/lint/ContentLint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "core/CGame.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastHit.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CSkater.h"
#include "tools/content/PieceTable.h"
#include "tools/ride/RideWorld.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"
#include "world/endless/DEndless.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CContainer.h"
#include "world/level/CTriggerGap.h"
#include "world/level/CTriggerGrind.h"
#include "world/level/CTriggerPickup.h"
#include "world/level/DTriggerTags.h"

namespace zandrel::tools {

namespace {

// Positions come from subtracting world coordinates, so an exact comparison would trip over
// rounding. For a width of 20, an exit at 20.005 passes and one at 20.02 does not.
constexpr float kSlackMetres = 0.01f;
constexpr const char* kPrefabFolder = "Prefabs";
constexpr const char* kEndlessFolder = "Endless";

// The warnings and errors the game logs while alive.
class ProblemLines {
public:
    ProblemLines() {
        // The callback holds this object's address, so the object must not move while it listens.
        // Info lines are dropped, and the text is copied because the lines are read long after the
        // log call has returned.
        id_ = engine::Log::AddListener([this](engine::Log::Level level, std::string_view text) {
            if (level != engine::Log::Level::Info) lines_.emplace_back(text);
        });
    }
    // Without this, the next line logged would be written into a vector that no longer exists.
    ~ProblemLines() { engine::Log::RemoveListener(id_); }
    // A copy would carry the same id, and its destructor would cut off the first object's
    // listener. Deleting these also rules out moves.
    ProblemLines(const ProblemLines&) = delete;
    ProblemLines& operator=(const ProblemLines&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    int id_ = 0;
};

// Every catalogue name with the pool types it is drawn from.
std::map<std::string, std::set<int>> CatalogueNames(const CEndlessManager& endless) {
    // A name can stand in several layers, tiers and pools. Merging them here means a piece is
    // loaded once and judged against all its pools: a name in pools 0 and 2 gives one entry
    // holding {0, 2}.
    std::map<std::string, std::set<int>> names;
    // The empty map is what LintPieces reports as a catalogue without pieces.
    if (!endless.data) return names;
    for (const auto& layer : endless.data->PiecePrefabLayers) {
        for (const auto& tier : layer.Tiers) {
            // The position in Types is itself the pool number, which lintCatalogue later compares
            // with the CEndlessManager constants, so the two orders have to agree.
            for (std::size_t type = 0; type < tier.Types.size(); ++type) {
                for (const std::string& name : tier.Types[type])
                    names[name].insert(static_cast<int>(type));
            }
            // Locked pieces are kept outside Types and have no index of their own, so they count
            // as NORMAL.
            for (const std::string& name : tier.LockedPieces)
                names[name].insert(CEndlessManager::NORMAL);
        }
    }
    return names;
}

engine::Vector3 Local(const CEndlessPiece& piece, const engine::Component& c) {
    // A plain difference of world positions: the piece's rotation and scale are not undone, so the
    // result is along the world's axes.
    return c.transform().position() - piece.transform().position();
}

bool Near(float a, float b) {
    return std::fabs(a - b) <= kSlackMetres;
}

void Objects(const engine::SceneObject& object, std::vector<const engine::SceneObject*>& out) {
    // The object goes in ahead of its children, so when a tag repeats, lintTags names the first
    // holder from the top. The output is added to, not cleared.
    out.push_back(&object);
    for (const auto& child : object.children())
        Objects(*child, out);
}

// The x span a grind volume covers, from the piece's left join.
std::pair<float, float> Span(const CEndlessPiece& piece, const CTriggerGrind& grind) {
    const float x = Local(piece, grind).x;
    const auto* box = grind.gameObject().GetComponent<engine::BoxCollider>();
    // The box size is unscaled, hence the world scale: a box 4 long at scale 1.5 centred on x 10
    // covers 7 to 13. A grind without a box shrinks to the single point x.
    const float half = box ? box->size.x * grind.transform().lossyScale().x / 2.0f : 0.0f;
    return {x - half, x + half};
}

bool Within(const engine::SceneObject& object, const engine::SceneObject& root) {
    // The climb starts at the object itself, so the root counts as within itself.
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (&t->gameObject() == &root) return true;
    }
    return false;
}

// The box round the solids `root` holds; lo above hi when there are none.
void SolidBounds(const engine::SceneObject& root, engine::Vector3& lo, engine::Vector3& hi) {
    // The bounds start inside out, so the first solid replaces both corners. If there is none,
    // lo.x stays above hi.x, which is the caller's test for nothing to sweep.
    lo = engine::Vector3{1e9f};
    hi = engine::Vector3{-1e9f};
    for (const engine::Collider* k : root.GetComponentsInChildren<engine::Collider>()) {
        // A trigger volume reaching past the solids would move the outer ends that the sideways
        // check exempts.
        if (k->isTrigger) continue;
        engine::Vector3 a, b;
        k->GetBounds(a, b);
        lo = glm::min(lo, a);
        hi = glm::max(hi, b);
    }
}

// Whether a board could be in front of the face `hit` met going `along`: not
// inside a solid nor under a deck there, and higher over the floor than `kerb`.
bool OpenInFront(const engine::PhysicsSystem& physics, const engine::RaycastHit& hit,
                 const engine::Vector3& along, float kerb) {
    constexpr float kOut = 0.05f;        // m out from the face, where a board would be
    constexpr float kHeadroom = 2.0f;    // m: a top surface this close over that point holds it
    constexpr float kUnderDeck = 30.0f;  // m: an underside over it shuts it in
    const std::uint32_t mask = CSkater::kProbeLayerMask;
    // Stepping back against the ray's travel lands on the side it came from: a face at x 12 met
    // going right is judged from x 11.95.
    const engine::Vector3 out = hit.point - along * kOut;
    engine::RaycastHit above, below;
    // The first ray comes down from 2 m above and stops at the point, so it finds a top surface
    // over it; the second goes up and finds an underside. A hit by either means no board could
    // stand there.
    if (physics.Raycast(out + engine::math::kUp * kHeadroom, -engine::math::kUp, kHeadroom, mask,
                        above) ||
        physics.Raycast(out, engine::math::kUp, kUnderDeck, mask, above))
        return false;
    // No floor within 100 m counts as open. Otherwise the hit must be strictly higher than the
    // kerb: with a kerb of 0.3 over a floor at 0, a hit at y 0.25 is let pass and one at 0.35 is
    // not.
    return !physics.Raycast(out, -engine::math::kUp, 100.0f, mask, below) ||
           hit.point.y - below.point.y > kerb;
}

}  // namespace

void ContentLint::lintSidewaysGround(const std::string& name, const engine::SceneObject& root,
                                     std::optional<std::pair<float, float>> joins) {
    constexpr float kStep = 0.1f;  // m between the level rays
    engine::PhysicsSystem* physics = world_.world().GetSystem<engine::PhysicsSystem>();
    const CSkater* skater = world_.game().skater.get();
    // Rays need the physics system and faces are judged by the skater's own rules, so without
    // either this check adds nothing.
    if (!physics || !skater) return;
    // The objects were made moments ago, so their transforms are handed to physics before bounds
    // and rays are asked for.
    physics->SyncTransforms();
    engine::Vector3 lo, hi;
    SolidBounds(root, lo, hi);
    if (lo.x > hi.x) return;
    // The outermost faces and the joins meet what comes next.
    const auto atEnd = [&](float x) {
        // With solids from x 0 to 20, hits below 0.1 or above 19.9 are passed over. The joins need
        // their own test because solids may overhang them, which puts the outer bound somewhere
        // else.
        return x < lo.x + 0.1f || x > hi.x - 0.1f ||
               (joins &&
                (std::fabs(x - joins->first) < 0.1f || std::fabs(x - joins->second) < 0.1f));
    };
    // One line per object is enough: a face 2 m high is crossed by about twenty rays from one side
    // alone.
    std::set<const engine::SceneObject*> reported;
    std::vector<engine::RaycastHit> hits;
    // Starting half a step up keeps the rays off the bottom and top edges: bounds from 0 to 1 are
    // swept at 0.05, 0.15 and so on to 0.95.
    for (float y = lo.y + kStep / 2; y < hi.y; y += kStep) {
        for (const float dir : {1.0f, -1.0f}) {
            const engine::Vector3 along{dir, 0.0f, 0.0f};
            hits.clear();
            // Each ray starts 1 m outside the bounds and runs 2 m longer than they are wide, so it
            // crosses both ends. Solids from 0 to 20 are swept from -1 or from 21, over 22 m.
            physics->RaycastAll({dir > 0 ? lo.x - 1.0f : hi.x + 1.0f, y, 0.0f}, along,
                                hi.x - lo.x + 2.0f, CSkater::kProbeLayerMask, hits);
            for (const engine::RaycastHit& h : hits) {
                const engine::SceneObject& o = h.gameObject();
                // The two classifications have to disagree: the tag says GROUND while this
                // particular hit reads as WALL. Rays meet whatever else is in the world too, so
                // hits outside the root are dropped.
                if (!Within(o, root) || reported.contains(&o) ||
                    skater->getCollisionTypeForHit(h) != CSkater::WALL ||
                    skater->getCollisionTypeForTag(o) != CSkater::GROUND || atEnd(h.point.x))
                    continue;
                // A wall face on it or just before it takes the board first.
                const bool covered = std::any_of(hits.begin(), hits.end(), [&](const auto& e) {
                    // For a hit at distance 5, another object met between 4.5 and 5.02 covers it
                    // unless its tag is GROUND too; the 0.02 lets in a face flush with this one.
                    // The whole list is searched, so the order of the hits does not matter.
                    return &e.gameObject() != &o && e.distance < h.distance + 0.02f &&
                           e.distance > h.distance - 0.5f &&
                           skater->getCollisionTypeForTag(e.gameObject()) != CSkater::GROUND;
                });
                if (covered || !OpenInFront(*physics, h, along, skater->groundKerbRise)) continue;
                // Marked only once it is reported, so an object covered or shut in at one height
                // is still tried at the others.
                reported.insert(&o);
                problem(name, fmt::format("the \"ground\" face of {} at x {:.1f}, y {:.1f} faces "
                                          "sideways, where a board meets it as a wall: give it "
                                          "a \"wall\" face",
                                          o.name(), h.point.x, h.point.y));
            }
        }
    }
}

void ContentLint::problem(const std::string& name, const std::string& what) {
    problems_.push_back(fmt::format("{}: {}", name, what));
}

void ContentLint::LintPieces(const std::vector<content::PieceRow>& rows) {
    // One general line stands in for a failure on every piece.
    if (!world_.booted()) return Problem("the game did not reach its front end");
    const auto names = CatalogueNames(*world_.game().EndlessManager);
    if (names.empty()) return Problem("the endless catalogue has no pieces");
    for (const auto& [name, types] : names) {
        const auto row =
            std::find_if(rows.begin(), rows.end(),
                         [&n = name](const content::PieceRow& r) { return r.name == n; });
        // An empty table means none was given, so a missing row is a problem only when there are
        // rows. Either way lintPiece gets null and leaves out the line check.
        if (!rows.empty() && row == rows.end()) problem(name, "no row in the piece table");
        lintPiece(name, types, row == rows.end() ? nullptr : &*row);
    }
    // The loop above goes from catalogue to table and this one goes back, so a misspelt row shows
    // twice: as a missing row under the right name and as a stray under the wrong one.
    for (const content::PieceRow& row : rows) {
        if (!names.contains(row.name)) problem(row.name, "a table row the catalogue does not name");
    }
}

void ContentLint::lintPiece(const std::string& name, const std::set<int>& types,
                            const content::PieceRow* row) {
    // Has to come before LoadPiece, or what the load logs would be lost.
    ProblemLines log;
    // Counted before the load, so the total is of pieces tried, not of pieces that loaded.
    ++pieces_;
    CEndlessPiece* piece = world_.LoadPiece(name);
    if (piece) {
        // Both halves of a layer piece's scenery, which a run loads one at a time.
        for (auto* half : {piece->UpperLayerContainer.get(), piece->LowerLayerContainer.get()})
            if (half) half->Load(true, piece);
        // The checks wait for both halves so that whatever those bring in is there to be read.
        // lintTags has to run before lintMarkers, which works from the set it returns.
        lintExits(name, *piece);
        lintPairs(name, *piece);
        const std::set<std::string> tags = lintTags(name, *piece);
        lintMarkers(name, *piece, tags);
        lintCatalogue(name, *piece, types);
        if (row) lintLine(name, *piece, *row);
        // Ray hits are in world x, so the joins must be too: a piece standing at 100 with width 20
        // has them at 100 and 120.
        const float x0 = piece->transform().position().x;
        lintSidewaysGround(name, piece->gameObject(), std::pair{x0, x0 + piece->width});
    }
    // Read before the piece is destroyed, so lines logged by taking it down are not charged to it.
    for (const std::string& line : log.lines())
        problem(name, "the game logged: " + line);
    // A load that failed and said why has its reason above already; this line is for the silent
    // failure.
    if (!piece && log.lines().empty()) problem(name, "does not load");
    if (piece) world_.world().Destroy(piece->gameObject());
    world_.Frame();
}

void ContentLint::lintExits(const std::string& name, const CEndlessPiece& piece) {
    if (piece.width <= 0.0f) problem(name, fmt::format("width {} is not positive", piece.width));
    const CCheckpoint* left = piece.leftExit.get();
    const CCheckpoint* right = piece.rightExit.get();
    if (!left) problem(name, "no LEFT exit");
    if (!right) problem(name, "no RIGHT exit");
    if (left) {
        const engine::Vector3 at = Local(piece, *left);
        if (!Near(at.x, 0.0f) || !Near(at.y, 0.0f))
            problem(name,
                    fmt::format("the LEFT exit is at ({}, {}), not at the origin", at.x, at.y));
    }
    // Only x is held to the width, so a piece may end higher or lower than it began: with width
    // 20, an exit at (20, -3) fits.
    if (right && !Near(Local(piece, *right).x, piece.width))
        problem(name, fmt::format("the RIGHT exit is at x {}, the width is {}",
                                  Local(piece, *right).x, piece.width));
    const engine::SceneObject* holder = piece.gameObject().Find("checkpoints");
    // Leaves the method, so any check that does not need the holder belongs above this point.
    if (!holder) return problem(name, "no \"checkpoints\" child");
    for (const auto& child : holder->children()) {
        if (!child->GetComponent<CCheckpoint>())
            problem(name, fmt::format("checkpoint {} has no CCheckpoint", child->name()));
    }
}

void ContentLint::lintPairs(const std::string& name, const CEndlessPiece& piece) {
    for (CTriggerGrind* grind : piece.gameObject().GetComponentsInChildren<CTriggerGrind>(true)) {
        for (const auto& sibling : grind->siblings) {
            const CTriggerGrind* other = sibling.get();
            // Each grind answers only for its own list. If A names B and B does not name A, the
            // line is about A; an empty sibling reference counts as not mutual.
            const bool mutual =
                other && std::any_of(other->siblings.begin(), other->siblings.end(),
                                     [&](const auto& back) { return back.get() == grind; });
            if (!mutual)
                problem(name, fmt::format("grind {} names a sibling that does not name it back",
                                          grind->gameObject().name()));
        }
    }
    for (CTriggerGap* gap : piece.gameObject().GetComponentsInChildren<CTriggerGap>(true)) {
        const CTriggerGap* other = gap->OtherSide.get();
        // When only A names B, both get a line: A because B does not point back, B because it
        // names nothing.
        if (!other || other->OtherSide.get() != gap)
            problem(name, fmt::format("gap {} and its OtherSide do not name each other",
                                      gap->gameObject().name()));
    }
}

std::set<std::string> ContentLint::lintTags(const std::string& name, const CEndlessPiece& piece) {
    const CSkater* skater = world_.game().skater.get();
    const auto& rows = DTriggerTags::Table().Rows();
    std::vector<const engine::SceneObject*> all;
    Objects(piece.gameObject(), all);
    std::set<std::string> tags, reported;
    for (const engine::SceneObject* o : all) {
        const std::string& tag = o->tag();
        if (tag.empty() || tag == "Untagged") continue;
        // Stored before it is judged, so the returned set holds every tag in use, known or not,
        // and lintMarkers can rely on it.
        tags.insert(tag);
        if (reported.contains(tag)) continue;
        const bool inTable =
            std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.tag == tag; });
        // A tag passes if either side knows it: the trigger table by its text, or the skater by
        // giving the object a collision type. With no skater, only the table can accept it.
        const bool surface = skater && skater->getCollisionTypeForTag(*o) != CSkater::NONE;
        if (inTable || surface) continue;
        reported.insert(tag);
        problem(name, fmt::format("tag \"{}\" on {} is neither a trigger's nor a surface's", tag,
                                  o->name()));
    }
    return tags;
}

void ContentLint::lintMarkers(const std::string& name, const CEndlessPiece& piece,
                              const std::set<std::string>& tags) {
    const struct {
        bool needed;
        const char* what;
        const char* tag;
    } markers[] = {{piece.isTierTransition, "a tier transition", "tier"},
                   {piece.isTierTransition, "a tier transition", "tierUI"},
                   {piece.isLayerTransition, "a layer piece", "layer"},
                   {piece.isLayerTransition, "a layer piece", "layerUI"}};
    // Each row is judged both ways: a flagged piece must have the volume, and an unflagged one
    // must not. A \"tierUI\" volume on a piece that is no tier transition is reported even when
    // nothing is missing.
    for (const auto& m : markers) {
        const bool has = tags.contains(m.tag);
        if (m.needed && !has)
            problem(name, fmt::format("{} without a \"{}\" volume", m.what, m.tag));
        if (!m.needed && has)
            problem(name,
                    fmt::format("\"{}\" volume on {} that is not {}", m.tag, "a piece", m.what));
    }
    if (piece.isLayerTransition &&
        (!piece.UpperLayerContainer.get() || !piece.LowerLayerContainer.get()))
        problem(name, "a layer piece without both layer containers");
}

void ContentLint::lintCatalogue(const std::string& name, const CEndlessPiece& piece,
                                const std::set<int>& types) {
    const bool up = piece.upperRightExit.get() != nullptr;
    const bool down = piece.lowerRightExit.get() != nullptr;
    // The layer pools bind one way only: being drawn from the pool demands the exit, while a piece
    // with the exit may stay out of the pool.
    if (types.contains(CEndlessManager::LAYER_UP) && !up)
        problem(name, "in the layer-up pool without an UP_RIGHT exit");
    if (types.contains(CEndlessManager::LAYER_DOWN) && !down)
        problem(name, "in the layer-down pool without a DOWN_RIGHT exit");
    // Unlike the layer pools this must match both ways. A flagged piece drawn only from NORMAL
    // gets the first text, an unflagged one in the transition pool the second.
    if (types.contains(CEndlessManager::TIER_TRANSITION) != piece.isTierTransition)
        problem(name, piece.isTierTransition ? "a tier-transition name outside that pool"
                                             : "in the tier-transition pool without its name");
}

// A line's grinds must find a rail where it grinds.
void ContentLint::lintLine(const std::string& name, const CEndlessPiece& piece,
                           const content::PieceRow& row) {
    const auto grinds = piece.gameObject().GetComponentsInChildren<CTriggerGrind>(true);
    for (const RideLine::Step& step : row.ride.steps) {
        if (step.kind != RideLine::Kind::Grind) continue;
        const bool found = std::any_of(grinds.begin(), grinds.end(), [&](CTriggerGrind* g) {
            const auto [x0, x1] = Span(piece, *g);
            // Any overlap will do, touching ends included, with both sides measured from the
            // piece's left join. A step from 12 to 18 accepts a rail from 17 to 25 but not one
            // from 19 to 25.
            return x0 <= step.to && x1 >= step.from;
        });
        if (!found)
            problem(name, fmt::format("line step {} finds no rail between x {} and {}", step.text,
                                      step.from, step.to));
    }
}

void ContentLint::LintShared() {
    namespace fs = std::filesystem;
    engine::Resources& resources = world_.world().resources();
    // Paths are kept relative to their root, so a template found under two roots is made once, and
    // the set gives a steady order.
    std::set<std::string> paths;
    for (const std::string& root : resources.roots()) {
        const fs::path prefabs = fs::path(root) / kPrefabFolder;
        // The error code keeps a missing or unreadable folder from throwing; a root without
        // Prefabs is passed over.
        std::error_code ec;
        if (!fs::is_directory(prefabs, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(prefabs, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            // The endless pieces are the catalogue's, linted piece by piece.
            if (it.depth() == 0 && it->path().filename() == kEndlessFolder) {
                // The continue still advances the iterator, so this call is what keeps it from
                // descending. Only the folder directly under Prefabs is left out.
                it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file() || it->path().extension() != ".tpl") continue;
            // Relative to the root, not to Prefabs, and without the extension:
            // Prefabs/UI/Panel.tpl becomes Prefabs/UI/Panel, the form Instantiate is given.
            paths.insert(fs::relative(it->path(), root).replace_extension().generic_string());
        }
    }
    if (paths.empty()) return Problem("no shared templates under Prefabs/");
    engine::Transform* parent = world_.game().sceneRoots.LevelRoot.get();
    for (const std::string& path : paths) {
        ProblemLines log;
        ++templates_;
        engine::SceneObject* made = resources.Instantiate(path, parent);
        for (const std::string& line : log.lines())
            problem(path, "the game logged: " + line);
        if (!made && log.lines().empty()) problem(path, "does not instantiate");
        // A template has no joins, so only its outermost faces are exempt.
        if (made) lintSidewaysGround(path, *made);
        if (made) world_.world().Destroy(*made);
        world_.Frame();
    }
}

void ContentLint::LintLevels(const std::vector<content::LevelRow>& rows) {
    if (!world_.booted()) return Problem("the game did not reach its front end");
    CGame& game = world_.game();
    CCareerManager& career = *game.CareerManager;
    const CGoalManager& goals = *game.GoalManager;
    std::set<std::string> spotLevels;
    game.SetGameMode(CGame::MODE_CAREER);
    for (int c = 0; c < static_cast<int>(career.Cities.size()); ++c) {
        for (int s = 0; s < static_cast<int>(career.Cities[c].Spots.size()); ++s) {
            const CSpot& spot = career.Cities[c].Spots[s];
            // Problem lines carry the folder, while the table and spotLevels go by the bare
            // LevelName.
            const std::string name = std::string(CCareerManager::kLevelFolder) + spot.LevelName;
            spotLevels.insert(spot.LevelName);
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
                return r.piece.name == spot.LevelName;
            });
            if (row == rows.end()) {
                problem(name, "no row in the level table");
                continue;
            }
            ++levels_;
            ProblemLines log;
            // LoadLevel takes no arguments; the spot is chosen through these two indices, so both
            // must be set first.
            career.CurrentCityIndex = c;
            career.CurrentSpotIndex = s;
            if (career.LoadLevel()) {
                const CLevel& level = *career.currentCLevel;
                // Only the number of checkpoints is compared, not where they stand.
                const std::size_t want = content::LevelCheckpointXs(*row).size();
                if (level.checkpoints.size() != want)
                    problem(name, fmt::format("{} checkpoints, the row gives {}",
                                              level.checkpoints.size(), want));
                if ((spot.LevelType == CSpot::SESSION) != row->session)
                    problem(name, "a session row for a finish-line spot, or the other way");
                // The goals are looked up with the same city and spot numbers, so both structures
                // must run parallel; at() throws if the goals are shorter.
                const auto& spotGoals = goals.CareerGoals.at(c).SpotGoals.at(s).Goals;
                const bool asks =
                    std::any_of(spotGoals.begin(), spotGoals.end(), [](const CGoal& g) {
                        return g.GoalType == CGoalKeywords::GOAL_FINDCAREERPICKUP;
                    });
                int pickups = 0;
                for (const CTriggerPickup* p :
                     career.currentLevel->GetComponentsInChildren<CTriggerPickup>(true))
                    pickups += p->Type == CTriggerPickup::CAREER ? 1 : 0;
                // Checked one way only: 2 pickups under such a goal make a problem, while pickups
                // in a level whose goals do not ask for them pass.
                if (asks && pickups != 3)
                    problem(name, fmt::format("{} career pickups for a find-pickup goal", pickups));
                const float x0 = career.currentLevel->transform().position().x;
                lintSidewaysGround(name, *career.currentLevel,
                                   std::pair{x0, x0 + row->piece.width});
            }
            for (const std::string& line : log.lines())
                problem(name, "the game logged: " + line);
            // Runs after a failed load as well, and after the log has been read.
            career.UnloadLevel();
            world_.Frame();
        }
    }
    for (const content::LevelRow& row : rows) {
        if (!spotLevels.contains(row.piece.name))
            problem(row.piece.name, "a level row no career spot names");
    }
}

}  // namespace zandrel::tools
