/*
 * Builds the wardrobe's model copies and actor pools, hands pedestrians and birds out, and swaps
 * the skater for a ragdoll on a bail. Initialize loads the items; PostInitialize comes after it,
 * once the skater has its model, and makes the copies, collects the ragdoll's bodies, fills the
 * pools and applies the saved outfit. The pools keep the full set of actors, while the available
 * lists hold those still free: ClearPedestrians refills them and GetPedestrian draws from them.
 * SpawnPedestrians gates both.
 */
#include "economy/CCasManager.h"

#include <cmath>

#include "core/CGame.h"
#include "core/ICameraDirector.h"
#include "economy/CCasItem.h"
#include "economy/CCasModel.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "skater/CSkater.h"
#include "world/ambient/CPedestrian.h"
#include "world/level/CTriggerBail.h"

namespace zandrel {

namespace {

// Ties a part to its lists through member pointers, so one lookup serves any part. The table below
// is indexed by the eCasParts value and its rows must keep the enum's order: CAS_TORSO is 5 and
// picks the sixth row, "torso". A new part needs its row at the matching place.
struct PartRow {
    const char* typeId;         // the part's type id in the wardrobe document
    const char* textureFolder;  // under "CAS/"
    CCasManager::ItemList CCasManager::*items;
    CCasManager::ItemRefs CCasManager::*purchased;
    std::vector<int> CCasManager::*pedestrianIndexes;  // none from the board on
};

using M = CCasManager;
// clang-format off
const std::array<PartRow, M::MAX_CAS_PARTS> kParts = {{
    {"face",        "cas_skin/",   &M::Face,            &M::FacePurchased,            &M::PedFaceItemIndexes},
    {"hat",         "cas_hats/",   &M::Hat,             &M::HatPurchased,             &M::PedHatItemIndexes},
    {"hair",        "cas_hair/",   &M::Hair,            &M::HairPurchased,            &M::PedHairItemIndexes},
    {"facial_hair", "cas_fhair/",  &M::FacialHair,      &M::FacialHairPurchased,      &M::PedFacialHairItemIndexes},
    {"facial_acc",  "cas_facc/",   &M::FacialAccessory, &M::FacialAccessoryPurchased, &M::PedFacialAccessoryItemIndexes},
    {"torso",       "cas_torso/",  &M::Torso,           &M::TorsoPurchased,           &M::PedTorsoItemIndexes},
    {"pants",       "cas_legs/",   &M::Pants,           &M::PantsPurchased,           &M::PedPantsItemIndexes},
    {"shoes",       "cas_shoes/",  &M::Shoes,           &M::ShoesPurchased,           &M::PedShoesItemIndexes},
    {"board",       "cas_board/",  &M::Board,           &M::BoardPurchased,           nullptr},
    {"grip",        "cas_board/",  &M::Grip,            &M::GripPurchased,            nullptr},
    {"trucks",      "cas_trucks/", &M::Trucks,          &M::TrucksPurchased,          nullptr},
    {"wheels",      "cas_wheels/", &M::Wheels,          &M::WheelsPurchased,          nullptr},
}};

// The ragdoll's bodies under its made model, in the list's order.
const std::array<const char*, 11> kRagdollBones = {
    "Skater_Reference/Skater_Hips",
    "Skater_Reference/Skater_Hips/Skater_LeftUpLeg",
    "Skater_Reference/Skater_Hips/Skater_LeftUpLeg/Skater_LeftLeg",
    "Skater_Reference/Skater_Hips/Skater_RightUpLeg",
    "Skater_Reference/Skater_Hips/Skater_RightUpLeg/Skater_RightLeg",
    "Skater_Reference/Skater_Hips/Skater_Spine/Skater_Spine1",
    "Skater_Reference/Skater_Hips/Skater_Spine/Skater_Spine1/Skater_Head",
    "Skater_Reference/Skater_Hips/Skater_Spine/Skater_Spine1/Skater_LeftShoulder/Skater_LeftArm",
    "Skater_Reference/Skater_Hips/Skater_Spine/Skater_Spine1/Skater_LeftShoulder/Skater_LeftArm/Skater_LeftForeArm",
    "Skater_Reference/Skater_Hips/Skater_Spine/Skater_Spine1/Skater_RightShoulder/Skater_RightArm",
    "Skater_Reference/Skater_Hips/Skater_Spine/Skater_Spine1/Skater_RightShoulder/Skater_RightArm/Skater_RightForeArm",
};
// clang-format on

bool ValidPart(int part) {
    // Guards each table lookup that takes any part; MAX_CAS_PARTS itself, 12, is already out of
    // range.
    return part >= 0 && part < M::MAX_CAS_PARTS;
}

}  // namespace

CCasManager::CCasManager() = default;
// Defined here, where CCasItem is a complete type: the header only declares it, and the item
// lists' unique_ptr members need the full type to delete their items.
CCasManager::~CCasManager() = default;

const char* CCasManager::TypeId(eCasParts part) {
    // An unknown part gives an empty string, not null, so the result can be used as text
    // unchecked; the list getters below return null instead.
    return ValidPart(part) ? kParts[part].typeId : "";
}

const char* CCasManager::TextureFolder(eCasParts part) {
    return ValidPart(part) ? kParts[part].textureFolder : "";
}

CCasManager::ItemList* CCasManager::Items(eCasParts part) {
    return ValidPart(part) ? &(this->*kParts[part].items) : nullptr;
}

const CCasManager::ItemList* CCasManager::Items(eCasParts part) const {
    return ValidPart(part) ? &(this->*kParts[part].items) : nullptr;
}

CCasManager::ItemRefs* CCasManager::PurchasedItems(eCasParts part) {
    return ValidPart(part) ? &(this->*kParts[part].purchased) : nullptr;
}

std::vector<int>* CCasManager::PedestrianIndexes(eCasParts part) {
    // The bound is NumPedestrianParts, 8, and not the table's 12: rows from the board on hold a
    // null member pointer, which must not be applied to the object.
    if (part < 0 || part >= NumPedestrianParts) return nullptr;
    return &(this->*kParts[part].pedestrianIndexes);
}

void CCasManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CCasManager::Initialize");
    doCasIdle = false;
    SpawnPedestrians = true;
    hairNoneHash = engine::Animator::StringToHash("hairNone");
    hatNoneHash = engine::Animator::StringToHash("hatFwNone");
    LoadItems();
    // Cleared after the load, so both outfits start out empty; PostInitialize applies the saved
    // one.
    CurrentEquippedItems.fill(nullptr);
    LastEquippedPurchasedItems.fill(nullptr);
}

