/*
 * Plays the background music on two audio sources, one heard and one waiting. Initialize builds
 * the sources and reads the song list through AddSongs, which keeps the songs that pass Valid;
 * PostInitialize then takes the on or off state from the save. Play picks a song and calls
 * Transition, which cuts or crossfades to the new clip and, where another change is to follow,
 * leaves its time in mixToLoopTime. Update calls Transition again once that time has passed. The
 * source indexes swap with each change, so currentSource names the one being heard.
 */
#include "presentation/audio/CMusicManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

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
#include "screens/CMenuSettings.h"
#include "ui/CMenuManager.h"

namespace zandrel {

namespace {

// Accepts 1 to 64 ASCII letters, digits and underscores. With no slash or dot allowed, a path made
// of kClipFolder and the name stays inside that folder.
bool PlainName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// A finite number, or false.
template <class T>
bool Number(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text has to be used up, so "120x" is refused, and so is an empty value.
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    // from_chars also reads "inf" and "nan" as floating-point values, hence the extra check.
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

std::vector<std::string> SplitCommas(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Empty pieces are dropped: "a,,b" gives a and b. The last piece ends at the text's size,
        // and the step past that ends the loop.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start) out.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

}  // namespace

void CMusicManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CMusicManager::Initialize");
    mixToLoop = false;
    currentSource = 0;
    nextSource = 1;
    audioSources.clear();
    // hardSwitch finds the other source as 1 - currentSource, so there have to be exactly two.
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& object =
            world().CreateObject("Audio Source " + std::to_string(i + 1), &transform());
        auto& s = object.AddComponent<engine::AudioSource>();
        s.SetVolume(0.0f);
        audioSources.emplace_back(s);
    }
    musicVolume = 0.0f;
    musicOn = false;
    gameMusicPaused = false;
    const auto file = world().resources().ResolveFile(kSongsPath);
    const auto text = file ? engine::files::ReadAll(*file) : std::nullopt;
    // Without the list no song is added, and Play returns for a name it can't find.
    if (!text) {
        engine::Log::Errorf("# # # CAN'T FIND: {} !!!", kSongsPath);
        return;
    }
    AddSongs(*text,
             [this](const std::string& path) { return engine::AudioClip::Load(world(), path); });
}

void CMusicManager::PostInitialize() {
    engine::TraceCall(*this, "CMusicManager::PostInitialize");
    // With no save at hand the music counts as on. Initialize left it off and at volume 0, so both
    // are set here.
    const CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    musicOn = save ? save->MusicOn : true;
    musicVolume = musicOn ? maxVolume : 0.0f;
    CMenuSettings* settings =
        game && game->MenuManager ? game->MenuManager->menuSettings.get() : nullptr;
    if (settings && settings->musicToggle) settings->musicToggle->SetIsOn(musicOn);
}

void CMusicManager::OnBeginRun() {}

void CMusicManager::OnEndRun() {}

// Appends to songs and returns how many this call added. Rows that do not begin with "song" are
// skipped without a log line but still counted, so a logged line number matches the text.
int CMusicManager::AddSongs(std::string_view list,
                            const std::function<SoundClip(const std::string&)>& loadClip) {
    std::istringstream lines{std::string(list)};
    std::string line;
    int lineNumber = 0, added = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::istringstream row(line);
        std::string kind, name, field;
        if (!(row >> kind) || kind != "song") continue;
        row >> name;
        Song song;
        song.name = name;
        bool good = PlainName(name);
        // Loads one clip and records a failure in good. The flag is only lowered here, so one
        // missing loop spoils the song even if the loops after it load.
        auto clip = [&](std::string_view clipName) {
            SoundClip c =
                PlainName(clipName) ? loadClip(kClipFolder + std::string(clipName)) : nullptr;
            good = good && c != nullptr;
            return c;
        };
        while (good && row >> field) {
            // A field without '=' has an empty value, and a key not named below is ignored.
            const auto eq = field.find('=');
            const std::string_view key = std::string_view(field).substr(0, eq);
            const std::string_view value = eq == std::string::npos
                                               ? std::string_view{}
                                               : std::string_view(field).substr(eq + 1);
            if (key == "tempo") {
                good = Number(value, song.tempo);
            } else if (key == "beats") {
                good = Number(value, song.beatsPerBar);
            } else if (key == "random") {
                song.randomizeLoops = value == "1" || value == "true";
            } else if (key == "intro") {
                song.intro = clip(value);
            } else if (key == "loops") {
                for (const std::string& loopName : SplitCommas(value))
                    song.loops.push_back(clip(loopName));
            }
        }
        // This reason stands when a field or clip failed, as Valid is then not called; otherwise
        // Valid puts in its own.
        std::string why = "a bad field or a missing clip";
        if (!good || !Valid(song, &why)) {
            engine::Log::Errorf("# # # SONG LIST: line {}: song '{}' left out: {} !!!", lineNumber,
                                name, why);
            continue;
        }
        songs.push_back(std::move(song));
        ++added;
    }
    return added;
}

