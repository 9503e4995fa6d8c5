/*
 * Collects the drawn elements of the showing pages as screen rectangles and compares them with
 * each other. The first loop in Check reports what one element shows alone (touch size, safe area,
 * text overflow) and turns it into items of a kind. A second pass lets panels hide or partly cover
 * earlier items, and a third compares the remaining items in pairs, so the hiding has to be
 * finished before the pairs are read. Rectangles are held as x, y, width, height in a Vector4, so
 * z and w are sizes and not far corners.
 */
#include "support/PageLayoutCheck.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"

namespace zandrel::testing {

namespace {

using engine::Vector2;
using engine::Vector4;

constexpr float kSlack = 2.0f;  // screen pixels two shapes may touch by

// None is never stored as an item. A Panel is compared only as something that covers; Text, Icon
// and Control are also compared with one another.
enum class Kind { None, Text, Icon, Control, Panel };

// One drawn shape. An object with both an image and a label can give two items. The element
// pointer refers into the vector Check holds, so items must not outlive it.
struct Item {
    const engine::UiSystem::Element* element = nullptr;
    Kind kind = Kind::None;
    Vector4 rect{0.0f};  // on the screen, clipped
    std::string name;
    const engine::SceneObject* overlay = nullptr;  // the UiOverlay it lies under, if any
    bool hidden = false;
};

// Rectangles that lie apart give a size of zero, never a negative one: spans 0 to 10 and 15 to 20
// give x0 = 15, x1 = 10 and a width of 0.
Vector4 Intersect(const Vector4& a, const Vector4& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The shared area must exceed the slack both ways, so a strip 2 pixels wide and 50 high doesn't
// count.
bool Overlap(const Vector4& a, const Vector4& b) {
    const Vector4 i = Intersect(a, b);
    return i.z > kSlack && i.w > kSlack;
}

bool Contains(const Vector4& outer, const Vector4& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.z <= outer.x + outer.z + kSlack &&
           inner.y + inner.w <= outer.y + outer.w + kSlack;
}

// The walk starts at b's parent, so an object is not its own ancestor.
bool IsAncestor(const engine::SceneObject* a, const engine::SceneObject* b) {
    for (const engine::SceneObject* o = b->parent(); o; o = o->parent())
        if (o == a) return true;
    return false;
}

std::string NameOf(const engine::SceneObject& o, const engine::SceneObject& canvas) {
    std::string name = o.name();
    for (const engine::SceneObject* p = o.parent(); p && p != &canvas; p = p->parent())
        name = p->name() + "/" + name;
    // Erases the eight characters of " (Clone)", so a Title within "Card (Clone)" reads
    // "Card/Title".
    if (const auto clone = name.find(" (Clone)"); clone != std::string::npos) name.erase(clone, 8);
    return name;
}

// The third coordinate of 1 makes the matrix's translation count.
Vector2 Apply(const glm::mat3& m, const Vector2& p) {
    const engine::Vector3 r = m * engine::Vector3(p, 1.0f);
    return {r.x, r.y};
}

// Begins with the object itself, so an overlay lies under itself, and the nearest one wins when
// overlays are nested.
const engine::SceneObject* OverlayOf(const engine::SceneObject& o) {
    for (const engine::SceneObject* p = &o; p; p = p->parent())
        if (p->GetComponent<engine::UiOverlay>()) return p;
    return nullptr;
}

// An active button decides alone, even when it is not interactable; the toggle is asked only
// without one.
bool InteractableControl(const engine::SceneObject& o) {
    if (const auto* b = o.GetComponent<engine::UiButton>(); b && b->isActiveAndEnabled())
        return b->interactable;
    if (const auto* t = o.GetComponent<engine::UiToggle>(); t && t->isActiveAndEnabled())
        return t->interactable;
    return false;
}

// A toggle's mark is drawn only while the toggle is on.
bool HiddenMark(const engine::UiImage& image) {
    for (const engine::SceneObject* p = image.gameObject().parent(); p; p = p->parent()) {
        if (const auto* t = p->GetComponent<engine::UiToggle>(); t && t->graphic.get() == &image)
            return !t->isOn();
    }
    return false;
}

}  // namespace

std::vector<std::string> PageLayoutCheck::Check(GameWorld& g, const std::string& page,
                                                const std::string& size) {
    std::vector<std::string> problems;
    engine::UiSystem& ui = *g->GetSystem<engine::UiSystem>();
    const std::vector<engine::UiSystem::Element> elements = ui.LaidOut();
    const engine::SafeArea& safe = g->device().safeArea();
    const Vector4 safeRect{safe.x, safe.y, safe.width, safe.height};
    auto report = [&](const std::string& element, const std::string& what) {
        problems.push_back(fmt::format("{} {}: {}: {}", page, size, element, what));
    };

    std::vector<Item> items;
    for (const engine::UiSystem::Element& e : elements) {
        if (!e.object || e.object == &e.canvas->gameObject()) continue;
        Item item;
        item.element = &e;
        item.name = NameOf(*e.object, e.canvas->gameObject());
        item.overlay = OverlayOf(*e.object);
        // Only the part inside the clip can be seen, so that part alone is compared with other
        // items.
        item.rect = e.clipped ? Intersect(e.screenRect, e.clip) : e.screenRect;
        if (item.rect.z <= 0.5f || item.rect.w <= 0.5f) continue;  // scrolled out or empty
        const float scale = e.canvas->scaleFactor();
        const auto* image = e.object->GetComponent<engine::UiImage>();
        const auto* label = e.object->GetComponent<engine::UiText>();
        const bool control =
            image && image->enabled() && image->raycastTarget && InteractableControl(*e.object);
        if (control) {
            // Measured on the unclipped rectangle, so a button half scrolled away keeps its full
            // size. Dividing by the scale gives canvas units: 44 pixels at a scale of 0.5 are 88.
            // Half a unit is allowed for rounding.
            const float shortest = std::min(e.screenRect.z, e.screenRect.w) / scale;
            if (shortest < kTouchSize - 0.5f)
                report(item.name,
                       fmt::format("a touch target {:.0f} x {:.0f}, under {:.0f}",
                                   e.screenRect.z / scale, e.screenRect.w / scale, kTouchSize));
            // Clipped controls are exempt, as a scrolling list may carry them past the edge.
            if (!e.clipped && !Contains(safeRect, e.screenRect))
                report(item.name, "a control outside the safe area");
        }
        if (image && image->enabled() && image->color.a > 0.05f && !HiddenMark(*image)) {
            const std::string_view sprite = engine::SpriteAtlas::NameOf(image->sprite);
            const engine::SpriteAtlas* atlas = ui.Atlas(g->resources(), scale);
            const engine::SpriteAtlas::Sprite* s =
                atlas && !sprite.empty() ? atlas->Find(sprite) : nullptr;
            // The order matters: a control stays a control whatever its sprite. An unsliced sprite
            // is an icon; other images become panels only above half opacity, so a faint dimming
            // layer is not compared at all.
            if (control)
                item.kind = Kind::Control;
            else if (s && !s->sliced())
                item.kind = Kind::Icon;
            else if (image->color.a > 0.5f)
                item.kind = Kind::Panel;
            if (item.kind == Kind::Icon) {
                // The picture fills the box at its own shape.
                const float aspect = s->size.x / s->size.y;
                Vector4 r = e.screenRect;
                // A picture of aspect 2 in a 300 x 100 box has 3 > 2, so it is 200 wide and starts
                // 50 further right. Otherwise the height shrinks in the same way.
                if (r.z / r.w > aspect) {
                    r.x += (r.z - r.w * aspect) * 0.5f;
                    r.z = r.w * aspect;
                } else {
                    r.y += (r.w - r.z / aspect) * 0.5f;
                    r.w = r.z / aspect;
                }
                item.rect = e.clipped ? Intersect(r, e.clip) : r;
            }
            if (item.kind != Kind::None) items.push_back(item);
        }
        if (label && label->enabled() && !label->text().empty() && label->color.a > 0.05f) {
            const auto font = ui.LoadFont(g->resources(), label->font);
            if (!font) continue;
            const engine::text::Layout layout =
                engine::text::Arrange(*font, label->text(), engine::text::StyleOf(*label), e.rect);
            // Without quads the bounds below would keep their inverted starting values.
            if (layout.quads.empty()) continue;
            if (!layout.FitsIn({e.rect.z, e.rect.w}))
                report(item.name,
                       fmt::format("\"{}\" overflows its box ({:.0f} x {:.0f}) needing {:.0f} x "
                                   "{:.0f} at size {:.0f}",
                                   label->PlainText(), e.rect.z, e.rect.w, layout.size.x,
                                   layout.size.y, layout.fontSize));
            Vector2 lo(1e9f), hi(-1e9f);
            for (const engine::text::Quad& q : layout.quads) {
                // Both corners feed both bounds, so a transform that mirrors an axis still gives a
                // positive size.
                for (const Vector2& p : {Apply(e.toScreen, q.min), Apply(e.toScreen, q.max)}) {
                    lo = glm::min(lo, p);
                    hi = glm::max(hi, p);
                }
            }
            // The item takes the extent of the glyphs, not of the label's box, so two boxes may
            // cross as long as their letters do not.
            Item text = item;
            text.kind = Kind::Text;
            text.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
            if (e.clipped) text.rect = Intersect(text.rect, e.clip);
            if (text.rect.z > 0.5f && text.rect.w > 0.5f) items.push_back(text);
        }
    }

    // An overlay (a badge, a popup) is meant to lie over what is not part of
    // it; inside it, and outside every overlay, nothing may lie on anything.
    auto related = [](const Item& a, const Item& b) {
        const engine::SceneObject* oa = a.element->object;
        const engine::SceneObject* ob = b.element->object;
        // Excuses a label on its own button, a child on its parent, and items under different
        // overlays. Two items outside every overlay both hold null and are compared.
        return oa == ob || IsAncestor(oa, ob) || IsAncestor(ob, oa) || a.overlay != b.overlay;
    };
    // What a panel drawn later covers whole is out of sight; what it covers
    // in part is a fault.
    for (std::size_t b = 0; b < items.size(); ++b) {
        if (items[b].kind != Kind::Panel) continue;
        // Takes the order of LaidOut as drawing order: only items before the panel can lie under
        // it.
        for (std::size_t a = 0; a < b; ++a) {
            Item& under = items[a];
            if (under.hidden || under.kind == Kind::Panel || related(under, items[b])) continue;
            if (!Overlap(under.rect, items[b].rect)) continue;
            if (Contains(items[b].rect, under.rect))
                under.hidden = true;
            else
                report(under.name, "partly under " + items[b].name);
        }
    }
    for (std::size_t a = 0; a < items.size(); ++a) {
        const Item& x = items[a];
        if (x.hidden || x.kind == Kind::Panel) continue;
        // Starting after a visits each pair once, so an overlap is reported once, under the
        // earlier item's name.
        for (std::size_t b = a + 1; b < items.size(); ++b) {
            const Item& y = items[b];
            if (y.hidden || y.kind == Kind::Panel || related(x, y)) continue;
            if (Overlap(x.rect, y.rect)) report(x.name, "overlaps " + y.name);
        }
    }

    const CMenuManager& menus = *g.game().MenuManager;
    const auto state = menus.MenuState();
    if (state == CMenuManager::MENU_FRONTEND || state == CMenuManager::MENU_ENTRY) {
        if (menus.menuHeader && menus.menuHeader->panelScore &&
            menus.menuHeader->panelScore->activeInHierarchy())
            report("Header/ScorePanel", "the run's score and distance show outside the run");
        if (menus.menuHud && menus.menuHud->gameObject().activeInHierarchy())
            report("Hud", "the HUD shows outside the run");
    }
    return problems;
}

}  // namespace zandrel::testing
