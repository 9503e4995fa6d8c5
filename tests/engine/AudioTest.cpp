// The mixer and audio sources on the null device: what plays, for how long,
// at what level, and what the mix sounds like.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::TestWorld;

// `seconds` of a constant level at 48 kHz, mono.
std::shared_ptr<const engine::AudioClip> Tone(const std::string& name, double seconds,
                                              float level = 0.5f) {
    const auto n = static_cast<std::size_t>(seconds * 48000);
    return std::make_shared<engine::AudioClip>(name, 48000, 1, std::vector<float>(n, level));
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

}  // namespace
