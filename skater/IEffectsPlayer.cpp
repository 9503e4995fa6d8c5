/*
 * Defines both NameOf() overloads by expanding the header's effect lists.
 */
#include "skater/IEffectsPlayer.h"

namespace zandrel {

ZANDREL_NAME_OF(IEffectsPlayer, eEnvironmentEffect, ZANDREL_ENVIRONMENT_EFFECTS)
ZANDREL_NAME_OF(IEffectsPlayer, eSkaterEffect, ZANDREL_SKATER_EFFECTS)

}  // namespace zandrel