// Returns an initialized copy placed at the origin, or null when the path is empty, the load fails
// or the prefab has no CCasModel. Callers take null as "keep what is there".
CCasModel* CCasManager::makeCopy(const std::string& prefab) {
    if (prefab.empty()) return nullptr;
    engine::SceneObject* copy = world().resources().Instantiate(prefab);
    if (!copy) return nullptr;  // logged by the loader
    copy->transform().SetPositionAndRotation(engine::math::kZero, engine::math::kIdentity);
    CCasModel* model = copy->GetComponent<CCasModel>();
    if (!model) {
        engine::Log::Errorf("CCasManager: {} has no CCasModel; no copy of it", prefab);
        // The instance is already in the world, so it has to be removed before giving up on it.
        world().Destroy(*copy);
        return nullptr;
    }
    model->Initialize();
    return model;
}

void CCasManager::PostInitialize() {
    engine::TraceCall(*this, "CCasManager::PostInitialize");
    // Read once here, so the skater must have its CasModel by now; otherwise the player's model
    // stays unset.
    casModel = game && game->skater ? game->skater->CasModel.get() : nullptr;
    if (CCasModel* shop = makeCopy(SkaterSkateshopPrefab)) {
        // Shown by the shop's pages (CGame::ReturnToSkateshop), never in a run.
        shop->gameObject().SetActive(false);
        // The scene's stand-in gives way to the copy.
        if (skateshopCasModel) world().Destroy(skateshopCasModel->gameObject());
        // Replaced only after the old model's object is destroyed, since that line still reaches
        // it through this reference.
        skateshopCasModel = shop;
    } else if (CCasModel* scene = skateshopCasModel.get()) {
        // With no copy made, the scene's own model serves and needs the initialization that
        // makeCopy would have done.
        scene->Initialize();
    }
    if (CCasModel* ragdoll = makeCopy(SkaterRagdollPrefab)) {
        ragdollCasModel = ragdoll;
        // Collects the bodies once; ToggleRagdollSkater reuses this list for each bail.
        if (ragdoll->SkaterTransform) setRagdollRigidBodies(*ragdoll->SkaterTransform);
        ragdoll->gameObject().SetActive(false);
    }
    // Fills the pools only. The actors cannot be handed out until ClearPedestrians puts them in
    // the available lists.
    makePool(pedestrians, PedestrianPrefab, maxPedestrians);
    makePool(birds, BirdPrefab, maxBirds);
    // Comes last, when the models it may dress have been set up.
    setItemsFromSave();
}

