/*
 * Stores a material's textures, floats and colours by property name in three separate maps, so one
 * name can hold a value of each kind. Setting a name again replaces its value, and reading a
 * missing one gives the fallback, or nullptr for textures.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    textures_.insert_or_assign(std::string(property), std::move(texture));
}

// A name set to a null texture reads the same as one that was never set; HasProperty tells them
// apart, since it counts the stored name.
std::shared_ptr<const Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetColor(std::string_view property, const Vector4& value) {
    colors_.insert_or_assign(std::string(property), value);
}

Vector4 Material::GetColor(std::string_view property, const Vector4& fallback) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? fallback : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    return textures_.count(property) || floats_.count(property) || colors_.count(property);
}

}  // namespace engine
