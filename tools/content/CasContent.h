#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/content/SharedResources.h"

// The wardrobe's content: the character (a jointed low-poly figure whose skin
// pieces and item renderers are skinned to its bones), its ragdoll form, the
// board with its four parts, the shop and ragdoll copies, and the textures
// under "CAS/" that the wardrobe document names: per part folder, every
// pattern in every colour, and the skin tones' head and body textures.
namespace zandrel::content {

std::vector<TemplateFile> CasTemplates();
// Resource path (with ".png") to the PNG's bytes.
std::vector<std::pair<std::string, std::string>> CasTextures();

// The names the document may use.
const std::vector<std::string>& CasColours();
const std::vector<std::string>& CasPatterns();
const std::vector<std::string>& CasSkinTones();

}  // namespace zandrel::content
