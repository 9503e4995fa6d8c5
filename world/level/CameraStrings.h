#pragma once

#include <string_view>

#include "engine/Math.h"

// The position and rotation texts of the camera trigger volumes, as authored:
// "x,y,z" and "x,y,z,w" (quaternion components, not angles). Numbers use '.'
// whatever the process locale says; a text with another count of parts keeps
// the whole default, and a part that is not a finite number keeps that part's.
namespace zandrel::camerastrings {

// (0, 0, 0) unless the text has exactly three parts.
engine::Vector3 Position(std::string_view text);
// The identity unless the text has exactly four parts.
engine::Quaternion Rotation(std::string_view text);

}  // namespace zandrel::camerastrings
