/*
 * Supplies memory, screen and clock values from Linux and glibc, or the overrides set on the
 * object. Heap figures and the clock look at their override on each call, while system memory is
 * read once at construction. Now() derives from UtcNow(), so a fixed clock governs both.
 */
#include "engine/Device.h"

#include <malloc.h>

#include <fstream>
#include <sstream>

namespace engine {

Device::Device() : systemMemoryMB_(ReadSystemMemoryMB()) {}

int Device::ReadSystemMemoryMB() {
    std::ifstream in("/proc/meminfo");
    std::string key;
    long long kb = 0;
    while (in >> key >> kb) {
        // The value is in kilobytes: 8,192,000 becomes 8000. If the line isn't found, the result
        // is 0.
        if (key == "MemTotal:") return static_cast<int>(kb / 1024);
        in.ignore(256, '\n');
    }
    return 0;
}

void Device::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
    // Resets the safe area to the whole screen, so set a simulated notch after the size.
    safeArea_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

std::uint64_t Device::heapUsedBytes() const {
    if (heapOverride_) return heapUsed_;
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::uint64_t Device::heapReservedBytes() const {
    if (heapOverride_) return heapReserved_;
    const struct mallinfo2 info = mallinfo2();
    return info.arena + info.hblkhd;
}

void Device::SetHeapOverride(std::uint64_t used, std::uint64_t reserved) {
    heapOverride_ = true;
    heapUsed_ = used;
    heapReserved_ = reserved;
}

void Device::TrimHeap() const {
    malloc_trim(0);
}

DateTime Device::UtcNow() const {
    return fixedUtcNow_ ? *fixedUtcNow_ : DateTime::SystemUtcNow();
}

DateTime Device::Now() const {
    return UtcNow().ToLocalTime();
}

}  // namespace engine
