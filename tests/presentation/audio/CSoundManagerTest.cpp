/*
 * Checks how the sound manager shares its pool of sources, fills its slots from bank text and
 * turns menu and world events into plays. PlaySound returns the index of the source it took, or -1
 * when nothing can play, and the tests compare that index with the volume, pitch, position or clip
 * found on the source. A fresh rig starts with an empty pool, so the expected indices depend on
 * the order of the plays within each test. Pausing, the effects switch and the game state change
 * what a later play does.
 */
#include <gtest/gtest.h>

#include "SoundRig.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "presentation/audio/CSoundManager.h"

namespace {

using zandrel::CGame;
using zandrel::CSkater;
using zandrel::CSkaterActionManager;
using zandrel::CSoundManager;
using zandrel::SoundClip;
using zandrel::testing::SoundRig;
using S = CSoundManager;

TEST(SoundPool, QuickPlaysOfOneClipDuckTheCopiesAndWrapToTheFirstSource) {
    SoundRig r;
    const SoundClip pop = SoundRig::Clip("pop");
    std::vector<int> used;
    for (int i = 0; i < 4; ++i)
        used.push_back(r.sound->PlaySound(pop, false, 1.0f));
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 3}));
    // Three later plays have taken the oldest copy from 1.0 down to 0.25, while the newest is at
    // full volume.
    const float ladder[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(r.Source(i).volume(), ladder[i]) << i;
    // One more step of 0.25 brings source 0 to zero, so the fifth play reuses it instead of taking
    // source 4.
    EXPECT_EQ(r.sound->PlaySound(pop, false, 1.0f), 0) << "source 0 fell silent and is taken";
    EXPECT_FLOAT_EQ(r.Source(0).volume(), 1.0f);
    // The play that reuses a silenced copy keeps the levels of the other three, so they are not
    // ducked twice.
    for (int i = 1; i < 4; ++i)
        EXPECT_FLOAT_EQ(r.Source(i).volume(), ladder[i]) << "left as they were";
}

TEST(SoundPool, ASilentCopyIsStoppedAndItsSourceTaken) {
    SoundRig r;
    r.sound->ToggleSfx(false);
    r.sound->DoSoundTrigger(S::COIN);
    EXPECT_TRUE(r.Source(0).isPlaying()) << "a silent play still holds a source";
    EXPECT_FLOAT_EQ(r.Source(0).volume(), 0.0f);
    r.sound->ToggleSfx(true);
    // The silent coin on source 0 counts as a spent copy, so the new play takes its place instead
    // of moving on to source 1.
    EXPECT_EQ(r.sound->PlaySound(r.sound->pickupCoin, false, 1.0f), 0);
}