// The beat is rounded down to whole samples before it is multiplied. At 44100 Hz and tempo 120 a
// beat is 22050 samples and a bar of 4 is 88200; at tempo 130 a beat is 20353 and the bar 81412.
int CMusicManager::SamplesPerBar(const Song& song, int sampleRate) {
    if (song.tempo <= 0.0f) return 0;
    const double beat = std::floor(static_cast<double>(sampleRate * 60) / song.tempo);
    return song.beatsPerBar * static_cast<int>(beat);
}

bool CMusicManager::Valid(const Song& song, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    // The negated comparison makes NaN fail too.
    if (!(song.tempo > 0.0f) || !std::isfinite(song.tempo)) return fail("tempo not above 0");
    if (song.beatsPerBar <= 0) return fail("beats per bar not above 0");
    if (song.loops.empty()) return fail("no loop");
    for (const SoundClip& loop : song.loops) {
        // A null loop gets rate 0 and so a bar of 0. crossfade starts a loop inside its last bar,
        // which is why each loop must hold at least one.
        const int bar = SamplesPerBar(song, loop ? loop->frequency() : 0);
        if (!loop || bar <= 0 || loop->samples() < bar) return fail("a loop shorter than a bar");
    }
    return true;
}

engine::AudioSource* CMusicManager::source(int index) const {
    if (index < 0 || index >= static_cast<int>(audioSources.size())) return nullptr;
    return audioSources[static_cast<std::size_t>(index)].get();
}

double CMusicManager::now() const {
    return world().clock().preciseUnscaledTime();
}

void CMusicManager::Update() {
    // hardSwitch and crossfade either move mixToLoopTime on or clear mixToLoop, so one due time
    // leads to one change.
    if (mixToLoop && now() > mixToLoopTime) Transition(false);
}

void CMusicManager::Play(const std::string& songName) {
    engine::TraceCall(*this, "CMusicManager::Play({})", songName);
    int found = -1;
    for (int i = 0; i < static_cast<int>(songs.size()); ++i) {
        // There is no break, so the last of several songs with the same name wins. An unknown name
        // leaves the present music as it is.
        if (songs[static_cast<std::size_t>(i)].name == songName) found = i;
    }
    if (found < 0) return;
    songIndex = found;
    Transition(true);
}

// With newSong the choice starts over, at the intro if there is one. Otherwise loopIndex already
// names the loop to play now and is then moved on for the next change: after an intro, a song of
// three loops in fixed order plays 0, 1, 2, 0. AddSongs lets in no song without a loop, which the
// modulo by count relies on.
void CMusicManager::Transition(bool newSong) {
    if (songIndex < 0 || songIndex >= static_cast<int>(songs.size())) return;
    const Song& song = songs[static_cast<std::size_t>(songIndex)];
    const int count = static_cast<int>(song.loops.size());
    auto drawLoop = [&] { return world().random().Range(0, count); };
    SoundClip clip;
    bool isIntro = false;
    if (newSong) {
        loopIndex = song.randomizeLoops ? drawLoop() : 0;
        isIntro = song.intro != nullptr;
        clip = isIntro ? song.intro : song.loops[static_cast<std::size_t>(loopIndex)];
    } else {
        clip = song.loops[static_cast<std::size_t>(std::clamp(loopIndex, 0, count - 1))];
        loopIndex = song.randomizeLoops ? drawLoop() : (loopIndex + 1) % count;
    }
    engine::AudioSource* current = source(currentSource);
    // A crossfade takes its beat from a clip that is playing. With a new song, or after Stop,
    // there is none to follow, so the change is a cut.
    if (newSong || !current || !current->isPlaying()) {
        hardSwitch(song, clip, isIntro);
    } else {
        crossfade(song, clip);
    }
}

void CMusicManager::hardSwitch(const Song& song, const SoundClip& clip, bool isIntro) {
    engine::AudioSource* next = source(nextSource);
    engine::AudioSource* current = source(currentSource);
    if (!next || !current) return;
    next->Stop();
    next->SetClip(clip);
    // An intro plays once; a loop repeats until the next change replaces it.
    next->SetLoop(!isIntro);
    next->SetTimeSamples(0);
    next->Play();
    current->Stop();
    next->SetVolume(musicVolume);
    current->SetVolume(0.0f);
    currentSource = nextSource;
    nextSource = 1 - currentSource;
    // A song with one loop and no intro needs no further change. Otherwise the change is due one
    // fade before the clip's end: an 8 s clip with a fade of 0.2 s hands over after 7.8 s.
    mixToLoop = isIntro || song.loops.size() > 1;
    mixToLoopTime = now() + clip->length() - fadeTime;
}

