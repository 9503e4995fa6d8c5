// The endless row: only the current tier of the current layer exists, a row
// of pieces placed end to end and drawn from the catalogue's pools. A tier
// trigger swaps the row for the next (or previous) tier beyond the piece
// under the skater; a layer boundary builds a row of the new layer around it.
// Each swap is a timed routine spread over about a second, while the HUD
// holds the skater.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "core/ISoundPlayer.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "progression/career/CCareerManager.h"
#include "skater/CSkater.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"
#include "world/endless/DEndless.h"
#include "world/endless/IAmbience.h"
#include "world/endless/IEndlessView.h"
#include "world/level/CContainer.h"
#include "world/level/CTriggerLayerTransition.h"

namespace zandrel {

namespace {

using engine::Log;

constexpr const char* kPiecesFolder = "Prefabs/Endless/";
constexpr double kTierLoadStepSeconds = 0.2;  // s of game time between the steps of a tier load

std::string_view LocationName(CCheckpoint::eLocation location) {
    const auto index = static_cast<std::size_t>(location);
    return index < CCheckpoint::kLocationNames.size() ? CCheckpoint::kLocationNames[index]
                                                      : "UNKNOWN";
}

bool IsLeftSide(CCheckpoint::eLocation location) {
    return location == CCheckpoint::LEFT || location == CCheckpoint::UP_LEFT ||
           location == CCheckpoint::DOWN_LEFT;
}

void Show(CContainer* container, bool shown) {
    if (container) container->gameObject().SetActive(shown);
}

}  // namespace

CSkater* CEndlessManager::skater() const {
    return game ? game->skater.get() : nullptr;
}

// ---------------------------------------------------------------------------
// Drawing a piece name

std::string CEndlessManager::getRandomPiecePrefab(eLayer layer, ePieceTier tier, ePieceType type) {
    if (type == LAYER) {
        const float up = data ? data->LayerTransitionUpChances(layer) : 0.0f;
        type = world().random().Value() < up ? LAYER_UP : LAYER_DOWN;
    }
    return getPieceFromPiecePrefabLayers(layer, tier, type);
}

std::string CEndlessManager::getPieceFromPiecePrefabLayers(eLayer layer, ePieceTier tier,
                                                           ePieceType type) {
    if (!data || layer < 0 || layer >= static_cast<int>(data->PiecePrefabLayers.size())) {
        Log::Errorf("# # # No layer: {} in Endless piece catalog !!!", LayerName(layer));
        return {};
    }
    const auto& tiers = data->PiecePrefabLayers[layer].Tiers;
    if (tier < 0 || tier >= static_cast<int>(tiers.size())) {
        Log::Errorf("# # # No tier: {} in layer: {} in Endless piece catalog !!!", TierName(tier),
                    LayerName(layer));
        return {};
    }
    const CPiecePrefabTier& pools = tiers[tier];
    engine::Random& random = world().random();
    std::string name = pools.GetPiece(type, random);
    if (name.empty()) {
        Log::Errorf("# # # No type: {} in tier: {} in layer: {} in Endless piece catalog !!!",
                    TypeName(type), TierName(tier), LayerName(layer));
        return {};
    }
    // A limited piece drawn since the last tier load is drawn again, ten times at most.
    auto limited = data->LimitPiecesList.find(name);
    for (int redraw = 0; redraw < 10 && limited != data->LimitPiecesList.end() && limited->second;
         ++redraw) {
        name = pools.GetPiece(type, random);
        limited = data->LimitPiecesList.find(name);
    }
    if (limited != data->LimitPiecesList.end()) limited->second = true;
    addingPieceType = type;
    return name;
}

// ---------------------------------------------------------------------------
// Creating and placing a piece

CEndlessPiece* CEndlessManager::addPiece(const std::string& name) {
    if (name.empty()) {
        Log::Error("addPiece() failed, piece pool category is empty");
        return nullptr;
    }
    const std::string path = kPiecesFolder + name;
    engine::Resources& resources = world().resources();
    const auto tmpl = resources.LoadTemplate(path, false);
    if (!tmpl) {
        Log::Errorf("# # # CAN'T LOAD RESOURCE: {} !!!", path);
        return nullptr;
    }
    engine::Transform* root = game ? game->sceneRoots.LevelRoot.get() : nullptr;
    engine::SceneObject* object = resources.Instantiate(*tmpl, root);
    if (!object) {
        Log::Errorf("# # # CAN'T INSTANTIATE: {} !!!", path);
        return nullptr;
    }
    object->SetActive(false);
    CEndlessPiece* piece = object->GetComponent<CEndlessPiece>();
    if (!piece) {
        // Without its piece component a resource has no width or exits to join.
        Log::Errorf("# # # CAN'T FIND: CEndlessPiece on {} !!!", path);
        world().Destroy(*object);
        return nullptr;
    }
    piece->Initialize(*game);
    piece->pieceType = addingPieceType;
    // A layer piece shows the scenery of the layer the skater is in; the
    // other half loads when the skater switches layers.
    if (piece->UpperLayerContainer && piece->LowerLayerContainer) {
        if (addingPieceType == LAYER_DOWN) piece->UpperLayerContainer->Load(true, piece);
        if (addingPieceType == LAYER_UP) piece->LowerLayerContainer->Load(true, piece);
    }
    if (CContainer* container = object->GetComponent<CContainer>()) container->Load(true, piece);
    object->SetActive(true);
    activePieces.emplace_back(piece);
    return piece;
}

CEndlessPiece* CEndlessManager::getPiece(ePieceTier pieceTier, ePieceType pieceType) {
    const ePieceTier tier = pieceType == SKATESHOP ? TIER_01 : pieceTier;
    return addPiece(getRandomPiecePrefab(CurrentLayer, tier, pieceType));
}

// The height of a piece's exit in the piece; a piece authored without that
// exit joins at its origin's height, so the run goes on with a step.
float CEndlessManager::exitHeight(const CEndlessPiece& piece,
                                  CCheckpoint::eLocation location) const {
    if (const CCheckpoint* exit = piece.Exit(location)) return exit->OffsetY;
    Log::Errorf("streamPiece(), no {} exit on: {}, joined at its origin", LocationName(location),
                CEndlessPiece::stripName(piece.gameObject().name()));
    return 0.0f;
}

void CEndlessManager::placeAgainst(CEndlessPiece& joined, CEndlessPiece& piece,
                                   CCheckpoint::eLocation location) {
    const engine::Vector3 p = joined.transform().position();
    engine::Vector3 origin = p;
    if (IsLeftSide(location)) {
        origin.x = p.x - piece.width;
        const float joinHeight =
            location == CCheckpoint::LEFT ? 0.0f : exitHeight(joined, location);
        origin.y = p.y + joinHeight - exitHeight(piece, CCheckpoint::RIGHT);
        piece.rightNeighbor = &joined;
    } else {
        origin.x = p.x + joined.width;
        origin.y = p.y + exitHeight(joined, location);
        piece.leftNeighbor = &joined;
    }
    if (engine::Ref<CEndlessPiece>* slot = joined.NeighborSlot(location)) *slot = &piece;
    piece.transform().SetPosition(origin);
}

CEndlessPiece* CEndlessManager::streamPiece(ePieceTier pieceTier, ePieceType pieceType,
                                            CCheckpoint::eLocation location) {
    CEndlessPiece* piece = getPiece(pieceTier, pieceType);
    if (!piece) {
        Log::Errorf(
            "streamPiece(), failed to get piece.  pieceType: {}, layer: {}, tier: {}, location: {}",
            TypeName(pieceType), LayerName(CurrentLayer), TierName(CurrentTier),
            LocationName(location));
        return nullptr;
    }
    CEndlessPiece* joined = currentPiece.get();
    if (!joined) {
        Log::Errorf("streamPiece(), no piece to join: {} stays at its own place",
                    CEndlessPiece::stripName(piece->gameObject().name()));
        return piece;
    }
    const int index = static_cast<int>(location);
    if (index < 0 || index >= static_cast<int>(CCheckpoint::kLocationNames.size())) {
        piece->transform().SetPosition(joined->transform().position());
        return piece;
    }
    placeAgainst(*joined, *piece, location);
    return piece;
}

// ---------------------------------------------------------------------------
// Rows

CEndlessManager::ePieceType CEndlessManager::layerDraw() {
    const float chance = data ? data->LayerTransitionChances(CurrentLayer) : 0.0f;
    return world().random().Value() < chance ? LAYER : NORMAL;
}

int CEndlessManager::drawRowSize() {
    const int low = data ? data->MaxPiecesPerTierLow() : 0;
    const int high = data ? data->MaxPiecesPerTierHigh() : 0;
    withRowDraws([&] { maxTierPieces = world().random().Range(low, high + 1); });
    return maxTierPieces;
}

namespace {
struct SwappedRandom {
    engine::Random& a;
    engine::Random& b;
    SwappedRandom(engine::Random& x, engine::Random& y) : a(x), b(y) { std::swap(a, b); }
    ~SwappedRandom() { std::swap(a, b); }
    SwappedRandom(const SwappedRandom&) = delete;
    SwappedRandom& operator=(const SwappedRandom&) = delete;
};
}  // namespace

// The row draws from its own copy of the world's generator, taken as the
// stream starts: a seed gives the same row however many frames the row
// takes to stream, and whatever else draws in those frames. Once the row
// is in, the world's generator is where it would be had the row loaded at
// once and the same draws been made since.
void CEndlessManager::withRowDraws(const std::function<void()>& draw) {
    const SwappedRandom swapped(world().random(), rowRandom);
    draw();
}

// Each piece joins the one streamed before it, the first the kept piece; a
// missing piece ends the side, since the next one would join nothing. One
// piece a frame, so a row's load is no hitch; between the frames the current
// piece stays the player's, as it is once the row is in.
engine::Routine CEndlessManager::streamSide(int count, std::function<RowPiece(int)> pieceAt) {
    engine::Ref<CEndlessPiece> last = currentPiece;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) co_await engine::NextFrame();
        const engine::Ref<CEndlessPiece> players = currentPiece;
        currentPiece = last;
        CEndlessPiece* piece = nullptr;
        withRowDraws([&] {
            const RowPiece next = pieceAt(i);
            piece = streamPiece(next.tier, next.type, next.location);
        });
        currentPiece = players;
        if (!piece) break;
        last = piece;
    }
}

