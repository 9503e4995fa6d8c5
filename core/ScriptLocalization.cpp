#include "core/ScriptLocalization.h"

#include "core/CGame.h"
#include "engine/World.h"

namespace zandrel {

// Without a game root there is no language to ask; the key stands in.
std::string ScriptLocalization::Translate(std::string_view key) {
    if (!CGame::Instance) return std::string(key);
    return CGame::Instance->world().localization().GetTranslation(key);
}

}  // namespace zandrel
