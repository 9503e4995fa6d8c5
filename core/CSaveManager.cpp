/*
 * Gets a save record into memory at launch, then writes it to disk and uploads it to the cloud.
 * The local file is tried first. If it yields nothing, a popup leads through sign-in, open, read,
 * decrypt and convert, and cloudInitDone ends that flow with the cloud record or a new one.
 * cloudStep guards the flow: an answer that arrives in the wrong step is dropped, so each step
 * must be set before the request it waits on. encryptedSaveAsJson holds the last loaded or encoded
 * text, and a cloud save uploads that text rather than encoding the record again.
 */
#include "core/CSaveManager.h"

#include <limits>

#include "core/CGame.h"
#include "core/ISplashView.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"

namespace zandrel {

ZANDREL_NAME_OF(CSaveManager, eCloudAction, ZANDREL_CLOUD_ACTIONS)
namespace {

using engine::Log;
using engine::SavedGameStatus;

// These rows go to the splash popup and, through setCloudStatus, into the run's report. Some
// failure rows serve two cases: kLoginFailed is shown for a refused sign-in and for one that gives
// no answer in time.
constexpr const char* kCloudPrompt = "Zandrel 2 backs up your Game Save to the Cloud";
constexpr const char* kLoggingIn = "Logging into Google Play...";
constexpr const char* kLookingForSave = "Looking for Cloud Save...";
constexpr const char* kLoginFailed = "Google Play Login Failed.";
constexpr const char* kNotLoggedIn = "Not Logged Into Google Play.";
constexpr const char* kLoadingSave = "Loading Cloud Save...";
constexpr const char* kNoSaveFound = "No Cloud Save Found.";
constexpr const char* kOpeningSave = "Opening Cloud Save...";
constexpr const char* kSaveEmpty = "Cloud Save Empty.";
constexpr const char* kSaveFailedToLoad = "Cloud Save Failed to Load.";
constexpr const char* kDecryptingSave = "Decrypting Cloud Save...";
constexpr const char* kSaveDataEmpty = "Cloud Save DATA Empty.";
constexpr const char* kSaveFailedToDecrypt = "Cloud Save Failed to Decrypt.";
constexpr const char* kConvertingSave = "Converting Cloud Save...";
constexpr const char* kSaveFailedToConvert = "Cloud Save Failed to Convert.";
constexpr const char* kInitializingSave = "Initializing Cloud Save...";

// The largest OpenTime an int can hold, 2,147,483,647 minutes. OpenedFromCloud ignores a cloud
// copy's played time above this.
constexpr double kMaxOpenMinutes = std::numeric_limits<int>::max();

// OpenTime counts minutes, so 90 becomes a span of an hour and a half, which can be compared with
// the cloud copy's totalTimePlayed.
engine::TimeSpan PlayedTime(const CSave& save) {
    return engine::TimeSpan::FromMinutes(save.OpenTime);
}

}  // namespace

// The CSaveFile is made even when the key is unusable. loadGame then returns false before reading,
// and SaveGame stops at Encode before writing, so neither touches the file on disk.
void CSaveManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CSaveManager::Initialize");
    saveFile = world().DataPath(kSaveFileName);
    Save.reset();
    const std::string key = world().settings().GetString(kSaveKeySetting);
    file = std::make_unique<CSaveFile>(saveFile, key);
    if (!file->hasUsableKey()) {
        Log::Errorf(
            "# # # SAVE ERROR: the setting {} is missing or not 32 characters; the save file is "
            "left alone",
            kSaveKeySetting);
    }

    // A local record skips the cloud flow entirely. Otherwise doInitContinue is held back until
    // cloudInitDone, so the launch waits for the player's choice.
    if (loadGame()) {
        DataState = IN_SAVEFILE;
        game->DoSocialLogin(false);
        game->doInitContinue(true);
        return;
    }
    // The step is set before the popup is shown because CloudPromptResponseUseSaved ignores a
    // press in any step but Prompt.
    cloudStep = CloudStep::Prompt;
    setCloudStatus(kCloudPrompt);
    if (auto* s = splash()) s->ShowCloudLoadPopup();
}

