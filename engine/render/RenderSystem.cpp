/*
 * Keeps lists of the enabled cameras, lights and drawable components, caches loaded meshes and
 * textures, and drives the per-frame work. AfterUpdate advances particles and trails on the game
 * clock; Render then refreshes the static batches and hands the world to the backend, if there is
 * one. The lists hold plain pointers, so a component must be removed before it is destroyed.
 * MeshFor and TextureFor are the entry points for components, and work in a world without a render
 * system too.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include <stb/stb_image_write.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/mesh/MeshFile.h"
#include "engine/mesh/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

// The first camera tagged "MainCamera" wins; without one, the first in the list stands in, and
// with no cameras the result is null.
Camera* RenderSystem::mainCamera() const {
    for (Camera* c : cameras_) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
    }
    return cameras_.empty() ? nullptr : cameras_.front();
}

Light* RenderSystem::sun() const {
    Light* best = nullptr;
    for (Light* l : lights_) {
        if (l->type != Light::Type::Directional) continue;
        // The strict comparison lets the earlier of two equally bright directional lights keep its
        // place. Null means there is no directional light.
        if (!best || l->intensity > best->intensity) best = l;
    }
    return best;
}

std::shared_ptr<const MeshData> RenderSystem::ReadMesh(const Resources& resources,
                                                       std::string_view nameOrPath) {
    // Primitive names are tried first, so a mesh file with the same name as a primitive is not
    // reached by that name.
    if (auto shape = primitives::ByName(nameOrPath))
        return std::make_shared<const MeshData>(std::move(*shape));
    const auto file = resources.ResolveFile(nameOrPath, {".mesh"});
    if (!file) {
        Log::Errorf("# # # CAN'T FIND: {} !!!", nameOrPath);
        return nullptr;
    }
    auto mesh = meshfile::ReadFile(*file);
    // A file that is found but cannot be read also yields null, which callers treat like a missing
    // one.
    return mesh ? std::make_shared<const MeshData>(std::move(*mesh)) : nullptr;
}

std::shared_ptr<const Texture> RenderSystem::FindTexture(const Resources& resources,
                                                         std::string_view path) {
    const auto file = resources.ResolveFile(path, {".png", ".jpg", ".jpeg", ".tga", ".bmp"});
    if (!file) {
        Log::Errorf("# # # CAN'T FIND: {} !!!", path);
        return nullptr;
    }
    // The texture is named after the last path segment without its extension: "Textures/Grid.png"
    // and "Textures/Grid" both give "Grid".
    const auto slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return std::make_shared<const Texture>(std::move(name), *file);
}

std::shared_ptr<const MeshData> RenderSystem::LoadMesh(const Resources& resources,
                                                       std::string_view nameOrPath) {
    // The key is the text exactly as given, so two spellings of one path are loaded and stored
    // separately.
    if (auto it = meshes_.find(nameOrPath); it != meshes_.end()) return it->second;
    auto mesh = ReadMesh(resources, nameOrPath);
    // Only successes are cached; a failed name is looked up again, and logged again if missing, on
    // each request. The cache holds a reference of its own, so a mesh outlives the renderers using
    // it.
    if (mesh) meshes_.emplace(std::string(nameOrPath), mesh);
    return mesh;
}

std::shared_ptr<const Texture> RenderSystem::LoadTexture(const Resources& resources,
                                                         std::string_view path) {
    // Same scheme as LoadMesh: components asking for the same path share one Texture object.
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    auto texture = FindTexture(resources, path);
    if (texture) textures_.emplace(std::string(path), texture);
    return texture;
}

std::shared_ptr<const MeshData> RenderSystem::MeshFor(World& world, std::string_view nameOrPath) {
    RenderSystem* render = world.GetSystem<RenderSystem>();
    // Without a render system there is no cache, so each call builds a separate mesh.
    return render ? render->LoadMesh(world.resources(), nameOrPath)
                  : ReadMesh(world.resources(), nameOrPath);
}

std::shared_ptr<const Texture> RenderSystem::TextureFor(World& world, std::string_view path) {
    RenderSystem* render = world.GetSystem<RenderSystem>();
    return render ? render->LoadTexture(world.resources(), path)
                  : FindTexture(world.resources(), path);
}

bool RenderSystem::ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) {
    // With no backend this returns false and leaves the outputs untouched.
    return backend_ && backend_->ReadPixels(width, height, rgba);
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    if (!ReadPixels(w, h, rgba)) {
        Log::Errorf("Screenshot {}: nothing was drawn (no window)", path);
        return false;
    }
    // Four channels with a stride of w * 4 bytes: the rows are expected tightly packed, top row
    // first.
    if (!stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4)) {
        Log::Errorf("Screenshot {}: could not write the file", path);
        return false;
    }
    return true;
}

// Erasing compares addresses and does nothing when the pointer is absent, so a second removal is
// harmless. The overloads below work the same way.
void RenderSystem::Remove(MeshRenderer& r) {
    std::erase(meshRenderers_, &r);
}
void RenderSystem::Remove(Camera& c) {
    std::erase(cameras_, &c);
}
void RenderSystem::Remove(Light& l) {
    std::erase(lights_, &l);
}
void RenderSystem::Remove(ParticleSystem& p) {
    std::erase(particleSystems_, &p);
}
void RenderSystem::Remove(TextMesh& t) {
    std::erase(textMeshes_, &t);
}
void RenderSystem::Remove(TrailRenderer& t) {
    std::erase(trailRenderers_, &t);
}
void RenderSystem::Remove(StaticBatch& b) {
    std::erase(staticBatches_, &b);
}

// Tests the concrete type to pick the matching list, so no list keeps a pointer to a destroyed
// component. A new kind of registered component needs a branch here as well as its own Remove.
void RenderSystem::OnComponentDestroyed(Component& c) {
    // OnDisable has normally done this already; a component never enabled was never added.
    if (auto* r = dynamic_cast<MeshRenderer*>(&c))
        Remove(*r);
    else if (auto* cam = dynamic_cast<Camera*>(&c))
        Remove(*cam);
    else if (auto* l = dynamic_cast<Light*>(&c))
        Remove(*l);
    else if (auto* p = dynamic_cast<ParticleSystem*>(&c))
        Remove(*p);
    else if (auto* t = dynamic_cast<TrailRenderer*>(&c))
        Remove(*t);
    else if (auto* m = dynamic_cast<TextMesh*>(&c))
        Remove(*m);
    else if (auto* b = dynamic_cast<StaticBatch*>(&c))
        Remove(*b);
}

void RenderSystem::AfterUpdate(World& world) {
    // Particles take the length of the step, while trails take the absolute time of their sample.
    const float dt = world.clock().deltaTime();
    const float now = world.clock().time();
    // A simulation step or a sample never adds or removes systems.
    for (ParticleSystem* p : particleSystems_)
        p->Simulate(dt);
    for (TrailRenderer* t : trailRenderers_)
        t->Sample(now);
}

void RenderSystem::Render(World& world) {
    // Reset at the start of each call so that nothing carries over from the previous frame.
    stats_ = {};
    // A merge enables and disables mesh renderers, never batches.
    for (StaticBatch* b : staticBatches_)
        b->Refresh();
    // Drawing comes after the refresh because a merge changes which mesh renderers are enabled,
    // and the backend should see the settled lists.
    if (backend_) backend_->Draw(world, *this);
    // Counts down once per call, with or without a backend, and stops at zero.
    if (heldFrames_ > 0) --heldFrames_;
}

}  // namespace engine
