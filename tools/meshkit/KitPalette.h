#pragma once

#include <array>
#include <cstdint>

#include "engine/Math.h"

// The colours of the three layers, in one place. Props take their colours
// from a layer's palette texture (one flat swatch per face, so a prop is one
// mesh and one material and looks at home in every layer); large surfaces
// take a surface texture tinted by the layer. The skater wears a warm yellow
// jacket, navy trousers and a black board: every layer keeps what stands
// behind the skater's height cool, dark or broken up, never warm yellow.
namespace zandrel::meshkit {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    engine::Vector4 ToVector() const { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
};
constexpr Rgb Hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

// The palette texture's swatches, 8 across and 4 down (8 x 8 pixels each).
enum class Swatch {
    Paint,        // painted steel: rails, car bodies
    PaintAlt,     // a second paint: buses, bench frames
    Trim,         // pale trim, window frames
    Metal,        // bare steel
    DarkMetal,    // gunmetal, grates
    Wood,         // slats, water tanks
    Glass,        // windows seen from outside
    Rubber,       // tyres, handrail belts
    Lamp,         // lit lamp glass
    Concrete,     // concrete on props
    Brick,        // brick on props
    Foliage,      // shrubs
    Soil,         // planter soil
    Accent,       // stripes, hazard paint
    Rust,         // red oxide steel
    Skyline,      // far silhouettes
    SkylineNear,  // nearer silhouettes
    Skin,
    Cloth,
    ClothAlt,
    Hair,
    Feather,
    Beak,
    Gold,
    GoldDark,
    CanBody,
    CanTrim,
    CrateCommon,
    CrateRare,
    CrateEpic,
    LetterPlate,
    LetterFace,
    Count
};
inline constexpr int kSwatchColumns = 8;
inline constexpr int kSwatchRows = 4;
inline constexpr int kSwatchPixels = 8;
static_assert(static_cast<int>(Swatch::Count) == kSwatchColumns * kSwatchRows);

// The surface textures, each one PNG under Textures/Kit/.
enum class Surface {
    Brick,
    Concrete,
    Asphalt,
    Sidewalk,
    SubwayTiles,
    Metal,
    RoofGravel,
    Windows,
    Signage,
    Count
};

enum class Layer { Streets, Subways, Rooftops, Count };

struct LayerPalette {
    const char* name;  // "Streets": names the palette texture "Palette<name>"
    // The sky gradient.
    Rgb skyTop, skyHorizon, skyGround;
    float skyExponent;
    // The sun: colour, intensity, Euler degrees (it shines along its +z), shadow strength 0..1.
    Rgb sun;
    float sunIntensity;
    engine::Vector3 sunRotation;
    float shadowStrength;
    // Ambient light from above, the sides and below.
    Rgb ambientSky, ambientEquator, ambientGround;
    // Linear fog: colour, start and end in metres from the camera.
    Rgb fog;
    float fogStart, fogEnd;
    std::array<Rgb, static_cast<std::size_t>(Swatch::Count)> swatches;
    std::array<Rgb, static_cast<std::size_t>(Surface::Count)> tints;
    std::array<Rgb, 4> facades;  // building front tints, used in turn

