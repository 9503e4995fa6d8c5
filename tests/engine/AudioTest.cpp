// The mixer and audio sources on the null device: what plays, for how long,
// at what level, and what the mix sounds like.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/LoudnessMeter.h"
#include "engine/audio/MixMeter.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::TestWorld;

// `seconds` of a constant level at 48 kHz, mono.
std::shared_ptr<const engine::AudioClip> Tone(const std::string& name, double seconds,
                                              float level = 0.5f) {
    const auto n = static_cast<std::size_t>(seconds * 48000);
    return std::make_shared<engine::AudioClip>(name, 48000, 1, std::vector<float>(n, level));
}

// `seconds` of a sine of `hz` at `amplitude` (a function of the time in s), stereo at 48 kHz.
template <class Amplitude>
std::vector<float> Sine(double seconds, double hz, Amplitude amplitude) {
    std::vector<float> out(static_cast<std::size_t>(seconds * 48000) * 2);
    for (std::size_t f = 0; f < out.size() / 2; ++f) {
        const double t = static_cast<double>(f) / 48000;
        const auto s = static_cast<float>(amplitude(t) * std::sin(2 * std::numbers::pi * hz * t));
        out[2 * f] = out[2 * f + 1] = s;
    }
    return out;
}

// A 16-bit PCM WAVE file.
std::string Wav(const std::vector<std::int16_t>& samples, int channels, int rate) {
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string data(reinterpret_cast<const char*>(samples.data()), bytes);
    return "RIFF" + u32(36 + bytes) + "WAVE" + "fmt " + u32(16) + u16(1) +
           u16(static_cast<std::uint16_t>(channels)) + u32(static_cast<std::uint32_t>(rate)) +
           u32(static_cast<std::uint32_t>(rate * channels * 2)) +
           u16(static_cast<std::uint16_t>(channels * 2)) + u16(16) + "data" + u32(bytes) + data;
}

TEST(Mixer, ThirtyTwoVoicesAndMoreSoundAtOnceAndAFullMixerSteals) {
    engine::Mixer mixer(48000);
    const auto clip = Tone("Hum", 1.0);
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(mixer.Start(clip, {}));
    EXPECT_EQ(mixer.activeVoiceCount(), 40);

    // Past the last voice a new sound still starts, in place of a one-shot.
    engine::Mixer::Params shot;
    shot.oneShot = true;
    shot.volume = 0.1f;
    for (int i = 40; i < mixer.voiceCount(); ++i)
        mixer.Start(clip, i == 50 ? shot : engine::Mixer::Params{});
    const engine::Mixer::Handle late = mixer.Start(Tone("Late", 1.0), {});
    EXPECT_TRUE(mixer.IsActive(late));
    EXPECT_EQ(mixer.activeVoiceCount(), mixer.voiceCount());
    int oneShots = 0;
    for (const auto& v : mixer.Voices())
        oneShots += v.oneShot;
    EXPECT_EQ(oneShots, 0);

    // An old handle on a reused voice does nothing.
    engine::Mixer m2(48000, 1);
    const auto first = m2.Start(clip, {});
    const auto second = m2.Start(clip, {});
    m2.Stop(first);
    EXPECT_TRUE(m2.IsActive(second));
    EXPECT_FALSE(m2.IsActive(first));
    EXPECT_FALSE(m2.Start(nullptr, {}));
}

TEST(Mixer, LevelsPitchAndLoopingInTheMix) {
    engine::Mixer mixer(48000);
    engine::Mixer::Params p;
    p.volume = 0.5f;
    mixer.Start(Tone("A", 0.01, 0.5f), p);
    p.volume = 1.0f;
    mixer.Start(Tone("B", 0.01, 0.25f), p);
    mixer.SetMasterVolume(0.5f);
    float out[2 * 400] = {};
    mixer.Mix(out, 400);
    // (0.5 x 0.5 + 0.25) x 0.5 on both channels, once the master's change has
    // slid in and the limiter's look-ahead has passed.
    const auto f = static_cast<int>(
        (mixer.tuning().limiter.lookAheadSeconds + mixer.tuning().rampSeconds) * 48000 + 5);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_NEAR(out[2 * f], 0.25f, 1e-4);
    EXPECT_NEAR(out[2 * f + 1], 0.25f, 1e-4);

    // Pitch 2 plays twice as fast; a clip that is not looping ends.
    engine::Mixer m(48000);
    engine::Mixer::Params fast;
    fast.pitch = 2.0f;
    const auto h = m.Start(Tone("C", 1.0), fast);
    m.Advance(0.25);
    EXPECT_NEAR(m.Position(h), 24000.0, 2.0);
    m.Advance(0.3);
    EXPECT_FALSE(m.IsActive(h));
    engine::Mixer::Params loop;
    loop.loop = true;
    const auto l = m.Start(Tone("D", 0.1), loop);
    m.Advance(1.05);
    EXPECT_TRUE(m.IsActive(l));
    EXPECT_NEAR(m.Position(l), 2400.0, 2.0);
}

