#pragma once

#include <string>

namespace engine::build {

// Folders fixed when the build was configured. They live in one source file
// so that moving the checkout rebuilds that file, not every includer.
const std::string& AssetsDir();           // the authored assets
const std::string& GeneratedAssetsDir();  // what the build makes from them
const std::string& FontDir();             // the packaged DejaVu fonts

}  // namespace engine::build
