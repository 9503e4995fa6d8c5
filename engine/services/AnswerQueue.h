#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Answers a platform stand-in gives later on the main thread, as an SDK
// does: each posted answer runs at the start of the next frame.
class AnswerQueue {
public:
    explicit AnswerQueue(std::string service) : service_(std::move(service)) {}

    void Post(std::function<void()> answer) { pending_.push_back(std::move(answer)); }
    // Runs what was posted before this call; answers posted meanwhile wait a frame.
    void Deliver();
    bool empty() const { return pending_.empty(); }

private:
    std::string service_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
