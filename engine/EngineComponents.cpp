/*
 * Tells the component registry which engine types templates may name and how each one's fields are
 * read. Each registration pairs a type name with a table of field names, where an entry points at
 * a member, a setter or a small reader function. Readers take values from a Fields object and
 * report bad ones through its Problem call. Field groups used by several types, such as colliders,
 * joints and button colours, live in shared tables near the top of their group.
 * RegisterEngineComponents is the one entry point and fills the registry it is given.
 */
#include "engine/EngineComponents.h"

#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/FieldTable.h"
#include "engine/Fields.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettingsComponent.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiScrollRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiToggleGroup.h"

namespace engine {

namespace {

// Shared by the texture readers of all the renderers. The path is resolved through the component's
// world, which is reached through its scene object, so the component has to be attached before its
// fields are loaded.
std::shared_ptr<const Texture> TextureField(Component& c, Fields& f, std::string_view key) {
    std::string path;
    // Leaves before the world is touched when there is no path, so a component without a texture
    // needs no lookup.
    if (!f.Get(key, path) || path.empty()) return nullptr;
    return RenderSystem::TextureFor(c.world(), path);
}

// texture=path: no field, or an empty one, is no texture.
template <class T>
void ReadTexture(T& c, Fields& f) {
    // The result is assigned even when it is null, so running this reader on a template without
    // the field clears a texture set earlier instead of keeping it.
    c.texture = TextureField(c, f, "texture");
}

// castShadows= off, on, twosided or shadowsonly.
struct ShadowWords {
    static constexpr std::string_view kind = "word";
    // Serves as the word reader for castShadows in both mesh renderer tables, so the two accept
    // the same words and give the same message.
    void operator()(Fields& f, std::string_view name, MeshRenderer::ShadowCasting& out) const {
        std::string shadows;
        // The parse call does the actual work and runs only when the field was read. Without the
        // field nothing is written and the component keeps its own default; an unknown word is
        // reported under the name of the field.
        if (f.Get(name, shadows) && !MeshRenderer::ParseShadowCasting(shadows, out))
            f.Problem(name, "expects off, on, twosided or shadowsonly");
    }
};

// Shared by ParticleSystem and TrailRenderer, so both accept the same two blend words. A new blend
// mode becomes available to both by adding its word here.
const Words<BlendMode> kBlendWords{{"alpha", BlendMode::Alpha}, {"additive", BlendMode::Additive}};

// The colours and sprites of a control's states, kept once for UiButton and UiToggle. Both bring
// the table in through Within for their colors member, so an entry added here reaches both types.
const FieldTable<UiColorBlock> kColorBlockFields{
    {"normalColor", &UiColorBlock::normalColor},
    {"pressedColor", &UiColorBlock::pressedColor},
    {"disabledColor", &UiColorBlock::disabledColor},
    {"pressedSprite", &UiColorBlock::pressedSprite},
    {"disabledSprite", &UiColorBlock::disabledSprite},
};

// text=Words, or text=@Key for a localisation term.
void ReadUiText(UiText& t, Fields& f) {
    std::string text;
    // Without the field neither setter is called, so the text the component started with stays.
    if (!f.Get("text", text)) return;
    // The size test lets a lone "@" through as ordinary text and also keeps front() from being
    // called on an empty string. "@Play" sets the term "Play", while "Play" is shown as it stands.
    // A longer literal text therefore can't begin with "@".
    if (text.size() > 1 && text.front() == '@')
        t.SetTerm(text.substr(1));
    else
        t.SetText(text);
}

// The strings here are what templates are written with, so changing one breaks the templates that
// use it, while a C++ member can be renamed freely as long as its string stays. A field missing
// from a table can't be set from a template through that table.
void RegisterUi(ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform",
                                     {
                                         {"anchorMin", &RectTransform::anchorMin},
                                         {"anchorMax", &RectTransform::anchorMax},
                                         {"pivot", &RectTransform::pivot},
                                         {"anchoredPosition", &RectTransform::anchoredPosition},
                                         {"sizeDelta", &RectTransform::sizeDelta},
                                     });
    // Only the sorting order comes from the template; other canvas state has to be set in code.
    registry.Register<Canvas>("Canvas", {{"sortingOrder", &Canvas::sortingOrder}});
    // Both modes are given as words that the table maps to enum values. The spelling is part of
    // the template format: the scale modes begin with a capital letter, the match modes with a
    // small one.
    registry.Register<UiCanvasScaler>(
        "UiCanvasScaler",
        {
            {"uiScaleMode", &UiCanvasScaler::uiScaleMode,
             Words<UiCanvasScaler::ScaleMode>{
                 {"ConstantPixelSize", UiCanvasScaler::ScaleMode::ConstantPixelSize},
                 {"ScaleWithScreenSize", UiCanvasScaler::ScaleMode::ScaleWithScreenSize}}},
            {"scaleFactor", &UiCanvasScaler::scaleFactor},
            {"referenceResolution", &UiCanvasScaler::referenceResolution},
            {"matchWidthOrHeight", &UiCanvasScaler::matchWidthOrHeight},
            {"screenMatchMode", &UiCanvasScaler::screenMatchMode,
             Words<UiCanvasScaler::ScreenMatchMode>{
                 {"matchWidthOrHeight", UiCanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                 {"expand", UiCanvasScaler::ScreenMatchMode::Expand}}},
        });
    // The button's own fields come first, followed by the shared colour entries applied to its
    // colors member.
    registry.Register<UiButton>("UiButton", {
                                                {"interactable", &UiButton::interactable},
                                                {"targetGraphic", &UiButton::targetGraphic},
                                                Within(&UiButton::colors, kColorBlockFields),
                                            });
    // The text entry uses a reader function instead of a member pointer, because its first
    // character decides between a literal text and a term. The other entries go straight to
    // members, with the two alignments chosen by word.
    registry.Register<UiText>(
        "UiText",
        {
            {"text", ReadUiText},
            {"color", &UiText::color},
            {"fontSize", &UiText::fontSize},
            {"minFontSize", &UiText::minFontSize},
            {"alignment", &UiText::alignment,
             Words<UiText::Alignment>{{"left", UiText::Alignment::Left},
                                      {"center", UiText::Alignment::Center},
                                      {"right", UiText::Alignment::Right}}},
            {"verticalAlignment", &UiText::verticalAlignment,
             Words<UiText::VerticalAlignment>{{"top", UiText::VerticalAlignment::Top},
                                              {"middle", UiText::VerticalAlignment::Middle},
                                              {"bottom", UiText::VerticalAlignment::Bottom}}},
            {"wrap", &UiText::wrap},
            {"richText", &UiText::richText},
            {"lineSpacing", &UiText::lineSpacing},
            {"fitFloor", &UiText::fitFloor},
            {"outlineColor", &UiText::outlineColor},
            {"outlineWidth", &UiText::outlineWidth},
            {"font", &UiText::font},
            {"raycastTarget", &UiText::raycastTarget},
        });
    // Fill method and plain style are separate word lists. The word "fill" belongs to plain, and
    // "none" belongs to fillMethod; neither is accepted for the other field. The fill amount,
    // origin and direction are read whatever the method, so a template may set them while
    // fillMethod is none.
    registry.Register<UiImage>(
        "UiImage", {
                       {"sprite", &UiImage::sprite},
                       {"color", &UiImage::color},
                       {"fillMethod", &UiImage::fillMethod,
                        Words<UiImage::FillMethod>{{"none", UiImage::FillMethod::None},
                                                   {"horizontal", UiImage::FillMethod::Horizontal},
                                                   {"vertical", UiImage::FillMethod::Vertical},
                                                   {"radial", UiImage::FillMethod::Radial}}},
                       {"fillAmount", &UiImage::fillAmount},
                       {"fillOrigin", &UiImage::fillOrigin},
                       {"fillClockwise", &UiImage::fillClockwise},
                       {"plain", &UiImage::plain,
                        Words<UiImage::Plain>{{"fill", UiImage::Plain::Fill},
                                              {"bar", UiImage::Plain::Bar},
                                              {"backdrop", UiImage::Plain::Backdrop}}},
                       {"sliceScale", &UiImage::sliceScale},
                       {"raycastTarget", &UiImage::raycastTarget},
                   });
    // The type has no fields, yet it gets an empty loader. Its registry entry thus has a callable
    // load that reads nothing, unlike AudioListener, whose entry has no load function. The field
    // list is empty for both.
    registry.Register<UiOverlay>("UiOverlay", [](UiOverlay&, Fields&) {});
    // isOn goes through SetIsOn instead of a member pointer so that the notify argument can be
    // passed as false.
    registry.Register<UiToggle>("UiToggle", {
                                                // Set quietly: no listener is bound yet.
                                                {"isOn",
                                                 [](UiToggle& t, Fields& f) {
                                                     // The initial false is only a place for the value to
                                                     // be read into. When the field is absent SetIsOn is
                                                     // not called, and the toggle keeps the state it was
                                                     // built with.
                                                     if (bool on = false; f.Get("isOn", on))
                                                         t.SetIsOn(on, false);
                                                 }},
                                                {"interactable", &UiToggle::interactable},
                                                {"group", &UiToggle::group},
                                                {"graphic", &UiToggle::graphic},
                                                {"targetGraphic", &UiToggle::targetGraphic},
                                                Within(&UiToggle::colors, kColorBlockFields),
                                            });
    // The group has no list of its toggles here; each toggle names its group through its own group
    // field.
    registry.Register<UiToggleGroup>("UiToggleGroup",
                                     {{"allowSwitchOff", &UiToggleGroup::allowSwitchOff}});
    // Content and viewport tie the scroll area to other parts of the layout, and the two direction
    // flags are set independently, so a template can allow either, both or neither.
    registry.Register<UiScrollRect>("UiScrollRect", {
                                                        {"content", &UiScrollRect::content},
                                                        {"viewport", &UiScrollRect::viewport},
                                                        {"horizontal", &UiScrollRect::horizontal},
                                                        {"vertical", &UiScrollRect::vertical},
                                                    });
}

// cullingLayers=[0 5 9]: the layers the camera draws, each 0 to 31.
void ReadCullingLayers(Camera& c, Fields& f) {
    // Templates list layer numbers while the camera stores a bit mask, so this reader translates.
    // For [0 5 9] it sets bits 1, 32 and 512, a mask of 545.
    std::vector<int> layers;
    // Must return before the mask is cleared: a camera without the field keeps its default layers
    // instead of drawing none.
    if (!f.Get("cullingLayers", layers)) return;
    // The list replaces the default mask and doesn't add to it. If the list holds no valid layer,
    // the mask stays 0.
    c.cullingMask = 0;
    for (int layer : layers) {
        // The range is tested before the shift, because shifting a 32-bit value by a negative
        // amount or by 32 and more is undefined. A bad number is reported and skipped, and the
        // valid ones still count. A repeated layer changes nothing, as its bit is already set.
        if (layer >= 0 && layer < 32)
            c.cullingMask |= 1u << layer;
        else
            f.Problem("cullingLayers", "layers are 0 to 31");
    }
}

// Describes the plain settings struct, not a component. RegisterRender applies it to the settings
// member of RenderSettingsComponent, so new scene-wide settings are added here. The fog words are
// written without separators, as in "exponentialsquared", and each fog distance or density is read
// whatever the mode.
const FieldTable<RenderSettings> kRenderSettingsFields{
    {"ambientSkyColor", &RenderSettings::ambientSkyColor},
    {"ambientEquatorColor", &RenderSettings::ambientEquatorColor},
    {"ambientGroundColor", &RenderSettings::ambientGroundColor},
    {"fog", &RenderSettings::fog},
    {"fogMode", &RenderSettings::fogMode,
     Words<RenderSettings::FogMode>{
         {"linear", RenderSettings::FogMode::Linear},
         {"exponential", RenderSettings::FogMode::Exponential},
         {"exponentialsquared", RenderSettings::FogMode::ExponentialSquared}}},
    {"fogColor", &RenderSettings::fogColor},
    {"fogDensity", &RenderSettings::fogDensity},
    {"fogStartDistance", &RenderSettings::fogStartDistance},
    {"fogEndDistance", &RenderSettings::fogEndDistance},
};

// Registers what is drawn along with cameras, lights and scene settings. Several entries use
// reader functions, because the template form differs from the stored one: a path becomes a
// texture and a list of layers becomes a mask.
void RegisterRender(ComponentRegistry& registry) {
    // Mesh and texture go through functions, while colour, tiling and the flags are written
    // straight to members. castShadows takes one of four words, but receiveShadows is an ordinary
    // member entry.
    registry.Register<MeshRenderer>("MeshRenderer",
                                    {
                                        {"mesh",
                                         [](MeshRenderer& r, Fields& f) {
                                             // SetMesh is called only when the field is present.
                                             // An empty name is passed on as it is, unlike the
                                             // clip of an AudioSource, where an empty name is
                                             // skipped.
                                             if (std::string mesh; f.Get("mesh", mesh))
                                                 r.SetMesh(mesh);
                                         }},
                                        {"color", &MeshRenderer::color},
                                        {"texture", ReadTexture<MeshRenderer>},
                                        {"tiling", &MeshRenderer::tiling},
                                        {"castShadows", &MeshRenderer::castShadows, ShadowWords{}},
                                        {"receiveShadows", &MeshRenderer::receiveShadows},
                                        {"unlit", &MeshRenderer::unlit},
                                    });
    // Shares the texture reader and the shadow words with MeshRenderer, but has no entries for
    // receiveShadows or unlit, so a template can't set those two here. The mesh entry differs as
    // well: it is the plural "meshes" and is written directly to the member instead of going
    // through SetMesh.
    registry.Register<SkinnedMeshRenderer>(
        "SkinnedMeshRenderer",
        {
            {"bones", &SkinnedMeshRenderer::bones},
            {"meshes", &SkinnedMeshRenderer::meshes},
            {"positions", &SkinnedMeshRenderer::positions},
            {"rotations", &SkinnedMeshRenderer::rotations},
            {"scales", &SkinnedMeshRenderer::scales},
            {"tiling", &SkinnedMeshRenderer::tiling},
            {"color", &SkinnedMeshRenderer::color},
            {"texture", ReadTexture<SkinnedMeshRenderer>},
            {"castShadows", &SkinnedMeshRenderer::castShadows, ShadowWords{}},
        });
    // A level piece marks its static scenery root with it to draw it merged by material.
    registry.Register<StaticBatch>("StaticBatch");
    // The template field is cullingLayers, a list, although the member behind it is the mask
    // cullingMask. In clearFlags the word "color" stands for SolidColor, and "depth" is one of its
    // words as well as the name of a separate numeric field; the two don't affect each other.
    registry.Register<Camera>(
        "Camera", {
                      {"fieldOfView", &Camera::fieldOfView},
                      {"nearClipPlane", &Camera::nearClipPlane},
                      {"farClipPlane", &Camera::farClipPlane},
                      {"depth", &Camera::depth},
                      {"cullingLayers", ReadCullingLayers},
                      {"clearFlags", &Camera::clearFlags,
                       Words<Camera::ClearFlags>{{"skybox", Camera::ClearFlags::Skybox},
                                                 {"color", Camera::ClearFlags::SolidColor},
                                                 {"depth", Camera::ClearFlags::Depth},
                                                 {"nothing", Camera::ClearFlags::Nothing}}},
                      {"backgroundColor", &Camera::backgroundColor},
                      {"rect", &Camera::rect},
                  });
    // Only directional and point lights have a word, so a further light type needs an entry here
    // before templates can ask for it. Shadow strength is read on its own, even when shadows is
    // none.
    registry.Register<Light>("Light",
                             {
                                 {"type", &Light::type,
                                  Words<Light::Type>{{"directional", Light::Type::Directional},
                                                     {"point", Light::Type::Point}}},
                                 {"color", &Light::color},
                                 {"intensity", &Light::intensity},
                                 {"shadows", &Light::shadows,
                                  Words<Light::Shadows>{{"none", Light::Shadows::None},
                                                        {"hard", Light::Shadows::Hard},
                                                        {"soft", Light::Shadows::Soft}}},
                                 {"shadowStrength", &Light::shadowStrength},
                             });
    // Here text is a plain member entry, so a leading "@" has no special meaning, unlike in
    // UiText.
    registry.Register<TextMesh>("TextMesh", {
                                                {"text", &TextMesh::text},
                                                {"color", &TextMesh::color},
                                                {"characterSize", &TextMesh::characterSize},
                                            });
    // The three colours and the exponent sit beside three entries for side, up and down; the table
    // reads whichever of them the template gives and does not make one group exclude the other.
    registry.Register<Skybox>("Skybox", {
                                            {"skyColor", &Skybox::skyColor},
                                            {"horizonColor", &Skybox::horizonColor},
                                            {"groundColor", &Skybox::groundColor},
                                            {"exponent", &Skybox::exponent},
                                            {"side", &Skybox::side},
                                            {"up", &Skybox::up},
                                            {"down", &Skybox::down},
                                        });
    // The name in templates is RenderSettings, while the class is RenderSettingsComponent. The
    // table consists solely of the shared settings entries, applied to the component's settings
    // member.
    registry.Register<RenderSettingsComponent>(
        "RenderSettings", {Within(&RenderSettingsComponent::settings, kRenderSettingsFields)});
    // All shape entries are listed together, so angle, radius and box can be given whichever shape
    // word is chosen. Texture and blend use the same reader and words as TrailRenderer, which
    // keeps the template format alike for both effects.
    registry.Register<ParticleSystem>(
        "ParticleSystem",
        {
            {"duration", &ParticleSystem::duration},
            {"looping", &ParticleSystem::looping},
            {"playOnAwake", &ParticleSystem::playOnAwake},
            {"startLifetime", &ParticleSystem::startLifetime},
            {"startSpeed", &ParticleSystem::startSpeed},
            {"startSize", &ParticleSystem::startSize},
            {"endSizeScale", &ParticleSystem::endSizeScale},
            {"startColor", &ParticleSystem::startColor},
            {"endColor", &ParticleSystem::endColor},
            {"gravityModifier", &ParticleSystem::gravityModifier},
            {"rateOverTime", &ParticleSystem::rateOverTime},
            {"burstCount", &ParticleSystem::burstCount},
            {"shape", &ParticleSystem::shape,
             Words<ParticleSystem::Shape>{{"cone", ParticleSystem::Shape::Cone},
                                          {"sphere", ParticleSystem::Shape::Sphere},
                                          {"box", ParticleSystem::Shape::Box}}},
            {"shapeAngle", &ParticleSystem::shapeAngle},
            {"shapeRadius", &ParticleSystem::shapeRadius},
            {"shapeBox", &ParticleSystem::shapeBox},
            {"simulationSpace", &ParticleSystem::simulationSpace,
             Words<ParticleSystem::Space>{{"local", ParticleSystem::Space::Local},
                                          {"world", ParticleSystem::Space::World}}},
            {"maxParticles", &ParticleSystem::maxParticles},
            {"texture", ReadTexture<ParticleSystem>},
            {"blend", &ParticleSystem::blend, kBlendWords},
        });
    // Width and colour are given for the start and the end of the trail. Texture and blend follow
    // the same rules as for particles, including the texture being null when no path is given.
    registry.Register<TrailRenderer>("TrailRenderer",
                                     {
                                         {"time", &TrailRenderer::time},
                                         {"startWidth", &TrailRenderer::startWidth},
                                         {"endWidth", &TrailRenderer::endWidth},
                                         {"startColor", &TrailRenderer::startColor},
                                         {"endColor", &TrailRenderer::endColor},
                                         {"minVertexDistance", &TrailRenderer::minVertexDistance},
                                         {"emitting", &TrailRenderer::emitting},
                                         {"texture", ReadTexture<TrailRenderer>},
                                         {"blend", &TrailRenderer::blend, kBlendWords},
                                     });
}

// Registers the sound source with its fields and the listener without any.
void RegisterAudio(ComponentRegistry& registry) {
    // Volume, pitch, loop, mute and spatial go through setters, so the setter's code runs when a
    // template is loaded; the remaining values are written directly. Keep that split when adding a
    // field: a value whose setter does more than store it belongs in a Setter entry.
    registry.Register<AudioSource>(
        "AudioSource", {
                           {"clip",
                            [](AudioSource& a, Fields& f) {
                                // An empty name counts as no clip and leaves the source as it was.
                                // Loading needs the component's world, so the source has to be
                                // attached to its object first.
                                if (std::string clip; f.Get("clip", clip) && !clip.empty())
                                    a.SetClip(AudioClip::Load(a.world(), clip));
                            }},
                           Setter("volume", &AudioSource::SetVolume),
                           Setter("pitch", &AudioSource::SetPitch),
                           Setter("loop", &AudioSource::SetLoop),
                           Setter("mute", &AudioSource::SetMute),
                           {"playOnAwake", &AudioSource::playOnAwake},
                           Setter("spatial", &AudioSource::SetSpatial),
                           {"minDistance", &AudioSource::minDistance},
                           {"maxDistance", &AudioSource::maxDistance},
                       });
    // Registered without a loader, so the load function in its entry is empty. Calling an empty
    // std::function throws, so code that uses an entry has to test load first.
    registry.Register<AudioListener>("AudioListener");
}

// The fields common to the four collider types below. Each of them places this table ahead of its
// own entries, so a field added here becomes available to all four.
const FieldTable<Collider> kColliderFields{
    {"isTrigger", &Collider::isTrigger},
    {"center", &Collider::center},
};

// The same arrangement for joints: HingeJoint and ConeTwistJoint both start with these entries and
// then add their own limits.
const FieldTable<Joint> kJointFields{
    {"connectedBody", &Joint::connectedBody},
    {"anchor", &Joint::anchor},
    {"axis", &Joint::axis},
    {"enableCollision", &Joint::enableCollision},
};

// Registers colliders, the rigid body and joints. Collider and Joint themselves are not
// registered, so templates name the concrete types and the shared tables only supply entries.
void RegisterPhysicsComponents(ComponentRegistry& registry) {
    // The outer braces join two tables, the shared collider fields and the box's own size. The
    // other colliders and the joints are built the same way.
    registry.Register<BoxCollider>("BoxCollider",
                                   {kColliderFields, {{"size", &BoxCollider::size}}});
    registry.Register<SphereCollider>("SphereCollider",
                                      {kColliderFields, {{"radius", &SphereCollider::radius}}});
    // Direction has no word list, so it is read as the member's own type and not as a named axis.
    registry.Register<CapsuleCollider>("CapsuleCollider",
                                       {kColliderFields,
                                        {
                                            {"radius", &CapsuleCollider::radius},
                                            {"height", &CapsuleCollider::height},
                                            {"direction", &CapsuleCollider::direction},
                                        }});
    // The mesh name is written directly to the member here, whereas MeshRenderer passes its mesh
    // through SetMesh.
    registry.Register<MeshCollider>("MeshCollider", {kColliderFields,
                                                     {
                                                         {"mesh", &MeshCollider::mesh},
                                                         {"convex", &MeshCollider::convex},
                                                     }});
    // isKinematic is the one value that goes through a setter; mass, drag, angular drag and
    // gravity are written straight to their members.
    registry.Register<Rigidbody>("Rigidbody", {
                                                  {"mass", &Rigidbody::mass},
                                                  {"drag", &Rigidbody::drag},
                                                  {"angularDrag", &Rigidbody::angularDrag},
                                                  {"useGravity", &Rigidbody::useGravity},
                                                  Setter("isKinematic", &Rigidbody::SetKinematic),
                                              });
    // The two limits are separate entries, so a template may give one and leave the other at the
    // component's default.
    registry.Register<HingeJoint>("HingeJoint", {kJointFields,
                                                 {
                                                     {"lowLimit", &HingeJoint::lowLimit},
                                                     {"highLimit", &HingeJoint::highLimit},
                                                 }});
    registry.Register<ConeTwistJoint>("ConeTwistJoint",
                                      {kJointFields,
                                       {
                                           {"swingSpan1", &ConeTwistJoint::swingSpan1},
                                           {"swingSpan2", &ConeTwistJoint::swingSpan2},
                                           {"twistSpan", &ConeTwistJoint::twistSpan},
                                       }});
}

// The animator's four values are plain member entries with no reader function, so nothing is
// looked up in this table itself.
void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator", {
                                                {"controller", &Animator::controller},
                                                {"poseTarget", &Animator::poseTarget},
                                                {"speed", &Animator::speed},
                                                {"defaultState", &Animator::defaultState},
                                            });
}

}  // namespace

// Call it before templates are loaded, since a name that is neither registered nor left out is an
// error there. Call it from normal start-up code and not from the initialiser of a global in
// another file, because the shared tables above are themselves globals and may not be built by
// then.
void RegisterEngineComponents(ComponentRegistry& registry) {
    // The groups use different type names and don't depend on each other, so their order is free.
    // Registering a name a second time replaces the earlier entry without a message, which also
    // means that a game type registered later under one of these names takes its place.
    RegisterPhysicsComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterUi(registry);
    RegisterRender(registry);
    RegisterAudio(registry);
}

}  // namespace engine
