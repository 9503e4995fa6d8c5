#pragma once

#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

// The OpenGL 3.3 core renderer. Needs the window's context to be current;
// none (logged) when its shaders do not build.
std::unique_ptr<RenderBackend> CreateGlRenderer();

}  // namespace engine