CEndlessManager::RowPiece CEndlessManager::farthestLeft(CCheckpoint::eLocation location) const {
    if (CurrentTier == TIER_01) return {TIER_01, SKATESHOP, location};
    return {static_cast<ePieceTier>(CurrentTier - 1), TIER_TRANSITION, location};
}

engine::Routine CEndlessManager::streamNextTier() {
    const int n = drawRowSize();
    horizontalPieceIndex = 1;
    co_await streamSide(n, [this, n](int i) {
        return RowPiece{CurrentTier, i == n ? TIER_TRANSITION : layerDraw(), CCheckpoint::RIGHT};
    });
}

engine::Routine CEndlessManager::streamPreviousTier() {
    const int n = drawRowSize();
    horizontalPieceIndex = n;
    co_await streamSide(n, [this, n](int i) {
        if (i == n) return farthestLeft(CCheckpoint::LEFT);
        return RowPiece{CurrentTier, layerDraw(), CCheckpoint::LEFT};
    });
}

engine::Routine CEndlessManager::streamLayerTier() {
    const int n = drawRowSize();
    const int idx = std::min(horizontalPieceIndex, n - 1);
    horizontalPieceIndex = idx;
    // Left of the kept piece from k = idx down to 1, the farthest at k = 1.
    co_await streamSide(idx, [this, idx](int i) {
        const CCheckpoint::eLocation location = i == 1 ? firstLeftLocation : CCheckpoint::LEFT;
        if (i == idx) return farthestLeft(location);
        return RowPiece{CurrentTier, layerDraw(), location};
    });
    // Right of it from k = idx up to n, the closing piece at k = n.
    co_await engine::NextFrame();
    co_await streamSide(n - idx + 1, [this, n, idx](int i) {
        const bool closing = idx + i - 1 == n;
        return RowPiece{CurrentTier, closing ? TIER_TRANSITION : layerDraw(),
                        i == 1 ? firstRightLocation : CCheckpoint::RIGHT};
    });
}

