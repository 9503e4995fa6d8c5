/*
 * Runs the waiting answers in the order they were posted; a standard exception is logged and the
 * remaining answers still run.
 */
#include "engine/services/AnswerQueue.h"

#include <exception>

#include "engine/Log.h"

namespace engine {

void AnswerQueue::Deliver() {
    std::vector<std::function<void()>> ready;
    ready.swap(pending_);
    for (auto& answer : ready) {
        try {
            answer();
        } catch (const std::exception& e) {
            Log::Errorf("{} answer failed: {}", service_, e.what());
        }
    }
}

}  // namespace engine
