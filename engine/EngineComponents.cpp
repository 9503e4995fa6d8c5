#include "engine/EngineComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

namespace engine {

namespace {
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
