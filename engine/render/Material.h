#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Named shader properties (textures, floats, colours), as the sky uses them:
//   gradient sky:  "_SkyColor", "_HorizonColor", "_GroundColor", "_Exponent"
//   box sky:       "_SideTex", "_UpTex", "_DownTex" (first set),
//                  "_SideTex_2", "_UpTex_2", "_DownTex_2" (second set),
//                  "_Blend" (0 shows the first set, 1 the second)
// A sky with a "_SideTex" (or "_SideTex_2") is drawn as a box, else as a gradient.
class Material {
public:
    explicit Material(std::string name = "") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // A new material with the same properties, changed independently.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> GetTexture(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    void SetColor(std::string_view property, const Vector4& value);
    Vector4 GetColor(std::string_view property,
                     const Vector4& fallback = Vector4(0.0f, 0.0f, 0.0f, 1.0f)) const;
    bool HasProperty(std::string_view property) const;

private:
    std::string name_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> colors_;
};

}  // namespace engine
