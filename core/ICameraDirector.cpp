/*
 * Generates both NameOf overloads from the lists that declare the enums.
 */
#include "core/ICameraDirector.h"

namespace zandrel {

ZANDREL_NAME_OF(ICameraDirector, eCameraState, ZANDREL_CAMERA_STATES)
ZANDREL_NAME_OF(ICameraDirector, eCameraProfile, ZANDREL_CAMERA_PROFILES)

}  // namespace zandrel
