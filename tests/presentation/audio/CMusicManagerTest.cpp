/*
 * Builds small song lists from silent clips, plays them on a simulated clock and checks which clip
 * is heard when. The rig hands a list to the music manager, which parses it, drops songs it cannot
 * play and schedules the changes between its two sources. The tests then step frames and look at
 * the current and the next source, whose roles swap at each change. Clip lengths are whole or half
 * bars, so the moment of each change can be worked out in bars. The last test loads the real songs
 * instead.
 */
#include <gtest/gtest.h>

#include <map>

#include "SoundRig.h"

namespace {

using zandrel::CMusicManager;
using zandrel::SoundClip;
using zandrel::testing::SoundRig;

// One beat is 60 / 90 of a second, 14700 samples at this rate, so four beats make a bar of 58800
// samples.
constexpr int kRate = 22050;
constexpr int kBar = 4 * 14700;  // 90 beats a minute at 22050 Hz

// A rig whose music manager holds only the songs of `list`, made of silent
// clips: "I" two bars, "A", "B" one bar, "S" half a bar.
struct MusicRig : SoundRig {
    explicit MusicRig(const std::string& list) {
        music->songs.clear();
        const std::map<std::string, int> bars = {
            {"I", 2 * kBar}, {"A", kBar}, {"B", kBar}, {"S", kBar / 2}};
        music->AddSongs(list, [&](const std::string& path) -> SoundClip {
            // Keeps what follows the last slash. Without a slash rfind gives npos, and npos + 1
            // wraps to 0, so the whole path is the name.
            const std::string name = path.substr(path.rfind('/') + 1);
            const auto it = bars.find(name);
            // A name outside the table gives a null clip, which is how a test makes a loop that
            // fails to load.
            return it == bars.end() ? nullptr : Clip(name, it->second, kRate);
        });
    }
    engine::AudioSource& Current() { return *music->audioSources[music->currentSource].get(); }
    engine::AudioSource& Next() { return *music->audioSources[music->nextSource].get(); }
    std::string Heard() {
        return Current().isPlaying() && Current().clip() ? Current().clip()->name() : "";
    }
    // The clips heard, one entry per change, over `seconds` of frames.
    std::vector<std::string> Sequence(double seconds) {
        std::vector<std::string> out;
        int source = -1;
        const double end = w->clock().preciseUnscaledTime() + seconds;
        while (w->clock().preciseUnscaledTime() < end) {
            const std::string now = Heard();
            // An intro may end a frame before the fade into the loop completes.
            const bool changed = out.empty() || out.back() != now || source != music->currentSource;
            if (!now.empty() && changed) out.push_back(now);
            source = music->currentSource;
            w.Frames(1);
        }
        return out;
    }
};

const double kBarSeconds = static_cast<double>(kBar) / kRate;  // 2.667 s

TEST(MusicPlayer, SongSequences) {
    struct Case {
        const char* list;
        double seconds;
        std::vector<std::string> heard;
    };
    // With a two-bar intro the changes fall at bars 2, 3 and 4, so 4.5 bars hear four clips.
    // Without an intro the first loop opens the song and is then played again as the first
    // scheduled loop. A lone loop runs on in its source and is listed once, even over 4.5 bars.
    const Case cases[] = {
        {"song s tempo=90 beats=4 intro=I loops=A,B", 4.5 * kBarSeconds, {"I", "A", "B", "A"}},
        {"song s tempo=90 beats=4 loops=A,B", 3.5 * kBarSeconds, {"A", "A", "B", "A"}},
        {"song s tempo=90 beats=4 intro=I loops=A", 6.5 * kBarSeconds, {"I", "A"}},
    };
    for (const Case& c : cases) {
        MusicRig r(c.list);
        ASSERT_EQ(r.music->songs.size(), 1u) << c.list;
        r.music->Play("s");
        EXPECT_EQ(r.Sequence(c.seconds), c.heard) << c.list;
    }
}

TEST(MusicPlayer, ACrossfadeStartsOnTheSameBeatOfTheLastBar) {
    CMusicManager::Song song;
    song.tempo = 120;
    song.beatsPerBar = 4;
    // 60 / 120 * 4 beats is 2 seconds, or 88200 samples at 44100 Hz.
    EXPECT_EQ(CMusicManager::SamplesPerBar(song, 44100), 88200);

    MusicRig r("song s tempo=120 beats=4 intro=I loops=A,B");
    // The clips are swapped before Play so that the song starts on the long intro and the
    // transition picks the two-bar loop.
    r.music->songs[0].intro = SoundRig::Clip("long", 400000, 44100);
    r.music->songs[0].loops[0] = SoundRig::Clip("two", 2 * 88200, 44100);
    r.music->Play("s");
    r.Current().SetTimeSamples(100000);
    r.music->Transition(false);
    EXPECT_EQ(r.Next().clip()->name(), "two");
    // 100000 is 11800 samples into the intro's second bar. The last bar of the two-bar loop starts
    // at 88200, so the fade enters it at 88200 + 11800 = 100000.
    EXPECT_EQ(r.Next().timeSamples(), 11800 + 2 * 88200 - 88200);
}

TEST(MusicPlayer, StoppedMusicIsSilentUntilItsNextLoopIsDue) {
    MusicRig r("song s tempo=90 beats=4 loops=A,B");
    r.music->Play("s");
    r.w.RunFor(0.5);
    r.music->Stop();
    EXPECT_TRUE(r.music->mixToLoop) << "the schedule stays";
    EXPECT_EQ(r.Heard(), "");
    // This brings the clock to about 2.17 s, short of the change at 2.667 s. The next second
    // passes it.
    r.w.RunFor(kBarSeconds - 1.0);
    EXPECT_EQ(r.Heard(), "") << "silent until the change is due";
    r.w.RunFor(1.0);
    EXPECT_EQ(r.Heard(), "A") << "a hard switch to the song's next loop";
    EXPECT_FLOAT_EQ(r.Current().volume(), 1.0f);
}

TEST(MusicPlayer, ScheduleAndFadeRunOnRealTime) {
    MusicRig r("song s tempo=90 beats=4 intro=I loops=A,B");
    r.music->Play("s");
    // A zero time scale freezes scaled time, so a schedule or fade counted in it would never move.
    r.w->clock().SetTimeScale(0.0f);  // paused game
    r.w.RunFor(2 * kBarSeconds + 0.5);
    EXPECT_EQ(r.Heard(), "A") << "the change came on time";
    EXPECT_FLOAT_EQ(r.Current().volume(), 1.0f) << "and its fade finished";
    // After the change the next source is the one that was faded out.
    EXPECT_FLOAT_EQ(r.Next().volume(), 0.0f);
}

TEST(MusicPlayer, AFadeWhileMutedEndsSilent) {
    MusicRig r("song s tempo=90 beats=4 intro=I loops=A,B");
    r.music->Play("s");
    r.music->PauseGameMusic(true);
    r.w.RunFor(2 * kBarSeconds + 0.5);
    // Muting holds the volume at zero but does not stop the schedule, so the loop still takes over
    // from the intro.
    EXPECT_EQ(r.Heard(), "A");
    EXPECT_FLOAT_EQ(r.Current().volume(), 0.0f);
    // The music switch and the pause mute are separate: turning the switch back on must not lift a
    // mute that is still held.
    r.music->ToggleMusic(false);
    r.music->ToggleMusic(true);
    EXPECT_FLOAT_EQ(r.Current().volume(), 0.0f) << "switched on, still muted";
    r.music->PauseGameMusic(false);
    EXPECT_FLOAT_EQ(r.Current().volume(), 1.0f);
}

TEST(MusicPlayer, SongsThatCannotPlayAreLeftOut) {
    // The capture has to exist before the rig, because the list is parsed in the rig's
    // constructor.
    engine::LogCapture log;
    MusicRig r(
        "song zero tempo=0 beats=4 loops=A\n"
        "song short tempo=90 beats=4 loops=A,S\n"
        "song none tempo=90 beats=4\n"
        "song missing tempo=90 beats=4 loops=Q\n"
        "song nan tempo=nan beats=4 loops=A\n"
        "song ok tempo=90 beats=4 loops=A\n");
    ASSERT_EQ(r.music->songs.size(), 1u);
    EXPECT_EQ(r.music->songs[0].name, "ok");
    EXPECT_EQ(log.Count("SONG LIST"), 5);
    r.music->Play("nothing");
    EXPECT_EQ(r.Heard(), "");
}

TEST(MusicPlayer, TheGamesSongsLoad) {
    SoundRig r;
    ASSERT_EQ(r.music->songs.size(), 2u);
    for (const auto& song : r.music->songs) {
        EXPECT_TRUE(CMusicManager::Valid(song)) << song.name;
        EXPECT_TRUE(song.intro) << song.name;
        for (const SoundClip& loop : song.loops)
            EXPECT_EQ(loop->samples() % CMusicManager::SamplesPerBar(song, loop->frequency()), 0)
                << loop->name() << ": whole bars";
    }
}

}  // namespace
