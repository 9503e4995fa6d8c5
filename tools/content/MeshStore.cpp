/*
 * Keeps each mesh as file bytes under its resource path until the generator writes them.
 */
#include "tools/content/MeshStore.h"

#include "engine/mesh/MeshFile.h"

namespace zandrel::content {

std::string MeshStore::Shared(const std::string& key,
                              const std::function<engine::MeshData()>& build) {
    const std::string path = "Models/Content/" + key;
    // `build` does not run for a known key, so the key must name every size that changes the
    // shape.
    if (!files_.contains(path)) Own(path, build());
    return path;
}

std::string MeshStore::Own(const std::string& path, const engine::MeshData& mesh) {
    triangles_ += mesh.triangleCount();
    files_[path] = engine::meshfile::Write(mesh);
    return path;
}

}  // namespace zandrel::content
