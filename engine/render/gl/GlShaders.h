#pragma once

// The renderer's GLSL 3.30 programs.
namespace engine::glsl {

// The mesh programs, in variants picked by defines after the version line
// (GlMeshPrograms): SHADOWS 0 none, 1 hard, 2 soft; FOG 0 off, 1 linear,
// 2 exponential, 3 exponential squared; VERTEX_LIT (the quality's
// pixelLightCount at 0, or a mesh whose faces are flat and not seen from
// behind) works the light out at the vertices, so a software rasteriser
// shades a pixel with a texture read, the shadow where there is one, and the
// fog; flat faces look the same either way. SKINNED draws many small pieces
// in one call, each with its own matrices from a palette of PALETTE. A
// software rasteriser runs both
// sides of every branch, so what a draw does not need is left out of its
// variant rather than skipped by a uniform.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
#ifdef SKINNED
// Each piece's matrices and tiling by the slot its vertices carry.
layout(location = 3) in float aSlot;
uniform mat4 uModels[PALETTE];
uniform mat3 uNormalMatrices[PALETTE];
uniform vec2 uTilings[PALETTE];
#define uModel uModels[int(aSlot)]
#define uNormalMatrix uNormalMatrices[int(aSlot)]
#define uTiling uTilings[int(aSlot)]
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec2 uTiling;
#endif
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
#if SHADOWS > 0
uniform mat4 uLightViewProj;
out vec4 vLight;
#endif
#ifdef VERTEX_LIT
uniform int uUnlit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
#if SHADOWS > 0
out vec3 vAmbient;
out vec3 vDirect;
out float vSlope;               // 1 where the sun does not reach
#else
out vec3 vLit;                  // the ambient and the sun: fewer values to carry to each pixel
#endif
#else
out vec3 vNormal;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = aUv * uTiling;
#if SHADOWS > 0
    vLight = uLightViewProj * world;
#endif
    gl_Position = uViewProj * world;
#ifdef VERTEX_LIT
    vec3 n = normalize(uNormalMatrix * aNormal);
    float up = n.y;
    float direct = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
    vec3 sun = uLightColor * direct;
    if (uUnlit != 0) {
        ambient = vec3(1.0);
        sun = vec3(0.0);
        direct = 0.0;
    }
#if SHADOWS > 0
    vAmbient = ambient;
    vDirect = sun;
    vSlope = 1.0 - direct;
#else
    vLit = ambient + sun;
#endif
#else
    vNormal = uNormalMatrix * aNormal;
#endif
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
#ifdef VERTEX_LIT
#if SHADOWS > 0
in vec3 vAmbient;
in vec3 vDirect;
in float vSlope;
#else
in vec3 vLit;
#endif
#else
in vec3 vNormal;
#endif
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uUnlit;
uniform vec3 uLightDirection;   // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
out vec4 fragColor;

#if FOG > 0
uniform vec3 uFogColor;
// Linear: end / span and 1 / span (span the end less the start); else the density.
uniform vec3 uFogParams;
// How much of a surface d away shows through the fog: 1 all of it.
float Fog(float d) {
#if FOG == 1
    return clamp(uFogParams.x - d * uFogParams.y, 0.0, 1.0);
#elif FOG == 2
    return exp(-uFogParams.z * d);
#else
    return exp(-(uFogParams.z * d) * (uFogParams.z * d));
#endif
}
#endif

#if SHADOWS > 0
in vec4 vLight;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uShadowStrength;
uniform float uShadowDistance;
// slope: 0 where the sun meets the surface head on, 1 where it grazes it.
float Shadow(float slope) {
    // Fade out towards the shadow distance instead of ending in a line.
    float d = distance(vWorld, uCameraPosition);
    float fade = clamp((uShadowDistance - d) / (0.1 * uShadowDistance), 0.0, 1.0);
    if (fade <= 0.0) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = uShadowTexel * (1.0 + 2.0 * slope);
    float z = p.z - bias;
#if SHADOWS == 1
    float lit = texture(uShadowMap, vec3(p.xy, z));
#else
    // Four bilinear comparisons half a texel apart cover the same 3 x 3
    // texels as nine point taps, at under half the cost.
    float h = 0.5 * uShadowTexel;
    float lit = texture(uShadowMap, vec3(p.xy + vec2(-h, -h), z)) +
                texture(uShadowMap, vec3(p.xy + vec2(h, -h), z)) +
                texture(uShadowMap, vec3(p.xy + vec2(-h, h), z)) +
                texture(uShadowMap, vec3(p.xy + vec2(h, h), z));
    lit *= 0.25;
#endif
    return mix(1.0, lit, fade);
}
#endif

void main() {
    vec4 base = uColor * texture(uTexture, vUv);
#ifdef VERTEX_LIT
#if SHADOWS > 0
    // Where the sun does not reach vDirect is nought: the shadow changes nothing.
    vec3 light = vAmbient + vDirect * (1.0 - uShadowStrength * (1.0 - Shadow(vSlope)));
#else
    vec3 light = vLit;
#endif
    vec3 color = base.rgb * light;
#else
    // Picks rather than branches: llvmpipe would pay for both sides.
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float up = n.y;
    vec3 ambient = mix(uAmbientEquator, up >= 0.0 ? uAmbientSky : uAmbientGround, abs(up));
    float direct = max(dot(n, -uLightDirection), 0.0);
    float shadow = 1.0;
#if SHADOWS > 0
    shadow = 1.0 - uShadowStrength * (1.0 - Shadow(1.0 - direct));
#endif
    vec3 color = uUnlit != 0 ? base.rgb : base.rgb * (ambient + uLightColor * direct * shadow);
#endif
#if FOG > 0
    color = mix(uFogColor, color, Fog(distance(vWorld, uCameraPosition)));
#endif
    fragColor = vec4(color, base.a);
}
)";

inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// A grid over the whole viewport at the far plane, its colour worked out at
// each vertex from the view ray and interpolated: a pixel then only writes
// a varying, which llvmpipe fills far faster than a normalise and a power
// per pixel (or even a pick of the horizon's side per pixel). Rows a
// sixty-fourth of the screen apart keep every pixel within a few shades of
// the exact curve, the horizon's kink included.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;
uniform int uColumns;
uniform int uRows;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundColor;
uniform float uExponent;
uniform vec4 uTint;  // a backdrop over it: rgb, and how much of it covers the sky
out vec3 vColor;
void main() {
    // Six vertices a cell, two triangles.
    int cell = gl_VertexID / 6;
    int corner = gl_VertexID % 6;
    int cx = (corner == 1 || corner == 2 || corner == 4) ? 1 : 0;
    int cy = (corner == 2 || corner == 4 || corner == 5) ? 1 : 0;
    vec2 t = vec2(float(cell % uColumns + cx) / float(uColumns), float(cell / uColumns + cy) / float(uRows));
    vec2 p = t * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProj * vec4(p, -1.0, 1.0);
    vec4 farPoint = uInverseViewProj * vec4(p, 1.0, 1.0);
    vec3 d = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float e = 1.0 / max(uExponent, 0.01);
    vColor = d.y >= 0.0 ? mix(uHorizonColor, uSkyColor, pow(d.y, e)) : mix(uHorizonColor, uGroundColor, pow(-d.y, e));
    vColor = mix(vColor, uTint.rgb, uTint.a);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// A box sky as a cube of directions round the eye, pushed to the far plane:
// each face's pixels sample its own texture once. Picking the face per pixel
// in one program would sample all three textures everywhere, which on a
// software rasteriser costs more than the rest of a menu frame.
inline constexpr const char* kSkyBoxVertex = R"(#version 330 core
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec2 aUv;
uniform mat4 uViewProj;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = (uViewProj * vec4(aDirection, 0.0)).xyww;
}
)";

// One texel a pixel, opaque: a box sky's face. With TINT: a backdrop over it
// (uTint: rgb, and how much of it covers); llvmpipe spends a fifth of a
// full-window fill on that mix, so a frame without a backdrop uses the
// variant without it.
inline constexpr const char* kOpaqueTextureFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFirst;
#ifdef TINT
uniform vec4 uTint;
#endif
out vec4 fragColor;
void main() {
#ifdef TINT
    fragColor = vec4(mix(texture(uFirst, vUv).rgb, uTint.rgb, uTint.a), 1.0);
#else
    fragColor = vec4(texture(uFirst, vUv).rgb, 1.0);
#endif
}
)";

// Halfway through a change of sky, both sets.
inline constexpr const char* kSkyBoxBlendFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFirst;
uniform sampler2D uSecond;
uniform float uBlend;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    vec3 sky = mix(texture(uFirst, vUv).rgb, texture(uSecond, vUv).rgb, uBlend);
    fragColor = vec4(mix(sky, uTint.rgb, uTint.a), 1.0);
}
)";

