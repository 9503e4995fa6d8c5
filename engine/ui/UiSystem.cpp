/*
 * Lays out canvases, finds what lies under a point, turns touches into presses, clicks and
 * scrolls, and builds the UI's draw list. All of it rests on Layout, which flattens the active
 * canvases into nodes in draw order, each with a matrix to the screen, a rectangle and a clip:
 * drawing walks them forwards, hit testing backwards. The queries and the drawing share `nodes_`
 * as scratch space and refill it on each call, so nothing may hold on to a node across calls.
 * Fonts, atlases and sprites are cached on first use, and a failed load is remembered too.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/BuildPaths.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/OutlineField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiScrollRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

namespace engine {

namespace {

// Stands in for an empty font name, and is preloaded whether or not the typography table names it.
constexpr const char* kDefaultFont = "DejaVuSans";

// The third coordinate is 1 so that the matrix's offset column counts.
Vector2 Apply(const glm::mat3& m, const Vector2& p) {
    const Vector3 r = m * Vector3(p, 1.0f);
    return {r.x, r.y};
}

// The 2D part of an object's local transform: offset, rotation seen straight
// on (a turn about x or y squashes the element) and scale.
glm::mat3 LocalMatrix(const Transform& t, const Vector2& pivotPos) {
    const glm::mat3 r = glm::mat3_cast(t.localRotation());
    const Vector3 s = t.localScale();
    const Vector3 p = t.localPosition();
    glm::mat3 m(1.0f);
    // The z parts are dropped, which is the view from straight ahead: a turn of 60 degrees about y
    // leaves r[0].x at 0.5, so the element is drawn half as wide.
    m[0] = Vector3(r[0].x * s.x, r[0].y * s.x, 0.0f);
    m[1] = Vector3(r[1].x * s.y, r[1].y * s.y, 0.0f);
    m[2] = Vector3(pivotPos.x + p.x, pivotPos.y + p.y, 1.0f);
    return m;
}

// The upright box round the four transformed corners. For a turned rectangle it is larger than the
// rectangle itself: a unit square at 45 degrees gives a box about 1.41 wide.
Vector4 Bounds(const glm::mat3& m, const Vector4& rect) {
    const Vector2 corners[4] = {Apply(m, {rect.x, rect.y}), Apply(m, {rect.x + rect.z, rect.y}),
                                Apply(m, {rect.x + rect.z, rect.y + rect.w}),
                                Apply(m, {rect.x, rect.y + rect.w})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Rectangles that don't meet give a width or height of 0, never a negative one; DrawNode skips
// nodes with such a clip.
Vector4 Intersect(const Vector4& a, const Vector4& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Inside(const Vector4& r, const Vector2& p) {
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.z && p.y <= r.y + r.w;
}

// Where a ray from the rectangle's centre at `radians` leaves it.
Vector2 EdgePoint(const Vector2& centre, const Vector2& half, float radians) {
    const Vector2 d{std::cos(radians), std::sin(radians)};
    // The ray ends at whichever side it reaches first. With a half size of (50, 20) at 45 degrees
    // the sides are about 70.7 and 28.3 away, so it leaves at (20, 20) from the centre. A
    // direction component near 0 is passed over, as it would divide by almost nothing.
    float t = 1e30f;
    if (std::abs(d.x) > 1e-6f) t = std::min(t, half.x / std::abs(d.x));
    if (std::abs(d.y) > 1e-6f) t = std::min(t, half.y / std::abs(d.y));
    return centre + d * t;
}

// False for null too, since dynamic_cast of a null pointer gives null; callers pass ControlAt's
// answer without a check.
bool IsInteractable(const Component* c) {
    if (const auto* b = dynamic_cast<const UiButton*>(c))
        return b->interactable && b->isActiveAndEnabled();
    if (const auto* t = dynamic_cast<const UiToggle*>(c))
        return t->interactable && t->isActiveAndEnabled();
    return false;
}

// Does nothing for null, which is what a pointer's reference yields when it holds no control.
void SetPressedLook(Component* c, bool pressed) {
    if (auto* b = dynamic_cast<UiButton*>(c)) b->SetPressed(pressed);
    if (auto* t = dynamic_cast<UiToggle*>(c)) t->SetPressed(pressed);
}

}  // namespace

// How the controls change their graphics this frame.
struct UiSystem::Looks {
    // What one image takes from the controls that use it. `sprite` borrows a string inside the
    // control's colour block, so a Look is good only while BuildDrawList runs and the controls
    // stay put.
    struct Look {
        Vector4 tint{1.0f};
        const std::string* sprite = nullptr;
        bool hidden = false;
        bool pressed = false;
        bool desaturated = false;
    };
    std::unordered_map<const UiImage*, Look> byImage;
    // The controls held down: their graphics and contents sit a little lower.
    std::unordered_set<const SceneObject*> pressed;

    // A disabled control is treated as disabled even when `isPressed` is set. The `hidden` flag
    // isn't touched, so an image that is both tinted and a toggle's mark keeps it.
    void Tint(const UiImage* image, bool interactable, bool isPressed, const UiColorBlock& colors) {
        if (!image) return;
        Look& look = byImage[image];
        if (!interactable) {
            look.tint = colors.disabledColor;
            look.desaturated = true;
            if (!colors.disabledSprite.empty()) look.sprite = &colors.disabledSprite;
        } else if (isPressed) {
            look.tint = colors.pressedColor;
            look.pressed = true;
            if (!colors.pressedSprite.empty()) look.sprite = &colors.pressedSprite;
        } else {
            look.tint = colors.normalColor;
        }
    }
    // Climbs from the object to the canvas root, and tests the root itself before stopping. The
    // answer is a plain yes or no, so pressed controls nested in one another don't add up their
    // drops.
    bool UnderPressed(const SceneObject* o, const SceneObject* canvasRoot) const {
        if (pressed.empty()) return false;
        for (; o; o = o->parent()) {
            if (pressed.count(o)) return true;
            if (o == canvasRoot) break;
        }
        return false;
    }
};

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

// A canvas added twice is kept once; a second entry would lay it out and draw it twice.
void UiSystem::Add(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

// `canvases_` holds plain pointers, so a canvas has to leave the list when it is destroyed, or the
// next layout would read freed memory.
void UiSystem::OnComponentDestroyed(Component& component) {
    if (auto* c = dynamic_cast<Canvas*>(&component)) Remove(*c);
}

// --- layout ---

void UiSystem::Layout(std::vector<Node>& out) const {
    out.clear();
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_) {
        if (!c->isActiveAndEnabled()) continue;
        // The search starts at the parent, because starting at the canvas's own object would find
        // the canvas itself.
        const SceneObject* parent = c->gameObject().parent();
        const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
        if (outer && outer->isActiveAndEnabled()) continue;  // drawn as part of the outer canvas
        roots.push_back(c);
    }
    // A stable sort, so canvases with the same sortingOrder keep the order in which they were
    // added, and don't swap places from frame to frame.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (Canvas* c : roots)
        LayoutCanvas(*c, out);
}

// Walks the canvas's tree with its own stack and appends one node per active object. A nested
// canvas is an ordinary object here, so nodes below it still point to the outer canvas and use its
// scale.
void UiSystem::LayoutCanvas(Canvas& canvas, std::vector<Node>& out) const {
    const Vector4 px = canvas.pixelRect();
    const float scale = canvas.scaleFactor();
    const Vector2 size = canvas.size();

    // Gathered before the walk, since a viewport can be a different object from the one that
    // carries the scroll rect, and the walk has to know it when it gets there.
    std::unordered_set<const SceneObject*> viewports;
    for (const UiScrollRect* s : canvas.gameObject().GetComponentsInChildren<UiScrollRect>()) {
        if (!s->enabled()) continue;
        if (const RectTransform* v = s->viewRect()) viewports.insert(&v->gameObject());
    }

    // Canvas units to pixels: with a scale of 2 and the canvas at pixel (10, 0), the point (100,
    // 50) lands on (210, 100).
    glm::mat3 root(1.0f);
    root[0] = Vector3(scale, 0.0f, 0.0f);
    root[1] = Vector3(0.0f, scale, 0.0f);
    root[2] = Vector3(px.x, px.y, 1.0f);

    struct Item {
        SceneObject* object;
        glm::mat3 parentMatrix;
        Vector4 parentRect;
        bool clipped;
        Vector4 clip;
    };
    // Depth-first in child order, parents before children: the draw order.
    std::vector<Item> stack;
    stack.push_back(
        {&canvas.gameObject(), root, Vector4(0.0f, 0.0f, size.x, size.y), false, Vector4(0.0f)});
    while (!stack.empty()) {
        // Taken by value: the pop destroys the stack's entry, and the pushes further down may move
        // the rest.
        Item item = stack.back();
        stack.pop_back();
        SceneObject& o = *item.object;
        Node node;
        node.object = &o;
        node.canvas = &canvas;
        node.clipped = item.clipped;
        node.clip = item.clip;
        // The canvas's own object fills the whole canvas, whatever its transform says.
        if (&o == &canvas.gameObject()) {
            node.toScreen = item.parentMatrix;
            node.rect = item.parentRect;
        } else if (const RectTransform* r = o.GetComponent<RectTransform>()) {
            const Vector2 parentMin{item.parentRect.x, item.parentRect.y};
            const Vector2 parentSize{item.parentRect.z, item.parentRect.w};
            const Vector2 sz = r->SizeIn(parentSize);
            node.toScreen =
                item.parentMatrix * LocalMatrix(o.transform(), r->PivotIn(parentMin, parentSize));
            // The rectangle is measured from the pivot, so the matrix turns and scales about that
            // point. A size of 200 by 100 with a pivot of (0.5, 0.5) gives (-100, -50, 200, 100).
            node.rect = {-r->pivot.x * sz.x, -r->pivot.y * sz.y, sz.x, sz.y};
        } else {
            node.toScreen = item.parentMatrix;  // no rectangle of its own: the parent's
            node.rect = item.parentRect;
        }
        out.push_back(node);

        // The node itself was stored with the clip it inherited; a viewport narrows it only for
        // its children. Nested viewports intersect, and the clip is an upright box in pixels even
        // if the viewport is turned.
        bool childClipped = node.clipped;
        Vector4 childClip = node.clip;
        if (viewports.count(&o)) {
            const Vector4 mine = Bounds(node.toScreen, node.rect);
            childClip = childClipped ? Intersect(childClip, mine) : mine;
            childClipped = true;
        }
        const auto& children = o.children();
        // Pushed last to first, so the first child is popped first. With children A and B, all
        // that lies under A comes out before B, and B draws over it.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            // A child left out here takes its whole subtree with it, as nothing below it is
            // pushed.
            if ((*it)->activeSelf() && !(*it)->destroyPending()) {
                stack.push_back({it->get(), node.toScreen, node.rect, childClipped, childClip});
            }
        }
    }
}

// --- hit testing ---

void UiSystem::Raycast(const Vector2& p, std::vector<UiRaycastHit>& results) const {
    results.clear();
    Layout(nodes_);
    // Backwards through the draw order, so the topmost hit comes first in `results`; ControlAt
    // relies on that.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        const Node& n = *it;
        const UiImage* image = n.object->GetComponent<UiImage>();
        const UiText* label = n.object->GetComponent<UiText>();
        // Colour plays no part: a fully transparent image with raycastTarget set still catches
        // touches.
        const bool target = (image && image->enabled() && image->raycastTarget) ||
                            (label && label->enabled() && label->raycastTarget);
        if (!target) continue;
        // The clip is in pixels and is tested against `p` as it came, while the rectangle is in
        // local units and needs the point brought back through the inverse matrix.
        if (n.clipped && !Inside(n.clip, p)) continue;
        if (std::abs(glm::determinant(n.toScreen)) < 1e-12f) continue;  // scaled to nothing
        const Vector2 local = Apply(glm::inverse(n.toScreen), p);
        if (!Inside(n.rect, local)) continue;
        results.push_back({n.object, n.canvas});
    }
}

// Only the topmost hit counts, so a panel drawn over a button hides it. From that hit the walk
// goes up the parents, which is how a touch on a button's label finds the button. The nearest
// enabled control wins, even one that isn't interactable, so callers check that themselves.
Component* UiSystem::ControlAt(const Vector2& p, UiScrollRect** scroll) const {
    std::vector<UiRaycastHit> hits;
    Raycast(p, hits);
    *scroll = nullptr;
    if (hits.empty()) return nullptr;
    Component* control = nullptr;
    const SceneObject* top = &hits.front().canvas->gameObject();
    for (SceneObject* o = hits.front().object; o; o = o->parent()) {
        if (!control) {
            if (auto* b = o->GetComponent<UiButton>(); b && b->isActiveAndEnabled())
                control = b;
            else if (auto* t = o->GetComponent<UiToggle>(); t && t->isActiveAndEnabled())
                control = t;
        }
        // The walk ends at the nearest scroll rect, so a control further out than that isn't
        // found. A control on the same object is, because it is looked for first.
        if (auto* s = o->GetComponent<UiScrollRect>(); s && s->isActiveAndEnabled()) {
            *scroll = s;
            break;
        }
        if (o == top) break;
    }
    return control;
}

// Plain images and labels don't count here, unlike in IsPointerOverUi. A disabled button alone
// doesn't either, but inside a scroll rect the spot still counts, as it can be dragged.
bool UiSystem::IsPointerOverControl(const Vector2& screenPx) const {
    UiScrollRect* scroll = nullptr;
    const Component* control = ControlAt(screenPx, &scroll);
    return IsInteractable(control) || scroll != nullptr;
}

bool UiSystem::IsPointerOverUi(const Vector2& screenPx) const {
    std::vector<UiRaycastHit> hits;
    Raycast(screenPx, hits);
    return !hits.empty();
}

// Gives the bounding box in pixels, without cutting it by any clip. It returns false and leaves
// `out` alone when the object isn't in the layout, for instance because it or a parent is
// inactive.
bool UiSystem::ScreenRect(const RectTransform& rect, Vector4& out) const {
    Layout(nodes_);
    for (const Node& n : nodes_) {
        if (n.object != &rect.gameObject()) continue;
        out = Bounds(n.toScreen, n.rect);
        return true;
    }
    return false;
}

std::vector<UiSystem::Element> UiSystem::LaidOut() const {
    Layout(nodes_);
    std::vector<Element> out;
    out.reserve(nodes_.size());
    for (const Node& n : nodes_)
        out.push_back({n.object, n.canvas, n.toScreen, n.rect, Bounds(n.toScreen, n.rect),
                       n.clipped, n.clip});
    return out;
}

void UiSystem::Scroll(const Vector2& screenPx, const Vector2& deltaPx) {
    UiScrollRect* scroll = nullptr;
    ControlAt(screenPx, &scroll);
    if (!scroll) return;
    const Canvas* canvas = scroll->GetComponent<RectTransform>()
                               ? scroll->GetComponent<RectTransform>()->canvas()
                               : nullptr;
    // Pixels become canvas units: 30 pixels at a scale factor of 2 move the content by 15.
    scroll->ScrollBy(deltaPx / (canvas ? canvas->scaleFactor() : 1.0f));
}

// --- pointer ---

void UiSystem::BeginFrame(World& world) {
    HandlePointers(world);
}

// Follows each finger from Began to Ended or Canceled through its entry in `pointers_`. An entry
// exists only if the touch began on an interactable control or in a scroll rect; other touches are
// ignored until they end, even if they slide onto a button.
void UiSystem::HandlePointers(World& world) {
    const Input* input = world.GetSystem<Input>();
    if (!input) return;
    for (const Touch& t : input->touches()) {
        if (t.phase == TouchPhase::Began) {
            // A finger that begins while its entry still exists never had its end seen here. Its
            // control is released first, or it would keep looking pressed.
            if (auto old = pointers_.find(t.fingerId); old != pointers_.end()) {
                SetPressedLook(old->second.control.get(), false);
                pointers_.erase(old);
            }
            UiScrollRect* scroll = nullptr;
            Component* control = ControlAt(t.position, &scroll);
            Pointer p;
            p.start = p.last = t.position;
            if (IsInteractable(control)) {
                p.control = control;
                SetPressedLook(control, true);
            }
            p.scroll = scroll;
            if (p.control || p.scroll) pointers_[t.fingerId] = p;
            continue;
        }
        auto it = pointers_.find(t.fingerId);
        if (it == pointers_.end()) continue;
        Pointer& p = it->second;
        // A cancelled touch gives the control back its normal look and never clicks.
        if (t.phase == TouchPhase::Canceled) {
            SetPressedLook(p.control.get(), false);
            pointers_.erase(it);
            continue;
        }
        UiScrollRect* scrollHere = nullptr;
        Component* here = ControlAt(t.position, &scrollHere);
        // Past the threshold the touch belongs to the scroll rect for good: the control is let go,
        // so lifting the finger over it doesn't click.
        if (!p.dragging && p.scroll && glm::distance(t.position, p.start) > kDragThresholdPx) {
            p.dragging = true;
            SetPressedLook(p.control.get(), false);
            p.control.reset();
        }
        if (p.dragging && p.scroll) {
            const RectTransform* r = p.scroll->GetComponent<RectTransform>();
            const Canvas* canvas = r ? r->canvas() : nullptr;
            // Moves by the step since the last update, not since the start, so the content doesn't
            // jump by the threshold distance when the drag begins.
            p.scroll->ScrollBy((t.position - p.last) / (canvas ? canvas->scaleFactor() : 1.0f));
        }
        p.last = t.position;
        // Copied out because the erase below ends the life of `p`. The entry is gone before Click
        // runs, so whatever the click sets off finds this finger already released.
        Component* control = p.control.get();
        if (t.phase == TouchPhase::Ended) {
            SetPressedLook(control, false);
            pointers_.erase(it);
            // A click needs the finger to come up on the control it went down on.
            if (control && here == control) {
                if (auto* b = dynamic_cast<UiButton*>(control)) b->Click();
                if (auto* tg = dynamic_cast<UiToggle*>(control)) tg->Click();
            }
            continue;
        }
        // Sliding off a held control lifts it and sliding back presses it again, until the finger
        // comes up.
        SetPressedLook(control, control && here == control);
    }
}

// --- drawing ---

void UiSystem::LoadTypography(const Resources& resources) {
    // Set before the file is read, so a missing file is looked for once and not at each font
    // lookup.
    typographyLoaded_ = true;
    const auto text = resources.LoadText("UI/Typography.txt", false);
    if (!text) return;  // every face is its own file
    std::istringstream lines(*text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream in(line);
        std::string face, file, figures;
        // A line reads face, file and an optional third word: "Title Sans tabular" gives the face
        // Title the file Sans with tabular figures. Blank lines and those starting with # are
        // passed over.
        if (!(in >> face) || face[0] == '#') continue;
        // The file must be a bare name, as FaceOf puts "Fonts/" in front and the extension behind.
        // A bad line is logged and skipped, and the others still load.
        if (!(in >> file) || !Resources::IsSafePath(file) || file.find('/') != std::string::npos) {
            Log::Errorf("# # # BAD TYPOGRAPHY: UI/Typography.txt:{}: '{}' wants a font file !!!",
                        number, face);
            continue;
        }
        in >> figures;
        faces_[face] = Face{file, figures == "tabular"};
    }
}

UiSystem::Face UiSystem::FaceOf(const Resources& resources, std::string_view name) {
    if (!typographyLoaded_) LoadTypography(resources);
    // A name the table doesn't list is taken as its own file name, without tabular figures.
    Face face{std::string(name), false};
    if (auto it = faces_.find(name); it != faces_.end()) face = it->second;
    std::optional<std::string> file = resources.ResolveFile("Fonts/" + face.file, {".ttf", ".otf"});
    // If the resources have no such file, the path falls back to the build's font folder. Nothing
    // here checks that it exists; Font::Load finds that out.
    face.file = file ? *file : engine::build::FontDir() + "/" + face.file + ".ttf";
    return face;
}

std::shared_ptr<const Font> UiSystem::LoadFont(const Resources& resources, std::string_view name) {
    if (name.empty()) name = kDefaultFont;
    if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
    std::shared_ptr<const Font> font;
    // A font that PreloadFonts started is collected here, and get() waits if the work isn't
    // finished. It then moves to `fonts_`, so a name is in one of the two maps at most.
    if (auto it = baking_.find(name); it != baking_.end()) {
        font = it->second.get();
        baking_.erase(it);
    } else {
        const Face face = FaceOf(resources, name);
        font = Font::Load(face.file, face.tabularFigures);
    }
    fonts_.emplace(std::string(name), font);  // a failure is kept too, so it logs once
    return font;
}

// Starts loading the default font and the table's faces on other threads. It returns without
// waiting; LoadFont picks up the results.
void UiSystem::PreloadFonts(const Resources& resources) {
    if (!typographyLoaded_) LoadTypography(resources);
    std::vector<std::string> names{kDefaultFont};
    for (const auto& [name, face] : faces_)
        names.push_back(name);
    std::map<std::pair<std::string, bool>, Baking> byFile;
    for (const std::string& name : names) {
        if (fonts_.count(name) || baking_.count(name)) continue;
        const Face face = FaceOf(resources, name);
        // Faces that share a file and a figure style share one task: the first starts it, and the
        // later ones find a valid future and copy it.
        Baking& baking = byFile[{face.file, face.tabularFigures}];
        if (!baking.valid()) {
            // `face` is captured by value because the task outlives this turn of the loop.
            // Decoding the atlas in the task keeps that work off the calling thread.
            baking = std::async(std::launch::async, [face] {
                         auto font = Font::Load(face.file, face.tabularFigures);
                         if (font && font->atlas()) font->atlas()->DecodeAhead();
                         return font;
                     }).share();
        }
        // This copy also keeps the future alive: the last owner of a std::async result waits for
        // the task when it lets go, so with `byFile` alone this function would block at its end.
        baking_.emplace(name, baking);
    }
}

namespace {

Vector2 Measure(const Font& font, const UiText& label, std::string_view text, float maxWidth,
                float fontSize) {
    text::Style style;
    style.fontSize = fontSize;
    // A maxWidth of 0 or less means no limit, and the text is measured without wrapping.
    style.wrap = label.wrap && maxWidth > 0;
    style.richText = label.richText;
    style.lineSpacing = label.lineSpacing;
    return text::Arrange(font, text, style, {0.0f, 0.0f, maxWidth, 0.0f}).size;
}

}  // namespace

// Measures at the label's full font size, not at the size that FitFontSize may shrink it to.
Vector2 UiSystem::MeasureText(const UiText& label, float maxWidth) {
    return MeasureText(label, maxWidth, label.fontSize);
}

Vector2 UiSystem::MeasureText(const UiText& label, float maxWidth, float fontSize) {
    const auto font = LoadFont(label.world().resources(), label.font);
    return font ? Measure(*font, label, label.text(), maxWidth, fontSize) : Vector2(0.0f);
}

// Finds the size at which the label fits its box, no smaller than its floor. Without room to
// shrink, without text or without a font it is the label's own size.
float UiSystem::FitFontSize(const UiText& label, const Vector2& boxSize) {
    const float floor = label.FloorFontSize();
    if (floor >= label.fontSize || label.text().empty()) return label.fontSize;
    // The memo sits on the label and holds the last inputs with their answer, so drawing the same
    // label in the same box each frame doesn't search for the size again.
    UiText::FitMemo& memo = label.fitMemo;
    if (memo.text == label.text() && memo.box == boxSize && memo.fontSize == label.fontSize &&
        memo.floor == floor && memo.font == label.font && memo.wrap == label.wrap)
        return memo.fitted;
    const auto font = LoadFont(label.world().resources(), label.font);
    if (!font) return label.fontSize;
    const float size =
        text::Arrange(*font, label.text(), text::StyleOf(label), {0.0f, 0.0f, boxSize.x, boxSize.y})
            .fontSize;
    memo = {label.text(), label.font, boxSize, label.fontSize, floor, size, label.wrap};
    return size;
}

bool UiSystem::Overflows(const UiText& label, const Vector2& boxSize) {
    const auto font = LoadFont(label.world().resources(), label.font);
    if (!font || label.text().empty()) return false;
    text::Style style = text::StyleOf(label);
    style.fontSize = FitFontSize(label, boxSize);
    // The size is already fitted; a floor of 1 keeps Arrange from shrinking the text a second
    // time.
    style.fitFloor = 1.0f;
    return !text::Arrange(*font, label.text(), style, {0.0f, 0.0f, boxSize.x, boxSize.y})
                .FitsIn(boxSize);
}

std::shared_ptr<const Texture> UiSystem::Sprite(World& world, const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    auto texture = RenderSystem::TextureFor(world, path);
    // A null texture is stored as well, so a path that failed isn't asked for again.
    sprites_.emplace(path, texture);
    return texture;
}

// Runs in two passes: the state of all controls is gathered into `looks` first, then the nodes are
// drawn. They can't be merged, since a control's graphic may come earlier in the draw order than
// the control.
const UiDrawList& UiSystem::BuildDrawList(World& world) {
    drawList_.Clear();
    const auto* render = world.GetSystem<RenderSystem>();
    drawsFields_ = render && render->hasBackend();
    Layout(nodes_);
    Looks looks;
    std::unordered_set<const Canvas*> seen;
    for (const Node& n : nodes_) {
        // Nodes come in runs that share a canvas; the first of each run brings in the controls of
        // the whole canvas, nested ones included.
        if (!seen.insert(n.canvas).second) continue;
        const SceneObject& root = n.canvas->gameObject();
        for (const UiButton* b : root.GetComponentsInChildren<UiButton>()) {
            const bool pressed = b->interactable && b->state() == UiButton::State::Pressed;
            looks.Tint(b->graphic(), b->interactable, pressed, b->colors);
            if (pressed) looks.pressed.insert(&b->gameObject());
        }
        for (const UiToggle* t : root.GetComponentsInChildren<UiToggle>()) {
            looks.Tint(t->tintGraphic(), t->interactable, t->pressed(), t->colors);
            if (t->interactable && t->pressed()) looks.pressed.insert(&t->gameObject());
            // The entry may already hold a tint from the line above; only the flag is changed, so
            // a mark that is also the tinted graphic keeps both.
            if (const UiImage* mark = t->graphic.get()) looks.byImage[mark].hidden = !t->isOn();
        }
    }
    for (const Node& n : nodes_)
        DrawNode(world, n, looks);
    return drawList_;
}

void UiSystem::DrawNode(World& world, const Node& node, const Looks& looks) {
    if (node.clipped && (node.clip.z <= 0 || node.clip.w <= 0)) return;
    if (looks.UnderPressed(node.object, &node.canvas->gameObject())) {
        Node lowered = node;
        // Shifts a copy of the final matrix, in pixels, so the drop is the same however the
        // element is turned or scaled. The layout and the clip stay as they were, and hit testing
        // doesn't see the move.
        lowered.toScreen[2].y -= kPressedDrop * node.canvas->scaleFactor();
        DrawImage(world, lowered, looks);
        DrawText(world, lowered);
        return;
    }
    DrawImage(world, node, looks);
    DrawText(world, node);
}

const SpriteAtlas* UiSystem::Atlas(const Resources& resources, float scale) {
    const int i = DensityIndex(scale);
    // Tried once for each density. After a failure the entry stays null, and DrawImage then draws
    // no atlas sprites at that density.
    if (!atlasTried_[i]) readAtlas(resources, i, false);
    return atlases_[i].get();
}

int UiSystem::DensityIndex(float scale) {
    // A scale of 1.25 still uses the first atlas, and 1.3 the second.
    return scale > 1.25f ? 1 : 0;
}

void UiSystem::readAtlas(const Resources& resources, int i, bool decodeAhead) {
    atlasTried_[i] = true;
    // Index 0 names "UI/Atlas@1x" and index 1 "UI/Atlas@2x". Both the text and the image have to
    // be there for an atlas to be made.
    const std::string stem = "UI/Atlas@" + std::to_string(i + 1) + "x";
    const auto text = resources.LoadText(stem + ".txt");
    const auto file = resources.ResolveFile(stem, {".png"});
    if (text && file) {
        auto texture = std::make_shared<Texture>(stem, *file);
        texture->wrap = Texture::Wrap::Clamp;
        if (decodeAhead) texture->DecodeAhead();
        atlases_[i] = SpriteAtlas::Parse(*text, stem + ".txt", std::move(texture));
    } else if (text) {
        Log::Errorf("# # # CAN'T FIND: {}.png !!!", stem);
    }
}

void UiSystem::PreloadAtlas(const Resources& resources, const Vector2& screenPx) {
    // Guesses the density from a default scaler. A canvas whose scale falls on the other side of
    // the limit loads its atlas when it is first drawn.
    const int i = DensityIndex(UiCanvasScaler{}.ScaleFor(screenPx));
    if (!atlasTried_[i]) readAtlas(resources, i, true);
}

namespace {

// The largest rectangle of the sprite's shape inside `r`, centred.
Vector4 Fit(const Vector4& r, const Vector2& size) {
    if (size.x <= 0 || size.y <= 0 || r.z <= 0 || r.w <= 0) return r;
    const float aspect = size.x / size.y;
    // A square sprite in a box of 200 by 100 is held by the height: it becomes 100 wide and moves
    // 50 to the right. A box narrower than the sprite's shape is held by its width instead.
    if (r.z / r.w > aspect) {
        const float w = r.w * aspect;
        return {r.x + (r.z - w) * 0.5f, r.y, w, r.w};
    }
    const float h = r.z / aspect;
    return {r.x, r.y + (r.w - h) * 0.5f, r.z, h};
}

// Goes 85% of the way to a slightly lightened grey and keeps the alpha. Pure red has a grey of
// 0.3, lifted to 0.37, and ends near (0.46, 0.31, 0.31).
Vector4 Desaturate(const Vector4& c) {
    const float grey = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    const Vector3 rgb = glm::mix(Vector3(c), Vector3(grey * 0.9f + 0.1f), 0.85f);
    return {rgb, c.a};
}

}  // namespace

// Settles the colour and sprite from the image and its Look, picks a texture, then emits a
// nine-slice, a quad cut to the fill, or a radial fan.
void UiSystem::DrawImage(World& world, const Node& node, const Looks& looks) {
    const UiImage* image = node.object->GetComponent<UiImage>();
    if (!image || !image->enabled()) return;
    Vector4 color = image->color;
    const std::string* spritePath = &image->sprite;
    bool pressed = false;
    if (auto it = looks.byImage.find(image); it != looks.byImage.end()) {
        if (it->second.hidden) return;
        // Done before the tint is multiplied in, so the disabled colour keeps its own hue.
        if (it->second.desaturated) color = Desaturate(color);
        color *= it->second.tint;
        if (it->second.sprite) spritePath = it->second.sprite;
        pressed = it->second.pressed;
    }
    if (color.a <= 0.0f) return;
    std::shared_ptr<const Texture> texture;
    const SpriteAtlas::Sprite* sprite = nullptr;
    if (const std::string_view name = SpriteAtlas::NameOf(*spritePath); !name.empty()) {
        const SpriteAtlas* atlas = Atlas(world.resources(), node.canvas->scaleFactor());
        if (!atlas) return;
        // A pressed control takes the "_pressed" variant of its sprite if the atlas has one, and
        // otherwise the sprite itself.
        if (pressed) sprite = atlas->Find(std::string(name) + "_pressed");
        if (!sprite) sprite = atlas->Find(name);
        if (!sprite) {
            // Logged once for each path, as this runs every time the image is drawn.
            if (missingSprites_.insert(*spritePath).second)
                Log::Errorf("# # # CAN'T FIND: sprite {} in the UI atlas !!!", *spritePath);
            return;
        }
        texture = atlas->texture();
    } else if (!spritePath->empty()) {
        texture = Sprite(world, *spritePath);
        if (!texture) return;  // logged once by the cache
    }
    // Has to come before the vertices, which go under the texture and clip set last. For a plain
    // colour the texture is null.
    drawList_.Use(texture, node.clipped, node.clip);
    // A nine-slice sprite with a fill method goes on below, and is drawn whole, in its own shape,
    // with the fill cut from it.
    if (sprite && sprite->sliced() && image->fillMethod == UiImage::FillMethod::None) {
        DrawSliced(node, *sprite, image->sliceScale, color);
        return;
    }

    const Vector4 r = sprite ? Fit(node.rect, sprite->size) : node.rect;
    const Vector4 uvs = sprite ? sprite->uv : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    // Texture coordinates follow from the place within the full rectangle, so a partial fill
    // uncovers part of the picture instead of squeezing all of it in.
    auto vertex = [&](const Vector2& local) {
        const Vector2 t{r.z != 0 ? (local.x - r.x) / r.z : 0.0f,
                        r.w != 0 ? (local.y - r.y) / r.w : 0.0f};
        const Vector2 uv{uvs.x + (uvs.z - uvs.x) * t.x, uvs.y + (uvs.w - uvs.y) * t.y};
        return UiDrawList::Vertex{Apply(node.toScreen, local), uv, color};
    };
    const float amount = std::clamp(image->fillAmount, 0.0f, 1.0f);
    Vector2 lo{r.x, r.y}, hi{r.x + r.z, r.y + r.w};
    switch (image->fillMethod) {
        case UiImage::FillMethod::None:
            break;
        case UiImage::FillMethod::Horizontal:
            // Origin 1 keeps the right edge and moves the left one: 200 wide at 0.25 leaves the
            // last 50. Any other value fills from the left.
            if (image->fillOrigin == 1)
                lo.x = hi.x - r.z * amount;
            else
                hi.x = lo.x + r.z * amount;
            break;
        case UiImage::FillMethod::Vertical:
            if (image->fillOrigin == 1)
                lo.y = hi.y - r.w * amount;
            else
                hi.y = lo.y + r.w * amount;
            break;
        case UiImage::FillMethod::Radial: {
            if (amount <= 0.0f) return;
            const Vector2 centre{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
            const Vector2 half{r.z * 0.5f, r.w * 0.5f};
            constexpr float kStarts[] = {90.0f, 0.0f, -90.0f, 180.0f};  // top, right, bottom, left
            const float start = kStarts[std::clamp(image->fillOrigin, 0, 3)] * math::kDeg2Rad;
            const float dir = image->fillClockwise ? -1.0f : 1.0f;
            const float sweep = amount * 2.0f * math::kPi;
            // The fan's edge points: start, the corners passed, end.
            std::vector<float> along{0.0f, sweep};
            // The rectangle's corners, as angles from the start along the sweep. Only those inside
            // the sweep are kept; without them the fan would cut straight across a corner.
            for (int k = 0; k < 4; ++k) {
                const float cx = (k == 0 || k == 3) ? half.x : -half.x;
                const float cy = (k < 2) ? half.y : -half.y;
                float d = (std::atan2(cy, cx) - start) * dir;
                // Adding two full turns makes the angle positive before fmod, which would keep a
                // negative sign. A clockwise quarter of a square from the top has the upper right
                // corner at 45 degrees, so the fan is two triangles.
                d = std::fmod(d + 4.0f * math::kPi, 2.0f * math::kPi);
                if (d > 0.0f && d < sweep) along.push_back(d);
            }
            std::sort(along.begin(), along.end());
            for (std::size_t i = 0; i + 1 < along.size(); ++i) {
                const Vector2 a = EdgePoint(centre, half, start + dir * along[i]);
                const Vector2 b = EdgePoint(centre, half, start + dir * along[i + 1]);
                // A clockwise sweep meets its points in the opposite order, so they are swapped to
                // give the triangles the same winding either way.
                if (dir < 0)
                    drawList_.Triangle(vertex(centre), vertex(b), vertex(a));
                else
                    drawList_.Triangle(vertex(centre), vertex(a), vertex(b));
            }
            return;
        }
    }
    // A horizontal or vertical fill of 0 ends here, as does an empty rectangle.
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    drawList_.Quad(vertex(lo), vertex({hi.x, lo.y}), vertex(hi), vertex({lo.x, hi.y}));
}

// Splits the box into three columns and three rows, with corners at the border size and the middle
// stretched to take up the rest.
void UiSystem::DrawSliced(const Node& node, const SpriteAtlas::Sprite& sprite, float sliceScale,
                          const Vector4& color) {
    const Vector4& r = node.rect;
    if (r.z <= 0 || r.w <= 0) return;
    const float scale = std::max(sliceScale, 0.0f);
    // Edges: top, right, bottom, left; squeezed together when the box is smaller than both.
    float top = sprite.border.x * scale, right = sprite.border.y * scale;
    float bottom = sprite.border.z * scale, left = sprite.border.w * scale;
    if (left + right > r.z) {
        // Borders of 30 and 30 in a box 40 wide are multiplied by 2/3 and become 20 each, so the
        // columns meet and don't cross.
        const float k = r.z / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > r.w) {
        const float k = r.w / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const Vector4& uv = sprite.uv;
    const float du = (uv.z - uv.x) / sprite.size.x, dv = (uv.w - uv.y) / sprite.size.y;
    const float xs[4] = {r.x, r.x + left, r.x + r.z - right, r.x + r.z};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.w - top, r.y + r.w};
    // Taken from the sprite's own borders, not the scaled ones: a thinner rim shows the whole edge
    // of the picture, drawn smaller.
    const float us[4] = {uv.x, uv.x + sprite.border.w * du, uv.z - sprite.border.y * du, uv.z};
    const float vs[4] = {uv.y, uv.y + sprite.border.z * dv, uv.w - sprite.border.x * dv, uv.w};
    auto vertex = [&](int i, int j) {
        return UiDrawList::Vertex{Apply(node.toScreen, {xs[i], ys[j]}), {us[i], vs[j]}, color};
    };
    const bool plainCentre = sprite.flatCentre;
    for (int j = 0; j < 3; ++j) {
        if (ys[j + 1] <= ys[j]) continue;
        for (int i = 0; i < 3; ++i) {
            // Columns without width are dropped, and a flat centre is left for the untextured quad
            // at the end.
            if (xs[i + 1] <= xs[i] || (plainCentre && i == 1 && j == 1)) continue;
            drawList_.Quad(vertex(i, j), vertex(i + 1, j), vertex(i + 1, j + 1), vertex(i, j + 1));
        }
    }
    if (!plainCentre || xs[2] <= xs[1] || ys[2] <= ys[1]) return;
    // The centre, most of a large panel's pixels, in plain colour after its
    // edges: a software rasteriser fills that without a texel read, and
    // without blending where it is opaque.
    const Vector4 centre = color * sprite.centre;
    if (centre.a <= 0.0f) return;
    // Drops the texture for the centre, so `centre` has to carry the sprite's middle colour as
    // well as the tint.
    drawList_.Use(nullptr, node.clipped, node.clip);
    auto plain = [&](int i, int j) {
        return UiDrawList::Vertex{Apply(node.toScreen, {xs[i], ys[j]}), {us[i], vs[j]}, centre};
    };
    drawList_.Quad(plain(1, 1), plain(2, 1), plain(2, 2), plain(1, 2));
}

void UiSystem::DrawText(World& world, const Node& node) {
    const UiText* label = node.object->GetComponent<UiText>();
    if (!label || !label->enabled() || label->text().empty() || label->color.a <= 0.0f) return;
    const auto font = LoadFont(world.resources(), label->font);
    if (!font) return;
    // Fitted once for the label's box (memoised), then set at that size.
    text::Style style = text::StyleOf(*label);
    // The node's rectangle is in canvas units like the font size, so the fit doesn't depend on the
    // screen's scale.
    style.fontSize = FitFontSize(*label, {node.rect.z, node.rect.w});
    style.fitFloor = 1.0f;
    const text::Layout layout = text::Arrange(*font, label->text(), style, node.rect);
    if (layout.quads.empty()) return;
    // A dark outline round dark text only thickens it into a blob: it is left out.
    auto lightness = [](const Vector4& c) { return c.r * 0.3f + c.g * 0.59f + c.b * 0.11f; };
    const bool blob = lightness(label->color) < 0.3f && lightness(label->outlineColor) < 0.3f;
    if (label->outlineWidth > 0.0f && label->outlineColor.a > 0.0f && !blob) {
        // The outline shrinks with the text: a width of 2 on a label of size 40 fitted to 20 is
        // drawn 1 wide.
        const float d = label->outlineWidth * layout.fontSize / std::max(label->fontSize, 1.0f);
        DrawOutline(node, layout, *font, d, label->outlineColor);
    }
    // Set only after the outline, which chooses its own texture, and the glyphs then lie over it.
    drawList_.Use(font->atlas(), node.clipped, node.clip);
    for (const text::Quad& q : layout.quads) {
        auto v = [&](float x, float y, float u, float w) {
            return UiDrawList::Vertex{Apply(node.toScreen, {x, y}), {u, w}, q.color};
        };
        drawList_.Quad(
            v(q.min.x, q.min.y, q.uvMin.x, q.uvMin.y), v(q.max.x, q.min.y, q.uvMax.x, q.uvMin.y),
            v(q.max.x, q.max.y, q.uvMax.x, q.uvMax.y), v(q.min.x, q.max.y, q.uvMin.x, q.uvMax.y));
    }
}

namespace {

// The widest outline, in coverage texels, drawn from a font's outlines: short
// of their reach by room for its soft edge.
constexpr float kFieldWidthTexels = OutlineField::kReach - 4.0f;

}  // namespace

// One quad a glyph, grown by the outline's width on each side, whose shader
// composes the glyph shifted eight ways as eight blended copies would: their
// picture with one blend a pixel instead of eight. Within the reach of the
// font's outlines it reads one distance there instead of eight coverages.
void UiSystem::DrawOutline(const Node& node, const text::Layout& layout, const Font& font,
                           float width, const Vector4& color) {
    // Every glyph of a layout has one size: the first with an area gives the
    // atlas's scale.
    const text::Quad* sized = nullptr;
    for (const text::Quad& q : layout.quads)
        if (q.max.x > q.min.x && q.max.y > q.min.y) {
            sized = &q;
            break;
        }
    if (!sized || width <= 0.0f) return;
    const Vector2 extent = sized->max - sized->min;
    // The outline's width as a distance in the texture. If a glyph 20 wide spans 0.1 of the atlas,
    // a width of 2 is 0.01, which is 10.24 texels in an atlas 1024 wide.
    const Vector2 texels = (sized->uvMax - sized->uvMin) / extent * width;
    const float atlasTexels = texels.x * static_cast<float>(font.atlas()->width());
    // Only a renderer reads the field: headless runs never fill it.
    const std::shared_ptr<const Texture> outlines = drawsFields_ && atlasTexels <= kFieldWidthTexels
                                                        ? font.RequestOutlines(waitForOutlines_)
                                                        : nullptr;
    // With no field, because the outline is too wide, nothing renders or the font gave none, the
    // coverage atlas is used and the step stays in its units.
    const bool field = outlines != nullptr;
    const Vector2 step = field ? (sized->fieldMax - sized->fieldMin) / extent * width : texels;
    drawList_.Use(field ? outlines : font.atlas(), node.clipped, node.clip, step, field);
    for (const text::Quad& q : layout.quads) {
        // Glyphs without area, which have nothing to outline.
        if (q.max.x <= q.min.x || q.max.y <= q.min.y) continue;
        // The glyph's own alpha counts too, so faded text has a faded outline.
        const Vector4 tint{color.r, color.g, color.b, color.a * q.color.a};
        // The glyph's own box in the coverage atlas, the same at all four corners, while the
        // quad's coordinates run a step beyond it.
        const Vector4 cell{q.uvMin.x, q.uvMin.y, q.uvMax.x, q.uvMax.y};
        const Vector2 lo = q.min - width, hi = q.max + width;
        // Grown by the same share as the quad, so the glyph keeps its size and place. The step has
        // the sign of the texture range, so this works outwards even if an axis is flipped.
        const Vector2 uvLo = (field ? q.fieldMin : q.uvMin) - step;
        const Vector2 uvHi = (field ? q.fieldMax : q.uvMax) + step;
        auto v = [&](float x, float y, float u, float w) {
            return UiDrawList::Vertex{Apply(node.toScreen, {x, y}), {u, w}, tint, cell};
        };
        drawList_.Quad(v(lo.x, lo.y, uvLo.x, uvLo.y), v(hi.x, lo.y, uvHi.x, uvLo.y),
                       v(hi.x, hi.y, uvHi.x, uvHi.y), v(lo.x, hi.y, uvLo.x, uvHi.y));
    }
}

}  // namespace engine
