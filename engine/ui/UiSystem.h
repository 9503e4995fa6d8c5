#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/WorldSystem.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class Font;
class RectTransform;
class Resources;
class SceneObject;
class Texture;
class UiScrollRect;
class UiText;
namespace text {
struct Layout;
}

// One UI element under a screen point.
struct UiRaycastHit {
    SceneObject* object = nullptr;
    Canvas* canvas = nullptr;
};

// The UI canvas service: layout of every active canvas, the pointer (touches
// and the mouse as finger 0) pressing buttons, flipping toggles and dragging
// scroll areas, hit tests for the game's touch code, and the frame's draw
// list for the renderer. Layout is computed fresh for each question, so it
// always reflects the scene as it is; nothing here needs a window.
class UiSystem : public WorldSystem {
public:
    // A finger that moves further than this from where it went down drags
    // the scroll area under it instead of clicking.
    static constexpr float kDragThresholdPx = 12.0f;

    UiSystem();
    ~UiSystem() override;

    // True when an active, interactable UI control (button, toggle or scroll
    // area) is the topmost thing under the point (pixels, y up).
    bool IsPointerOverControl(const Vector2& screenPx) const;
    // True when any UI element that takes touches is under the point.
    bool IsPointerOverUi(const Vector2& screenPx) const;
    // Every element under the point that takes touches, topmost first.
    // `results` is cleared and refilled, so a caller can keep one list.
    void Raycast(const Vector2& screenPx, std::vector<UiRaycastHit>& results) const;
    // The screen rectangle (x, y, width, height in pixels) that bounds a UI
    // object as laid out now; false when it is not on an active canvas.
    bool ScreenRect(const RectTransform& rect, Vector4& out) const;
    // A mouse wheel over a scroll area (delta in pixels, y up).
    void Scroll(const Vector2& screenPx, const Vector2& deltaPx);

    // The size a label's text needs, in canvas units, wrapped at `maxWidth`
    // (0: no wrapping). Zero when its font cannot be loaded.
    Vector2 MeasureText(const UiText& label, float maxWidth);
    // The same at another font size (canvas units per em).
    Vector2 MeasureText(const UiText& label, float maxWidth, float fontSize);
    // The size a label draws at in a box of `boxSize` canvas units: its own,
    // or, when its text does not fit, as much smaller as it needs down to its
    // floor (`UiText::FloorFontSize`).
    float FitFontSize(const UiText& label, const Vector2& boxSize);
    // Whether the text, at the size it draws at, runs out of the box: wider
    // or taller than it, or (wrapped) with a word wider than a line.
    bool Overflows(const UiText& label, const Vector2& boxSize);
    // A font by face ("Display", from UI/Typography.txt) or file name
    // ("DejaVuSans"), from Fonts/ under the assets or the packaged fonts;
    // empty names the default. Cached; none when missing.
    std::shared_ptr<const Font> LoadFont(const Resources& resources, std::string_view name);
    // Starts baking the default font and every face of UI/Typography.txt, each
    // file once, on threads of their own: a face takes about 20 ms, which the
    // first frame drawing text would otherwise spend, and its atlas readied for
    // upload. LoadFont waits for its face.
    void PreloadFonts(const Resources& resources);
    // Starts decoding the UI atlas that a canvas of the usual reference size
    // (UiCanvasScaler's) draws with on a screen of `screenPx`, on a thread of
    // its own: about 20 ms of the first frame with UI otherwise.
    void PreloadAtlas(const Resources& resources, const Vector2& screenPx);
    // Outlined text drawn by a renderer reads its font's distance field,
    // which fills off the game thread once first drawn; until then it draws
    // with eight samples of the glyphs, much alike. Pictures that must repeat
    // (screenshots, tests) wait for the field instead.
    void WaitForOutlines(bool wait) { waitForOutlines_ = wait; }

