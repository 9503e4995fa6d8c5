#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "engine/World.h"

namespace zandrel {

// The program around the world: builds it, runs its loop headless or in a
// window, plays a script and writes the report.
class App {
public:
    explicit App(AppOptions options);
    ~App();
    // The process exit code.
    int Run();

private:
    bool Setup();
    void RunHeadless();
    bool ShouldStop() const;
    void WriteReport();
    int ParseEndless();

    AppOptions options_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace zandrel
