#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/content/MeshStore.h"

// The templates every piece and level shares, written by the content
// generator: checkpoints (endless and career, with their crossing
// particles), the pickups under "Prefabs/Items/" with their idle and
// picking-up looks, breakable props with their debris, moving props (traffic,
// trains, a helicopter flying by), a plank set, a use-limited ramp and its
// broken form, a person and a bird, each layer's scenery, and the skateshop's
// building.
namespace zandrel::content {

struct TemplateFile {
    std::string path;  // resource path, no extension
    std::string text;
};

std::vector<TemplateFile> SharedResources(MeshStore& meshes);

// The resource paths above, for the linter: every one must load.
std::vector<std::string> SharedResourcePaths();

}  // namespace zandrel::content