void CSaveManager::PostInitialize() {}

void CSaveManager::OnBeginRun() {}

void CSaveManager::OnEndRun() {}

// ---- the save file ----

bool CSaveManager::loadGame() {
    // An unusable key must stop here: Load would fail to decrypt a good file and move it aside as
    // corrupt.
    if (!file || !file->hasUsableKey()) return false;
    const auto& device = world().device();
    CSaveFile::Loaded loaded = file->Load(device.Now(), device.UtcNow());
    if (!loaded.save) return false;
    // Keeping the stored text as well as the record lets a cloud save run before the first
    // SaveGame of the session.
    encryptedSaveAsJson = std::move(loaded.text);
    Save = std::move(loaded.save);
    return true;
}

// The order matters: PreSave readies the record, Encode turns it into stored text, and Write
// replaces the file. Without a record it returns false, so a launch still in the cloud flow cannot
// put an empty save on disk.
bool CSaveManager::SaveGame() {
    engine::TraceCall(*this, "CSaveManager::SaveGame");
    if (!Save || !file) {
        Log::Error("# # # SAVE ERROR: SaveGame before the record exists; nothing written");
        return false;
    }
    if (game && game->GameState() != CGame::GAME_LOAD) updateCloudActivity(ICloudIndicator::OFF);
    Save->PreSave();
    auto text = file->Encode(*Save);
    if (!text) {
        Log::Errorf(
            "# # # SAVE ERROR: the record could not be encrypted; {} keeps its last good version",
            kSaveFileName);
        updateCloudActivity(ICloudIndicator::FAILED);
        return false;
    }
    // Replaced before the write, so when Write fails the cloud text is already the new record
    // while the file keeps its older version.
    encryptedSaveAsJson = std::move(*text);
    if (!file->Write(encryptedSaveAsJson)) {
        Log::Errorf("# # # SAVE ERROR: could not write {}; it keeps its last good version",
                    kSaveFileName);
        updateCloudActivity(ICloudIndicator::FAILED);
        return false;
    }
    return true;
}

// Gathers requests into one write: three calls in the same frame start one routine and end in one
// SaveGame.
void CSaveManager::SaveGameAfterFrame() {
    if (saveWaiting) return;
    if (!isActiveAndEnabled()) {
        SaveGame();  // no frame of its own to wait for
        return;
    }
    saveWaiting = true;
    laterSaveRoutine = StartRoutine(saveAfterFrame());
}

engine::Routine CSaveManager::saveAfterFrame() {
    co_await engine::NextFrame();
    saveIfWaiting();
}

// Shared by the routine and the quit, disable and destroy hooks. The flag is cleared before
// saving, so whichever comes first does the write and the others find nothing waiting.
void CSaveManager::saveIfWaiting() {
    if (!saveWaiting) return;
    saveWaiting = false;
    laterSaveRoutine.reset();
    SaveGame();
}

// The next frame may not come after a quit, so a waiting save is written here.
void CSaveManager::OnApplicationQuit() {
    saveIfWaiting();
}

// Stopping ends the waiting routine: the write is done now instead.
void CSaveManager::OnDisable() {
    saveIfWaiting();
}

void CSaveManager::OnDestroy() {
    saveIfWaiting();
}

// Removes the file, its backup and the prefs, but leaves Save and encryptedSaveAsJson in memory. A
// later SaveGame writes the file again.
void CSaveManager::DeleteGame() {
    if (file) file->Delete();
    world().prefs().DeleteAll();
    world().prefs().Save();
}

// Before Initialize there is no CSaveFile, and the result is then empty, just as it is for an
// unusable key.
std::optional<std::string> CSaveManager::Encrypt(const std::string& json) const {
    return file ? file->Encrypt(json) : std::nullopt;
}

std::optional<std::string> CSaveManager::Decrypt(const std::string& text) const {
    return file ? file->Decrypt(text) : std::nullopt;
}

// ---- the launch's cloud flow ----

