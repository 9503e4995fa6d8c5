/*
 * Fills one placement from a record's named fields, passing each through a placement helper that
 * checks it and writes the matching member. The helpers' results gather in a single flag, so one
 * bad value fails the whole record.
 */
#include "world/level/CStaticObject.h"

#include "world/level/PlacementFields.h"

namespace zandrel {

namespace {
// The sound vocabularies' sizes: terrains NONE to METAL, ambiences NONE to ROOFTOPS.
constexpr int kTerrainSounds = 6;
constexpr int kAmbienceSounds = 7;
}  // namespace

bool CStaticObject::Read(engine::Fields& f) {
    bool ok = placement::Text(f, "ObjectName", ObjectName);
    // Unlike `&&`, `&=` still evaluates its right side after a failure, so the remaining fields
    // are read too.
    ok &= placement::Member(f, "ObjectType", CContainer::kObjectTypeNames, ObjectType);
    ok &= placement::Vector(f, "Position", Position);
    ok &= placement::Rotation(f, "Rotation", Rotation);
    ok &= placement::Vector(f, "Scale", Scale);
    ok &= placement::Text(f, "Path", Path);
    ok &=
        placement::Member(f, "CheckpointLocation", CCheckpoint::kLocationNames, CheckpointLocation);
    ok &= placement::Number(f, "CheckpointTerrainSound", kTerrainSounds, CheckpointTerrainSound);
    ok &= placement::Number(f, "CheckpointAmbienceSound", kAmbienceSounds, CheckpointAmbienceSound);
    ok &= placement::Shadows(f, "CastShadows", CastShadows);
    ok &= placement::Flag(f, "ReceiveShadows", ReceiveShadows);
    ok &= placement::Flag(f, "IsModel", IsModel);
    return ok;
}

}  // namespace zandrel
