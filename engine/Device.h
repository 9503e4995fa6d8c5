#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/DateTime.h"

namespace engine {

// The screen's safe area in pixels, origin bottom left.
struct SafeArea {
    float x = 0, y = 0, width = 0, height = 0;
};

// Which way up the screen is held.
enum class ScreenOrientation : int { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Facts about the device the game runs on. Each can be set, so tests can
// play any device.
class Device {
public:
    Device();

    int systemMemoryMB() const { return systemMemoryMB_; }
    void SetSystemMemoryMB(int mb) { systemMemoryMB_ = mb; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);
    // Whole screen unless a notch is simulated.
    const SafeArea& safeArea() const { return safeArea_; }
    void SetSafeArea(const SafeArea& area) { safeArea_ = area; }

    // The running platform as the engine names it.
    const std::string& platformName() const { return platformName_; }
    const std::string& appVersion() const { return appVersion_; }
    // A desktop build; tests may play a phone.
    bool isMobile() const { return mobile_; }
    void SetMobile(bool mobile) { mobile_ = mobile; }
    ScreenOrientation orientation() const { return orientation_; }
    void SetOrientation(ScreenOrientation o) { orientation_ = o; }

    // Used and reserved bytes of the heap (settable for tests).
    std::uint64_t heapUsedBytes() const;
    std::uint64_t heapReservedBytes() const;
    void SetHeapOverride(std::uint64_t used, std::uint64_t reserved);
    void ClearHeapOverride() { heapOverride_ = false; }
    // Gives memory back to the system after caches were dropped.
    void TrimHeap() const;

    // Wall-clock now; tests may fix it.
    DateTime Now() const;
    DateTime UtcNow() const;
    void SetNow(const DateTime& utcNow) { fixedUtcNow_ = utcNow; }
    void ClearNow() { fixedUtcNow_.reset(); }

    static int ReadSystemMemoryMB();

private:
    int systemMemoryMB_ = 0;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    SafeArea safeArea_{0, 0, 1280, 720};
    std::string platformName_ = "LinuxPlayer";
    std::string appVersion_ = ZANDREL_VERSION;
    bool mobile_ = false;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    bool heapOverride_ = false;
    std::uint64_t heapUsed_ = 0;
    std::uint64_t heapReserved_ = 0;
    std::optional<DateTime> fixedUtcNow_;
};

}  // namespace engine
