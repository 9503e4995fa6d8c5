#include "engine/EngineComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform", [](RectTransform& r, Fields& f) {
        f.Get("anchorMin", r.anchorMin);
        f.Get("anchorMax", r.anchorMax);
        f.Get("pivot", r.pivot);
        f.Get("anchoredPosition", r.anchoredPosition);
        f.Get("sizeDelta", r.sizeDelta);
    });
    registry.Register<UiButton>("UiButton", [](UiButton& b, Fields& f) { f.Get("interactable", b.interactable); });
    registry.Register<UiText>("UiText", [](UiText& t, Fields& f) {
        std::string text;
        if (f.Get("text", text)) t.SetText(text);
        f.Get("color", t.color);
        f.Get("fontSize", t.fontSize);
    });
    registry.Register<UiImage>("UiImage", [](UiImage& i, Fields& f) {
        f.Get("sprite", i.sprite);
        f.Get("color", i.color);
        f.Get("fillAmount", i.fillAmount);
    });
    registry.Register<UiCanvasScaler>("UiCanvasScaler", [](UiCanvasScaler& s, Fields& f) {
        f.Get("referenceResolution", s.referenceResolution);
        f.Get("matchWidthOrHeight", s.matchWidthOrHeight);
    });
    registry.Register<UiToggle>("UiToggle", [](UiToggle& t, Fields& f) {
        bool on = false;
        if (f.Get("isOn", on)) t.SetIsOn(on, false);
        f.Get("interactable", t.interactable);
    });
}

}  // namespace engine