// ---------------------------------------------------------------------------
// The tier load

void CEndlessManager::streamTier(ePendingStreamType streamType, CCheckpoint::eLocation firstLeft,
                                 CCheckpoint::eLocation firstRight) {
    if (!game || game->GameMode() == CGame::MODE_CAREER) return;
    firstLeftLocation = firstLeft;
    firstRightLocation = firstRight;
    StopRoutine(loadRoutine);
    // Cleared here, not only by the HUD's marker, so the HUD waits for this load's end.
    if (IEndlessView* view = EndlessViewOf(game)) view->SetTierLoadComplete(false);
    loadRoutine = StartRoutine(tierLoad(streamType));
}

engine::Routine CEndlessManager::tierLoad(ePendingStreamType streamType) {
    co_await engine::NextFrame();
    removeActivePieces(currentPiece.get(), true);
    if (data) {
        for (const std::string& key : dataLimitPiecesListKeys)
            data->LimitPiecesList[key] = false;
    }
    co_await engine::WaitForSeconds(kTierLoadStepSeconds);
    if (game) game->DoGarbageCollect(true);
    co_await engine::WaitForSeconds(kTierLoadStepSeconds);
    // The row streams within this step's wait, a piece a frame.
    const double streamStart = world().clock().preciseTime();
    rowRandom = world().random();
    const std::uint64_t drawsBefore = world().random().draws();
    switch (streamType) {
        case ePendingStreamType::LAYER:
            co_await streamLayerTier();
            break;
        case ePendingStreamType::PREVIOUS_TIER:
            co_await streamPreviousTier();
            break;
        case ePendingStreamType::NEXT_TIER:
            co_await streamNextTier();
            break;
        case ePendingStreamType::NONE:
            break;
    }
    const std::uint64_t othersDrew = world().random().draws() - drawsBefore;
    world().random() = rowRandom;
    world().random().Skip(othersDrew);
    const double streamed = world().clock().preciseTime() - streamStart;
    co_await engine::WaitForSeconds(std::max(0.0, kTierLoadStepSeconds - streamed));
    world().resources().ReleaseUnused();
    co_await engine::WaitForSeconds(kTierLoadStepSeconds);
    if (game) game->DoGarbageCollect(true);
    co_await engine::WaitForSeconds(kTierLoadStepSeconds);
    if (IEndlessView* view = EndlessViewOf(game)) view->SetTierLoadComplete(true);
    loadRoutine.reset();
}

