#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/CSave.h"
#include "core/CSaveFile.h"
#include "core/ICloudIndicator.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Routine.h"
#include "engine/services/GameServices.h"

namespace zandrel {

class CGame;
class ISplashView;

// CSaveManager::eCloudAction
// clang-format off
#define ZANDREL_CLOUD_ACTIONS(X) \
    X(LOAD, 0) \
    X(SAVE, 1)
// clang-format on

// Keeps the save record and moves it between memory, the encrypted save file
// "ini.qkv" and the cloud saved game. Without a local file the launch asks
// the player, in the splash's popup, for the cloud copy or a new record.
class CSaveManager : public engine::Component {
public:
    enum eDataState : int { IN_SAVEFILE = 0, NEW_SAVEFILE = 1 };
    enum eCloudAction : int { ZANDREL_CLOUD_ACTIONS(ZANDREL_ENUM_MEMBER) };
    // Its name for call records and logs; "?" for a number without one.
    static std::string_view NameOf(eCloudAction value);

    // Settings file key of the 32-character save key.
    static constexpr const char* kSaveKeySetting = "SaveFileKey";
    // Settings file key of the attribution event token of a new record.
    static constexpr const char* kNewSaveTokenSetting = "attribution.newSaveToken";
    static constexpr const char* kSaveFileName = "ini.qkv";
    // A cloud step that shows no button gives up after this many real seconds.
    static constexpr double kCloudStepTimeoutSeconds = 20.0;
    static constexpr double kCloudActivityHideSeconds = 3.0;

    // Where the record came from; settled before the first owner of a
    // sub-record is initialised.
    eDataState DataState = NEW_SAVEFILE;
    std::string cloudSaveName = "zdlCloudSave";
    eCloudAction cloudAction = LOAD;
    // The stored text last written, read from the file, or received from the
    // cloud: what the next cloud commit sends.
    std::string encryptedSaveAsJson;
    std::string saveFile;
    // The record; none until the launch has made or loaded one.
    std::unique_ptr<CSave> Save;
    engine::RoutineHandle cloudActionHideRoutine;
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    // Writes the record to the save file now; false when it could not (the
    // last good file then stays, and the header shows FAILED).
    bool SaveGame();
    // Writes it once the frame is over (a button's frame stays short); a
    // write still waiting when the game quits is done then.
    void SaveGameAfterFrame();
    void OnApplicationQuit() override;
    void OnDisable() override;
    void OnDestroy() override;
    void DoCloudAction(eCloudAction action);
    void CloudPromptResponseUseSaved();
    void CloudPromptResponseCreateNew();
    void LoginResponse(bool success);
    // The developer menu's reset: the save file, its backup and every player
    // preference are deleted; the record in memory stays.
    void DeleteGame();

    // The game-services SDK's answers.
    void OpenedFromCloud(engine::SavedGameStatus status, const engine::SavedGameMetadata& metadata);
    void SavedGameLoaded(engine::SavedGameStatus status, const std::optional<std::string>& data);
    void SavedGameSaved(engine::SavedGameStatus status, const engine::SavedGameMetadata& metadata);

    // The stored text of a record and back; none without a usable key.
    std::optional<std::string> Encrypt(const std::string& json) const;
    std::optional<std::string> Decrypt(const std::string& text) const;

    bool Authenticated() const;
    // The popup text the cloud flow showed last (for logs and reports).
    const std::string& CloudStatus() const { return cloudStatus; }

private:
    // Where the launch's cloud flow stands; answers for another step are stale.
    enum class CloudStep { None, Prompt, SigningIn, Opening, Reading, Failed, Done };

    bool loadGame();
    void cloudInitDone();
    void parseSaveGame();
    void updateCloudActivity(ICloudIndicator::eCloudActivity activity);
    engine::Routine hideCloudActivity();
    void showCloudStep(CloudStep step, const std::string& status, const char* giveUpStatus);
    void showCloudFailure(const std::string& status);
    void setCloudStatus(const std::string& status);
    void reportNewSave();
    engine::Routine giveUpCloudStep(std::string status);
    engine::Routine saveAfterFrame();
    void saveIfWaiting();
    engine::GameServices* services() const;
    ISplashView* splash() const;
    ICloudIndicator* header() const;

    std::unique_ptr<CSaveFile> file;
    CloudStep cloudStep = CloudStep::None;
    std::string cloudStatus;
    engine::RoutineHandle cloudGiveUpRoutine;
    engine::RoutineHandle laterSaveRoutine;
    bool saveWaiting = false;
};

}  // namespace zandrel
