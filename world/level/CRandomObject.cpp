/*
 * Reads a random placement field by field into its members and reports whether every read
 * succeeded.
 */
#include "world/level/CRandomObject.h"

#include <fmt/format.h>

#include "world/level/PlacementFields.h"

namespace zandrel {

bool CRandomObject::Read(engine::Fields& f) {
    bool ok = true;
    for (int i = 0; i < kNames; ++i) {
        // Unlike &&, &= still makes the later calls after a failure, so one bad field does not
        // stop the rest from being read.
        ok &= placement::Text(f, fmt::format("Object{}Name", i), ObjectNames[i]);
    }
    ok &= placement::Member(f, "ObjectType", CContainer::kObjectTypeNames, ObjectType);
    ok &= placement::Vector(f, "Position", Position);
    ok &= placement::Rotation(f, "Rotation", Rotation);
    ok &= placement::Vector(f, "Scale", Scale);
    ok &= placement::Text(f, "Path", Path);
    ok &= placement::Shadows(f, "CastShadows", CastShadows);
    ok &= placement::Flag(f, "ReceiveShadows", ReceiveShadows);
    ok &= placement::Flag(f, "IsModel", IsModel);
    return ok;
}

}  // namespace zandrel