// ---------------------------------------------------------------------------
// Removing pieces

void CEndlessManager::removeActivePieces(CEndlessPiece* exceptionPiece, bool immediate) {
    const std::vector<engine::Ref<CEndlessPiece>> pieces = activePieces;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        CEndlessPiece* piece = it->get();
        if (piece && piece != exceptionPiece && !piece->gameObject().destroyPending())
            removePiece(*piece, immediate);
    }
    activePieces.clear();
    if (exceptionPiece) activePieces.emplace_back(exceptionPiece);
}

void CEndlessManager::removePiece(CEndlessPiece& piece, bool /*immediate*/) {
    std::erase_if(activePieces, [&piece](const auto& p) { return p.get() == &piece; });
    engine::SceneObject& object = piece.gameObject();
    if (game && &object == game->skateshop.SkateshopObject.get()) {
        // The shop scenery is never destroyed; the end screens still show it.
        const IEndlessView* view = EndlessViewOf(game);
        const bool endScreens = view && view->InEndScreens();
        if (!endScreens) object.SetActive(false);
        return;
    }
    // Hidden at once and gone at the end of this frame, before the next row loads.
    object.SetActive(false);
    world().Destroy(object);
}

// ---------------------------------------------------------------------------
// Entering a piece, crossing a tier, crossing a layer

