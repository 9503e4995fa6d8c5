/*
 * Plays sound effects, menu sounds and the ambient loop on a fixed pool of audio sources.
 * Initialize creates the pool and fills the named slots from the manifest; PostInitialize then
 * takes the switches from the save. A trigger or menu sound is either a special case in a switch
 * or a row in a table of slots; a clip is picked and PlaySound gives it a free source or takes a
 * busy one. soundPlace and soundPitch are set just before a sound and read by PlaySound. Clips are
 * matched by name, in the pool and in the paused list alike.
 */
#include "presentation/audio/CSoundManager.h"

#include <map>
#include <sstream>
#include <string>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "engine/CallTrace.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiToggle.h"
#include "presentation/audio/CMusicManager.h"
#include "screens/CMenuSettings.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CTriggerSound.h"

namespace zandrel {

namespace {

// Two handles with the same clip name count as the same sound, while a null clip matches nothing,
// not even another null.
bool SameName(const SoundClip& a, const SoundClip& b) {
    return a && b && a->name() == b->name();
}

// A clip name is a plain file name in the bank's folder.
bool PlainName(const std::string& name) {
    // Letters, digits and underscores leave out slashes and dots, so the path built from
    // kClipFolder stays inside that folder.
    if (name.empty() || name.size() > 64) return false;
    for (const char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Null when the game, its save manager or the save is absent; callers then use defaults or skip
// the write.
CSave* SaveOf(CGame* game) {
    return game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
}

}  // namespace

// Expands the ZANDREL_SOUND_SLOTS list into pointers to members, built once and shared. They name
// a member rather than an object, so AssignSlots applies them to its own instance. A slot has to
// be in that list to be filled from the manifest.
const std::vector<CSoundSlot CSoundManager::*>& CSoundManager::Slots() {
#define ZANDREL_SOUND_SLOT_POINTER(member, kind) &CSoundManager::member,
    static const std::vector<CSoundSlot CSoundManager::*> slots = {
        ZANDREL_SOUND_SLOTS(ZANDREL_SOUND_SLOT_POINTER)};
#undef ZANDREL_SOUND_SLOT_POINTER
    return slots;
}

// Each row holds a slot name and a clip name; a slot with several clips has several rows. The
// clips are gathered per slot first and handed over in one Assign, in row order, which matters to
// the slots read by index through at(). Returns the number of clips loaded.
int CSoundManager::AssignSlots(std::string_view manifest,
                               const std::function<SoundClip(const std::string&)>& loadClip) {
    std::map<std::string, std::vector<SoundClip>, std::less<>> found;
    std::map<std::string, CSoundSlot*, std::less<>> byName;
    for (const auto member : Slots())
        byName.emplace((this->*member).name(), &(this->*member));
    std::istringstream lines{std::string(manifest)};
    std::string line;
    int lineNumber = 0, assigned = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::istringstream row(line);
        std::string slot, clip;
        // Blank lines and lines starting with '#' are skipped, but lineNumber has already counted
        // them.
        if (!(row >> slot) || slot.starts_with('#')) continue;
        row >> clip;
        const auto it = byName.find(slot);
        // A row without a clip name ends up here as well, because PlainName refuses the empty
        // string.
        if (it == byName.end() || !PlainName(clip)) {
            engine::Log::Errorf("# # # SOUND BANK: line {}: no slot '{}' or a bad clip name !!!",
                                lineNumber, slot);
            continue;
        }
        // This makes an entry even if the load below fails, so a slot named in the manifest is
        // assigned an empty list when none of its clips load. Slots the manifest does not name are
        // left as they were.
        auto& clips = found[slot];
        // For a slot of one clip the first clip that loads is kept and later rows are logged and
        // dropped.
        if (!it->second->isList() && !clips.empty()) {
            engine::Log::Errorf("# # # SOUND BANK: line {}: '{}' holds one clip !!!", lineNumber,
                                slot);
            continue;
        }
        if (SoundClip loaded = loadClip(kClipFolder + clip)) {
            clips.push_back(std::move(loaded));
            ++assigned;
        }
    }
    for (auto& [name, clips] : found)
        byName[name]->Assign(std::move(clips));
    return assigned;
}

void CSoundManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CSoundManager::Initialize");
    // Both lists refer to sources of an earlier set-up, so they are emptied before the pool is
    // built.
    pausedSources.clear();
    audioSources.clear();
    for (int i = 0; i < kSources; ++i) {
        engine::SceneObject& object =
            world().CreateObject("Audio Source " + std::to_string(i + 1), &transform());
        auto& s = object.AddComponent<engine::AudioSource>();
        s.SetLoop(false);
        audioSources.emplace_back(s);
    }
    const auto file = world().resources().ResolveFile(kManifestPath);
    const auto text = file ? engine::files::ReadAll(*file) : std::nullopt;
    // The pool already exists at this point; without a manifest the slots are just not filled, and
    // pick logs the empty ones when they are asked for.
    if (!text) {
        engine::Log::Errorf("# # # CAN'T FIND: {} !!!", kManifestPath);
        return;
    }
    AssignSlots(*text,
                [this](const std::string& path) { return engine::AudioClip::Load(world(), path); });
}

void CSoundManager::PostInitialize() {
    engine::TraceCall(*this, "CSoundManager::PostInitialize");
    const CSave* save = SaveOf(game);
    // With no save both switches count as on. The volumes follow the switches, and the settings
    // toggles are set to show the same state.
    sfxOn = save ? save->SfxOn : true;
    ambienceOn = save ? save->AmbienceOn : true;
    sfxVolume = sfxOn ? maxVolume : 0.0f;
    ambienceVolume = ambienceOn ? maxVolume : 0.0f;
    CMenuSettings* settings =
        game && game->MenuManager ? game->MenuManager->menuSettings.get() : nullptr;
    if (settings && settings->sfxToggle) settings->sfxToggle->SetIsOn(sfxOn);
    if (settings && settings->ambienceToggle) settings->ambienceToggle->SetIsOn(ambienceOn);
}

void CSoundManager::OnBeginRun() {}

void CSoundManager::OnEndRun() {}

// --- the pool ---

engine::AudioSource* CSoundManager::source(int index) const {
    if (index < 0 || index >= static_cast<int>(audioSources.size())) return nullptr;
    return audioSources[static_cast<std::size_t>(index)].get();
}

// Returns the first source that is neither playing nor holding a paused clip, or -1. On the way it
// turns down copies of the same clip: one started at volume 1.0 drops to 0.75, 0.5 and 0.25 and is
// stopped at the fourth request that reaches it. Sources after the first free one are not visited.
int CSoundManager::freeSource(const SoundClip& clip) {
    for (int i = 0; i < static_cast<int>(audioSources.size()); ++i) {
        engine::AudioSource* s = source(i);
        if (!s) continue;
        if (s->isPlaying() && SameName(s->clip(), clip)) {
            s->SetVolume(s->volume() - 0.25f);
            if (s->volume() <= 0.0f) s->Stop();
        }
        // The copy just stopped above can be the one returned. A source paused by pause() is not
        // playing either, so without the IsPaused test its clip would be replaced and lost at
        // unpause.
        if (!s->isPlaying() && !IsPaused(s->clip())) return i;
    }
    return -1;
}

// Busy pool: the one-shot furthest along in its clip; source 0 when none has moved.
int CSoundManager::stealSource() const {
    // Progress is compared in samples, not seconds. Loops are passed over, though the fallback to
    // source 0 does not look at what that source plays.
    int best = 0, longest = 0;
    for (int j = 0; j < static_cast<int>(audioSources.size()); ++j) {
        const engine::AudioSource* s = source(j);
        if (!s || s->loop() || s->timeSamples() <= longest) continue;
        longest = s->timeSamples();
        best = j;
    }
    return best;
}

// The other ways to play a sound end here. Returns the index of the source used, or -1 when there
// is no clip or no source. A volume of 0, as with effects off, still takes a source and plays
// unheard.
int CSoundManager::PlaySound(const SoundClip& clip, bool loop, float volume) {
    if (!clip) return -1;
    int chosen = freeSource(clip);
    if (chosen < 0) chosen = stealSource();
    engine::AudioSource* s = source(chosen);
    if (!s) return -1;
    s->Stop();
    if (soundPlace) s->transform().SetPosition(*soundPlace);
    // Sources are reused, so place, loop, volume and pitch are set on every play; otherwise a flat
    // sound could inherit the position of the one before.
    s->SetSpatial(soundPlace.has_value());
    s->SetClip(clip);
    s->SetTimeSamples(0);
    s->SetLoop(loop);
    s->SetVolume(volume);
    s->SetPitch(soundPitch);
    // The pitch holds for one sound only. The early returns above do not reach this line, which is
    // why playMenuClip resets it too.
    soundPitch = 1.0f;
    s->Play();
    return chosen;
}

SoundClip CSoundManager::pick(const CSoundSlot& slot) {
    if (slot.empty()) {
        // ReportMissing decides whether this miss is logged. The null clip returned is harmless to
        // callers, as PlaySound answers it with -1.
        if (slot.ReportMissing())
            engine::Log::Errorf("# # # NO SOUND: the slot {} holds no clip !!!", slot.name());
        return nullptr;
    }
    return slot.Pick(world().random());
}

// Takes the clip at a fixed place instead of a drawn one, for slots whose order carries a meaning,
// such as the levels of ramp damage.
SoundClip CSoundManager::at(const CSoundSlot& slot, std::size_t index) {
    SoundClip clip = slot.At(index);
    if (!clip && slot.ReportMissing())
        engine::Log::Errorf("# # # NO SOUND: the slot {} has no clip {} !!!", slot.name(), index);
    return clip;
}

int CSoundManager::PlaySound(const CSoundSlot& slot, bool loop, float volume) {
    // This overload writes a trace line with the slot's name, while playOnce picks and plays
    // without one.
    engine::TraceCall(*this, "CSoundManager::PlaySound({})", slot.name());
    return PlaySound(pick(slot), loop, volume);
}

int CSoundManager::playOnce(const CSoundSlot& slot) {
    return PlaySound(pick(slot), false, sfxVolume);
}

int CSoundManager::playOnce(const SoundClip& clip) {
    return PlaySound(clip, false, sfxVolume);
}

int CSoundManager::loopClip(const SoundClip& clip) {
    return PlaySound(clip, true, sfxVolume);
}

void CSoundManager::StopSound(const SoundClip& clip) {
    if (!clip) return;
    for (const auto& ref : audioSources) {
        engine::AudioSource* s = ref.get();
        // Every source holding the clip is cleared, paused ones included. With its clip gone, a
        // paused source no longer counts in IsPaused and is free for other sounds.
        if (!s || !SameName(s->clip(), clip)) continue;
        s->SetVolume(0.0f);
        s->Stop();
        s->SetClip(nullptr);
    }
}

void CSoundManager::StopSound(const CSoundSlot& slot) {
    // Which clip was drawn is not remembered, so all the slot's clips are stopped.
    for (const SoundClip& clip : slot.clips())
        StopSound(clip);
}

int CSoundManager::ReplaySound(const SoundClip& clip, bool loop, float volume) {
    if (!clip) return -1;
    // Stopping first leaves one copy at full volume, where a plain PlaySound would start a second
    // copy over the first.
    StopSound(clip);
    return PlaySound(clip, loop, volume);
}

int CSoundManager::PlaySoundIfNotPlaying(const SoundClip& clip, bool loop, float volume) {
    // Here -1 can also mean that the sound is already playing or paused, so it is not a sign of
    // failure.
    if (!clip || IsPlaying(clip)) return -1;
    return PlaySound(clip, loop, volume);
}

bool CSoundManager::IsPaused(const SoundClip& clip) const {
    if (!clip) return false;
    for (const auto& ref : pausedSources) {
        if (ref && SameName(ref->clip(), clip)) return true;
    }
    return false;
}

bool CSoundManager::IsPlaying(const SoundClip& clip) const {
    if (!clip) return false;
    for (const auto& ref : audioSources) {
        if (ref && ref->isPlaying() && SameName(ref->clip(), clip)) return true;
    }
    // A paused sound counts as playing, so PlaySoundIfNotPlaying starts no second copy during a
    // pause.
    return IsPaused(clip);
}

void CSoundManager::pause() {
    // The list is rebuilt from the sources playing at this moment. It tells unpause what to resume
    // and freeSource which clips to leave alone.
    pausedSources.clear();
    for (const auto& ref : audioSources) {
        if (!ref || !ref->isPlaying()) continue;
        ref->Pause();
        pausedSources.push_back(ref);
    }
}

// A loop starts again from its beginning; a one-shot goes on where it stopped.
void CSoundManager::unpause() {
    for (const auto& ref : pausedSources) {
        engine::AudioSource* s = ref.get();
        if (!s) continue;
        if (s->loop()) {
            s->Stop();
            s->Play();
        } else {
            s->UnPause();
        }
    }
    // Emptying the list gives these sources back to freeSource once their clips have ended.
    pausedSources.clear();
}

// --- switches ---

void CSoundManager::ToggleSfx(bool on) {
    // An unchanged switch returns early, so the save is not written and no loop is stopped or
    // replayed.
    if (on == sfxOn) return;
    sfxOn = on;
    sfxVolume = on ? maxVolume : 0.0f;
    if (CSave* save = SaveOf(game)) save->SfxOn = on;
    if (on) {
        // Turning effects on starts no loop here; it only raises this flag.
        ForceReplayRollSfx = true;
        return;
    }
    // Loops would otherwise run on at the volume they were started with, since sfxVolume is read
    // only when a sound starts. One-shots already playing are left to end.
    StopSound(overrideSkateGroundLoop);
    StopSound(skateGroundLoop);
    stopRiderLoops();
    StopSound(powerSlideSound);
}

void CSoundManager::ToggleAmbience(bool on) {
    if (on == ambienceOn) return;
    ambienceOn = on;
    ambienceVolume = on ? maxVolume : 0.0f;
    if (CSave* save = SaveOf(game)) save->AmbienceOn = on;
    if (on) {
        // ambienceVolume is set above, before this call, so the loop starts at the new volume.
        PlaySound(ambientLoop, true, ambienceVolume);
    } else {
        StopSound(ambientLoop);
    }
}

// --- world sounds ---

namespace {

// Pairs a trigger with a pointer to a member, so one constant table serves any CSoundManager.
struct TriggerRow {
    CSoundManager::eSoundTrigger sound;
    CSoundSlot CSoundManager::*slot;
};

using S = CSoundManager;
// The triggers that play one clip of one slot.
// clang-format off
const TriggerRow kTriggerRows[] = {
    {S::GAPALARM,        &S::gapAlarm},
    {S::HITDUMPSTER,     &S::hitDumpster},
    {S::SHATTERGLASS,    &S::shatterGlass},
    {S::COIN,            &S::pickupCoin},
    {S::LARGECOIN,       &S::pickupLargeCoin},
    {S::DRINK,           &S::pickupDrink},
    {S::LETTER,          &S::pickupLetter},
    {S::LASTLETTER,      &S::pickupLastLetter},
    {S::CAREERPICKUP,    &S::pickupCareer},
    {S::COMMONCRATE,     &S::pickupCommonCrate},
    {S::CHECKPOINT,      &S::checkpoint},
    {S::STAIRPLANKS,     &S::stairPlanks},
    {S::RAMPBREAK,       &S::rampBreak},
    {S::ELECTRICITY,     &S::electricity},
    {S::BOOSTLAYER,      &S::boostLayer},
    {S::PIGEON,          &S::pigeon},
    {S::SEAGULL,         &S::seagull},
    {S::PED_STARTLE,     &S::pedStartle},
    {S::PED_CHEER,       &S::pedCheer},
    {S::BARRELEXPLODE,   &S::barrelExplode},
    {S::CAMERAEXPLODE,   &S::cameraExplode},
    {S::DONUTEXPLODE,    &S::donutExplode},
    {S::GRATEEXPLODE,    &S::grateExplode},
    {S::VEHICLETOUCH,    &S::vehicleTouch},
    {S::VEHICLEBAIL,     &S::vehicleBail},
    {S::GOOP,            &S::goop},
    {S::CARHORN,         &S::carHorn},
    {S::POLICESIREN,     &S::policeSiren},
    {S::TRUCKHORN,       &S::truckHorn},
    {S::QPPUMP,          &S::qpPump},
    {S::FALLKILL,        &S::fallKill},
    {S::CROSS_LAYERUP,   &S::crossLayerUp},
    {S::CROSS_LAYERDOWN, &S::crossLayerDown},
    {S::CROSS_TIERUP,    &S::crossTierUp},
    {S::CROSS_TIERDOWN,  &S::crossTierDown},
    {S::SPEEDUP,         &S::speedUp},
    {S::SPEEDDOWN,       &S::speedDown},
};
// clang-format on

}  // namespace

// Triggers that need more than one plain clip are handled in the switch; the others are looked up
// in kTriggerRows. A trigger found in neither makes no sound.
void CSoundManager::DoSoundTrigger(eSoundTrigger sound) {
    engine::TraceCall(*this, "CSoundManager::DoSoundTrigger({})", NameOf(sound));
    switch (sound) {
        case RARECRATE:
        case EPICCRATE:
            // The rarer crates play the common pick-up sound and their own on top of it.
            playOnce(pickupCommonCrate);
            playOnce(sound == RARECRATE ? pickupRareCrate : pickupEpicCrate);
            return;
        case TURNAROUNDSKID:
            // A repeated skid starts over instead of piling up copies in the pool.
            ReplaySound(pick(turnaroundSkid), false, sfxVolume);
            return;
        case TURNAROUNDDENIED:
            ReplaySound(pick(turnaroundDenied), false, sfxVolume);
            return;
        case BOOST:
            // The loop has to end before the boost sound, or it would go on underneath.
            StopSound(manualPointLoop);
            playOnce(boost);
            return;
        case RAMPDAMAGE01:
        case RAMPDAMAGE02:
            playOnce(at(rampDamageLevels, sound == RAMPDAMAGE01 ? 0 : 1));
            return;
        case LIMBIMPACT:
            // A draw from 0 to 1 has to be above 0.4, so with evenly spread draws about six
            // impacts in ten are heard.
            if (world().random().Range(0.0f, 1.0f) > 0.4f) playOnce(bailLimbSound);
            return;
        case FINISH:
            playOnce(finish);
            playOnce(emoteWin);
            return;
        case FINISHFX:
            // Each pass picks for itself, so the three sounds can be different clips of the slot.
            // If the same clip is picked again, freeSource turns down the copies already playing.
            for (int i = 0; i < 3; ++i)
                playOnce(finishFx);
            return;
        default:
            break;
    }
    for (const TriggerRow& row : kTriggerRows) {
        if (row.sound == sound) {
            playOnce(this->*row.slot);
            return;
        }
    }
}

// Looks only in the table, so the triggers handled by the switch, such as RARECRATE, do nothing
// here. It plays through the traced PlaySound overload.
void CSoundManager::PlayClipOf(eSoundTrigger sound) {
    for (const TriggerRow& row : kTriggerRows) {
        if (row.sound == sound) {
            PlaySound(this->*row.slot, false, sfxVolume);
            return;
        }
    }
}

void CSoundManager::DoSoundTrigger(eSoundTrigger sound, const engine::Vector3& at) {
    // Every sound started during the call is placed at this point, including both sounds of a rare
    // crate. The reset afterwards keeps later menu and flat sounds from being placed there.
    soundPlace = at;
    DoSoundTrigger(sound);
    soundPlace.reset();
}

int CSoundManager::currentLayer() const {
    // Without an endless manager the layer counts as STREETS.
    return game && game->EndlessManager ? game->EndlessManager->CurrentLayer
                                        : CEndlessManager::STREETS;
}

void CSoundManager::TriggeredSound(CTriggerSound& sound) {
    engine::TraceCall(*this, "CSoundManager::TriggeredSound");
    // The trigger itself decides, from the present layer and travel direction, whether it sounds;
    // the sound then comes from its position.
    if (sound.PlaysFor(static_cast<CEndlessManager::eLayer>(currentLayer()), travelDirection()))
        DoSoundTrigger(sound.sound, sound.transform().position());
}

// --- menu sounds ---

namespace {

// The same scheme as TriggerRow, for menu sounds.
struct MenuRow {
    CSoundManager::eMenuSound sound;
    CSoundSlot CSoundManager::*slot;
};

// The menu sounds that play one clip once.
// clang-format off
const MenuRow kMenuRows[] = {
    {S::BTN_BACK,             &S::menuButtonBack},
    {S::BTN_ACCEPT,           &S::menuButtonAccept},
    {S::BTN_DENY,             &S::menuButtonDeny},
    {S::BUY_WITHCOINS,        &S::menuButtonBuyWithCoins},
    {S::BUY_WITHDRINKS,       &S::menuButtonBuyWithDrinks},
    {S::COINS_UPSELL,         &S::menuCoinsUpsell},
    {S::DRINKS_UPSELL,        &S::menuDrinksUpsell},
    {S::BUY_CAREERSPOTREWARD, &S::menuButtonBuyCareerSpotReward},
    {S::BUY_CLOTHES,          &S::menuButtonBuyClothes},
    {S::BUY_TRICK,            &S::menuButtonBuyTrick},
    {S::BUY_TRICKUP10,        &S::menuButtonBuyTrickUpgradeMax},
    {S::BUY_PERKUP10,         &S::menuButtonBuyPerkUpgradeMax},
    {S::BTN_STARTCAREER,      &S::menuButtonCareer},
    {S::BTN_STARTENDLESS,     &S::menuButtonEndless},
    {S::BTN_PAUSE,            &S::hudButtonPause},
    {S::BTN_RESUME,           &S::menuButtonResume},
    {S::BTN_ENDRUN,           &S::menuButtonEndRun},
    {S::TIMER_BEEP,           &S::timerBeep},
    {S::BUY_HEADSTART,        &S::menuButtonBuyHeadStart},
    {S::BUY_DOUBLEHEADSTART,  &S::menuButtonBuyDoubleHeadStart},
    {S::BUY_SUBWAYS,          &S::menuButtonBuySubways},
    {S::BUY_ROOFTOPS,         &S::menuButtonBuyRooftops},
    {S::BUY_CLOUDS,           &S::menuButtonBuyClouds},
    {S::BUY_PERK1,            &S::menuButtonBuyPerk1},
    {S::BUY_PERK2,            &S::menuButtonBuyPerk2},
    {S::BUY_PERK3,            &S::menuButtonBuyPerk3},
    {S::SHOW_UNLOCK,          &S::menuUnlockShow},
    {S::TAKE_CITY,            &S::menuButtonTakeCareerCity},
    {S::TAKE_SPOT,            &S::menuButtonTakeCareerSpot},
    {S::TAKE_ENDLESSTIER,     &S::menuButtonTakeFurthestTier},
    {S::TAKE_ENDLESSDISTANCE, &S::menuButtonTakeFurthestDistance},
    {S::TAKE_HIGHSCORE,       &S::menuButtonTakeHighScore},
    {S::TAKE_HIGHCOMBO,       &S::menuButtonTakeHighCombo},
    {S::TAKE_COINS,           &S::menuButtonTakeCoins},
    {S::TAKE_DRINKS,          &S::menuButtonTakeDrink},
    {S::TAKE_TRICK,           &S::menuButtonTakeTrick},
    {S::TAKE_PERK,            &S::menuButtonTakePerk},
    {S::TAKE_GEARCOMMON,      &S::menuButtonTakeGearCommon},
    {S::TAKE_GEARRARE,        &S::menuButtonTakeGearRare},
    {S::TAKE_GEAREPIC,        &S::menuButtonTakeGearEpic},
    {S::CRATE_COMMONDROP,     &S::menuCrateCommonDrop},
    {S::CRATE_COMMONOPEN,     &S::menuCrateCommonOpen},
    {S::CRATE_COMMONIDLE,     &S::menuCrateCommonIdle},
    {S::CRATE_RAREDROP,       &S::menuCrateRareDrop},
    {S::CRATE_RAREOPEN,       &S::menuCrateRareOpen},
    {S::CRATE_RAREIDLE,       &S::menuCrateRareIdle},
    {S::CRATE_EPICDROP,       &S::menuCrateEpicDrop},
    {S::CRATE_EPICOPEN,       &S::menuCrateEpicOpen},
    {S::CRATE_EPICIDLE,       &S::menuCrateEpicIdle},
    {S::SHIPMENT_COMMONDROP,  &S::menuShipmentCommonDrop},
    {S::SHIPMENT_RAREDROP,    &S::menuShipmentRareDrop},
    {S::SHIPMENT_EPICDROP,    &S::menuShipmentEpicDrop},
    {S::SHIPMENT_OPEN,        &S::menuShipmentOpen},
};
// clang-format on

}  // namespace

void CSoundManager::PlayMenuSound(eMenuSound menuSound) {
    engine::TraceCall(*this, "CSoundManager::PlayMenuSound({})", NameOf(menuSound));
    // Nothing is heard from the menus while the game is in its loading state.
    if (game && game->gameState == CGame::GAME_LOAD) return;
    if (!sfxOn) return;
    // playMenuClip goes first and answers true for a sound it has dealt with, even when that means
    // silence; only the others are looked up in the table.
    if (playMenuClip(menuSound)) return;
    for (const MenuRow& row : kMenuRows) {
        if (row.sound == menuSound) {
            playOnce(this->*row.slot);
            return;
        }
    }
}

// The menu sounds that do more than play one clip once; false for the others.
bool CSoundManager::playMenuClip(eMenuSound menuSound) {
    // The nine steps have to be consecutive in the enum, as the pitch comes from the distance to
    // the first: step 01 plays at 1.0, step 03 at 1.2 and step 09 at 1.8. The tenth step has a
    // clip of its own in kMenuRows.
    if (menuSound >= BUY_TRICKUP01 && menuSound <= BUY_TRICKUP09) {
        const SoundClip clip = pick(menuButtonBuyTrickUpgrade);
        soundPitch = 1.0f + 0.1f * static_cast<float>(menuSound - BUY_TRICKUP01);
        playOnce(clip);
        // PlaySound resets the pitch only when it plays. If the slot gave no clip, the raised
        // pitch would stick to the next sound without this line.
        soundPitch = 1.0f;
        return true;
    }
    if (menuSound >= BUY_PERKUP01 && menuSound <= BUY_PERKUP09) {
        const SoundClip clip = pick(menuButtonBuyPerkUpgrade);
        // The same rising pitch as for tricks, from 1.0 at step 01 to 1.8 at step 09.
        soundPitch = 1.0f + 0.1f * static_cast<float>(menuSound - BUY_PERKUP01);
        playOnce(clip);
        soundPitch = 1.0f;
        return true;
    }
    switch (menuSound) {
        case MENU_STARTLOADING:
            // The loading loop follows the music switch, though its volume is that of the effects.
            if (game && game->MusicManager && game->MusicManager->musicOn)
                PlaySound(pick(menuLoading), true, sfxVolume);
            return true;
        case MENU_STOPLOADING:
            StopSound(menuLoading);
            return true;
        case BTN_TURNAROUND:
        case BTN_TRANSFER:
        case BTN_SPIN:
        case BTN_GRAB: {
            // The order has to match the enum from BTN_TURNAROUND to BTN_GRAB, because the
            // difference between the values is the index.
            const CSoundSlot* slots[] = {&hudButtonTurnaround, &hudButtonTransfer, &hudButtonSpin,
                                         &hudButtonGrab};
            ReplaySound(pick(*slots[menuSound - BTN_TURNAROUND]), false, sfxVolume);
            return true;
        }
        case PERKSPIN_START:
            // The spin sound loops until PERKSPIN_SHOW03 stops it.
            PlaySound(pick(menuPerkSpin), true, sfxVolume);
            return true;
        case PERKSPIN_SHOW01:
        case PERKSPIN_SHOW02:
        case PERKSPIN_SHOW03:
            // The three results use clips 0, 1 and 2 of the slot, so their order in the manifest
            // matters.
            playOnce(at(menuPerkSpinResult, static_cast<std::size_t>(menuSound - PERKSPIN_SHOW01)));
            if (menuSound == PERKSPIN_SHOW03) StopSound(menuPerkSpin);
            return true;
        case TAKE_STOKEN:
            // This one is silent on purpose of the switch: true keeps PlayMenuSound from searching
            // the table.
            return true;
        case CRATES_CLOSE:
            // Closing the crates ends the idle sounds of all three kinds, whichever was open.
            StopSound(menuCrateCommonIdle);
            StopSound(menuCrateRareIdle);
            StopSound(menuCrateEpicIdle);
            return true;
        case MALLCOP_ENTER:
            // The drawn clip is kept so that the discard and purchase cases can stop that very
            // clip. Despite the member's name it is played once, not looped.
            mallcopEnterLoop = pick(menuMallcopEnter);
            playOnce(mallcopEnterLoop);
            return true;
        case MALLCOP_DISCARD:
        case MALLCOP_PURCHASE:
            StopSound(mallcopEnterLoop);
            playOnce(menuSound == MALLCOP_DISCARD ? menuMallcopDiscard : menuMallcopPurchase);
            return true;
        default:
            return false;
    }
}

}  // namespace zandrel