TEST(SoundPool, ABusyPoolStealsTheOneShotFurthestAlong) {
    struct Case {
        const char* name;
        std::vector<bool> loops;
        std::vector<int> positions;  // samples
        int taken;
    };
    const std::vector<bool> allLoop(12, true), none(12, false);
    // The only one-shot is at position 1 while the loops are at 9. It is still the one taken,
    // since loops are passed over while a one-shot exists.
    std::vector<bool> oneShotAt5 = allLoop;
    oneShotAt5[5] = false;
    // clang-format off
    const Case cases[] = {
        {"all looping",        allLoop,    {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 0},
        {"largest position",   none,       {1, 2, 9, 3, 4, 5, 6, 7, 8, 2, 1, 0}, 2},
        {"a tie, lower index", none,       {1, 7, 2, 3, 7, 5, 6, 0, 1, 2, 3, 4}, 1},
        {"only one-shot",      oneShotAt5, {9, 9, 9, 9, 9, 1, 9, 9, 9, 9, 9, 9}, 5},
        {"none has moved",     none,       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SoundRig r;
        for (int i = 0; i < 12; ++i) {
            // Each clip has its own name, so no play ducks or replaces a copy and the twelve plays
            // fill the twelve sources in order.
            r.sound->PlaySound(SoundRig::Clip("busy" + std::to_string(i)), c.loops[i], 1.0f);
            // Positions are set by hand, not by running the clock, so no one-shot can end and free
            // its source before the thirteenth play.
            r.Source(i).SetTimeSamples(c.positions[i] * 100);
        }
        EXPECT_EQ(r.sound->PlaySound(SoundRig::Clip("new"), false, 1.0f), c.taken) << c.name;
    }
}

TEST(SoundPool, UnpauseRestartsALoopAndResumesAOneShot) {
    SoundRig r;
    const SoundClip bed = SoundRig::Clip("bed", 44100), hit = SoundRig::Clip("hit", 44100);
    r.sound->PlaySound(bed, true, 1.0f);
    r.sound->PlaySound(hit, false, 1.0f);
    r.w.RunFor(0.5);
    r.sound->SoundEvent(S::PAUSE);
    ASSERT_EQ(r.sound->pausedSources.size(), 2u);
    EXPECT_TRUE(r.sound->IsPlaying(hit)) << "paused counts as playing";
    // Sources 0 and 1 are paused, not stopped, so the play goes to source 2. Taking source 1 would
    // lose the sound waiting to resume there.
    EXPECT_EQ(r.sound->PlaySound(hit, false, 1.0f), 2) << "a paused clip's source is not free";
    r.sound->SoundEvent(S::UNPAUSE);
    EXPECT_TRUE(r.sound->pausedSources.empty());
    EXPECT_TRUE(r.Source(0).isPlaying());
    // Half a second of play is well past 1000 samples, so a low position shows a restart and not a
    // resume.
    EXPECT_LT(r.Source(0).timeSamples(), 1000) << "the loop starts again";
}

TEST(SoundPool, AOneShotResumesWhereItWasPaused) {
    SoundRig r;
    const SoundClip hit = SoundRig::Clip("hit", 44100);
    r.sound->PlaySound(hit, false, 1.0f);
    r.w.RunFor(0.5);
    r.sound->SoundEvent(S::PAUSE);
    // Read after the pause, so that both later checks compare with the exact sample at which the
    // clip was held.
    const int where = r.Source(0).timeSamples();
    r.w.RunFor(0.2);
    EXPECT_EQ(r.Source(0).timeSamples(), where) << "held while paused";
    r.sound->SoundEvent(S::UNPAUSE);
    EXPECT_TRUE(r.Source(0).isPlaying());
    EXPECT_EQ(r.Source(0).timeSamples(), where);
}

TEST(SoundPool, AnEmptySlotPlaysNothingAndLogsOnce) {
    SoundRig r;
    r.sound->ollie.Assign({});
    engine::LogCapture log;
    EXPECT_EQ(r.sound->PlaySound(r.sound->ollie, false, 1.0f), -1);
    // The second play of the empty slot fails in the same way but adds no line, which keeps a
    // sound triggered often from flooding the log.
    EXPECT_EQ(r.sound->PlaySound(r.sound->ollie, false, 1.0f), -1);
    EXPECT_EQ(log.Count("the slot ollie holds no clip"), 1);
    // A null clip gives the same -1 as an empty slot through these two entry points.
    EXPECT_EQ(r.sound->ReplaySound(nullptr, false, 1.0f), -1);
    EXPECT_EQ(r.sound->PlaySoundIfNotPlaying(nullptr, false, 1.0f), -1);
}

TEST(SoundBankRows, BadRowsAreLoggedAndSkipped) {
    // A bare manager is enough here: assigning slots needs only the text and a loader.
    zandrel::CSoundManager manager;
    engine::LogCapture log;
    std::vector<std::string> asked;
    const int assigned = manager.AssignSlots(
        "# a comment\n"
        "ollie ollieA tone\n"
        "ollie ollieB\n"
        "noSuchSlot x\n"
        "land ../../etc/passwd\n"
        "land\n"
        "spin spinA\n"
        "spin spinB\n"
        "boost gone\n",
        [&](const std::string& path) -> SoundClip {
            asked.push_back(path);
            return path.ends_with("gone") ? nullptr : SoundRig::Clip(path);
        });
    // The three are ollieA, ollieB and spinA. Neither a refused row nor a clip that fails to load
    // is counted.
    EXPECT_EQ(assigned, 3);
    EXPECT_EQ(manager.ollie.clips().size(), 2u) << "a list takes every row";
    EXPECT_EQ(manager.spin.clips().size(), 1u) << "a single slot keeps its first";
    EXPECT_TRUE(manager.land.empty());
    EXPECT_TRUE(manager.boost.empty()) << "a clip that does not load leaves it empty";
    EXPECT_EQ(log.Count("SOUND BANK"), 4);
    // The row with the parent path is refused before the loader is asked, so each path requested
    // stays under the bank folder.
    for (const std::string& path : asked)
        EXPECT_TRUE(path.starts_with("Sounds/Bank/") && path.find("..") == std::string::npos);
}

TEST(MenuSounds, GatesAndThePitchLadder) {
    SoundRig r;
    const SoundClip up = SoundRig::Clip("up"), accept = SoundRig::Clip("accept");
    r.sound->menuButtonBuyTrickUpgrade.Assign({up});
    r.sound->menuButtonAccept.Assign({accept});

    r.game->gameState = CGame::GAME_LOAD;
    r.sound->PlayMenuSound(S::BTN_ACCEPT);
    EXPECT_EQ(r.Playing(accept), 0) << "nothing while loading";
    r.game->gameState = CGame::GAME_MENU;
    r.sound->ToggleSfx(false);
    r.sound->PlayMenuSound(S::BTN_ACCEPT);
    // Unlike a world trigger, a menu sound with effects off takes no source at all. That is why
    // the next play below lands on source 0.
    EXPECT_EQ(r.Playing(accept), 0) << "nothing with sound effects off";
    r.sound->ToggleSfx(true);

    r.sound->PlayMenuSound(S::BUY_TRICKUP04);
    // The pitch climbs by 0.1 a step from 1.0: step 4 gives 1.0 + 3 * 0.1 = 1.3, and step 9 gives
    // 1.8.
    EXPECT_FLOAT_EQ(r.Source(0).pitch(), 1.3f);
    EXPECT_EQ(r.ClipAt(0), "up");
    r.sound->PlayMenuSound(S::BTN_ACCEPT);
    EXPECT_FLOAT_EQ(r.Source(1).pitch(), 1.0f) << "the pitch is for one play";
    r.sound->PlayMenuSound(S::BUY_TRICKUP09);
    EXPECT_FLOAT_EQ(r.Source(2).pitch(), 1.8f);

    r.sound->PlayMenuSound(S::TAKE_STOKEN);
    r.music->musicOn = false;
    r.sound->PlayMenuSound(S::MENU_STARTLOADING);
    // One check covers both calls, since either of them would have taken source 3, the next free
    // one.
    EXPECT_EQ(r.ClipAt(3), "") << "no token sound, no loading loop without music";
    r.music->musicOn = true;
    r.sound->PlayMenuSound(S::MENU_STARTLOADING);
    EXPECT_TRUE(r.Source(3).loop());
}

TEST(MenuSounds, TogglingSfxOnWhileOnChangesNothing) {
    SoundRig r;
    r.sound->ToggleSfx(true);
    // Only a real change from off to on asks for the rolling loop to be replayed. Setting the flag
    // here would restart a loop that is already running.
    EXPECT_FALSE(r.sound->ForceReplayRollSfx);
}

TEST(WorldSounds, TriggersPlayTheirSlots) {
    SoundRig r;
    r.sound->DoSoundTrigger(S::RARECRATE);
    // A rare crate plays the common pickup sound as well as its own, on two sources.
    EXPECT_EQ(r.ClipAt(0), "pickupCommonCrate");
    EXPECT_EQ(r.ClipAt(1), "pickupRareCrate");
    // This trigger takes no source, so the ramp sound that follows is found on source 2.
    r.sound->DoSoundTrigger(S::_NONE_);
    r.sound->DoSoundTrigger(S::RAMPDAMAGE02);
    EXPECT_EQ(r.ClipAt(2), "rampDamageLevels2");
    r.sound->DoSoundTrigger(S::FINISHFX);
    // The finish fills sources 3, 4 and 5. The clips are picked from a choice, so only their
    // presence is checked.
    EXPECT_NE(r.ClipAt(5), "") << "three picks at once";
}

// Templates store the numbers; the call record and the logs show the names.
TEST(SoundNames, EachVocabularyNamesItsNumbersAndAStrayNumberIsUnnamed) {
    // The values are written as numbers, not enumerators, because stored data holds numbers:
    // renumbering an enum would fail here. 48 and -1 lie outside their lists and give a question
    // mark instead of reading past a table.
    const std::pair<std::string_view, std::string_view> rows[] = {
        {S::NameOf(static_cast<S::eSoundEvent>(6)), "POSTBAIL"},
        {S::NameOf(static_cast<S::eSoundEvent>(56)), "OVERRIDE_EXIT"},
        {S::NameOf(static_cast<S::eSoundTrigger>(17)), "_NONE_"},
        {S::NameOf(static_cast<S::eMenuSound>(85)), "MALLCOP_PURCHASE"},
        {S::NameOf(static_cast<S::eTerrainSound>(0)), "TERRAIN_NONE"},
        {S::NameOf(static_cast<S::eAmbienceSound>(6)), "ROOFTOPS"},
        {S::NameOf(static_cast<S::eSoundTrigger>(48)), "?"},
        {S::NameOf(static_cast<S::eMenuSound>(-1)), "?"},
    };
    for (const auto& [name, expected] : rows)
        EXPECT_EQ(name, expected);
}

// A pedestrian's cheer is heard from where the pedestrian stands, beside the
// camera's listener; the skater's and the menus' sounds, played on the same
// pool afterwards, are centred again.
TEST(WorldSounds, APlacedTriggerIsHeardFromItsPlaceAndWhatFollowsIsCentred) {
    SoundRig r;
    r.w->CreateObject("Camera").AddComponent<engine::AudioListener>();
    auto* audio = r.w->GetSystem<engine::AudioSystem>();
    // Finds the mixer's voice by the name of the clip on that source, as voices are not looked up
    // by source index.
    auto heard = [&](int source) {
        for (const auto& v : audio->Voices()) {
            if (v.clip == r.ClipAt(source)) return v;
        }
        return engine::Mixer::VoiceInfo{};
    };
    r.sound->DoSoundTrigger(S::PED_CHEER, {-16.0f, 0.0f, 0.0f});
    // rfind with position 0 matches only at the start, so this accepts whichever cheer clip was
    // picked.
    ASSERT_EQ(r.ClipAt(0).rfind("pedCheer", 0), 0u) << r.ClipAt(0);
    EXPECT_LT(heard(0).pan, -0.5f) << "to the left of the camera";
    // The near distance is 8 and the cheer is 16 away, so the gain is 8 / 16 = 0.5.
    EXPECT_NEAR(heard(0).placeGain, 0.5f, 1e-3) << "twice the near distance away";
    EXPECT_FALSE(r.sound->soundPlace) << "the place was for that trigger only";

    // Frees source 0 so that the coin lands on the source that was just placed. A position left
    // behind there would show in its pan and gain.
    r.sound->audioSources[0]->Stop();
    r.sound->DoSoundTrigger(S::COIN);
    ASSERT_EQ(r.ClipAt(0), "pickupCoin") << "the same source, reused";
    EXPECT_EQ(heard(0).pan, 0.0f);
    EXPECT_EQ(heard(0).placeGain, 1.0f);
}

}  // namespace