void CEndlessManager::EnteredPiece(CEndlessPiece* piece) {
    engine::TraceCall(*this, "CEndlessManager::EnteredPiece");
    if (!piece) return;
    currentPiece = piece;
    horizontalPieceIndex += skater() && skater()->HorizontalDirection() > 0 ? 1 : -1;
    if (horizontalPieceIndex > maxTierPieces) {
        horizontalPieceIndex = 0;
    } else if (horizontalPieceIndex < 0) {
        horizontalPieceIndex = maxTierPieces;
    }
    if (piece->isTierTransition && skater()) {
        CSkater& s = *skater();
        const int speed = s.SpeedIndex();
        s.tierTransitionRespawnSpeedIndex = speed;
        s.tierTransitionRightSpeedIndex = speed;
        s.tierTransitionLeftSpeedIndex = speed;
        if (speed <= 1 && s.HorizontalDirection() > 0) {
            s.tierTransitionRightSpeedIndex = speed + 1;
        } else if (speed >= 1 && s.HorizontalDirection() < 0) {
            s.tierTransitionLeftSpeedIndex = speed - 1;
        }
    }
    piece->OnEnter();
}

void CEndlessManager::recordTier() {
    const CSave* save = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (!save || save->RecordTier >= TierNumber) return;
    auto reached =
        std::make_shared<CUnlock>(CUnlock::UNLOCK_ENDLESSTIERREACHED, std::to_string(TierNumber));
    reached->TierNumber = TierNumber;
    unlocks.RemoveFirst(CUnlock::UNLOCK_ENDLESSTIERREACHED);
    AddUnlockUnlockedThisRun(std::move(reached));
}

void CEndlessManager::AdvanceTier(CTriggerTierTransition::eTierDivision tierDivision) {
    engine::TraceCall(*this, "CEndlessManager::AdvanceTier");
    CSkater* s = skater();
    if (!game || !s) return;
    if (s->SkaterState == CSkater::SKATER_BAIL) {
        Log::Error("AdvanceTier(), invalid state: SKATER_BAIL, exiting");
        return;
    }
    // A career level has no tier loads to wait for: the HUD must not hold the skater.
    if (game->GameMode() == CGame::MODE_CAREER) return;
    IEndlessView* view = EndlessViewOf(game);
    if (view) view->ShowTierLoading();
    ISoundPlayer* sound = SoundPlayerOf(game);
    CEndlessPiece* piece = currentPiece.get();
    if (s->HorizontalDirection() <= 0) {
        if (sound) sound->DoSoundTrigger(ISoundPlayer::CROSS_TIERDOWN);
        TierNumber = std::max(1, TierNumber - 1);
        game->RespawnPoint = piece ? piece->leftExit.get() : nullptr;
        s->tierTransitionRespawnSpeedIndex = s->tierTransitionLeftSpeedIndex;
        if (TierNumber < MaxTiers() && CurrentTier > TIER_01)
            CurrentTier = static_cast<ePieceTier>(CurrentTier - 1);
        streamTier(ePendingStreamType::PREVIOUS_TIER, CCheckpoint::LEFT, CCheckpoint::LEFT);
    } else {
        if (sound) sound->DoSoundTrigger(ISoundPlayer::CROSS_TIERUP);
        game->RespawnPoint = piece ? piece->rightExit.get() : nullptr;
        TierNumber = std::min(TierNumber + 1, static_cast<int>(TierNames.size()));
        if (tierDivision < MaxTiers() - 1) {
            recordTier();
            s->tierTransitionRespawnSpeedIndex = s->tierTransitionRightSpeedIndex;
            CurrentTier = static_cast<ePieceTier>(std::min(CurrentTier + 1, MaxTiers() - 1));
        }
        streamTier(ePendingStreamType::NEXT_TIER, CCheckpoint::RIGHT, CCheckpoint::RIGHT);
    }
    if (view) view->UpdateEndlessLocation();
}

