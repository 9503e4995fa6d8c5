/*
 * Fills the camera's tables when the object is built: fixed world poses for the menu and continue
 * views, an empty override node, 25 follow profiles keyed by name, and four quality presets
 * indexed by quality. CCameraManager owns the object and keeps destinationNode as a bare pointer
 * to a node in it, so refilling the follow profiles while a move runs could leave that pointer
 * dangling. Rotations are rounded table values, often not of unit length, and have to be read
 * through CCameraNode::Orientation().
 */
#include "presentation/camera/DCamera.h"

#include <array>
#include <string_view>

#include "presentation/camera/CCameraManager.h"

namespace zandrel {

namespace {

using engine::Quaternion;
using engine::Vector3;

// One table row: what a profile can't derive for itself. It carries a single vert position and
// rotation, because the second and third vert nodes reuse them at their own tier's depth.
struct FollowRow {
    CCameraManager::eCameraProfile profile;
    Vector3 tier1, tier2, tier3;
    Quaternion rotation1, rotation2, rotation3;
    Vector3 vert;
    Quaternion vertRotation;
};

// Share of the shadow distance covered by the nearer of two cascades; at a distance of 75 that is
// about 25 world units.
constexpr float kSplit2 = 0.333f;

}  // namespace

// The steps fill separate members and none reads what another wrote, so their order is free. The
// override node starts empty, which Orientation() reads as identity.
DCamera::DCamera() {
    specialNodes();
    OverrideNode = CCameraNode();
    followNodes();
    qualitySettings();
}

// These are world poses, not offsets from the rig, so they are right only while the camera is
// detached from it.
void DCamera::specialNodes() {
    // clang-format off
    MainMenuNode    = CCameraNode({  -26.29f, 0.18f, 13.05f}, Xyzw(-0.11f, -0.13f, -0.01f, 0.99f));
    // A turn of about 89 degrees about y, to the opposite side from the continue view's 51 or so.
    ShopOutfitsNode = CCameraNode({  -31.64f, 0.61f, 10.53f}, Xyzw(-0.06f, -0.7f,  -0.06f, 0.71f));
    ShopTricksNode  = CCameraNode({  -25.44f, 1.1f,  13.19f}, Xyzw(-0.14f, -0.17f, -0.02f, 0.98f));
    ShopInfoNode    = CCameraNode({  -25.3f,  0.22f, 13.22f}, Xyzw(-0.12f, -0.24f, -0.03f, 0.96f));
    // This view and the records view stand roughly 1000 units along x from the other menu views,
    // so a change to or from them covers a very long distance.
    ShopCrateNode   = CCameraNode({-1063.28f, 1.35f, -2.62f}, Xyzw( 0.08f,  0.22f, -0.02f, 0.97f));
    ShopRecordsNode = CCameraNode({ -961.46f, 0.26f, -1.93f}, Xyzw(-0.17f, -0.11f, -0.02f, 0.98f));
    ContinueNode    = CCameraNode({   -8.19f, 3.79f, -9.91f}, Xyzw( 0.01f,  0.43f,  0.0f,  0.9f));
    // clang-format on
}

// Offsets are relative to the rig, with negative z on the camera's side of the skater. Each row is
// written for travel to the right; the views for travel to the left come from mirroring.
void DCamera::followNodes() {
    using P = CCameraManager;
    // n has length 1.02, so it normalises to about (0, 0.196, 0, 0.981), a yaw of 2 * atan(0.2),
    // or 22.6 degrees.
    const Quaternion n = Xyzw(0, 0.2f, 0, 1), flat = Xyzw(0, 0, 0, 1);
    // A negative w is no mistake: q and -q are the same orientation, so this is the yaw (0, 0.27,
    // 0, 0.96), about 31 degrees. Code that blends the raw components of two nodes must allow for
    // the sign.
    const Quaternion threeQuarter = Xyzw(0, -0.27f, 0, -0.96f);
    const Quaternion filmerVert = Xyzw(0.47f, -0.16f, 0.09f, 0.86f);
    const Quaternion behind1 = Xyzw(0.07f, 0.7f, -0.07f, 0.71f);
    const Quaternion behind2 = Xyzw(0.06f, 0.7f, -0.06f, 0.71f);
    const Quaternion above = Xyzw(0.24f, 0.3f, -0.08f, 0.92f);
    const Quaternion above3 = Xyzw(0.3f, 0.34f, -0.12f, 0.88f);
    const Quaternion close = Xyzw(0.01f, -0.28f, 0, -0.96f);
    const Quaternion close1m = Xyzw(0.04f, 0.2f, -0.01f, 0.98f);
    const Quaternion bsGrind = Xyzw(-0.01f, -0.24f, 0, -0.97f);
    // Tilts down by 2 * atan(0.25 / 0.97), about 29 degrees. The bail offset, 4.67 up and 8.41
    // back, has the same slope, so the view points at the rig's origin.
    const Quaternion bail = Xyzw(0.25f, 0, 0, 0.97f);
    const Quaternion safe = Xyzw(0.01f, 0.28f, 0, 0.96f);
    const Quaternion stairs = Xyzw(0.15f, 0.2f, -0.03f, 0.97f);
    const Quaternion sidewalk = Xyzw(0.1f, 0.09f, -0.01f, 0.99f);
    const Quaternion finish = Xyzw(-0.19f, -0.38f, -0.08f, 0.9f);
    const Quaternion timeOut = Xyzw(0.06f, 0, 0, -1);
    const Quaternion filmer1 = Xyzw(0.02f, 0.27f, -0.01f, 0.96f);
    const Quaternion filmer2 = Xyzw(-0.15f, -0.23f, 0.04f, -0.96f);
    const Quaternion filmer3 = Xyzw(-0.06f, -0.2f, -0.01f, 0.98f);
    const Quaternion filmer4 = Xyzw(-0.16f, 0.25f, -0.04f, -0.95f);
    const Quaternion wallDown = Xyzw(0.23f, 0, 0, 1);
    // Vert positions shared by several rows. Only the first vert node keeps this z: CLOSE starts
    // at -7, but its second and third vert nodes move in to its tier depth of -3.94.
    const Vector3 normalVert{0, 1.25f, -7}, filmerVertAt{0, 1.64f, -1.12f};
    // clang-format off
    const std::array<FollowRow, 25> rows{{
        {P::NORMAL,          {0, 1.25f, -7},          {0, 1.25f, -10},         {0, 1.25f, -13},          n,            n,            n,            normalVert,               flat},
        {P::CLOSE,           {-0.64f, 0.84f, -3.94f}, {-0.64f, 0.84f, -3.94f}, {-0.64f, 0.84f, -3.94f},  close,        close,        close,        normalVert,               flat},
        {P::CLOSE1M,         {-2.26f, 1.99f, -7.41f}, {-2.26f, 1.99f, -7.41f}, {-2.26f, 1.99f, -7.41f},  close1m,      close1m,      close1m,      {-2.26f, 1.99f, -7.41f},  close1m},
        {P::CLOSEBSGRIND,    {-3.02f, 0.66f, -7.74f}, {-3.02f, 0.66f, -7.74f}, {-3.02f, 0.66f, -7.74f},  bsGrind,      bsGrind,      bsGrind,      {-3.02f, 0.66f, -7.74f},  bsGrind},
        {P::CLOSEFSGRIND,    {-1.33f, 1.22f, -5.65f}, {-1.33f, 1.22f, -5.65f}, {-1.33f, 1.22f, -5.65f},  threeQuarter, threeQuarter, threeQuarter, {-5.03f, 0.79f, -2.82f},  Xyzw(0, 0.35f, 0, 0.94f)},
        {P::THREEQUARTER,    {-1.33f, 1.22f, -5.65f}, {-1.33f, 1.22f, -5.65f}, {-1.33f, 1.22f, -5.65f},  threeQuarter, threeQuarter, threeQuarter, normalVert,               flat},
        {P::BEHIND,          {-5.32f, 3.17f, -0.07f}, {-7.01f, 3.53f, -0.18f}, {-7.01f, 3.53f, -0.18f},  behind1,      behind2,      behind2,      {-0.03f, 0.73f, -4.15f},  Xyzw(-0.16f, 0, 0, 0.99f)},
        {P::FAR1,            {0, 1.25f, -14},         {0, 1.25f, -15},         {0, 1.25f, -16},          n,            n,            n,            {0, 1.25f, -16},          flat},
        {P::FAR2,            {0, 1.25f, -15},         {0, 1.25f, -16},         {0, 1.25f, -17},          n,            n,            n,            {0, 1.25f, -17},          flat},
        {P::FAR3,            {0, 1.25f, -16},         {0, 1.25f, -17},         {0, 1.25f, -18},          n,            n,            n,            {0, 1.25f, -18},          flat},
        {P::FARFLAT,         {0, 1.25f, -16},         {0, 1.25f, -16},         {0, 1.25f, -16},          flat,         flat,         flat,         {0, 1.25f, -16},          flat},
        {P::ABOVE,           {-2.57f, 3.62f, -3.25f}, {-2.57f, 3.62f, -3.25f}, {-3.68f, 6.06f, -4.64f},  above,        above,        above3,       {-2.57f, 3.62f, -3.25f},  Xyzw(0.24f, -0.13f, -0.08f, 0.92f)},
        {P::BAIL,            {0, 4.67f, -8.41f},      {0, 4.67f, -8.41f},      {0, 4.67f, -8.41f},       bail,         bail,         bail,         {0, 4.67f, -8.41f},       bail},
        {P::CLOSEGRIND,      {-3.51f, 0.85f, -6.47f}, {-3.51f, 0.85f, -6.47f}, {-3.51f, 0.85f, -6.47f},  threeQuarter, threeQuarter, threeQuarter, {-3.51f, 0.85f, -6.47f},  threeQuarter},
        {P::CLOSESAFE,       {-0.51f, 1.48f, -6.99f}, {-0.51f, 1.48f, -6.99f}, {-0.51f, 1.48f, -6.99f},  safe,         safe,         safe,         {-0.51f, 1.48f, -6.99f},  safe},
        {P::STAIRSCOMING,    {-0.57f, 5.31f, -10.07f},{-0.57f, 5.31f, -10.07f},{-0.57f, 5.31f, -10.07f}, stairs,       stairs,       stairs,       normalVert,               flat},
        {P::INSIDEWALKGAP,   {-0.32f, 3.06f, -7},     {-0.32f, 3.06f, -10},    {-0.32f, 3.06f, -13},     sidewalk,     sidewalk,     sidewalk,     {-0.32f, 3.06f, -7},      sidewalk},
        {P::FINISH,          {1.75f, 0.16f, -1.45f},  {1.75f, 0.16f, -1.45f},  {1.75f, 0.16f, -1.45f},   finish,       finish,       finish,       {1.75f, 0.16f, -1.45f},   finish},
        {P::TIMEOUT,         {-0.12f, 1.27f, -7.3f},  {-0.12f, 1.27f, -7.3f},  {-0.12f, 1.27f, -7.3f},   timeOut,      timeOut,      timeOut,      {-0.12f, 1.27f, -7.3f},   timeOut},
        {P::FILMER01,        {-0.52f, 1.03f, -1.41f}, {-0.52f, 1.03f, -1.41f}, {-0.52f, 1.03f, -1.41f},  filmer1,      filmer1,      filmer1,      filmerVertAt,             filmerVert},
        {P::FILMER02,        {-0.72f, 1.45f, -1.26f}, {-0.72f, 1.45f, -1.26f}, {-0.72f, 1.45f, -1.26f},  filmer2,      filmer2,      filmer2,      filmerVertAt,             filmerVert},
        {P::FILMER03,        {0.72f, 0.62f, -1.08f},  {0.72f, 0.62f, -1.08f},  {0.72f, 0.62f, -1.08f},   filmer3,      filmer3,      filmer3,      filmerVertAt,             filmerVert},
        {P::FILMER04,        {0.77f, 1.45f, -1.35f},  {0.77f, 1.45f, -1.35f},  {0.77f, 1.45f, -1.35f},   filmer4,      filmer4,      filmer4,      filmerVertAt,             filmerVert},
        {P::FARFLATWALL,     {0, 1.25f, -26},         {0, 1.25f, -26},         {0, 1.25f, -26},          flat,         flat,         flat,         {0, 1.25f, -26},          flat},
        {P::FARFLATWALLDOWN, {-0.35f, 5.27f, -22.63f},{-0.35f, 5.27f, -22.63f},{-0.35f, 5.27f, -22.63f}, wallDown,     wallDown,     wallDown,     {-0.35f, 5.27f, -22.63f}, wallDown},
    }};
    // clang-format on
    FollowCamProfiles.clear();
    // The row's profile value, not its place in the table, picks the key, so rows may be reordered
    // but cameraProfileNames must stay in step with the enum. A new profile needs a name, a row
    // and both sizes of 25 raised. If the row were forgotten, the zero-filled last entry would
    // select name 0 and overwrite "normal".
    for (const FollowRow& row : rows) {
        // Indexing creates the entry on first use, and the reference lets the nodes be filled in
        // place.
        CFollowCamProfile& profile =
            FollowCamProfiles[std::string(CCameraManager::cameraProfileNames[row.profile])];
        profile.Tier1Node = CCameraNode(row.tier1, row.rotation1);
        profile.Tier2Node = CCameraNode(row.tier2, row.rotation2);
        profile.Tier3Node = CCameraNode(row.tier3, row.rotation3);
        profile.Tier1VertNode = CCameraNode(row.vert, row.vertRotation);
        // Has to come last, as it reads the four nodes set above. For NORMAL it gives vert depths
        // of -7, -10 and -13; for FAR1, whose first vert node is already at -16, they are -16, -15
        // and -16.
        profile.PopulateRemainingNodes();
    }
}

// A preset's place in the list is its quality number, 0 to 3, so the order of the rows carries
// meaning and a new preset in the middle would renumber the later ones.
void DCamera::qualitySettings() {
    using Q = engine::QualitySettings;
    constexpr auto off = Q::AnisotropicFiltering::Disable,
                   forced = Q::AnisotropicFiltering::ForceEnable;
    constexpr auto hard = Q::ShadowQuality::HardOnly, soft = Q::ShadowQuality::All;
    constexpr auto low = Q::ShadowResolution::Low, medium = Q::ShadowResolution::Medium,
                   high = Q::ShadowResolution::High;
    constexpr auto stable = Q::ShadowProjection::StableFit;
    constexpr auto one = Q::BlendWeights::OneBone, two = Q::BlendWeights::TwoBones;
    // Cascade ends at 10, 20 and 40 percent of the shadow distance. No preset here asks for four
    // cascades, so these values are only carried along.
    const Vector3 split4{0.1f, 0.2f, 0.4f};
    // Clearing first keeps the indices right if this runs again; otherwise the new rows would land
    // at 4 to 7.
    qualitySettingsProfiles.clear();
    // lights, texture limit, anisotropic, AA, soft particles, probes, billboards, shadows,
    // resolution, projection, distance, cascades, 4 split, 2 split, bones, vsync, LOD bias,
    // particle budget, the 3D scene's size on a software rasteriser
    // clang-format off
    qualitySettingsProfiles.emplace_back(0, 1, off,    0, false, false, false, hard, low,    stable, 15, 0, split4, kSplit2, one, 0, 0.3f, 4,   0.5f);
    // Still half-size textures, but shadows reach 40 units instead of 15 and the billboards face
    // the camera's position.
    qualitySettingsProfiles.emplace_back(1, 1, off,    0, false, false, true,  hard, medium, stable, 40, 0, split4, kSplit2, two, 0, 0.4f, 16,  0.5f);
    // The first preset with full-size textures; a software rasteriser draws the scene at 0.75 of
    // the window's size, so 960 pixels across for a 1280 pixel window.
    qualitySettingsProfiles.emplace_back(1, 0, off,    0, false, false, true,  hard, medium, stable, 60, 0, split4, kSplit2, two, 0, 0.7f, 64,  0.75f);
    // The only preset with soft shadows, forced anisotropic filtering and cascades: two of them,
    // split by kSplit2. vSyncCount is 0 here as in the other three, so no preset waits for the
    // vertical blank.
    qualitySettingsProfiles.emplace_back(1, 0, forced, 0, false, false, true,  soft, high,   stable, 75, 2, split4, kSplit2, two, 0, 1.0f, 256, 1.0f);
    // clang-format on
}

}  // namespace zandrel
