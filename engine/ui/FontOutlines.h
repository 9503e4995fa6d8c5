#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/render/Texture.h"
#include "engine/ui/OutlineField.h"

namespace engine {

// A font's outline field (OutlineField), laid out as the font loads and
// filled on a thread of its own once asked for: filling takes several
// times the font's own baking, which neither the launch's first frame nor
// a test that never draws an outline should wait for. Until it is ready
// outlines draw with eight samples of the coverage atlas.
class FontOutlines {
public:
    // `field` planned for the coverage of `atlas`; `name` the font's.
    FontOutlines(const std::string& name, OutlineField field, std::shared_ptr<const Texture> atlas);
    // A fill under way stops at its next glyph.
    ~FontOutlines();
    FontOutlines(const FontOutlines&) = delete;
    FontOutlines& operator=(const FontOutlines&) = delete;

    // Starts filling on a thread of its own, once.
    void Start();
    // The field once filled; none before, or when it could not be.
    std::shared_ptr<const Texture> Ready() const;
    // The field, filled now on this thread and a few helpers, or the fill
    // under way waited for.
    std::shared_ptr<const Texture> Wait();

private:
    // Starts filling on a thread of its own with `workers`, unless started;
    // false when no thread would start.
    bool Launch(int workers);
    void Fill(int workers);
    void Join();

    std::string name_;
    OutlineField field_;
    std::shared_ptr<const Texture> atlas_;
    std::mutex mutex_;  // over started_ and thread_
    bool started_ = false;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    std::shared_ptr<const Texture> texture_;  // set before done_
};

}  // namespace engine