void CEndlessManager::SwitchLayer(CTriggerLayerTransition& layerTransitionTrigger) {
    engine::TraceCall(*this, "CEndlessManager::SwitchLayer");
    CSkater* s = skater();
    if (!game || !s) return;
    if (s->SkaterState == CSkater::SKATER_BAIL) {
        Log::Error("SwitchLayer(), invalid state: SKATER_BAIL, exiting");
        return;
    }
    if (game->GameMode() == CGame::MODE_CAREER) {
        if (game->CareerManager) game->CareerManager->SwitchLayer(layerTransitionTrigger);
        return;
    }
    CEndlessPiece* piece = currentPiece.get();
    if (!piece) {
        Log::Error("SwitchLayer(), no current piece, exiting");
        return;
    }
    if (IEndlessView* view = EndlessViewOf(game)) view->ShowTierLoading();
    const bool falling = s->VerticalDirection() <= 0;
    if (ISoundPlayer* sound = SoundPlayerOf(game))
        sound->DoSoundTrigger(falling ? ISoundPlayer::CROSS_LAYERDOWN
                                      : ISoundPlayer::CROSS_LAYERUP);
    CContainer* leaving =
        falling ? piece->UpperLayerContainer.get() : piece->LowerLayerContainer.get();
    CContainer* entering =
        falling ? piece->LowerLayerContainer.get() : piece->UpperLayerContainer.get();
    if (leaving && entering) {
        Show(leaving, false);
        if (entering->IsLoaded()) {
            Show(entering, true);
        } else {
            entering->Load(true, piece);
        }
    }
    // Leaving the piece's own layer, the new row joins at its exits to the other layer.
    CCheckpoint::eLocation left = CCheckpoint::LEFT;
    CCheckpoint::eLocation right = CCheckpoint::RIGHT;
    if (CurrentLayer == piece->layer) {
        left = falling ? CCheckpoint::DOWN_LEFT : CCheckpoint::UP_LEFT;
        right = falling ? CCheckpoint::DOWN_RIGHT : CCheckpoint::UP_RIGHT;
        if (!piece->Exit(left) || !piece->Exit(right)) {
            Log::Errorf("SwitchLayer(), no {} and {} exits on: {}, using its main exits",
                        LocationName(left), LocationName(right),
                        CEndlessPiece::stripName(piece->gameObject().name()));
            left = CCheckpoint::LEFT;
            right = CCheckpoint::RIGHT;
        }
    }
    game->RespawnPoint = piece->Exit(s->HorizontalDirection() <= 0 ? left : right);
    const int division = layerTransitionTrigger.layerDivision;
    if (CurrentLayer == division && s->VerticalDirection() < 0) {
        CurrentLayer = static_cast<eLayer>(division + 1);
    } else if (CurrentLayer == division + 1 && s->VerticalDirection() > 0) {
        CurrentLayer = static_cast<eLayer>(division);
    }
    if (IAmbience* ambience = AmbienceOf(game)) ambience->SetLayer(CurrentLayer);
    if (IEndlessView* view = EndlessViewOf(game)) {
        view->UpdateLocation();
        view->UpdateEndlessLocation();
    }
    streamTier(ePendingStreamType::LAYER, left, right);
}

CEndlessManager::eLayer CEndlessManager::GetUpperLayer(eLayer currentLayer) {
    switch (currentLayer) {
        case SPACE:
            return SPACE;
        case CLOUDS:
            return SPACE;
        case ROOFTOPS:
            return CLOUDS;
        case STREETS:
            return ROOFTOPS;
        case SUBWAYS:
            return STREETS;
        case MINES:
            return SUBWAYS;
    }
    return STREETS;
}

CEndlessManager::eLayer CEndlessManager::GetLowerLayer(eLayer currentLayer) {
    switch (currentLayer) {
        case SPACE:
            return CLOUDS;
        case CLOUDS:
            return ROOFTOPS;
        case ROOFTOPS:
            return STREETS;
        case STREETS:
            return SUBWAYS;
        case MINES:
            return MINES;
        case SUBWAYS:
            return MINES;
    }
    return STREETS;
}

}  // namespace zandrel