void CMusicManager::crossfade(const Song& song, const SoundClip& clip) {
    engine::AudioSource* next = source(nextSource);
    engine::AudioSource* current = source(currentSource);
    if (!next || !current || !current->clip()) return;
    // The position is counted in the playing clip's samples. With a bar of 88200 and that clip at
    // 100000, offset is 11800; a new clip of 352800 samples then starts at 276400. Both have 76400
    // samples left, one to its bar line and the other to its wrap.
    const int bar = SamplesPerBar(song, current->clip()->frequency());
    const int offset = bar > 0 ? current->timeSamples() % bar : 0;
    const int length = clip->samples();
    next->Stop();
    next->SetClip(clip);
    next->SetLoop(true);
    // The same beat in the clip's last bar, so it wraps to its start as this bar ends.
    next->SetTimeSamples(std::clamp(offset + length - bar, 0, std::max(0, length - 1)));
    next->Play();
    // An earlier fade still running would write the same two volumes and swap the indexes a second
    // time.
    StopRoutine(fade_);
    fade_ = StartRoutine(DoFade());
    // The one loop now repeats by itself, so nothing more is scheduled.
    if (song.loops.size() == 1) {
        mixToLoop = false;
        return;
    }
    mixToLoopTime = now() + clip->length() - fadeTime;
}

// The fade ends at the volume in force, so a muted or paused game stays silent.
engine::Routine CMusicManager::DoFade() {
    const double start = now();
    const double end = start + fadeTime;
    if (engine::AudioSource* next = source(nextSource)) next->SetVolume(0.0f);
    // With the music off there is nothing to fade, but the swap is still due, so that
    // currentSource names the source with the new clip when the music is turned on.
    if (!musicOn) {
        std::swap(currentSource, nextSource);
        co_return;
    }
    if (engine::AudioSource* current = source(currentSource)) current->SetVolume(musicVolume);
    while (now() < end) {
        // At 0.05 s into a fade of 0.2 s, in is 0.25 and out is 0.75. musicVolume is read anew
        // each frame, so a pause or mute during the fade takes effect at once.
        const float in = static_cast<float>((now() - start) / fadeTime);
        const float out = static_cast<float>((end - now()) / fadeTime);
        if (engine::AudioSource* next = source(nextSource)) next->SetVolume(in * musicVolume);
        if (engine::AudioSource* current = source(currentSource))
            current->SetVolume(out * musicVolume);
        co_await engine::NextFrame();
    }
    // The last frame of the loop falls short of the end, so the final volumes are set outright.
    // Until the swap, currentSource is still the clip fading out.
    if (engine::AudioSource* next = source(nextSource)) next->SetVolume(musicVolume);
    if (engine::AudioSource* current = source(currentSource)) current->SetVolume(0.0f);
    std::swap(currentSource, nextSource);
}

// Only the current source is raised, as the other may hold an old clip. Silence goes to both,
// since a fade may have both sounding.
void CMusicManager::applyVolumes() {
    if (musicOn && !gameMusicPaused) {
        if (engine::AudioSource* current = source(currentSource)) current->SetVolume(maxVolume);
        return;
    }
    for (const auto& ref : audioSources) {
        if (ref) ref->SetVolume(0.0f);
    }
}

void CMusicManager::PauseGameMusic(bool pause) {
    engine::TraceCall(*this, pause ? "CMusicManager::PauseGameMusic(true)"
                                   : "CMusicManager::PauseGameMusic(false)");
    // Only volumes change: the clips run on unheard and Update keeps to its schedule.
    gameMusicPaused = pause;
    musicVolume = musicOn && !pause ? maxVolume : 0.0f;
    applyVolumes();
}

void CMusicManager::ToggleMusic(bool on) {
    if (on == musicOn) return;
    musicOn = on;
    if (game && game->SaveManager && game->SaveManager->Save) game->SaveManager->Save->MusicOn = on;
    // Turning the music on during a pause keeps it silent; PauseGameMusic(false) then raises it,
    // as musicOn is set by that time.
    musicVolume = on && !gameMusicPaused ? maxVolume : 0.0f;
    applyVolumes();
}

// Stopped music stays stopped: the scheduled change goes too.
void CMusicManager::Stop() {
    engine::TraceCall(*this, "CMusicManager::Stop");
    // The fade goes first, or it would raise the volumes again on its next frame. mixToLoop and
    // mixToLoopTime are not touched, so a change already scheduled still comes from Update and,
    // with neither source playing, ends in hardSwitch.
    StopRoutine(fade_);
    for (const auto& ref : audioSources) {
        engine::AudioSource* s = ref.get();
        if (!s || !s->clip()) continue;
        s->SetVolume(0.0f);
        s->Stop();
        s->SetClip(nullptr);
    }
}

}  // namespace zandrel
