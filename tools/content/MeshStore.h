#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/mesh/MeshData.h"

// The meshes the content needs beyond the kit's defaults: shapes of a
// piece's own sizes (a rail of that length, stairs of that drop) built once
// per size and shared, and each piece's own ground. Kept as file bytes
// until the generator writes them.
namespace zandrel::content {

class MeshStore {
public:
    // "Models/Content/<key>": built on first use, shared after.
    std::string Shared(const std::string& key, const std::function<engine::MeshData()>& build);
    // `path` (under Models/), replacing what was stored under it.
    std::string Own(const std::string& path, const engine::MeshData& mesh);

    // Resource path (no extension) to the mesh file's bytes.
    const std::map<std::string, std::string>& files() const { return files_; }
    std::size_t triangles() const { return triangles_; }

private:
    std::map<std::string, std::string> files_;
    std::size_t triangles_ = 0;
};

}  // namespace zandrel::content
