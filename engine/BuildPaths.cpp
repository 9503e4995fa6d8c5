/*
 * Turns the folder macros set by the build into strings, each created on the first call and
 * returned by reference afterwards.
 */
#include "engine/BuildPaths.h"

namespace engine::build {

const std::string& AssetsDir() {
    static const std::string dir = ZANDREL_ASSETS_DIR;
    return dir;
}

const std::string& GeneratedAssetsDir() {
    static const std::string dir = ZANDREL_GENERATED_ASSETS_DIR;
    return dir;
}

const std::string& FontDir() {
    static const std::string dir = ZANDREL_FONT_DIR;
    return dir;
}

}  // namespace engine::build
