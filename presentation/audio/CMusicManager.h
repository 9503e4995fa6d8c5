#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "presentation/audio/CSoundSlot.h"

namespace engine {
class AudioSource;
}

namespace zandrel {

class CGame;

// The background music: songs of an optional intro and endless loops, each
// change of loop a short crossfade that starts on the same beat of the bar,
// a change of song a cut. Scheduling and fades run on real time, so slow
// motion and pause neither stretch nor cut the music.
class CMusicManager : public engine::Component {
public:
    struct Song {
        std::string name;
        float tempo = 120.0f;  // beats per minute
        int beatsPerBar = 4;
        SoundClip intro;  // optional
        bool randomizeLoops = false;
        std::vector<SoundClip> loops;
    };

    // Where the song list and the songs' clips are found among the resources.
    static constexpr const char* kSongsPath = "Sounds/Songs.txt";
    static constexpr const char* kClipFolder = "Sounds/Music/";

    std::vector<Song> songs;
    int songIndex = 0;
    int loopIndex = 0;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    int currentSource = 0;
    int nextSource = 1;
    bool mixToLoop = false;
    double mixToLoopTime = 0.0;  // s of real time
    float fadeTime = 0.2f;       // s
    CGame* game = nullptr;
    bool musicOn = false;
    float musicVolume = 0.0f;
    float maxVolume = 1.0f;
    bool gameMusicPaused = false;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    void Update() override;

    // Adds the songs of a song list's text ("song NAME tempo=.. beats=.. intro=.. loops=a,b
    // random=0|1" rows); a song that fails its checks is logged and left out.
    int AddSongs(std::string_view list,
                 const std::function<SoundClip(const std::string&)>& loadClip);
    // Tempo above 0, beats per bar above 0, a loop, and every loop at least one bar.
    static bool Valid(const Song& song, std::string* why = nullptr);
    // Samples in one bar of `song` for a clip at `sampleRate`.
    static int SamplesPerBar(const Song& song, int sampleRate);

    void Play(const std::string& songName);
    void Transition(bool newSong);
    void PauseGameMusic(bool pause);
    void ToggleMusic(bool on);
    // Silences and empties both sources; the schedule stays, so the song
    // comes back with a hard switch to its next loop when that is due.
    void Stop();

private:
    engine::AudioSource* source(int index) const;
    double now() const;
    void hardSwitch(const Song& song, const SoundClip& clip, bool isIntro);
    void crossfade(const Song& song, const SoundClip& clip);
    void applyVolumes();
    engine::Routine DoFade();
    engine::RoutineHandle fade_;
};

}  // namespace zandrel
