#include "engine/audio/AudioSystem.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/audio/SdlAudioOutput.h"

namespace engine {

AudioSystem::AudioSystem(bool openDevice) {
    if (openDevice) output_ = SdlAudioOutput::Open();
    mixer_ = std::make_unique<Mixer>(output_ ? output_->sampleRate() : 48000);
    if (output_) output_->Start(*mixer_);
}

AudioSystem::~AudioSystem() {
    output_.reset();
}  // the device stops pulling before the mixer goes

std::shared_ptr<const AudioClip> AudioSystem::ReadClip(const Resources& resources,
                                                       std::string_view path) {
    const auto file = resources.ResolveFile(path, {".wav"});
    const auto bytes = file ? files::ReadAll(*file, files::FileKind::Media) : std::nullopt;
    if (!bytes) {
        Log::Errorf("# # # CAN'T FIND: {} !!!", path);
        return nullptr;
    }
    const auto slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (const auto dot = name.rfind('.'); dot != std::string::npos && name.substr(dot) == ".wav")
        name.resize(dot);
    return AudioClip::FromWav(*bytes, std::move(name), *file);
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const Resources& resources,
                                                       std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    auto clip = ReadClip(resources, path);
    clips_.emplace(std::string(path), clip);  // a failure is remembered too, so it logs once
    return clip;
}

void AudioSystem::SetVolume(float volume) {
    volume_ = volume;
    mixer_->SetMasterVolume(volume_);
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    mixer_->SetPausedAll(paused_);
}

bool AudioSystem::IsPlaying(std::string_view clipName) const {
    for (const auto& v : mixer_->Voices()) {
        if (v.clip == clipName && !v.paused) return true;
    }
    return false;
}

void AudioSystem::AfterUpdate(World& world) {
    if (!output_) mixer_->Advance(world.clock().unscaledDeltaTime());
}

}  // namespace engine
