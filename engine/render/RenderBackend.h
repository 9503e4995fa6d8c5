#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class World;
class RenderSystem;

// What draws the frame: OpenGL in a window, nothing when headless.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws every camera, then the UI canvases, into the window's back buffer.
    virtual void Draw(World& world, RenderSystem& render) = 0;
    // The last frame drawn as RGBA rows from the top.
    virtual bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) = 0;
    // It rasterises on the CPU (Mesa's llvmpipe and the like).
    virtual bool software() const { return false; }
};

}  // namespace engine
