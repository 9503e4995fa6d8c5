/*
 * Builds GPU copies of meshes and textures on first request and caches them by the CPU object's
 * address. Each entry also holds a weak pointer to its source, which tells a live hit from a new
 * object at a reused address and lets Sweep drop entries whose source is gone. Texture requests
 * also carry the quality settings, and a change in them is applied to the cached textures before
 * the lookup. Construction, destruction, Get and Sweep all issue GL calls, so the context must be
 * current for each.
 */
#include "engine/render/gl/GlResources.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/render/DecodedImage.h"
#include "engine/render/MipChain.h"

namespace engine {

namespace {

// Interleaved layout of the vertex buffer: eight floats, 32 bytes a vertex, with position at byte
// 0, normal at 12 and uv at 24. The attribute pointers in Get take their offsets from here, so the
// two change together.
struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

// Deletes the GL objects only. The map entry keeps their old names, so a caller that carries on
// using the map must erase it too.
void Free(GlResources::Mesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
}

}  // namespace

GlResources::GlResources() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // glGetString may return null, which a std::string must not be built from.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    softwareSampler_ = name.find("llvmpipe") != std::string::npos ||
                       name.find("softpipe") != std::string::npos ||
                       name.find("swrast") != std::string::npos;
    if (softwareSampler_)
        Log::Infof("Anisotropic filtering stays off on {}: it samples in software", name);
}

GlResources::~GlResources() {
    for (auto& [key, m] : meshes_)
        Free(m);
    for (auto& [key, t] : textures_)
        glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white_);
}

// The reference points into the map. Later insertions leave it valid, but it dies when Sweep or a
// replacement erases the entry.
const GlResources::Mesh& GlResources::Get(const std::shared_ptr<const MeshData>& data) {
    auto it = meshes_.find(data.get());
    // An expired source locks to null and so never equals the live `data`, even when the address
    // matches.
    if (it != meshes_.end() && it->second.source.lock() == data) return it->second;
    if (it != meshes_.end()) {
        Free(it->second);  // a new mesh at a freed one's address
        meshes_.erase(it);
    }
    Mesh m;
    m.source = data;
    m.flat = data->FacesAreFlat();
    std::vector<MeshVertex> vertices(data->positions.size());
    Vector3 lo(1e30f), hi(-1e30f);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& p = data->positions[i];
        // Missing normals point up and missing uvs are zero, so short arrays are never read past
        // their end.
        const Vector3 n = i < data->normals.size() ? data->normals[i] : Vector3(0.0f, 1.0f, 0.0f);
        const Vector2 t = i < data->uvs.size() ? data->uvs[i] : Vector2(0.0f);
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {t.x, t.y}};
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The centre is the middle of the bounding box and the radius reaches the farthest vertex.
    // Points (0,0,0), (4,0,0) and (0,2,0) give centre (2,1,0) and radius about 2.24. An empty mesh
    // keeps zero for both, not the 1e30 starting bounds.
    if (!vertices.empty()) {
        m.centre = (lo + hi) * 0.5f;
        for (const Vector3& p : data->positions)
            m.radius = std::max(m.radius, glm::distance(p, m.centre));
    }
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    // The uploaded indices are those Build produces, not the mesh's own array, because the cells
    // describe runs in that order.
    MeshCells cells;
    cells.Build(*data);
    m.cells = std::move(cells.cells);
    // The vertex array records this binding, so it must be bound here and unbound before any other
    // index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(cells.indices.size() * sizeof(std::uint32_t)),
                 cells.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    m.indexCount = static_cast<int>(cells.indices.size());
    // Mesh has no destructor, so the local copy going away does not delete the GL objects.
    return meshes_[data.get()] = m;
}

unsigned GlResources::Get(const std::shared_ptr<const Texture>& texture,
                          const QualitySettings& quality) {
    if (!texture) return white_;
    // A changed texture limit or filtering is set on every texture. A software
    // rasteriser samples anisotropically at up to twenty times the cost of a
    // frame; it gets none.
    const int anisotropy =
        softwareSampler_ ||
                quality.anisotropicFiltering == QualitySettings::AnisotropicFiltering::Disable
            ? 1
        : quality.anisotropicFiltering == QualitySettings::AnisotropicFiltering::Enable ? 4
                                                                                        : 16;
    // anisotropy_ starts at -1, which no setting yields, so the first textured call always stores
    // the current settings.
    if (quality.masterTextureLimit != textureLimit_ || anisotropy != anisotropy_) {
        textureLimit_ = quality.masterTextureLimit;
        anisotropy_ = anisotropy;
        Refilter();
    }
    auto it = textures_.find(texture.get());
    if (it != textures_.end() && it->second.source.lock() == texture)
        return it->second.id ? it->second.id : white_;
    if (it != textures_.end()) {
        glDeleteTextures(1, &it->second.id);
        textures_.erase(it);
    }

    // A failed decode is cached as well, with id 0: later calls get white without decoding again.
    Tex t;
    t.source = texture;
    if (const std::shared_ptr<const DecodedImage> image = texture->Decode()) {
        t.width = image->width();
        t.height = image->height();
        const int channels = image->channels();
        glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        // Rows are tightly packed. With the default alignment of 4, a one-channel row 5 pixels
        // wide would be read as 8 bytes and the image would skew.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const GLint internal = channels == 1 ? GL_R8 : GL_RGBA8;
        const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
        if (channels == 1) {
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};  // coverage reads as alpha
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, internal, t.width, t.height, 0, format, GL_UNSIGNED_BYTE,
                     image->pixels().data());
        const std::vector<MipChain::Level>& levels = image->levels();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const MipChain::Level& level = levels[i];
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), internal, level.width,
                         level.height, 0, format, GL_UNSIGNED_BYTE, level.pixels.data());
        }
        // Level 0 plus the chain, so 8 extra levels give a maximum of 8. The default maximum would
        // demand levels down to 1x1 even when the chain is shorter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
        t.fromFile = !texture->file().empty();
        // A software rasteriser reads one mip level, not two blended: about a
        // quarter of a ridden frame's mesh shading for a picture alike.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        softwareSampler_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        const GLint wrap = texture->wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // Needs `t` still bound, and fromFile and the size already filled in.
        ApplyFilter(t);
    }
    textures_[texture.get()] = t;
    return t.id ? t.id : white_;
}

// Every mip level is uploaded, so a new texture limit or filtering is a
// change of parameters: nothing is decoded or uploaded again.
void GlResources::ApplyFilter(const Tex& t) const {
    if (!t.fromFile || !t.id) return;
    // A level the texture does not have would leave it incomplete (black).
    int levels = 0;
    // Counts halvings down to 1: a 256 x 64 texture gives 8. A limit of 2 then starts sampling at
    // 64 x 16, and a limit of 10 is held to level 8.
    for (int size = std::max(t.width, t.height); size > 1; size /= 2)
        ++levels;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::min(textureLimit_, levels));
    // Without the extension this parameter is an invalid enum.
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                        static_cast<float>(std::max(anisotropy_, 1)));
    }
}

// Leaves the last texture it touched bound on the active unit, so callers bind the name Get
// returns afterwards.
void GlResources::Refilter() {
    for (const auto& [key, t] : textures_) {
        if (!t.fromFile || !t.id) continue;
        glBindTexture(GL_TEXTURE_2D, t.id);
        ApplyFilter(t);
    }
}

void GlResources::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            Free(it->second);
            // erase returns the next entry, so the loop advances by hand only when it keeps one.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            // The id is 0 for a texture that did not decode, which glDeleteTextures ignores.
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
