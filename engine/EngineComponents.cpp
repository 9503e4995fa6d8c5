#include "engine/EngineComponents.h"

#include <initializer_list>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettingsComponent.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiScrollRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiToggleGroup.h"

namespace engine {

namespace {

// A field holding one of a few words.
template <class E>
void Word(Fields& f, std::string_view key, E& out,
          std::initializer_list<std::pair<const char*, E>> words) {
    std::string text;
    if (!f.Get(key, text)) return;
    for (const auto& [word, value] : words) {
        if (text == word) {
            out = value;
            return;
        }
    }
    std::string expected;
    for (const auto& w : words)
        expected += std::string(expected.empty() ? "" : ", ") + w.first;
    f.Problem(key, "expects one of " + expected);
}

std::shared_ptr<const Texture> TextureField(Component& c, Fields& f, std::string_view key) {
    std::string path;
    if (!f.Get(key, path) || path.empty()) return nullptr;
    return RenderSystem::TextureFor(c.world(), path);
}

void ColorBlockFields(UiColorBlock& colors, Fields& f) {
    f.Get("normalColor", colors.normalColor);
    f.Get("pressedColor", colors.pressedColor);
    f.Get("disabledColor", colors.disabledColor);
    f.Get("pressedSprite", colors.pressedSprite);
    f.Get("disabledSprite", colors.disabledSprite);
}

void RegisterUi(ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform", [](RectTransform& r, Fields& f) {
        f.Get("anchorMin", r.anchorMin);
        f.Get("anchorMax", r.anchorMax);
        f.Get("pivot", r.pivot);
        f.Get("anchoredPosition", r.anchoredPosition);
        f.Get("sizeDelta", r.sizeDelta);
    });
    registry.Register<Canvas>("Canvas",
                              [](Canvas& c, Fields& f) { f.Get("sortingOrder", c.sortingOrder); });
    registry.Register<UiCanvasScaler>("UiCanvasScaler", [](UiCanvasScaler& s, Fields& f) {
        Word(f, "uiScaleMode", s.uiScaleMode,
             {{"ConstantPixelSize", UiCanvasScaler::ScaleMode::ConstantPixelSize},
              {"ScaleWithScreenSize", UiCanvasScaler::ScaleMode::ScaleWithScreenSize}});
        f.Get("scaleFactor", s.scaleFactor);
        f.Get("referenceResolution", s.referenceResolution);
        f.Get("matchWidthOrHeight", s.matchWidthOrHeight);
        Word(f, "screenMatchMode", s.screenMatchMode,
             {{"matchWidthOrHeight", UiCanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
              {"expand", UiCanvasScaler::ScreenMatchMode::Expand}});
    });
    registry.Register<UiButton>("UiButton", [](UiButton& b, Fields& f) {
        f.Get("interactable", b.interactable);
        f.Get("targetGraphic", b.targetGraphic);
        ColorBlockFields(b.colors, f);
    });
    registry.Register<UiText>("UiText", [](UiText& t, Fields& f) {
        std::string text;
        if (f.Get("text", text)) {
            // "@Key" names a localisation term.
            if (text.size() > 1 && text.front() == '@')
                t.SetTerm(text.substr(1));
            else
                t.SetText(text);
        }
        f.Get("color", t.color);
        f.Get("fontSize", t.fontSize);
        f.Get("minFontSize", t.minFontSize);
        Word(f, "alignment", t.alignment,
             {{"left", UiText::Alignment::Left},
              {"center", UiText::Alignment::Center},
              {"right", UiText::Alignment::Right}});
        Word(f, "verticalAlignment", t.verticalAlignment,
             {{"top", UiText::VerticalAlignment::Top},
              {"middle", UiText::VerticalAlignment::Middle},
              {"bottom", UiText::VerticalAlignment::Bottom}});
        f.Get("wrap", t.wrap);
        f.Get("richText", t.richText);
        f.Get("lineSpacing", t.lineSpacing);
        f.Get("fitFloor", t.fitFloor);
        f.Get("outlineColor", t.outlineColor);
        f.Get("outlineWidth", t.outlineWidth);
        f.Get("font", t.font);
        f.Get("raycastTarget", t.raycastTarget);
    });
    registry.Register<UiImage>("UiImage", [](UiImage& i, Fields& f) {
        f.Get("sprite", i.sprite);
        f.Get("color", i.color);
        Word(f, "fillMethod", i.fillMethod,
             {{"none", UiImage::FillMethod::None},
              {"horizontal", UiImage::FillMethod::Horizontal},
              {"vertical", UiImage::FillMethod::Vertical},
              {"radial", UiImage::FillMethod::Radial}});
        f.Get("fillAmount", i.fillAmount);
        f.Get("fillOrigin", i.fillOrigin);
        f.Get("fillClockwise", i.fillClockwise);
        Word(f, "plain", i.plain,
             {{"fill", UiImage::Plain::Fill},
              {"bar", UiImage::Plain::Bar},
              {"backdrop", UiImage::Plain::Backdrop}});
        f.Get("sliceScale", i.sliceScale);
        f.Get("raycastTarget", i.raycastTarget);
    });
    registry.Register<UiOverlay>("UiOverlay", [](UiOverlay&, Fields&) {});
    registry.Register<UiToggle>("UiToggle", [](UiToggle& t, Fields& f) {
        bool on = false;
        if (f.Get("isOn", on)) t.SetIsOn(on, false);
        f.Get("interactable", t.interactable);
        f.Get("group", t.group);
        f.Get("graphic", t.graphic);
        f.Get("targetGraphic", t.targetGraphic);
        ColorBlockFields(t.colors, f);
    });
    registry.Register<UiToggleGroup>("UiToggleGroup", [](UiToggleGroup& g, Fields& f) {
        f.Get("allowSwitchOff", g.allowSwitchOff);
    });
    registry.Register<UiScrollRect>("UiScrollRect", [](UiScrollRect& s, Fields& f) {
        f.Get("content", s.content);
        f.Get("viewport", s.viewport);
        f.Get("horizontal", s.horizontal);
        f.Get("vertical", s.vertical);
    });
}

void RegisterRender(ComponentRegistry& registry) {
    registry.Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& r, Fields& f) {
        std::string mesh;
        if (f.Get("mesh", mesh)) r.SetMesh(mesh);
        f.Get("color", r.color);
        r.texture = TextureField(r, f, "texture");
        f.Get("tiling", r.tiling);
        std::string shadows;
        if (f.Get("castShadows", shadows) &&
            !MeshRenderer::ParseShadowCasting(shadows, r.castShadows)) {
            f.Problem("castShadows", "expects off, on, twosided or shadowsonly");
        }
        f.Get("receiveShadows", r.receiveShadows);
        f.Get("unlit", r.unlit);
    });
    registry.Register<SkinnedMeshRenderer>(
        "SkinnedMeshRenderer", [](SkinnedMeshRenderer& r, Fields& f) {
            f.Get("bones", r.bones);
            f.Get("meshes", r.meshes);
            f.Get("positions", r.positions);
            f.Get("rotations", r.rotations);
            f.Get("scales", r.scales);
            f.Get("tiling", r.tiling);
            f.Get("color", r.color);
            r.texture = TextureField(r, f, "texture");
            std::string shadows;
            if (f.Get("castShadows", shadows) &&
                !MeshRenderer::ParseShadowCasting(shadows, r.castShadows)) {
                f.Problem("castShadows", "expects off, on, twosided or shadowsonly");
            }
        });
    // A level piece marks its static scenery root with it to draw it merged by material.
    registry.Register<StaticBatch>("StaticBatch");
    registry.Register<Camera>("Camera", [](Camera& c, Fields& f) {
        f.Get("fieldOfView", c.fieldOfView);
        f.Get("nearClipPlane", c.nearClipPlane);
        f.Get("farClipPlane", c.farClipPlane);
        f.Get("depth", c.depth);
        std::vector<int> layers;
        if (f.Get("cullingLayers", layers)) {
            c.cullingMask = 0;
            for (int layer : layers) {
                if (layer >= 0 && layer < 32)
                    c.cullingMask |= 1u << layer;
                else
                    f.Problem("cullingLayers", "layers are 0 to 31");
            }
        }
        Word(f, "clearFlags", c.clearFlags,
             {{"skybox", Camera::ClearFlags::Skybox},
              {"color", Camera::ClearFlags::SolidColor},
              {"depth", Camera::ClearFlags::Depth},
              {"nothing", Camera::ClearFlags::Nothing}});
        f.Get("backgroundColor", c.backgroundColor);
        f.Get("rect", c.rect);
    });
    registry.Register<Light>("Light", [](Light& l, Fields& f) {
        Word(f, "type", l.type,
             {{"directional", Light::Type::Directional}, {"point", Light::Type::Point}});
        f.Get("color", l.color);
        f.Get("intensity", l.intensity);
        Word(f, "shadows", l.shadows,
             {{"none", Light::Shadows::None},
              {"hard", Light::Shadows::Hard},
              {"soft", Light::Shadows::Soft}});
        f.Get("shadowStrength", l.shadowStrength);
    });
    registry.Register<TextMesh>("TextMesh", [](TextMesh& t, Fields& f) {
        f.Get("text", t.text);
        f.Get("color", t.color);
        f.Get("characterSize", t.characterSize);
    });
    registry.Register<Skybox>("Skybox", [](Skybox& s, Fields& f) {
        f.Get("skyColor", s.skyColor);
        f.Get("horizonColor", s.horizonColor);
        f.Get("groundColor", s.groundColor);
        f.Get("exponent", s.exponent);
        f.Get("side", s.side);
        f.Get("up", s.up);
        f.Get("down", s.down);
    });
    registry.Register<RenderSettingsComponent>(
        "RenderSettings", [](RenderSettingsComponent& r, Fields& f) {
            RenderSettings& s = r.settings;
            f.Get("ambientSkyColor", s.ambientSkyColor);
            f.Get("ambientEquatorColor", s.ambientEquatorColor);
            f.Get("ambientGroundColor", s.ambientGroundColor);
            f.Get("fog", s.fog);
            Word(f, "fogMode", s.fogMode,
                 {{"linear", RenderSettings::FogMode::Linear},
                  {"exponential", RenderSettings::FogMode::Exponential},
                  {"exponentialsquared", RenderSettings::FogMode::ExponentialSquared}});
            f.Get("fogColor", s.fogColor);
            f.Get("fogDensity", s.fogDensity);
            f.Get("fogStartDistance", s.fogStartDistance);
            f.Get("fogEndDistance", s.fogEndDistance);
        });
    registry.Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& p, Fields& f) {
        f.Get("duration", p.duration);
        f.Get("looping", p.looping);
        f.Get("playOnAwake", p.playOnAwake);
        f.Get("startLifetime", p.startLifetime);
        f.Get("startSpeed", p.startSpeed);
        f.Get("startSize", p.startSize);
        f.Get("endSizeScale", p.endSizeScale);
        f.Get("startColor", p.startColor);
        f.Get("endColor", p.endColor);
        f.Get("gravityModifier", p.gravityModifier);
        f.Get("rateOverTime", p.rateOverTime);
        f.Get("burstCount", p.burstCount);
        Word(f, "shape", p.shape,
             {{"cone", ParticleSystem::Shape::Cone},
              {"sphere", ParticleSystem::Shape::Sphere},
              {"box", ParticleSystem::Shape::Box}});
        f.Get("shapeAngle", p.shapeAngle);
        f.Get("shapeRadius", p.shapeRadius);
        f.Get("shapeBox", p.shapeBox);
        Word(f, "simulationSpace", p.simulationSpace,
             {{"local", ParticleSystem::Space::Local}, {"world", ParticleSystem::Space::World}});
        f.Get("maxParticles", p.maxParticles);
        p.texture = TextureField(p, f, "texture");
        Word(f, "blend", p.blend, {{"alpha", BlendMode::Alpha}, {"additive", BlendMode::Additive}});
    });
    registry.Register<TrailRenderer>("TrailRenderer", [](TrailRenderer& t, Fields& f) {
        f.Get("time", t.time);
        f.Get("startWidth", t.startWidth);
        f.Get("endWidth", t.endWidth);
        f.Get("startColor", t.startColor);
        f.Get("endColor", t.endColor);
        f.Get("minVertexDistance", t.minVertexDistance);
        f.Get("emitting", t.emitting);
        t.texture = TextureField(t, f, "texture");
        Word(f, "blend", t.blend, {{"alpha", BlendMode::Alpha}, {"additive", BlendMode::Additive}});
    });
}