void CSaveManager::CloudPromptResponseUseSaved() {
    if (cloudStep != CloudStep::Prompt) return;
    // SigningIn is set before the login is asked for, so an answer given during the call itself is
    // still accepted by LoginResponse.
    showCloudStep(CloudStep::SigningIn, kLoggingIn, kLoginFailed);
    game->DoSocialLogin(true);
}

void CSaveManager::CloudPromptResponseCreateNew() {
    // Accepted while a step is still waiting and after a failure, where it is the one way on. Done
    // is refused so that a second press cannot continue the launch twice.
    if (cloudStep == CloudStep::Done || cloudStep == CloudStep::None) return;
    game->DoSocialLogin(false);
    cloudInitDone();
}

void CSaveManager::LoginResponse(bool success) {
    engine::TraceCall(*this, success ? "CSaveManager::LoginResponse(true)"
                                     : "CSaveManager::LoginResponse(false)");
    if (cloudStep != CloudStep::SigningIn) {
        Log::Infof("LoginResponse({}) after the cloud flow moved on; ignored",
                   success ? "True" : "False");
        return;
    }
    if (!success) {
        showCloudFailure(kLoginFailed);
        return;
    }
    // DoCloudAction refuses LOAD in any step but Opening, so this has to come first.
    showCloudStep(CloudStep::Opening, kLookingForSave, kNoSaveFound);
    DoCloudAction(LOAD);
}

void CSaveManager::DoCloudAction(eCloudAction action) {
    engine::TraceCall(*this, "CSaveManager::DoCloudAction({})", NameOf(action));
    if (action == LOAD && cloudStep != CloudStep::Opening) {
        Log::Warning("Cloud load asked for outside the launch; ignored");
        return;
    }
    // Also covers a world without game services, so services() is not null at the open call below.
    if (!Authenticated()) {
        if (action == SAVE) {
            Log::Info("Cloud save skipped: not signed in to the game services");
            updateCloudActivity(ICloudIndicator::FAILED);
        } else {
            showCloudFailure(kNotLoggedIn);
        }
        return;
    }
    if (action == SAVE) {
        if (encryptedSaveAsJson.empty()) {
            Log::Warning("Cloud save skipped: nothing has been saved yet");
            updateCloudActivity(ICloudIndicator::FAILED);
            return;
        }
        updateCloudActivity(ICloudIndicator::SAVING);
    }
    // OpenedFromCloud reads this member to tell a save from a load, so it must be set before the
    // open request.
    cloudAction = action;
    // The answer may come after this object is gone. The callback therefore holds a Ref and checks
    // it instead of using a bare pointer.
    engine::Ref<CSaveManager> self(this);
    services()->OpenWithAutomaticConflictResolution(
        cloudSaveName, engine::SavedGameSource::CacheOrNetwork,
        [self](SavedGameStatus status, const engine::SavedGameMetadata& metadata) {
            if (auto* m = self.get()) m->OpenedFromCloud(status, metadata);
        });
}