    Rgb swatch(Swatch s) const { return swatches[static_cast<std::size_t>(s)]; }
    Rgb tint(Surface s) const { return tints[static_cast<std::size_t>(s)]; }
};

// Items look the same in every layer.
inline constexpr Rgb kSkin = Hex(0xE2B48F), kGold = Hex(0xF5C542), kGoldDark = Hex(0xB7862A);
inline constexpr Rgb kCanBody = Hex(0x2AA4D8), kCanTrim = Hex(0xD9DEE2);
inline constexpr Rgb kCrateCommon = Hex(0x9C7A52), kCrateRare = Hex(0x2F7FD0);
inline constexpr Rgb kCrateEpic = Hex(0x8E44C8), kLetterPlate = Hex(0x1E2A44);
inline constexpr Rgb kLetterFace = Hex(0xFFD23F);

// clang-format off
inline constexpr LayerPalette kStreets{
    "Streets",
    // Morning: a clear blue over a warm haze, the sun low from the camera's left.
    Hex(0x5E9BD6), Hex(0xF1E4CC), Hex(0x8C8478), 1.8f,
    Hex(0xFFF0DA), 1.0f, {38.0f, 32.0f, 0.0f}, 0.65f,
    Hex(0x93A9C2), Hex(0x80868C), Hex(0x5C564E),
    Hex(0xDCE2E6), 45.0f, 240.0f,
    {{
        Hex(0xD2452C), Hex(0x2F6FB2), Hex(0xECE8DF), Hex(0xA9B0B6),   // paint, paint 2, trim, metal
        Hex(0x474D53), Hex(0x9A6B43), Hex(0x40607C), Hex(0x25272A),   // dark metal, wood, glass, rubber
        Hex(0xFFE6A6), Hex(0xB9B5AC), Hex(0xA4553E), Hex(0x5E9E4A),   // lamp, concrete, brick, foliage
        Hex(0x5A4330), Hex(0x2FA58C), Hex(0x9C4A2E), Hex(0xA7B8CA),   // soil, accent, rust, skyline
        Hex(0x8C9DB0), kSkin,         Hex(0x3B6EA5), Hex(0xC94F4F),   // skyline near, skin, cloth, cloth 2
        Hex(0x3A2A20), Hex(0x7D8790), Hex(0xE0A030), kGold,           // hair, feather, beak, gold
        kGoldDark,     kCanBody,      kCanTrim,      kCrateCommon,    // gold dark, can, can trim, common
        kCrateRare,    kCrateEpic,    kLetterPlate,  kLetterFace,     // rare, epic, letter plate, face
    }},
    {{
        Hex(0xFFFFFF), Hex(0xEDE9E1), Hex(0xFFFFFF), Hex(0xF4F0E8),   // brick, concrete, asphalt, sidewalk
        Hex(0xFFFFFF), Hex(0xE2E6EA), Hex(0xFFFFFF), Hex(0xFFFFFF),   // subway tiles, metal, gravel, windows
        Hex(0xFFFFFF),                                                // signage
    }},
    {{Hex(0xC98E7A), Hex(0x8FA3B5), Hex(0xA9B98F), Hex(0xB9A08C)}},
};

inline constexpr LayerPalette kSubways{
    "Subways",
    // Underground: no sky to speak of, a dim warm light from the lamps above.
    Hex(0x2A231E), Hex(0x3A3029), Hex(0x1C1814), 1.0f,
    Hex(0xFFD7A0), 0.75f, {62.0f, 18.0f, 0.0f}, 0.55f,
    Hex(0x7A6652), Hex(0x5E5043), Hex(0x2E2620),
    Hex(0x2A231E), 25.0f, 110.0f,
    {{
        Hex(0xC99A2E), Hex(0x2E7D6E), Hex(0xE6DCC4), Hex(0xB7B0A4),   // paint, paint 2, trim, metal
        Hex(0x3E3934), Hex(0x7E5A3C), Hex(0x4E5C54), Hex(0x222020),   // dark metal, wood, glass, rubber
        Hex(0xFFD27A), Hex(0x9E968A), Hex(0x8E4B36), Hex(0x4F7F44),   // lamp, concrete, brick, foliage
        Hex(0x4A3828), Hex(0xB8452E), Hex(0x8A4530), Hex(0x4A3F36),   // soil, accent, rust, skyline
        Hex(0x3C332C), kSkin,         Hex(0x7A5A8C), Hex(0x3F7F8C),   // skyline near, skin, cloth, cloth 2
        Hex(0x2A1E18), Hex(0x6E6A66), Hex(0xD09030), kGold,           // hair, feather, beak, gold
        kGoldDark,     kCanBody,      kCanTrim,      kCrateCommon,    // gold dark, can, can trim, common
        kCrateRare,    kCrateEpic,    kLetterPlate,  kLetterFace,     // rare, epic, letter plate, face
    }},
    {{
        Hex(0xE6D2BE), Hex(0xB4AEA6), Hex(0xD8D0C4), Hex(0xE0D6C4),   // brick, concrete, asphalt, sidewalk
        Hex(0xF2E8D2), Hex(0xDCD0BC), Hex(0xD8CCBC), Hex(0xE8DCC8),   // subway tiles, metal, gravel, windows
        Hex(0xF0E4CC),                                                // signage
    }},
    {{Hex(0xB49A80), Hex(0x9C8C7C), Hex(0xA89070), Hex(0x8C7C6C)}},
};

inline constexpr LayerPalette kRooftops{
    "Rooftops",
    // Late afternoon: a rose horizon under violet, the sun low from the camera's right.
    Hex(0x5B6BA8), Hex(0xF2A27C), Hex(0x5A4A46), 1.4f,
    Hex(0xFFCB90), 1.05f, {24.0f, -38.0f, 0.0f}, 0.7f,
    Hex(0x8E88AC), Hex(0x9A8070), Hex(0x4C3E3A),
    Hex(0xE6AE90), 55.0f, 280.0f,
    {{
        Hex(0xC8503A), Hex(0x3E6E9E), Hex(0xE8DED2), Hex(0xA8A6A8),   // paint, paint 2, trim, metal
        Hex(0x4A4448), Hex(0x8C5E3C), Hex(0x8AA0C0), Hex(0x262426),   // dark metal, wood, glass, rubber
        Hex(0xFFDDA0), Hex(0xA89C90), Hex(0x9A4A36), Hex(0x5E8A48),   // lamp, concrete, brick, foliage
        Hex(0x54402E), Hex(0x3FA0A0), Hex(0x9A4A30), Hex(0x7A6790),   // soil, accent, rust, skyline
        Hex(0x5E5078), kSkin,         Hex(0x4E6A9A), Hex(0xB65A6A),   // skyline near, skin, cloth, cloth 2
        Hex(0x3A2620), Hex(0x807A80), Hex(0xE0A030), kGold,           // hair, feather, beak, gold
        kGoldDark,     kCanBody,      kCanTrim,      kCrateCommon,    // gold dark, can, can trim, common
        kCrateRare,    kCrateEpic,    kLetterPlate,  kLetterFace,     // rare, epic, letter plate, face
    }},
    {{
        Hex(0xF2DCD0), Hex(0xE8DCD2), Hex(0xE8DCD6), Hex(0xEEE0D6),   // brick, concrete, asphalt, sidewalk
        Hex(0xF4E6DC), Hex(0xE8DAD2), Hex(0xE4D6CC), Hex(0xF2E2D6),   // subway tiles, metal, gravel, windows
        Hex(0xF6E6DA),                                                // signage
    }},
    {{Hex(0xB0766A), Hex(0x7C8AA6), Hex(0x98A080), Hex(0xA88C7C)}},
};
// clang-format on

inline constexpr std::array<const LayerPalette*, static_cast<std::size_t>(Layer::Count)> kPalettes{
    &kStreets, &kSubways, &kRooftops};

inline const LayerPalette& PaletteOf(Layer layer) {
    return *kPalettes[static_cast<std::size_t>(layer)];
}

}  // namespace zandrel::meshkit
