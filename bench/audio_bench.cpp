// Sound: the mixer's buffer with a full pool and the music playing, and the
// whole sound bank rendered from its recipes as the build does.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Files.h"
#include "engine/audio/Mixer.h"
#include "tools/soundbank/Composer.h"
#include "tools/soundbank/Synth.h"

namespace {

// Fourteen voices (twelve effects and the two music sources), each at its
// own pitch, into one 1024-frame buffer at the device rate.
void BM_MixFourteenVoicesWithPitch(benchmark::State& state) {
    engine::Mixer mixer(48000);
    std::vector<float> tone(22050 * 2);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float>((i % 100) / 50.0 - 1.0);
    const auto clip = std::make_shared<const engine::AudioClip>("tone", 22050, 1, tone);
    for (int v = 0; v < 14; ++v) {
        engine::Mixer::Params p;
        p.loop = true;
        p.pitch = 0.8f + 0.05f * static_cast<float>(v);
        p.volume = 0.5f;
        mixer.Start(clip, p);
    }
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixFourteenVoicesWithPitch)->Unit(benchmark::kMicrosecond);

// Every clip of assets/Sounds/Bank.txt and every section of the songs.
void BM_RenderTheSoundBank(benchmark::State& state) {
    const auto bank = engine::files::ReadAll(ZANDREL_ASSETS_DIR "/Sounds/Bank.txt");
    const auto songs = engine::files::ReadAll(ZANDREL_ASSETS_DIR "/Sounds/Songs.txt");
    std::vector<std::string> errors;
    const auto recipes = soundbank::ParseRecipes(bank.value_or(""), errors);
    const auto book = soundbank::ParseSongs(songs.value_or(""), errors);
    for (auto _ : state) {
        std::size_t samples = 0;
        for (const auto& r : recipes)
            samples += soundbank::Render(r).size();
        for (const auto& song : book.songs) {
            for (const auto& s : book.sections)
                samples += soundbank::RenderSection(song, s, true).size();
        }
        benchmark::DoNotOptimize(samples);
    }
}
BENCHMARK(BM_RenderTheSoundBank)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
