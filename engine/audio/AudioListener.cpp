/*
 * Makes this the audio system's listener while enabled; disabling clears it only if no other
 * listener has taken over.
 */
#include "engine/audio/AudioListener.h"

#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    if (AudioSystem* audio = world().GetSystem<AudioSystem>()) audio->SetListener(this);
}

void AudioListener::OnDisable() {
    AudioSystem* audio = world().GetSystem<AudioSystem>();
    if (audio && audio->listener() == this) audio->SetListener(nullptr);
}

}  // namespace engine
