/*
 * Turns the live figure into JSON by walking the scene's transforms. ToJson takes joint names from
 * the animator's controller and finds them under the skater's root, then finds the deck under the
 * board's root and measures both feet against it. A missing part ends the report early, so a
 * reader must expect absent keys.
 */
#include "app/FigureReport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/CGame.h"
#include "economy/CCasModel.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"

namespace zandrel {

namespace {

constexpr float kAnkleToSole = 0.07f;  // the foot bone to the sole of the shoe
constexpr float kGrip = 0.0185f;       // the deck's centre to its grip

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. The starting transform itself is not tested.
engine::Transform* FindUnder(engine::Transform& under, const std::string& name) {
    for (const auto& child : under.gameObject().children()) {
        if (child->name() == name) return &child->transform();
        if (engine::Transform* t = FindUnder(child->transform(), name)) return t;
    }
    return nullptr;
}

nlohmann::json Vec(const engine::Vector3& v) {
    return {v.x, v.y, v.z};
}

}  // namespace

nlohmann::json FigureReport::ToJson(const CGame& game) {
    const CSkater* skater = game.skater.get();
    const CCasModel* model = skater ? skater->CasModel.get() : nullptr;
    // The result here is JSON null, not an empty object.
    if (!model || !model->SkaterRoot || !model->BoardRoot || !model->SkaterAnimator) return {};
    nlohmann::json out;
    out["state"] = static_cast<int>(skater->SkaterState);
    const CSkaterActionManager* tricks = game.SkaterActionManager.get();
    out["action"] = tricks ? static_cast<int>(tricks->currentSkaterActionEnum) : -1;
    nlohmann::json joints = nlohmann::json::object();
    if (const engine::AnimatorController* c = model->SkaterAnimator->controllerData()) {
        for (const std::string& joint : c->joints()) {
            if (engine::Transform* t = FindUnder(*model->SkaterRoot, joint))
                joints[joint] = Vec(t->localEulerAngles());
        }
    }
    out["joints"] = joints;
    engine::Transform* deck = FindUnder(*model->BoardRoot, "Deck");
    if (!deck) return out;
    out["deck"] = {{"position", Vec(deck->position())}, {"angles", Vec(deck->eulerAngles())}};
    float gap = std::numeric_limits<float>::max(), along = 0.0f, across = 0.0f;
    float overCentre = std::numeric_limits<float>::max();
    for (const char* foot : {"LeftFoot", "RightFoot"}) {
        engine::Transform* bone = FindUnder(*model->SkaterRoot, foot);
        if (!bone) return out;
        // The point lies down the foot bone's own y axis, so it follows the ankle's tilt; deck
        // space then keeps the height meaningful on a tilted board.
        const engine::Vector3 world = bone->TransformPoint({0.0f, -kAnkleToSole, 0.0f});
        const engine::Vector3 sole = deck->InverseTransformPoint(world);
        overCentre = std::min(overCentre, world.y - deck->position().y);
        // The lower foot sets gap and the farther one along and across, so the figures may mix
        // feet. A sole at 0.0285 in deck space gives 0.01; a negative gap is below the grip.
        gap = std::min(gap, sole.y - kGrip);
        along = std::max(along, std::fabs(sole.x));
        across = std::max(across, std::fabs(sole.z));
    }
    out["soles"] = {{"gap", gap}, {"along", along}, {"across", across}, {"overCentre", overCentre}};
    return out;
}

}  // namespace zandrel
