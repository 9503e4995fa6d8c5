#pragma once

namespace zandrel {

// The minutes the application has been open in menus and play, continuing the
// save's count; the game clock is scaled, so slow motion stretches a minute.
class COpenMinutes {
public:
    double openMinuteSeconds = 60.0;  // s of play or menus that count one open minute
    double incrementOpenTime = 0.0;   // game-clock s when the next minute counts
    int openTime = 0;                 // minutes

    // The first minute counts openMinuteSeconds after `now`.
    void Start(double now) { incrementOpenTime = now + openMinuteSeconds; }
    // True when `now` completed a minute, which it then counts.
    bool Tick(double now);
};

}  // namespace zandrel