void CCasManager::OnBeginRun() {}

void CCasManager::OnEndRun() {}

// --- the pools ---

void CCasManager::makePool(std::vector<engine::Ref<CPedestrian>>& pool, const std::string& prefab,
                           int count) {
    // A pool that holds anything is left alone, so a repeated call adds no second set, nor does it
    // top up a pool cut short by a failed load.
    if (!game || !pool.empty() || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* actor = world().resources().Instantiate(prefab);
        if (!actor) return;  // logged by the loader; the pool stays as it is
        actor->transform().SetPositionAndRotation(engine::math::kZero, engine::math::kIdentity);
        CPedestrian* pedestrian = actor->GetComponent<CPedestrian>();
        if (!pedestrian) {
            engine::Log::Errorf("CCasManager: {} has no CPedestrian; no pool of it", prefab);
            world().Destroy(*actor);
            return;
        }
        pedestrian->Initialize(*game);
        pool.emplace_back(pedestrian);
    }
}

void CCasManager::hideAllPedestrians() {
    for (const auto* pool : {&pedestrians, &birds}) {
        for (const auto& actor : *pool) {
            if (actor) actor->SetState(CPedestrian::NONE);
        }
    }
}

// Rebuilds the available lists from the whole pools, so actors handed out earlier become free
// again and none is listed twice. While spawning is off the actors are still hidden but the lists
// stay empty.
void CCasManager::ClearPedestrians() {
    availablePedestrians.clear();
    availableBirds.clear();
    for (const auto& actor : pedestrians) {
        if (!actor) continue;
        actor->SetState(CPedestrian::NONE);
        if (SpawnPedestrians) availablePedestrians.push_back(actor);
    }
    for (const auto& actor : birds) {
        if (!actor) continue;
        actor->SetState(CPedestrian::NONE);
        if (SpawnPedestrians) availableBirds.push_back(actor);
    }
}

void CCasManager::HidePedestriansForHighEndlessTiers() {
    // Actors handed out before this stay unavailable, hidden or not, until ClearPedestrians runs.
    hideAllPedestrians();
}

void CCasManager::RandomizePedestrians() {
    engine::TraceCall(*this, "CCasManager::RandomizePedestrians");
    if (!SpawnPedestrians) return;
    // Goes over the whole pool, not the available list, so people already handed out change
    // clothes too. Birds have no outfit step here.
    for (const auto& person : pedestrians) {
        if (person) person->Randomize();
    }
}

void CCasManager::TogglePedestrians(bool on) {
    // Set before the two calls below, which both read it. Turning it off thus hides everyone,
    // leaves the available lists empty and skips the new outfits.
    SpawnPedestrians = on;
    engine::TraceCall(*this, on ? "CCasManager::TogglePedestrians(true)"
                                : "CCasManager::TogglePedestrians(false)");
    ClearPedestrians();
    RandomizePedestrians();
}

