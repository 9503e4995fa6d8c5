#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "economy/CCasManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace zandrel {

// The renderers that can show an item of one wardrobe part, by renderer name
// (an item's `model`).
class CCasCategoryMeshRenderers {
public:
    std::map<std::string, engine::Ref<engine::SkinnedMeshRenderer>, std::less<>> MeshRenderers;
};

// A dressable skater: the player's, the shop's and the ragdoll's copies and
// every pedestrian. The character model (and the board, for those with one)
// is made under its root; the wardrobe switches its renderers and textures.
class CCasModel : public engine::Component {
public:
    float ankleToSole = 0.07f;    // the foot bone to the sole of the shoe
    float deckToGrip = 0.0185f;   // the deck's centre to its grip
    float deckHalfWidth = 0.11f;  // the deck's centre to its edge, across it
    float flipClearance = 0.06f;  // the soles' lift over a deck turned on its edge
    float truckHeight = 0.09f;    // the trucks and wheels over a deck turned upside down
    float plantReach = 0.6f;      // further than this from the deck, the feet are not on it
    // Set in the template.
    engine::Ref<engine::Transform> SkaterRoot;
    std::string SkaterPrefab;                  // template path of the character
    std::string SkaterAnimatorController;      // "": the character is not animated here
    engine::Ref<engine::Transform> BoardRoot;  // none: a model without a board
    std::string BoardPrefab;
    std::string BoardAnimatorController;
    engine::Ref<engine::Transform> BlobShadow;  // shown when real shadows are off

    // Made by Initialize.
    engine::Ref<engine::Transform> SkaterTransform;
    engine::Ref<engine::Animator> SkaterAnimator;
    std::array<engine::Ref<engine::SkinnedMeshRenderer>, CCasManager::MAX_SKIN_PARTS>
        SkinMeshRenderers;
    std::array<CCasCategoryMeshRenderers, CCasManager::MAX_CAS_PARTS> CasCategoryMeshRenderers;
    engine::Ref<engine::Transform> BoardTransform;
    engine::Ref<engine::Animator> BoardAnimator;

    // Makes the character (and board) and finds their renderers; once.
    void Initialize();
    // Takes `character` (and `board`, for a model with one) as the made
    // models: finds their renderers and resets them.
    void Build(engine::Transform& character, engine::Transform* board);
    // Every category renderer hidden, every skin piece shown.
    void Reset();
    // Every renderer of the part: its texture cleared, hidden.
    void ClearCategory(CCasManager::eCasParts part);
    // The head texture on skin pieces 0 to 3, the body texture on the rest.
    void SetSkin(const std::shared_ptr<const engine::Texture>& head,
                 const std::shared_ptr<const engine::Texture>& body);
    void ShowSkin(CCasManager::eSkinParts piece, bool shown);
    bool SkinShown(CCasManager::eSkinParts piece) const;
    void SetSkaterAnimator();
    void SetBoardAnimator();
    bool HasBoard() const { return BoardTransform != nullptr; }
    // After both animators posed: the body moves up or down so the lower sole
    // stands on the deck's grip, or clear above a deck a flip turns; nothing
    // when the board is far from the feet (held in a hand, or not under them).
    void PlantFeet();
    // The renderer of the part's set showing now; none when the part is bare.
    engine::SkinnedMeshRenderer* Shown(CCasManager::eCasParts part) const;

private:
    engine::Transform* make(const std::string& prefab, engine::Transform& root);
    void findRenderers(engine::Transform& character);
    void findBoardRenderers(engine::Transform& board);
    void plantOnPose();
    engine::Ref<engine::Transform> leftFoot_, rightFoot_, deck_;
    bool initialized = false;
};

}  // namespace zandrel