TEST(AudioSource, PlaysPausesAndEndsOnTheNullDeviceAsFramesPass) {
    TestWorld w;
    auto* audio = w->GetSystem<engine::AudioSystem>();
    ASSERT_NE(audio, nullptr);
    EXPECT_FALSE(audio->hasDevice());
    auto& source = w->CreateObject("Speaker").AddComponent<engine::AudioSource>();
    source.SetClip(Tone("Ollie", 0.5));
    source.Play();
    EXPECT_TRUE(audio->IsPlaying("Ollie"));
    w.Frames(15);  // a quarter second
    EXPECT_NEAR(source.time(), 0.25f, 0.02f);
    source.Pause();
    w.Frames(30);
    EXPECT_FALSE(audio->IsPlaying("Ollie"));
    EXPECT_NEAR(source.time(), 0.25f, 0.02f);
    source.UnPause();
    w.Frames(20);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio->Voices().empty());

    // One-shots sound beside the clip and stop with the source.
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(Tone("Pop", 1.0), 0.5f);
    ASSERT_EQ(audio->Voices().size(), 2u);
    source.Stop();
    EXPECT_TRUE(audio->Voices().empty());

    // A destroyed source leaves nothing sounding.
    source.Play();
    w->Destroy(source.gameObject());
    w.Frames(1);
    EXPECT_TRUE(audio->Voices().empty());
}