CPedestrian* CCasManager::GetPedestrian(ePedestrianType type) {
    const int kind = static_cast<int>(type);  // a value read from a template may be any number
    if (!SpawnPedestrians || (kind != HUMAN && kind != BIRD)) return nullptr;
    auto& available = kind == HUMAN ? availablePedestrians : availableBirds;
    // Each pass removes the entry it drew, so the loop ends even when all references are dead, and
    // an actor cannot be handed out twice before the next clear.
    while (!available.empty()) {
        const int index = world().random().Range(0, static_cast<int>(available.size()));
        CPedestrian* actor = available[static_cast<std::size_t>(index)].get();
        available.erase(available.begin() + index);
        if (actor) return actor;  // one destroyed since the clear is passed over
    }
    return nullptr;
}

// --- the ragdoll ---

void CCasManager::setRagdollRigidBodies(engine::Transform& reference) {
    // Starts afresh, so a second call does not list the bodies twice. A bone without a body is
    // logged and skipped, which makes the list shorter and shifts the later places: do not rely on
    // a fixed index for a bone.
    ragdollRigidBodies.clear();
    RagdollHipsRigidBody = nullptr;
    for (const char* path : kRagdollBones) {
        engine::Transform* bone = reference.Find(path);
        engine::Rigidbody* body =
            bone ? bone->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
        if (!body) {
            engine::Log::Errorf("CCasManager: the ragdoll has no body at {}", path);
            continue;
        }
        ragdollRigidBodies.emplace_back(body);
    }
    // Looked up by path again, because the first list entry is another bone's body when the hips
    // have none.
    if (engine::Transform* hips = reference.Find(kRagdollBones[0]))
        RagdollHipsRigidBody = hips->gameObject().GetComponent<engine::Rigidbody>();
}

engine::Vector3 CCasManager::RagdollImpulse(const BailThrow& bail) {
    // Both scales grow with the speed index, and any index other than 0 or 1 takes the top step.
    // The first scales throws along the velocity, the second only throws at a target.
    const float factor = bail.speedIndex == 0 ? 0.2f : bail.speedIndex == 1 ? 0.3f : 0.4f;
    const float p = bail.speedIndex == 0 ? 1.0f : bail.speedIndex == 1 ? 1.15f : 1.3f;
    // At rest there is no direction: no throw rather than a NaN one.
    const engine::Vector3 d = engine::math::SafeNormalize(bail.velocity) * factor;
    engine::Vector3 force{0.0f};
    bool scaled = true;
    if (bail.reason == CGame::BAIL_BALANCE) {
        // At speed index 1, moving along +x, d is 0.3 long, so the force is 600 and becomes 780
        // after the 1.3 scale below.
        force = d * 2000.0f;
    } else if ((bail.reason == CGame::BAIL_CRASHED || bail.reason == CGame::BAIL_STAIRS) &&
               bail.toTarget) {
        // Aims at the target with a strength that ignores the velocity: at speed index 1 it is 300
        // * 1.15 = 345. It skips the x and y scaling, which would bend the aim.
        force = engine::math::SafeNormalize(bail.target - bail.ragdoll) * 300.0f * p;
        scaled = false;
    } else {
        const engine::Vector3 v = d * 1000.0f;
        const engine::Vector3& n = bail.hitNormal;
        // Mirrors the throw about the hit surface, which needs a normal of unit length. With v =
        // (300, 0, 0) and n = (-1, 0, 0) the dot product is -300 and the force is (-300, 0, 0), a
        // bounce straight back. A zero normal leaves v unchanged.
        force = v - 2.0f * glm::dot(v, n) * n;
    }
    // The throw stays in the x-y plane, so a target at another depth gets a weaker push than its
    // full strength.
    force.z = 0.0f;
    if (scaled) {
        force.x *= 1.3f;
        force.y *= 0.7f;
    }
    // Bad input such as a non-finite velocity or target ends as no throw, rather than reaching the
    // physics body.
    if (!std::isfinite(force.x) || !std::isfinite(force.y)) return engine::Vector3(0.0f);
    return force;
}

