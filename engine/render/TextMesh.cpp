/*
 * Keeps the label registered with the render system, if the world has one, while it is enabled.
 */
#include "engine/render/TextMesh.h"

#include "engine/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void TextMesh::OnEnable() {
    if (auto* r = world().GetSystem<RenderSystem>()) r->Add(*this);
}

void TextMesh::OnDisable() {
    if (auto* r = world().GetSystem<RenderSystem>()) r->Remove(*this);
}

}  // namespace engine