void RegisterAudio(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource", [](AudioSource& a, Fields& f) {
        std::string clip;
        if (f.Get("clip", clip) && !clip.empty()) a.SetClip(AudioClip::Load(a.world(), clip));
        float v = 0;
        if (f.Get("volume", v)) a.SetVolume(v);
        if (f.Get("pitch", v)) a.SetPitch(v);
        bool b = false;
        if (f.Get("loop", b)) a.SetLoop(b);
        if (f.Get("mute", b)) a.SetMute(b);
        f.Get("playOnAwake", a.playOnAwake);
        if (f.Get("spatial", b)) a.SetSpatial(b);
        f.Get("minDistance", a.minDistance);
        f.Get("maxDistance", a.maxDistance);
    });
    registry.Register<AudioListener>("AudioListener");
}

void LoadCollider(Collider& c, Fields& f) {
    f.Get("isTrigger", c.isTrigger);
    f.Get("center", c.center);
}

void LoadJoint(Joint& j, Fields& f) {
    f.Get("connectedBody", j.connectedBody);
    f.Get("anchor", j.anchor);
    f.Get("axis", j.axis);
    f.Get("enableCollision", j.enableCollision);
}

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>("BoxCollider", [](BoxCollider& c, Fields& f) {
        LoadCollider(c, f);
        f.Get("size", c.size);
    });
    registry.Register<SphereCollider>("SphereCollider", [](SphereCollider& c, Fields& f) {
        LoadCollider(c, f);
        f.Get("radius", c.radius);
    });
    registry.Register<CapsuleCollider>("CapsuleCollider", [](CapsuleCollider& c, Fields& f) {
        LoadCollider(c, f);
        f.Get("radius", c.radius);
        f.Get("height", c.height);
        f.Get("direction", c.direction);
    });
    registry.Register<MeshCollider>("MeshCollider", [](MeshCollider& c, Fields& f) {
        LoadCollider(c, f);
        f.Get("mesh", c.mesh);
        f.Get("convex", c.convex);
    });
    registry.Register<Rigidbody>("Rigidbody", [](Rigidbody& r, Fields& f) {
        f.Get("mass", r.mass);
        f.Get("drag", r.drag);
        f.Get("angularDrag", r.angularDrag);
        f.Get("useGravity", r.useGravity);
        bool kinematic = false;
        if (f.Get("isKinematic", kinematic)) r.SetKinematic(kinematic);
    });
    registry.Register<HingeJoint>("HingeJoint", [](HingeJoint& j, Fields& f) {
        LoadJoint(j, f);
        f.Get("lowLimit", j.lowLimit);
        f.Get("highLimit", j.highLimit);
    });
    registry.Register<ConeTwistJoint>("ConeTwistJoint", [](ConeTwistJoint& j, Fields& f) {
        LoadJoint(j, f);
        f.Get("swingSpan1", j.swingSpan1);
        f.Get("swingSpan2", j.swingSpan2);
        f.Get("twistSpan", j.twistSpan);
    });
}

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator", [](Animator& a, Fields& f) {
        f.Get("controller", a.controller);
        f.Get("poseTarget", a.poseTarget);
        f.Get("speed", a.speed);
        f.Get("defaultState", a.defaultState);
    });
}

}  // namespace

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterPhysicsComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterUi(registry);
    RegisterRender(registry);
    RegisterAudio(registry);
}

}  // namespace engine