    // One element as laid out now: its rectangle in its own space, the
    // matrix from there to screen pixels, its bounds on the screen and the
    // clip it is drawn in (a scroll area's view).
    struct Element {
        SceneObject* object = nullptr;
        Canvas* canvas = nullptr;
        glm::mat3 toScreen{1.0f};
        Vector4 rect{0.0f};
        Vector4 screenRect{0.0f};
        bool clipped = false;
        Vector4 clip{0.0f};
    };
    // Every element of the active canvases, in draw order (bottom first).
    std::vector<Element> LaidOut() const;

    // The UI atlas drawn for a canvas of this scale (screen pixels per canvas
    // unit): the sharper sheet on a big screen. Loaded once; none when the
    // build's atlas is missing (logged).
    const SpriteAtlas* Atlas(const Resources& resources, float scale);
    // Pixels down a pressed button's face and its contents move.
    static constexpr float kPressedDrop = 2.0f;

    // The draw list of every active canvas, lowest sorting order first.
    const UiDrawList& BuildDrawList(World& world);
    const UiDrawList& drawList() const { return drawList_; }

    // Registration, called by canvases as they are enabled and disabled.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    void BeginFrame(World& world) override;
    void OnComponentDestroyed(Component& component) override;

private:
    // One laid-out object: its rectangle in its own space and the matrix
    // from that space to screen pixels.
    struct Node {
        SceneObject* object = nullptr;
        Canvas* canvas = nullptr;
        glm::mat3 toScreen{1.0f};
        Vector4 rect{0.0f};  // lower-left corner and size
        bool clipped = false;
        Vector4 clip{0.0f};  // screen pixels
    };
    // A finger on the UI, from going down to coming up.
    struct Pointer {
        Ref<Component> control;    // the button or toggle it went down on
        Ref<UiScrollRect> scroll;  // the scroll area it may drag
        Vector2 start{0.0f};
        Vector2 last{0.0f};
        bool dragging = false;
    };
    struct Looks;

    void Layout(std::vector<Node>& out) const;
    void LayoutCanvas(Canvas& canvas, std::vector<Node>& out) const;
    // The topmost control under the point: a button, toggle or scroll area.
    Component* ControlAt(const Vector2& screenPx, UiScrollRect** scroll) const;
    void HandlePointers(World& world);
    void DrawNode(World& world, const Node& node, const Looks& looks);
    void DrawImage(World& world, const Node& node, const Looks& looks);
    // A nine-slice sprite over the rectangle: edges kept, middle stretched.
    void DrawSliced(const Node& node, const SpriteAtlas::Sprite& sprite, float sliceScale,
                    const Vector4& color);
    void DrawText(World& world, const Node& node);
    void DrawOutline(const Node& node, const text::Layout& layout, const Font& font, float width,
                     const Vector4& color);
    std::shared_ptr<const Texture> Sprite(World& world, const std::string& path);

    std::vector<Canvas*> canvases_;
    mutable std::vector<Node> nodes_;
    std::map<int, Pointer> pointers_;
    UiDrawList drawList_;
    bool drawsFields_ = false;  // this frame's draw list goes to a renderer
    bool waitForOutlines_ = false;
    struct Face {
        std::string file;
        bool tabularFigures = false;
    };
    void LoadTypography(const Resources& resources);
    // The font file and figures a face or file name stands for.
    Face FaceOf(const Resources& resources, std::string_view name);

    using Baking = std::shared_future<std::shared_ptr<const Font>>;
    std::map<std::string, Baking, std::less<>> baking_;  // the faces PreloadFonts started

    std::map<std::string, std::shared_ptr<const Font>, std::less<>> fonts_;
    std::map<std::string, Face, std::less<>> faces_;
    bool typographyLoaded_ = false;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> sprites_;
    // 0 for the density 1 atlas, 1 for density 2.
    static int DensityIndex(float scale);
    void readAtlas(const Resources& resources, int i, bool decodeAhead);
    std::unique_ptr<SpriteAtlas> atlases_[2];  // density 1 and 2
    bool atlasTried_[2] = {false, false};
    std::unordered_set<std::string> missingSprites_;  // logged once each
};

}  // namespace engine
