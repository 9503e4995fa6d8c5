/*
 * Builds and controls the visible side of one character: it finds the renderers of the skin,
 * clothes and board by node name, then shows, hides and textures them on request. Initialize
 * creates the character and board from prefabs and passes them to Build, which fills the renderer
 * tables and resets the look. CCasManager's dressing code then works on those tables, so it has an
 * effect only after Build. If skater, board and the needed bones are there, a callback after each
 * pose also sets the feet on the deck.
 */
#include "economy/CCasModel.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/AnimationSystem.h"

namespace zandrel {

namespace {

using M = CCasManager;

// clang-format off
// Where each skin piece is under the character.
const std::array<const char*, M::MAX_SKIN_PARTS> kSkinPaths = {
    "CAS_body/head/Head_hat",
    "CAS_body/head/Head_face",
    "CAS_body/head/head_ears",
    "CAS_body/head/head_main",
    "CAS_body/arms",
    "CAS_body/hands",
    "CAS_body/chest",
    "CAS_body/thighs",
    "CAS_body/knees",
    "CAS_body/ankles",
    "CAS_body/feet",
};
// The node under "CAS_parts" whose children show the items of a part, from the hat to the shoes.
const std::array<const char*, M::NumPedestrianParts> kPartGroups = {
    nullptr, "CAS_parts/hats", "CAS_parts/hair", "CAS_parts/facehair", "CAS_parts/glasses",
    "CAS_parts/shirts", "CAS_parts/legs", "CAS_parts/shoes",
};
// clang-format on

constexpr const char* kBoardNode = "epic_skateboard";

// Null both when the path leads nowhere and when the node has no skinned renderer; callers treat
// the two alike.
engine::SkinnedMeshRenderer* RendererAt(engine::Transform& under, std::string_view path) {
    engine::Transform* node = under.Find(path);
    return node ? node->gameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

// Accepts null, so pieces the character lacks need no check by the caller, and skips SetActive
// when the state is already right.
void Show(engine::SkinnedMeshRenderer* r, bool shown) {
    if (r && r->gameObject().activeSelf() != shown) r->gameObject().SetActive(shown);
}

// Goes through the world's AnimationSystem when there is one; a world without it loads the
// controller directly, past the cache.
std::shared_ptr<const engine::AnimatorController> LoadController(engine::World& w,
                                                                 const std::string& name) {
    if (auto* system = w.GetSystem<engine::AnimationSystem>())
        return system->LoadController(w, name);
    return engine::AnimationSystem::LoadControllerUncached(w, name);
}

// An empty name leaves the animator with the controller it has.
void Assign(engine::Animator* animator, const std::string& controller, engine::World& w) {
    if (!animator || controller.empty()) return;
    animator->controller = controller;
    animator->SetController(LoadController(w, controller));
}

}  // namespace

// The local transform is reset after the instantiation, so the new object sits exactly on its root
// whatever placement the prefab carries.
engine::Transform* CCasModel::make(const std::string& prefab, engine::Transform& root) {
    engine::SceneObject* made = world().resources().Instantiate(prefab, &root);
    if (!made) return nullptr;  // logged by the loader
    engine::Transform& t = made->transform();
    t.SetLocalPosition(engine::math::kZero);
    t.SetLocalRotation(engine::math::kIdentity);
    t.SetLocalScale(engine::math::kOne);
    return &t;
}

void CCasModel::Initialize() {
    if (initialized) return;
    engine::Transform* character =
        SkaterRoot && !SkaterPrefab.empty() ? make(SkaterPrefab, *SkaterRoot) : nullptr;
    engine::Transform* board =
        BoardRoot && !BoardPrefab.empty() ? make(BoardPrefab, *BoardRoot) : nullptr;
    if (character) {
        SkaterTransform = character;
        // Without a controller name the skater's animator is not looked up, and plantOnPose then
        // sets no callbacks.
        if (!SkaterAnimatorController.empty()) {
            SkaterAnimator = character->gameObject().GetComponent<engine::Animator>();
            SetSkaterAnimator();
        }
    }
    if (board) {
        BoardTransform = board;
        BoardAnimator = board->gameObject().GetComponent<engine::Animator>();
        SetBoardAnimator();
    }
    if (character) {
        // Build sets `initialized` itself, so either branch makes a second call of Initialize
        // return at once.
        Build(*character, board);
    } else {
        initialized = true;  // a model of the template's own making keeps its looks
    }
    // Last, because it needs the transforms and animators set above.
    plantOnPose();
}

void CCasModel::plantOnPose() {
    if (!SkaterAnimator || !SkaterTransform || !BoardTransform) return;
    leftFoot_ =
        SkaterTransform->Find("Skater_Reference/Root/Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot");
    rightFoot_ =
        SkaterTransform->Find("Skater_Reference/Root/Hips/RightUpperLeg/RightLowerLeg/RightFoot");
    deck_ = BoardTransform->Find("BoardRoot/Deck");
    if (!leftFoot_ || !rightFoot_ || !deck_) return;
    // The callbacks hold a handle instead of `this` and ask it for the model at each pose; once it
    // gives null they do nothing.
    const engine::Ref<CCasModel> self(this);
    const auto plant = [self] {
        if (CCasModel* m = self.get()) m->PlantFeet();
    };
    // Set on both animators: whichever poses last, the feet are fitted to the final pose of skater
    // and deck.
    SkaterAnimator->afterPose = plant;
    if (BoardAnimator) BoardAnimator->afterPose = plant;
}

// Moves the whole body, not the legs: up or down by `lift` and sideways by `shift`, measured along
// the axes of the rig, the parent of the posed body.
void CCasModel::PlantFeet() {
    engine::Transform* body = SkaterAnimator ? SkaterAnimator->PoseTarget() : nullptr;
    engine::Transform* rig = body ? body->parent() : nullptr;
    if (!rig || !leftFoot_ || !rightFoot_ || !deck_) return;
    const engine::Vector3 up = rig->up();
    const engine::Vector3 across = rig->forward();
    // The feet stand flat, as the body stands, whatever the shins do.
    for (engine::Transform* foot : {leftFoot_.get(), rightFoot_.get()})
        foot->SetRotation(body->rotation());
    // The sole lies ankleToSole below the ankle in the foot's own space, so the feet must have
    // their final rotation before it is measured.
    const auto sole = [&](engine::Transform& foot) {
        return foot.TransformPoint({0.0f, -ankleToSole, 0.0f});
    };
    const engine::Vector3 left = sole(*leftFoot_), right = sole(*rightFoot_);
    // How much the deck still lies as the feet do: flat and along the body.
    const float facing = glm::dot(deck_->up(), up);
    // Near 1 when the deck is flat and in line with the body, 0 when it stands on edge or is
    // turned a quarter to the side. The smaller of the two measures counts, so one of them being
    // off is enough.
    const float lying =
        std::min(std::fabs(facing), std::fabs(glm::dot(deck_->right(), body->right())));
    float lift = 0.0f;
    if (lying > 0.8f) {
        // On the grip: the lower sole where the deck is under it.
        const float gap =
            std::min(deck_->InverseTransformPoint(left).y, deck_->InverseTransformPoint(right).y) -
            deckToGrip;
        // The gap is measured along the deck's own up axis, and dividing by `facing` turns it into
        // a distance along the rig's. A lower sole 0.09 above the grip with facing 0.9 gives a
        // lift of -0.1, so the body comes down.
        lift = -gap / std::max(std::fabs(facing), 0.5f);
    } else {
        // Turning in a flip: clear of its edge, or of its trucks upside down.
        const float centre = glm::dot(deck_->position(), up);
        // Blends two heights by `lying`: at 0 the deck is on edge and reaches deckHalfWidth above
        // its centre, plus the clearance; at 0.5 half of that and half of deckToGrip count. Upside
        // down, the trucks add their share.
        float top = centre + lying * deckToGrip + (1.0f - lying) * (deckHalfWidth + flipClearance);
        if (facing < 0.0f) top += lying * truckHeight;
        lift = top - std::min(glm::dot(left, up), glm::dot(right, up));
    }
    // A deck too far away is not followed: the body keeps its animated place, sideways too, though
    // the feet have already been turned flat.
    if (std::fabs(lift) > plantReach) return;
    // Across the deck: the feet's middle over its middle.
    const float shift = glm::dot(deck_->position() - (left + right) * 0.5f, across);
    // The target is worked out in world space and converted, because the body is placed in the
    // space of its rig.
    body->SetLocalPosition(
        rig->InverseTransformPoint(body->position() + up * lift + across * shift));
}

// Takes a character that already exists, so it also serves without Initialize. Reset comes last
// because it goes through the renderer tables filled here. A null board leaves the board sets
// empty.
void CCasModel::Build(engine::Transform& character, engine::Transform* board) {
    initialized = true;
    SkaterTransform = &character;
    findRenderers(character);
    if (board) {
        BoardTransform = board;
        findBoardRenderers(*board);
    }
    Reset();
}

void CCasModel::findRenderers(engine::Transform& character) {
    for (int i = 0; i < M::MAX_SKIN_PARTS; ++i) {
        SkinMeshRenderers[i] = RendererAt(character, kSkinPaths[i]);
        // A missing piece is logged and stays null; the methods that use the table check for that.
        if (!SkinMeshRenderers[i])
            engine::Log::Errorf("CCasModel {}: no skin piece {}", gameObject().name(),
                                kSkinPaths[i]);
    }
    // The face has no group of its own: its set shares the renderer of the face skin piece. The
    // loop below therefore starts at the hat, and the null first entry of kPartGroups is not used.
    if (engine::SkinnedMeshRenderer* face = SkinMeshRenderers[M::SKIN_FACE].get())
        CasCategoryMeshRenderers[M::CAS_FACE].MeshRenderers["Head_face"] = face;
    for (int part = M::CAS_HAT; part < M::NumPedestrianParts; ++part) {
        engine::Transform* group = character.Find(kPartGroups[part]);
        if (!group) {
            engine::Log::Errorf("CCasModel {}: no {}", gameObject().name(), kPartGroups[part]);
            continue;
        }
        for (const auto& child : group->gameObject().children()) {
            // The node's name is the key under which applyTexture looks up an item's model, so
            // renaming a mesh node breaks the items that name it.
            if (auto* r = child->GetComponent<engine::SkinnedMeshRenderer>())
                CasCategoryMeshRenderers[part].MeshRenderers[child->name()] = r;
        }
    }
}

void CCasModel::findBoardRenderers(engine::Transform& board) {
    // The board passed in may be the deck node itself or a parent of it.
    engine::Transform* deck =
        board.gameObject().name() == kBoardNode ? &board : board.Find(kBoardNode);
    if (!deck) {
        engine::Log::Errorf("CCasModel {}: no {}", gameObject().name(), kBoardNode);
        return;
    }
    // clang-format off
    const std::array<std::pair<M::eCasParts, const char*>, 4> sets = {{
        {M::CAS_BOARD,  nullptr},
        {M::CAS_GRIP,   "Board_Top"},
        {M::CAS_TRUCKS, "Board_Trucks"},
        {M::CAS_WHEELS, "Board_Wheels"},
    }};
    // clang-format on
    for (const auto& [part, child] : sets) {
        // The deck node carries the board's own mesh, and the other three are children of it. A
        // missing child is skipped without a log line and leaves its set empty.
        engine::Transform* node = child ? deck->Find(child) : deck;
        auto* r = node ? node->gameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        if (r) CasCategoryMeshRenderers[part].MeshRenderers[child ? child : kBoardNode] = r;
    }
}

// Back to bare skin: item meshes off, skin pieces on. Textures stay on the renderers;
// ClearCategory is the one that drops them.
void CCasModel::Reset() {
    for (auto& set : CasCategoryMeshRenderers) {
        for (auto& [name, r] : set.MeshRenderers)
            Show(r.get(), false);
    }
    // The face set's one renderer is a skin piece, shown again below.
    for (auto& skin : SkinMeshRenderers)
        Show(skin.get(), true);
}

void CCasModel::ClearCategory(CCasManager::eCasParts part) {
    if (part < 0 || part >= M::MAX_CAS_PARTS) return;
    for (auto& [name, r] : CasCategoryMeshRenderers[part].MeshRenderers) {
        if (!r) continue;
        r->SetTexture(nullptr);
        Show(r.get(), false);
    }
}

void CCasModel::SetSkin(const std::shared_ptr<const engine::Texture>& head,
                        const std::shared_ptr<const engine::Texture>& body) {
    for (int i = 0; i < M::MAX_SKIN_PARTS; ++i) {
        // Relies on the order of eSkinParts: pieces up to SKIN_HEAD take the head texture, the
        // later ones the body texture.
        if (SkinMeshRenderers[i]) SkinMeshRenderers[i]->SetTexture(i <= M::SKIN_HEAD ? head : body);
    }
}

void CCasModel::ShowSkin(CCasManager::eSkinParts piece, bool shown) {
    if (piece >= 0 && piece < M::MAX_SKIN_PARTS) Show(SkinMeshRenderers[piece].get(), shown);
}

// Reads the piece's own active flag, so a hidden parent does not count. A missing piece reports
// false.
bool CCasModel::SkinShown(CCasManager::eSkinParts piece) const {
    if (piece < 0 || piece >= M::MAX_SKIN_PARTS || !SkinMeshRenderers[piece]) return false;
    return SkinMeshRenderers[piece]->gameObject().activeSelf();
}

void CCasModel::SetSkaterAnimator() {
    Assign(SkaterAnimator.get(), SkaterAnimatorController, world());
}

void CCasModel::SetBoardAnimator() {
    Assign(BoardAnimator.get(), BoardAnimatorController, world());
}

// The first active mesh of the part, or null when it is bare. applyTexture clears a part before
// showing a mesh, so a dressed part has one.
engine::SkinnedMeshRenderer* CCasModel::Shown(CCasManager::eCasParts part) const {
    if (part < 0 || part >= M::MAX_CAS_PARTS) return nullptr;
    for (const auto& [name, r] : CasCategoryMeshRenderers[part].MeshRenderers) {
        if (r && r->gameObject().activeSelf()) return r.get();
    }
    return nullptr;
}

}  // namespace zandrel
