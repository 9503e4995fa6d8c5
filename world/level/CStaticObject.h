#pragma once

#include <string>

#include "core/ISoundPlayer.h"
#include "engine/Math.h"
#include "engine/render/MeshRenderer.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CContainer.h"

namespace engine {
class Fields;
}

namespace zandrel {

// One fixed placement of a level resource: a template by path under a group
// child, with its transform, shadows and, for a checkpoint, its exit and sounds.
// Stored as "record StaticData ..." under a container (or "record
// CheckpointsData ..." under a piece or level).
struct CStaticObject {
    std::string ObjectName;                                 // resource name inside the folder
    CContainer::eObjectType ObjectType = CContainer::NONE;  // NONE: chosen by Path
    engine::Vector3 Position{0.0f};
    engine::Quaternion Rotation = engine::math::kIdentity;
    engine::Vector3 Scale = engine::math::kOne;  // x below 0.001 loads as (1, 1, 1)
    std::string Path;  // folder ending in "/"; the resource is Path + ObjectName
    CCheckpoint::eLocation CheckpointLocation = CCheckpoint::LEFT;
    ISoundPlayer::eTerrainSound CheckpointTerrainSound{};
    ISoundPlayer::eAmbienceSound CheckpointAmbienceSound{};
    engine::MeshRenderer::ShadowCasting CastShadows = engine::MeshRenderer::ShadowCasting::On;
    bool ReceiveShadows = true;
    bool IsModel = false;  // tag the spawned object "model"

    // Reads one record. False (logged) when a value does not fit or a number
    // is not finite: such a record is left out, not placed at the origin.
    bool Read(engine::Fields& fields);
};

}  // namespace zandrel