void CSaveManager::OpenedFromCloud(SavedGameStatus status,
                                   const engine::SavedGameMetadata& metadata) {
    if (cloudAction == SAVE) {
        if (status != SavedGameStatus::Success) {
            updateCloudActivity(ICloudIndicator::FAILED);
            return;
        }
        // OpenTime is an int of minutes: a longer played time is no record's,
        // and must not block every later cloud save.
        const bool recordsTime =
            metadata.totalTimePlayed <= engine::TimeSpan::FromMinutes(kMaxOpenMinutes);
        // For example, a claim of 3,000,000,000 minutes exceeds the int limit, so it is logged and
        // left out of the comparison below.
        if (!recordsTime) {
            Log::Warningf(
                "Cloud save: the cloud copy claims {:.0f} minutes played, more than a record "
                "holds; it is replaced",
                metadata.totalTimePlayed.TotalMinutes());
        }
        // With 500 minutes in the cloud and 20 here, the upload is skipped. With 500 on both sides
        // it goes on, since only a strictly longer time blocks it.
        if (!Save || (recordsTime && metadata.totalTimePlayed > PlayedTime(*Save))) {
            // A fresh record must never replace a longer career kept in the cloud.
            Log::Warningf(
                "Cloud save skipped: the cloud copy has {:.0f} minutes played, this record {}",
                metadata.totalTimePlayed.TotalMinutes(), Save ? Save->OpenTime : 0);
            updateCloudActivity(ICloudIndicator::FAILED);
            return;
        }
        engine::SavedGameUpdate update;
        // Taken from the live record, while the data sent is the text of the last load or save.
        // Running SaveGame first keeps the two in step.
        update.playedTime = PlayedTime(*Save);
        engine::Ref<CSaveManager> self(this);
        services()->CommitUpdate(metadata, update, encryptedSaveAsJson,
                                 [self](SavedGameStatus s, const engine::SavedGameMetadata& m) {
                                     if (auto* manager = self.get()) manager->SavedGameSaved(s, m);
                                 });
        return;
    }
    // The wait may have timed out, or the player may have chosen a new game. A late answer must
    // not restart the flow.
    if (cloudStep != CloudStep::Opening) return;
    if (status != SavedGameStatus::Success) {
        showCloudFailure(kNoSaveFound);
        return;
    }
    showCloudStep(CloudStep::Reading, kLoadingSave, kSaveFailedToLoad);
    engine::Ref<CSaveManager> self(this);
    services()->ReadBinaryData(metadata,
                               [self](SavedGameStatus s, const std::optional<std::string>& data) {
                                   if (auto* manager = self.get())
                                       manager->SavedGameLoaded(s, data);
                               });
}

// Three bad outcomes get their own rows: a failed read, no data at all, and, in parseSaveGame,
// data that is an empty string.
void CSaveManager::SavedGameLoaded(SavedGameStatus status, const std::optional<std::string>& data) {
    if (cloudStep != CloudStep::Reading) return;
    if (status != SavedGameStatus::Success) {
        showCloudFailure(kSaveFailedToLoad);
        return;
    }
    if (!data) {
        showCloudFailure(kSaveEmpty);
        return;
    }
    // A null give-up text leaves the timer of the read step running. cloudInitDone or
    // showCloudFailure stops it.
    showCloudStep(CloudStep::Reading, kOpeningSave, nullptr);
    encryptedSaveAsJson = *data;
    parseSaveGame();
}

// Takes the same steps as CSaveFile::Decode, but one at a time so that the popup can show each and
// a failure names its stage. Save is assigned only once the conversion has succeeded.
void CSaveManager::parseSaveGame() {
    if (encryptedSaveAsJson.empty()) {
        showCloudFailure(kSaveDataEmpty);
        return;
    }
    showCloudStep(CloudStep::Reading, kDecryptingSave, nullptr);
    const auto json = Decrypt(encryptedSaveAsJson);
    if (!json) {
        Log::Error("# # # SAVE ERROR: the cloud save does not decrypt");
        // Text that cannot be used is dropped, or a later cloud save could upload it. While it is
        // empty, DoCloudAction skips the save.
        encryptedSaveAsJson.clear();
        showCloudFailure(kSaveFailedToDecrypt);
        return;
    }
    showCloudStep(CloudStep::Reading, kConvertingSave, nullptr);
    std::string problem;
    auto record = CSaveFile::Convert(*json, world().device().Now(), &problem);
    if (!record) {
        Log::Errorf("# # # SAVE ERROR: the cloud save cannot be used: {}", problem);
        encryptedSaveAsJson.clear();
        showCloudFailure(kSaveFailedToConvert);
        return;
    }
    Save = std::move(record);
    showCloudStep(CloudStep::Reading, kInitializingSave, nullptr);
    Save->PostLoad();
    cloudInitDone();
}

void CSaveManager::cloudInitDone() {
    // A timer left running would later call showCloudFailure and turn a finished flow back into a
    // failed one.
    StopRoutine(cloudGiveUpRoutine);
    cloudStep = CloudStep::Done;
    // Save is set here only when a cloud record was converted. Otherwise the player starts fresh,
    // and the new save is reported once.
    if (Save) {
        DataState = IN_SAVEFILE;
    } else {
        Save = std::make_unique<CSave>(world().device().Now());
        DataState = NEW_SAVEFILE;
        reportNewSave();
    }
    if (auto* s = splash()) s->HideCloudLoadPopup();
    game->doInitContinue(true);
}

