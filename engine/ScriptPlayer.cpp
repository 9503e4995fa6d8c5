/*
 * Turns a text script into a time-sorted list of events and feeds them to the world's input and UI
 * as their times come. FromText checks each line's time, verb and argument count, so Play can
 * index the arguments directly. BeginFrame then walks the list once with next_. Gestures that last
 * longer than a moment send their first touch at once and queue the rest in followUps_, which
 * later frames drain.
 */
#include "engine/ScriptPlayer.h"

#include <algorithm>
#include <sstream>

#include "engine/Fields.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiToggle.h"

namespace engine {
namespace {

bool ParsePhase(const std::string& s, TouchPhase& out) {
    if (s == "began")
        out = TouchPhase::Began;
    else if (s == "moved")
        out = TouchPhase::Moved;
    else if (s == "stationary")
        out = TouchPhase::Stationary;
    else if (s == "ended")
        out = TouchPhase::Ended;
    else if (s == "cancelled" || s == "canceled")
        out = TouchPhase::Canceled;
    else
        return false;
    return true;
}

std::size_t ArgCount(const std::string& verb) {
    if (verb == "touch") return 4;
    if (verb == "tap") return 2;
    if (verb == "swipe") return 4;
    if (verb == "key") return 2;
    if (verb == "press") return 1;
    if (verb == "quit") return 0;
    // The largest size_t, which no argument list reaches, so an unknown verb fails the same count
    // check as a wrong number of arguments.
    return static_cast<std::size_t>(-1);
}

constexpr double kStep = 0.02;  // one fixed step of real time

// The words of `text`; a "quoted text" is one word, so a key name such as
// "Left Shift" fits. False when a quote is not closed.
bool SplitWords(std::string_view text, std::vector<std::string>& out) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSpace(text[i])) {
            ++i;
            continue;
        }
        // A quote counts only at the start of a word: ab"c d" splits into ab"c and d". An empty
        // pair of quotes still yields a word, an empty one.
        if (text[i] == '"') {
            const auto close = text.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            out.emplace_back(text.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && !isSpace(text[i]))
            ++i;
        out.emplace_back(text.substr(start, i - start));
    }
    return true;
}

}  // namespace

std::optional<ScriptPlayer> ScriptPlayer::Load(const std::string& path) {
    const files::ReadResult read = files::Read(path, files::FileKind::Script);
    if (read.status == files::ReadResult::Status::Missing) {
        Log::Errorf("# # # CAN'T FIND: {} !!!", path);
        return std::nullopt;
    }
    if (!read.ok()) {
        Log::Errorf("# # # CAN'T READ: {} ({}) !!!", path, read.problem);
        return std::nullopt;
    }
    return FromText(read.text, path);
}

// Always returns a player, even when no line was usable; it then simply has no events.
ScriptPlayer ScriptPlayer::FromText(const std::string& text, const std::string& source) {
    ScriptPlayer player;
    player.source_ = source;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The cut comes before words are split, so a "#" ends the line even inside quotes.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string timeText;
        if (!(words >> timeText)) continue;
        Event e;
        e.line = number;
        float t = 0;
        // Float takes no nan or inf: a line without a real time would never play.
        if (!fieldparse::Float(timeText, t) || t < 0) {
            Log::Errorf("{}:{}: a line starts with its time in seconds", source, number);
            continue;
        }
        e.time = t;
        if (!(words >> e.verb)) {
            Log::Errorf("{}:{}: no verb after the time", source, number);
            continue;
        }
        std::string arg;
        if (e.verb == "press") {
            // The rest of the line is the path; names may hold spaces.
            std::getline(words, arg);
            const auto first = arg.find_first_not_of(" \t");
            // The carriage return is trimmed too, since getline leaves it on files with CRLF line
            // ends and the path would then match no name.
            const auto last = arg.find_last_not_of(" \t\r");
            // A press without a path leaves args empty and is rejected by the count check below.
            if (first != std::string::npos) e.args.push_back(arg.substr(first, last - first + 1));
        } else {
            std::getline(words, arg);
            if (!SplitWords(arg, e.args)) {
                Log::Errorf("{}:{}: a quoted name is not closed", source, number);
                continue;
            }
        }
        if (e.args.size() != ArgCount(e.verb)) {
            Log::Errorf("{}:{}: '{}' is unknown or has the wrong number of arguments", source,
                        number, e.verb);
            continue;
        }
        player.events_.push_back(std::move(e));
    }
    // BeginFrame stops at the first event that is not yet due, so the list must be in time order.
    // The stable sort keeps events with equal times in the order of their lines.
    std::stable_sort(player.events_.begin(), player.events_.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return player;
}

