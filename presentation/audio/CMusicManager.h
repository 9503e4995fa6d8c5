#pragma once

#include <string>

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The music player with bar-aligned crossfades.
class CMusicManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    // The menus' music calls; the player with its crossfades fills them in.
    void Play(const std::string& song);
    void PauseGameMusic(bool pause);
    void Stop();
};

}  // namespace zandrel