void CSaveManager::SavedGameSaved(SavedGameStatus status,
                                  const engine::SavedGameMetadata& /*metadata*/) {
    updateCloudActivity(status == SavedGameStatus::Success ? ICloudIndicator::SUCCESS
                                                           : ICloudIndicator::FAILED);
}

// A button-less step waits for an answer; `giveUpStatus` is the failure row
// it shows when none comes in time (none: the step finishes at once).
void CSaveManager::showCloudStep(CloudStep step, const std::string& status,
                                 const char* giveUpStatus) {
    cloudStep = step;
    setCloudStatus(status);
    if (auto* s = splash()) s->UpdateCloudLoadPopup(status, false, false);
    // Each step that waits gets the full timeout of its own, since the previous timer is stopped
    // and a new one started.
    if (giveUpStatus) {
        StopRoutine(cloudGiveUpRoutine);
        cloudGiveUpRoutine = StartRoutine(giveUpCloudStep(giveUpStatus));
    }
}

// Leaves the launch waiting in Failed. Answers still on their way are ignored there, and
// CloudPromptResponseCreateNew moves on.
void CSaveManager::showCloudFailure(const std::string& status) {
    StopRoutine(cloudGiveUpRoutine);
    cloudStep = CloudStep::Failed;
    setCloudStatus(status);
    Log::Info(status);
    if (auto* s = splash()) s->UpdateCloudLoadPopup(status, true, false);
}

// The text is taken by value because the routine outlives the call that started it.
engine::Routine CSaveManager::giveUpCloudStep(std::string status) {
    co_await engine::WaitForSecondsRealtime(kCloudStepTimeoutSeconds);
    // Cleared first because showCloudFailure stops whatever this handle names, which would be this
    // very routine.
    cloudGiveUpRoutine.reset();
    Log::Warningf("The cloud save gave no answer in {:.0f} seconds", kCloudStepTimeoutSeconds);
    showCloudFailure(status);
}

void CSaveManager::reportNewSave() {
    if (auto* attribution = world().GetSystem<engine::Attribution>()) {
        attribution->TrackEvent(world().settings().GetString(kNewSaveTokenSetting));
    }
    if (auto* analytics = world().GetSystem<engine::Analytics>())
        analytics->LogEvent("tutorial_start");
}

// The run's report keeps the popup's last text.
void CSaveManager::setCloudStatus(const std::string& status) {
    cloudStatus = status;
    world().report()["cloudPopup"] = status;
}

// ---- the header's cloud indicator ----

void CSaveManager::updateCloudActivity(ICloudIndicator::eCloudActivity activity) {
    // Cancels an earlier hide. Otherwise a FAILED followed soon by SAVING would have the old timer
    // blank the new state. SAVING starts no timer and stays until a result replaces it.
    StopRoutine(cloudActionHideRoutine);
    if (activity == ICloudIndicator::SUCCESS || activity == ICloudIndicator::FAILED) {
        cloudActionHideRoutine = StartRoutine(hideCloudActivity());
    }
    if (auto* h = header()) h->UpdateCloudActivity(activity);
}

engine::Routine CSaveManager::hideCloudActivity() {
    co_await engine::WaitForSeconds(kCloudActivityHideSeconds);
    cloudActionHideRoutine.reset();
    if (auto* h = header()) h->UpdateCloudActivity(ICloudIndicator::OFF);
}

// ---- neighbours ----

bool CSaveManager::Authenticated() const {
    // False both when the world has no game services and when the player is not signed in.
    const auto* s = services();
    return s && s->IsSignedIn();
}

engine::GameServices* CSaveManager::services() const {
    return world().GetSystem<engine::GameServices>();
}

// May be null, as may header(), so callers test the result and the flow goes on without a view.
ISplashView* CSaveManager::splash() const {
    return SplashViewOf(game);
}

ICloudIndicator* CSaveManager::header() const {
    return CloudIndicatorOf(game);
}

}  // namespace zandrel
