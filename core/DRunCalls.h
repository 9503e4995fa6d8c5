#pragma once

#include <functional>
#include <vector>

namespace zandrel {

class CGame;

// The run life cycle's fan-outs: the managers that hear of a run's
// beginning, its end and its continue, in this order, each when its
// condition holds; a manager the game does not have is passed over.
class DRunCalls {
public:
    struct Call {
        bool (*when)(const CGame& game);  // none: always
        std::function<void(CGame& game)> call;
    };

    DRunCalls();
    const std::vector<Call>& BeginRun() const { return beginRun_; }
    const std::vector<Call>& EndRun() const { return endRun_; }
    const std::vector<Call>& Continue() const { return continue_; }
    // Makes the calls whose condition holds, in order.
    static void Run(const std::vector<Call>& calls, CGame& game);

private:
    std::vector<Call> beginRun_;
    std::vector<Call> endRun_;
    std::vector<Call> continue_;
};

}  // namespace zandrel
