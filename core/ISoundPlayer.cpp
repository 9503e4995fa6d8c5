/*
 * Generates the five NameOf overloads from the enum lists, so a sound added to a list gets its
 * name too.
 */
#include "core/ISoundPlayer.h"

namespace zandrel {

ZANDREL_NAME_OF(ISoundPlayer, eSoundEvent, ZANDREL_SOUND_EVENTS)
ZANDREL_NAME_OF(ISoundPlayer, eSoundTrigger, ZANDREL_SOUND_TRIGGERS)
ZANDREL_NAME_OF(ISoundPlayer, eMenuSound, ZANDREL_MENU_SOUNDS)
ZANDREL_NAME_OF(ISoundPlayer, eTerrainSound, ZANDREL_TERRAIN_SOUNDS)
ZANDREL_NAME_OF(ISoundPlayer, eAmbienceSound, ZANDREL_AMBIENCE_SOUNDS)

}  // namespace zandrel