// Switching on hides the skater's pitch object, places and wakes the ragdoll, then throws it by
// the hips; switching off stills the bodies and brings the pitch object back. Without a ragdoll
// copy neither happens, and the skater stays shown.
void CCasManager::ToggleRagdollSkater(bool on) {
    CCasModel* ragdoll = ragdollCasModel.get();
    if (!ragdoll) return;
    engine::TraceCall(*this, on ? "CCasManager::ToggleRagdollSkater(true)"
                                : "CCasManager::ToggleRagdollSkater(false)");
    CSkater* skater = game ? game->skater.get() : nullptr;
    engine::Transform& copy = ragdoll->transform();
    const engine::Vector3 up(0.0f, ragdollLift, 0.0f);
    if (!on) {
        for (const auto& body : ragdollRigidBodies) {
            if (!body) continue;
            // Motion is cleared before the body is frozen, so none of it carries into the next
            // throw.
            body->SetVelocity(engine::Vector3(0.0f));
            body->SetAngularVelocity(engine::Vector3(0.0f));
            body->SetKinematic(true);
        }
        // Physics has moved the hips away from their parent; this puts them back so that placing
        // the copy places the body as well.
        if (RagdollHipsRigidBody) {
            RagdollHipsRigidBody->transform().SetLocalPosition(engine::math::kZero);
            RagdollHipsRigidBody->transform().SetLocalRotation(engine::math::kIdentity);
        }
        if (skater) copy.SetPosition(skater->transform().position() + up);
        ragdoll->gameObject().SetActive(false);
        if (skater && skater->pitch) skater->pitch->gameObject().SetActive(true);
        return;
    }
    ICameraDirector* camera = CameraDirectorOf(game);
    // The bail camera is used only when the director gives a transition time. This runs ahead of
    // the skater check, so it happens even without a skater.
    if (const auto time = camera ? camera->BailTransitionTime() : std::nullopt) {
        camera->ChangeProfile(ICameraDirector::BAIL, camera->CurrentState(), *time, false);
    }
    if (!skater) return;
    if (skater->pitch) skater->pitch->gameObject().SetActive(false);
    const engine::Vector3 at = skater->transform().position();
    // Drops the ragdoll into the z = 0 plane, where its impulse acts: a skater at (4, 1, 0.5) with
    // a lift of 0.2 puts it at (4, 1.2, 0).
    copy.SetPosition(engine::Vector3(at.x, at.y, 0.0f) + up);
    ragdoll->gameObject().SetActive(true);
    for (const auto& body : ragdollRigidBodies) {
        // Kinematic bodies do not answer to forces, so they are released before the impulse below.
        if (body) body->SetKinematic(false);
    }
    engine::Rigidbody* hips = RagdollHipsRigidBody.get();
    if (!hips) return;
    BailThrow bail;
    // The game pointer needs no check here, since the skater was reached through it.
    bail.reason = game->bail.BailReason;
    bail.velocity = skater->Velocity;
    bail.speedIndex = skater->SpeedIndex();
    bail.hitNormal = game->bail.BailHitNormal;
    // Read after the copy was moved, so the aim starts from the lifted position and not from where
    // the ragdoll last lay.
    bail.ragdoll = copy.position();
    const CTriggerBail* trigger = game->bail.BailTrigger.get();
    // Both targets must be set, even though one is used; otherwise RagdollImpulse falls back to
    // the bounce. A horizontal direction of 1 or more picks the right one, anything else the left.
    if (trigger && trigger->BailTargetLeft && trigger->BailTargetRight) {
        bail.toTarget = true;
        bail.target = (skater->HorizontalDirection() >= 1 ? trigger->BailTargetRight
                                                          : trigger->BailTargetLeft)
                          ->position();
    }
    hips->AddForceAtPosition(RagdollImpulse(bail), hips->transform().position(),
                             engine::ForceMode::Impulse);
}

}  // namespace zandrel