// Particles and trails: world-space vertices built on the CPU.
inline constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uRound;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    if (uRound != 0) c.a *= 1.0 - smoothstep(0.4, 1.0, length(vUv * 2.0 - 1.0));
    fragColor = c;
}
)";

// The scene's target over the window: rectangles of two triangles each, in
// window pixels (all of it, or where opaque UI leaves some out).
inline constexpr const char* kStretchVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
    vec2 p = aPosition / uScreen;
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texel as it stands, so llvmpipe's linear rasteriser takes it; it swaps
// red and blue when the colour is rebuilt from its channels.
inline constexpr const char* kStretchFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFirst;
out vec4 fragColor;
void main() {
    fragColor = texture(uFirst, vUv);
}
)";

// A backdrop's tint over the stretch, premultiplied and blended (one, one
// minus its alpha): llvmpipe's linear rasteriser takes a constant colour so
// blended, not a mix in the stretch itself.
inline constexpr const char* kStretchTintFragment = R"(#version 330 core
uniform vec4 uTint;  // premultiplied: rgb times how much of it covers, and that share
out vec4 fragColor;
void main() {
    fragColor = uTint;
}
)";

// With OUTLINE: an outline's quad, its glyph's cell in the atlas flat across it.
// With AT_NEAR: at the near plane, where opaque UI keeps the scene from
// filling what it will cover.
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
#ifdef OUTLINE
layout(location = 3) in vec4 aCell;
flat out vec4 vCell;
#endif
void main() {
    vUv = aUv;
    vColor = aColor;
#ifdef OUTLINE
    vCell = aCell;
#endif
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
#ifdef AT_NEAR
    gl_Position.z = -1.0;
#endif
}
)";

inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// The glyph shifted eight ways by the outline's width, composed as eight
// blended copies would be: what shows of the pixel beneath is the product of
// what each copy lets through. Outside its cell a shifted glyph covers nothing.
inline constexpr const char* kUiOutlineFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in vec4 vCell;
uniform sampler2D uTexture;
uniform vec2 uOutline;
out vec4 fragColor;
float through(vec2 shift) {
    vec2 uv = vUv - shift;
    vec2 inside = step(vCell.xy, uv) * step(uv, vCell.zw);
    return 1.0 - vColor.a * texture(uTexture, uv).a * inside.x * inside.y;
}
void main() {
    vec2 d = uOutline;
    vec2 e = uOutline * 0.7071;
    float left = through(vec2(d.x, 0.0)) * through(vec2(-d.x, 0.0)) *
                 through(vec2(0.0, d.y)) * through(vec2(0.0, -d.y)) *
                 through(e) * through(-e) * through(vec2(e.x, -e.y)) * through(vec2(-e.x, e.y));
    fragColor = vec4(vColor.rgb, 1.0 - left);
}
)";

// An outline from its font's outlines (OutlineField; STEP, RANGE and INSIDE
// are its kStep, kInside + kReach and kInside): one distance in place of the
// eight shifted copies, composed as they are where the glyph's edge is
// straight: across it the copies reach the outline's width, 0.7071 of it (two),
// the edge itself (two), and as far inside, which shows through a glyph
// drawn translucent. SOFT and INSET shape its edge in pixels as the copies'
// mip levels do theirs.
inline constexpr const char* kUiFieldFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec2 uOutline;
out vec4 fragColor;
void main() {
    vec2 size = vec2(textureSize(uTexture, 0)) * STEP;
    vec2 p = vUv * size;
    float pixel = max(length(dFdx(p)), length(dFdy(p)));
    float soft = max(pixel * SOFT, 1.0);
    float beyond = texture(uTexture, vUv).a * RANGE - INSIDE;
    float width = uOutline.x * size.x - INSET * pixel;
    vec4 reach = vec4(width, 0.7071 * width, -0.7071 * width, -width);
    vec4 through = 1.0 - vColor.a * clamp((reach - beyond) / soft + 0.5, 0.0, 1.0);
    float edge = 1.0 - vColor.a * clamp(0.5 - beyond / soft, 0.0, 1.0);
    float left = through.x * through.y * through.y * edge * edge * through.z * through.z * through.w;
    fragColor = vec4(vColor.rgb, 1.0 - left);
}
)";

// Depth alone.
inline constexpr const char* kNoColourFragment = R"(#version 330 core
void main() {}
)";

// Panels and plain shapes: their colour, no texture.
inline constexpr const char* kUiPlainFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace engine::glsl