TEST(AudioClip, WaveFilesDecodeAndBadOnesAreLoggedAndRefused) {
    const auto clip =
        engine::AudioClip::FromWav(Wav({0, 16384, -32768, 32767}, 2, 22050), "Two", "two.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_NEAR(clip->data()[1], 0.5f, 1e-4);
    EXPECT_NEAR(clip->data()[2], -1.0f, 1e-4);

    engine::LogCapture log;
    std::string truncated = Wav({1, 2, 3, 4}, 1, 48000);
    truncated.resize(30);
    EXPECT_EQ(engine::AudioClip::FromWav(truncated, "Cut", "cut.wav"), nullptr);
    EXPECT_EQ(engine::AudioClip::FromWav("not a sound at all", "Text", "text.wav"), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);

    // The test assets load through the cache.
    TestWorld w;
    auto* audio = w->GetSystem<engine::AudioSystem>();
    const auto click = audio->LoadClip(w->resources(), "Sounds/Test/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "Click");
    EXPECT_EQ(audio->LoadClip(w->resources(), "Sounds/Test/Click"), click);
}

// The bus's limiter under a sum far over full scale, beside the old bus's
// tanh of every sample over 1 (which folds): the meter finds the folds in
// that one, and in the limiter's output no sample over the ceiling, no fold,
// a gain that moves by at most one look-ahead's step per frame, and an output
// that grows with its input.
TEST(Limiter, HoldsASumFarOverFullScaleUnderItsCeilingSmoothlyWithoutFolding) {
    // A sine rising from silence to four times full scale, then a sudden burst.
    auto signal = Sine(2.0, 220.0, [](double t) { return t < 1.5 ? 4.0 * t / 1.5 : 6.0; });
    std::vector<float> tanhed = signal;
    for (float& s : tanhed)
        s = std::abs(s) > 1.0f ? std::tanh(s) : s;
    engine::MixMeter before(48000);
    before.Add(tanhed.data(), static_cast<int>(tanhed.size() / 2));
    EXPECT_GT(before.Result().folds, 100) << "the old bus folds";

    engine::Limiter limiter(48000);
    const float ceiling = limiter.tuning().ceiling;
    const float step = 1.0f / static_cast<float>(limiter.lookAheadFrames());
    std::vector<float> out = signal;
    float last = 1.0f, steepest = 0.0f;
    for (std::size_t f = 0; f < out.size() / 2; ++f) {
        limiter.Process(&out[2 * f], 1);
        steepest = std::max(steepest, std::abs(limiter.gain() - last));
        last = limiter.gain();
    }
    EXPECT_LE(steepest, step * 1.001f) << "the gain is continuous";
    engine::MixMeter after(48000);
    after.Add(out.data(), static_cast<int>(out.size() / 2));
    const auto figures = after.Result();
    EXPECT_EQ(figures.folds, 0);
    EXPECT_EQ(figures.overFullScale, 0);
    EXPECT_LE(figures.peakDb, engine::MixMeter::Db(ceiling) + 1e-3);
    EXPECT_NEAR(limiter.lowestGain(), ceiling / 6.0f, 0.01f);
    // Each 50 ms of the rising part peaks no lower than the one before it.
    float previous = 0.0f;
    for (std::size_t window = 0; window < 30; ++window) {
        float peak = 0.0f;
        for (std::size_t i = window * 4800; i < (window + 1) * 4800; ++i)
            peak = std::max(peak, std::abs(out[i]));
        EXPECT_GE(peak, previous - 1e-3f) << "window " << window;
        previous = peak;
    }
    EXPECT_GT(previous, ceiling * 0.97f) << "a loud input reaches the ceiling";
}

// The standard's reference: a 1 kHz sine at -20 dBFS in both channels reads
// -20 LUFS, in one channel 3 dB less; silence and a much quieter stretch are
// gated out of the integrated figure but not out of the loudest moments.
TEST(LoudnessMeter, ReadsTheReferenceToneAndGatesSilenceAndQuietStretches) {
    const auto tone = Sine(4.0, 997.0, [](double) { return 0.1; });
    engine::LoudnessMeter both(48000);
    both.Add(tone.data(), static_cast<int>(tone.size() / 2));
    EXPECT_NEAR(both.Integrated(), -20.0, 0.1);
    EXPECT_NEAR(both.MomentaryMax(), -20.0, 0.1);
    EXPECT_NEAR(both.ShortTermMax(), -20.0, 0.1);

    auto left = tone;
    for (std::size_t f = 0; f < left.size() / 2; ++f)
        left[2 * f + 1] = 0.0f;
    engine::LoudnessMeter one(48000);
    one.Add(left.data(), static_cast<int>(left.size() / 2));
    EXPECT_NEAR(one.Integrated(), -23.0, 0.1);

    const std::vector<float> silence(48000 * 2 * 4, 0.0f);
    const auto quiet = Sine(4.0, 997.0, [](double) { return 0.005; });  // -46 dBFS
    both.Add(silence.data(), static_cast<int>(silence.size() / 2));
    both.Add(quiet.data(), static_cast<int>(quiet.size() / 2));
    // Ungated, a third of the time at -20 would read -24.8; the blocks across
    // the tone's end still count, a little under -20.
    EXPECT_NEAR(both.Integrated(), -20.0, 0.25);
    EXPECT_NEAR(both.MomentaryMax(), -20.0, 0.1);
    EXPECT_EQ(engine::LoudnessMeter(48000).Integrated(), engine::LoudnessMeter::kSilent);

    // A short mono click counts the rest of its 400 ms as silence.
    std::vector<float> click(4800, 0.5f);
    engine::LoudnessMeter clickMeter(48000);
    clickMeter.AddMono(click.data(), static_cast<int>(click.size()));
    EXPECT_LT(clickMeter.MomentaryMax(), engine::LoudnessMeter::Lufs(0.5) - 5.0);
}

// Digital silence is counted where music should play, also in pieces.
TEST(MixMeter, CountsSilenceWhileMusicShouldPlay) {
    engine::MixMeter meter(48000);
    const std::vector<float> zeros(48000 * 2, 0.0f);
    const auto tone = Sine(0.5, 440.0, [](double) { return 0.2; });
    meter.Add(zeros.data(), 24000, false);  // 0.5 s before the music
    meter.Add(zeros.data(), 48000, true);   // 1.5 s while it should play
    meter.Add(zeros.data(), 24000, true);
    meter.Add(tone.data(), 24000, true);
    meter.Add(zeros.data(), 2400, true);  // 50 ms: a gap, not silence
    meter.Add(tone.data(), 24000, true);
    const auto f = meter.Result();
    ASSERT_EQ(f.silences.size(), 1u);
    // (the tone starts at a zero crossing: one frame more)
    EXPECT_NEAR(f.silences[0].seconds, 2.0, 1e-4);
    EXPECT_NEAR(f.longestSilenceWithMusic, 1.5, 1e-4);
    EXPECT_NEAR(f.silentSeconds, 2.0, 1e-4);
    EXPECT_NEAR(f.peakDb, engine::MixMeter::Db(0.2), 0.01);
}

// A stop fades out instead of cutting, changes of level slide, and copies of
// one clip started together sound as one.
TEST(Mixer, StopsAndLevelChangesSlideAndCopiesStartedTogetherSoundOnce) {
    engine::Mixer mixer(48000);
    const float ramp = mixer.tuning().rampSeconds * 48000;
    engine::Mixer::Params loop;
    loop.loop = true;
    const auto clip = Tone("Hum", 1.0, 0.5f);
    const auto h = mixer.Start(clip, loop);
    mixer.Start(clip, loop);  // the same frame: one sound, not two in step
    std::vector<float> out(2 * 4800);
    mixer.Mix(out.data(), 4800);
    EXPECT_NEAR(out[2 * 4000], 0.5f, 1e-4);
    mixer.Stop(h);
    EXPECT_EQ(mixer.Voices().size(), 1u) << "the stopped one is gone at once";
    mixer.StopAll();
    EXPECT_TRUE(mixer.Voices().empty());
    mixer.Mix(out.data(), 4800);
    float steepest = 0.0f;
    for (std::size_t f = 1; f < 4800; ++f)
        steepest = std::max(steepest, std::abs(out[2 * f] - out[2 * f - 2]));
    EXPECT_LE(steepest, 0.5f / ramp * 1.01f) << "a fade, not a cut";
    EXPECT_EQ(out[2 * 4799], 0.0f);

    // At another pitch a copy is a sound of its own.
    engine::Mixer::Params higher = loop;
    higher.pitch = 1.5f;
    mixer.Start(clip, loop);
    mixer.Start(clip, higher);
    mixer.Mix(out.data(), 4800);
    EXPECT_NEAR(out[2 * 4000], mixer.tuning().limiter.ceiling, 1e-3)
        << "the two sum to full scale, held at the limiter's ceiling";
}

// A spatial source is panned by where it stands beside the listener and is
// quieter and softer far away; it follows as it moves; others stay centred.
TEST(AudioSource, SpatialSourcesArePannedAndSoftenedByTheirPlaceBesideTheListener) {
    TestWorld w;
    auto* audio = w->GetSystem<engine::AudioSystem>();
    w->CreateObject("Camera").AddComponent<engine::AudioListener>();
    ASSERT_NE(audio->listener(), nullptr);
    auto& speaker = w->CreateObject("Speaker");
    speaker.transform().SetPosition({16.0f, 0.0f, 0.0f});
    auto& source = speaker.AddComponent<engine::AudioSource>();
    source.SetSpatial(true);
    source.SetLoop(true);
    source.SetClip(Tone("Cheer", 1.0));
    source.Play();
    auto& centred = w->CreateObject("Menu").AddComponent<engine::AudioSource>();
    centred.transform().SetPosition({-16.0f, 0.0f, 0.0f});
    centred.PlayOneShot(Tone("Click", 1.0));
    auto voice = [&](const char* name) {
        for (const auto& v : audio->Voices()) {
            if (v.clip == name) return v;
        }
        return engine::Mixer::VoiceInfo{};
    };
    EXPECT_NEAR(voice("Cheer").pan, 0.8f, 1e-3) << "straight to the right";
    EXPECT_NEAR(voice("Cheer").placeGain, 0.5f, 1e-3) << "twice the near distance";
    EXPECT_EQ(voice("Click").pan, 0.0f);
    EXPECT_EQ(voice("Click").placeGain, 1.0f);

    speaker.transform().SetPosition({-3.0f, 0.0f, 4.0f});
    w.Frames(1);
    EXPECT_NEAR(voice("Cheer").pan, -0.8f * 3.0f / 5.0f, 1e-3) << "ahead and to the left";
    EXPECT_EQ(voice("Cheer").placeGain, 1.0f);
    speaker.transform().SetPosition({0.0f, 0.0f, 600.0f});
    w.Frames(1);
    EXPECT_NEAR(voice("Cheer").placeGain, source.minDistance / source.maxDistance, 1e-3);

    // Switched off, it is centred at once.
    source.SetSpatial(false);
    EXPECT_EQ(voice("Cheer").pan, 0.0f);
    EXPECT_EQ(voice("Cheer").placeGain, 1.0f);
}

}  // namespace
