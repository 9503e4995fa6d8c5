/*
 * Fills a font's outline field on a background thread and hands it over as a texture. Start and
 * Wait both go through Launch, which starts at most one thread. Fill stores texture_ before it
 * sets done_, and readers test done_ before touching texture_. Fill must not lock mutex_, because
 * Join holds it while waiting for Fill to end.
 */
#include "engine/ui/FontOutlines.h"

#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace engine {

FontOutlines::FontOutlines(const std::string& name, OutlineField field,
                           std::shared_ptr<const Texture> atlas)
    : name_(name + " outlines"), field_(std::move(field)), atlas_(std::move(atlas)) {}

FontOutlines::~FontOutlines() {
    // Set before joining, or destruction would wait for the whole fill.
    stop_ = true;
    Join();
}

void FontOutlines::Start() {
    if (done_.load(std::memory_order_acquire)) return;
    // One thread: it shares the machine with the frames being drawn.
    if (!Launch(1)) Log::Infof("{}: no thread to fill them; outlines keep eight samples", name_);
}

std::shared_ptr<const Texture> FontOutlines::Ready() const {
    return done_.load(std::memory_order_acquire) ? texture_ : nullptr;
}

std::shared_ptr<const Texture> FontOutlines::Wait() {
    if (done_.load(std::memory_order_acquire)) return texture_;  // every later label's ask
    // If Start has already launched the fill, this changes nothing and Join waits for that single
    // worker.
    Launch(OutlineField::kWorkers);
    Join();
    const std::lock_guard lock(mutex_);
    if (!done_) Fill(1);  // no thread would start: this one
    return Ready();
}

bool FontOutlines::Launch(int workers) {
    const std::lock_guard lock(mutex_);
    if (started_) return true;
    // Stays set even if the thread fails to start, so no later call tries again; Wait then fills
    // on its caller's thread.
    started_ = true;
    try {
        thread_ = std::thread([this, workers] { Fill(workers); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void FontOutlines::Fill(int workers) {
    if (!field_.Fill(atlas_->pixels(), workers, &stop_)) return;
    auto texture =
        std::make_shared<Texture>(name_, field_.width(), field_.height(), 1, field_.TakePixels());
    texture->wrap = Texture::Wrap::Clamp;
    texture->DecodeAhead();  // so the draw that first shows it only uploads
    texture_ = std::move(texture);
    done_.store(true, std::memory_order_release);
}

void FontOutlines::Join() {
    const std::lock_guard lock(mutex_);
    if (thread_.joinable()) thread_.join();
}

}  // namespace engine