void ScriptPlayer::BeginFrame(World& world) {
    const double now = world.clock().preciseUnscaledTime();
    Input* input = world.GetSystem<Input>();
    // Follow-ups go before new events, so one queued by Play below waits for a later call. A tap's
    // touch therefore stays down for at least one frame, even when a slow frame has already passed
    // its end time.
    for (auto it = followUps_.begin(); it != followUps_.end();) {
        if (it->time <= now) {
            if (input) input->FeedTouch(it->fingerId, it->position, it->phase);
            // erase returns the element after the removed one, so the iterator moves on by itself
            // only in the other branch.
            it = followUps_.erase(it);
        } else {
            ++it;
        }
    }
    // Every event that has come due is played in this call, so a long frame delays events but
    // drops none.
    while (next_ < events_.size() && events_[next_].time <= now) {
        Play(world, events_[next_]);
        ++next_;
    }
}

void ScriptPlayer::Play(World& world, const Event& e) {
    Input* input = world.GetSystem<Input>();
    auto number = [&](std::size_t i) {
        float v = 0;
        if (!fieldparse::Float(e.args[i], v))
            Log::Errorf("{}:{}: '{}' is not a number", source_, e.line, e.args[i]);
        return v;
    };
    // Quit and press are handled ahead of the input check because they work without an Input
    // system.
    if (e.verb == "quit") {
        world.RequestQuit();
        return;
    }
    if (e.verb == "press") {
        Press(world, e);
        return;
    }
    if (!input) return;
    if (e.verb == "touch") {
        int finger = 0;
        TouchPhase phase;
        if (!fieldparse::Int(e.args[0], finger) || !ParsePhase(e.args[1], phase)) {
            Log::Errorf("{}:{}: touch takes a finger, a phase and x y", source_, e.line);
            return;
        }
        input->FeedTouch(finger, {number(2), number(3)}, phase);
    } else if (e.verb == "tap") {
        const Vector2 p{number(0), number(1)};
        input->FeedTouch(0, p, TouchPhase::Began);
        // Timed from the scripted moment, not from the current frame: a tap at 1.00 ends in the
        // first later frame at or after 1.02.
        followUps_.push_back({e.time + kStep, 0, p, TouchPhase::Ended});
    } else if (e.verb == "swipe") {
        const Vector2 from{number(0), number(1)};
        const Vector2 by{number(2), number(3)};
        input->FeedTouch(0, from, TouchPhase::Began);
        constexpr int kMoves = 4;
        // For "1.20 swipe 640 360 200 0" the moves fall at 1.22, 1.24, 1.26 and 1.28 with x at
        // 690, 740, 790 and 840; the end follows at 1.30, again at 840.
        for (int i = 1; i <= kMoves; ++i) {
            followUps_.push_back({e.time + kStep * i, 0,
                                  from + by * (static_cast<float>(i) / kMoves), TouchPhase::Moved});
        }
        followUps_.push_back({e.time + kStep * (kMoves + 1), 0, from + by, TouchPhase::Ended});
    } else if (e.verb == "key") {
        const std::string& how = e.args[0];
        // "press" matches both this test and the next, so the key goes down and up within one
        // call, in that order.
        if (how == "down" || how == "press") input->FeedKey(e.args[1], true);
        if (how == "up" || how == "press") input->FeedKey(e.args[1], false);
        if (how != "down" && how != "up" && how != "press") {
            Log::Errorf("{}:{}: key takes down, up or press", source_, e.line);
        }
    }
}

void ScriptPlayer::Press(World& world, const Event& e) {
    SceneObject* object = world.Find(e.args[0]);
    UiButton* button = object ? object->GetComponent<UiButton>() : nullptr;
    UiToggle* toggle = object ? object->GetComponent<UiToggle>() : nullptr;
    if (!button && !toggle) {
        Log::Errorf("{}:{}: no button or toggle '{}' to press", source_, e.line, e.args[0]);
        return;
    }
    // If the object has both a button and a toggle, only the button is clicked.
    const bool pressed = button ? button->Click() : toggle->Click();
    if (!pressed) Log::Errorf("{}:{}: '{}' is not pressable now", source_, e.line, e.args[0]);
}

}  // namespace engine
