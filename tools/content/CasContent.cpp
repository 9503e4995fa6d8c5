/*
 * Builds, in memory, the prefab texts and PNG textures of a dressable character, its ragdoll and
 * its board. Constant tables describe bones, bodies and box pieces; CasTemplates turns them into
 * object trees and serialises these, while CasTextures paints small images from the colour tables
 * and encodes them. The character's bone objects and the renderers' references to them both get
 * their paths from BonePath, so the two agree in either form. Some tables copy others defined
 * above them, so their order in the file matters. Callers get paths paired with contents and do
 * the writing themselves.
 */
#include "tools/content/CasContent.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <map>

#include <stb/stb_image_write.h>

#include "tools/content/TemplateText.h"
#include "tools/meshkit/KitTextures.h"

namespace zandrel::content {

using engine::Vector3;
using meshkit::Rgb;

namespace {

// --- the skeleton ---

// One bone of the figure, named per form: the player's figure keeps the names
// its animation states and effects look for; the ragdoll's bones are the
// wardrobe's body names. A bone without a name in a form is left out and its
// offset passes to its children.
struct Bone {
    // Lookup key for FindBone, used by `parent`, the bodies and the character pieces. It must be
    // unique, as the first match wins.
    const char* role;
    // Role of the parent, null at the top. A role missing from the table would yield an empty path
    // and put the bone directly under the character.
    const char* parent;
    // Offset from the parent's joint. The offsets add up down the chain: a foot rests at 0.98 -
    // 0.40 - 0.40 = 0.18 above the root.
    Vector3 at;
    const char* figure;
    const char* ragdoll;
};

// clang-format off
const Bone kBones[] = {
    {"ref",       nullptr,     {0.0f,   0.0f,   0.0f}, "Skater_Reference", "Skater_Reference"},
    {"root",      "ref",       {0.0f,   0.0f,   0.0f}, "Root",             nullptr},
    {"hips",      "root",      {0.0f,   0.98f,  0.0f}, "Hips",             "Skater_Hips"},
    {"spine",     "hips",      {0.0f,   0.08f,  0.0f}, "Spine",            "Skater_Spine"},
    {"spine1",    "spine",     {0.0f,   0.0f,   0.0f}, nullptr,            "Skater_Spine1"},
    {"head",      "spine1",    {0.0f,   0.52f,  0.0f}, "Head",             "Skater_Head"},
    {"lshoulder", "spine1",    {0.21f,  0.40f,  0.0f}, nullptr,            "Skater_LeftShoulder"},
    {"larm",      "lshoulder", {0.0f,   0.0f,   0.0f}, "LeftUpperArm",     "Skater_LeftArm"},
    {"lforearm",  "larm",      {0.0f,  -0.26f,  0.0f}, "LeftLowerArm",     "Skater_LeftForeArm"},
    {"lhand",     "lforearm",  {0.0f,  -0.23f,  0.0f}, "LeftHand",         "Skater_LeftHand"},
    {"rshoulder", "spine1",    {-0.21f, 0.40f,  0.0f}, nullptr,            "Skater_RightShoulder"},
    {"rarm",      "rshoulder", {0.0f,   0.0f,   0.0f}, "RightUpperArm",    "Skater_RightArm"},
    {"rforearm",  "rarm",      {0.0f,  -0.26f,  0.0f}, "RightLowerArm",    "Skater_RightForeArm"},
    {"rhand",     "rforearm",  {0.0f,  -0.23f,  0.0f}, "RightHand",        "Skater_RightHand"},
    {"lupleg",    "hips",      {0.15f,  0.0f,   0.0f}, "LeftUpperLeg",     "Skater_LeftUpLeg"},
    {"lleg",      "lupleg",    {0.0f,  -0.40f,  0.0f}, "LeftLowerLeg",     "Skater_LeftLeg"},
    {"lfoot",     "lleg",      {0.0f,  -0.40f,  0.0f}, "LeftFoot",         "Skater_LeftFoot"},
    {"rupleg",    "hips",      {-0.15f, 0.0f,   0.0f}, "RightUpperLeg",    "Skater_RightUpLeg"},
    {"rleg",      "rupleg",    {0.0f,  -0.40f,  0.0f}, "RightLowerLeg",    "Skater_RightLeg"},
    {"rfoot",     "rleg",      {0.0f,  -0.40f,  0.0f}, "RightFoot",        "Skater_RightFoot"},
};

// The ragdoll's bodies: collider along the limb from the joint, mass in kg.
struct Body {
    // The role needs a ragdoll name in kBones, otherwise the collider would land on the nearest
    // named ancestor.
    const char* role;
    float radius, length;  // m; length 0: a sphere
    Vector3 centre;
    float mass;
    // Role of the body at the other end of the joint. It must have a row here too, because the
    // joint refers to that object's Rigidbody; null leaves the body without a joint, as for the
    // hips.
    const char* joinedTo;
};
const Body kBodies[] = {
    {"hips",     0.15f, 0.30f, {0.0f,  0.0f,   0.0f}, 12.0f, nullptr},
    {"lupleg",   0.07f, 0.40f, {0.0f, -0.20f,  0.0f},  6.0f, "hips"},
    {"lleg",     0.06f, 0.44f, {0.0f, -0.22f,  0.0f},  4.0f, "lupleg"},
    {"rupleg",   0.07f, 0.40f, {0.0f, -0.20f,  0.0f},  6.0f, "hips"},
    {"rleg",     0.06f, 0.44f, {0.0f, -0.22f,  0.0f},  4.0f, "rupleg"},
    {"spine1",   0.15f, 0.44f, {0.0f,  0.24f,  0.0f}, 15.0f, "hips"},
    {"head",     0.13f, 0.0f,  {0.0f,  0.08f,  0.0f},  5.0f, "spine1"},
    {"larm",     0.05f, 0.26f, {0.0f, -0.13f,  0.0f},  2.0f, "spine1"},
    {"lforearm", 0.05f, 0.32f, {0.0f, -0.16f,  0.0f},  1.5f, "larm"},
    {"rarm",     0.05f, 0.26f, {0.0f, -0.13f,  0.0f},  2.0f, "spine1"},
    {"rforearm", 0.05f, 0.32f, {0.0f, -0.16f,  0.0f},  1.5f, "rarm"},
};
// clang-format on

const Bone* FindBone(std::string_view role) {
    // Compares text, not pointers. An unknown role gives null, which BonePath turns into an empty
    // path.
    for (const Bone& b : kBones) {
        if (role == b.role) return &b;
    }
    return nullptr;
}

// Null means the bone does not exist in that form.
const char* NameIn(const Bone& b, bool ragdoll) {
    return ragdoll ? b.ragdoll : b.figure;
}

// The bone's path from the character's root, and its offset from the nearest
// named ancestor.
std::string BonePath(std::string_view role, bool ragdoll) {
    const Bone* b = FindBone(role);
    if (!b) return "";
    // Builds the path from the top down by recursion. For "larm" the figure gives
    // Skater_Reference/Root/Hips/Spine/LeftUpperArm, with "spine1" and "lshoulder" skipped; the
    // ragdoll keeps those two and skips "root" instead.
    const std::string up = b->parent ? BonePath(b->parent, ragdoll) : "";
    const char* name = NameIn(*b, ragdoll);
    // An unnamed bone answers with its ancestor's path, so a piece placed on it still finds an
    // object.
    if (!name) return up;
    return up.empty() ? name : up + "/" + name;
}

// Adds the offsets of the skipped ancestors and stops at the first named one. The figure's "larm"
// gets its own zero plus (0.21, 0.40, 0) from "lshoulder" and zero from "spine1", so it sits there
// relative to Spine. Plain addition is enough because the table holds no rotations.
Vector3 Offset(const Bone& b, bool ragdoll) {
    Vector3 at = b.at;
    for (const Bone* p = b.parent ? FindBone(b.parent) : nullptr; p && !NameIn(*p, ragdoll);
         p = p->parent ? FindBone(p->parent) : nullptr) {
        at += p->at;
    }
    return at;
}

// --- the pieces ---

// A box on a bone: its centre and size in the bone's space.
struct Piece {
    // A role from kBones for the character, or a key of kBoardBones for the board; the `bonePath`
    // passed to Skinned decides which.
    const char* bone;
    Vector3 at;
    Vector3 size;
    const char* mesh = "box";
    Vector3 turn{0.0f};  // Euler degrees; a cylinder stands along z
};
using Pieces = std::vector<Piece>;

// Both sides of a limb: the piece on the left bone and its mirror on the right.
Pieces Pair(const char* left, const char* right, Vector3 at, Vector3 size) {
    // Only x changes sign; the size is shared. Both names may be the same bone: the ears are two
    // boxes on "head" at x = 0.113 and -0.113.
    return {{left, at, size}, {right, {-at.x, at.y, at.z}, size}};
}

// Concatenates in the given order, which is also the order of the entries in the renderer's lists.
Pieces Join(std::initializer_list<Pieces> lists) {
    Pieces out;
    for (const Pieces& l : lists)
        out.insert(out.end(), l.begin(), l.end());
    return out;
}

// The face looks at the camera's side of the run (negative z).
// clang-format off
const Pieces kUpperArms = Pair("larm", "rarm",         {0.0f, -0.130f, 0.0f}, {0.09f, 0.26f, 0.09f});
const Pieces kForearms  = Pair("lforearm", "rforearm", {0.0f, -0.115f, 0.0f}, {0.075f, 0.23f, 0.075f});
// The hips box belongs to the thighs piece, so hiding "thighs" would hide the pelvis as well.
const Pieces kThighs    = Join({{{"hips", {0.0f, 0.0f, 0.0f}, {0.36f, 0.16f, 0.21f}}},
                                Pair("lupleg", "rupleg", {0.0f, -0.20f, 0.0f}, {0.13f, 0.40f, 0.14f})});

struct SkinPiece {
    // Split at the first slash into a holder object and the piece's name, so the "head/" entries
    // share one holder.
    const char* path;  // under CAS_body
    Pieces pieces;
    // At 0.05 a face of the box spans 32 * 0.05 = 1.6 texture pixels, which keeps the eyes and
    // mouth painted by Head off it.
    float tiling;      // 1 shows the whole texture; less, its skin-toned corner
};
// Copies kUpperArms, kForearms and kThighs, so these must stay defined above: constants in one
// file are initialised from top to bottom.
const std::vector<SkinPiece> kSkin = {
    {"head/Head_hat",  {{"head", {0.0f, 0.205f, 0.0f},    {0.21f, 0.01f, 0.21f}}},  0.05f},
    {"head/Head_face", {{"head", {0.0f, 0.08f, -0.111f},  {0.2f, 0.22f, 0.004f}}},  1.0f},
    {"head/head_ears", Pair("head", "head",                {0.113f, 0.08f, 0.0f},  {0.02f, 0.06f, 0.05f}), 0.05f},
    {"head/head_main", {{"head", {0.0f, 0.08f, 0.0f},     {0.22f, 0.24f, 0.22f}},
                        {"head", {0.0f, -0.03f, 0.0f},    {0.1f, 0.12f, 0.1f}}},    0.05f},
    {"arms",           Join({kUpperArms, kForearms}),                                0.05f},
    {"hands",          Pair("lhand", "rhand",              {0.0f, -0.05f, 0.0f},   {0.09f, 0.1f, 0.09f}), 0.05f},
    {"chest",          {{"spine", {0.0f, 0.22f, 0.0f},    {0.36f, 0.44f, 0.22f}}},    0.05f},
    {"thighs",         kThighs,                                                      0.05f},
    {"knees",          Pair("lleg", "rleg",                {0.0f, -0.10f, 0.0f},   {0.11f, 0.20f, 0.12f}), 0.05f},
    {"ankles",         Pair("lleg", "rleg",                {0.0f, -0.30f, 0.0f},   {0.10f, 0.20f, 0.11f}), 0.05f},
    {"feet",           Pair("lfoot", "rfoot",              {0.0f, -0.035f, -0.03f}, {0.12f, 0.07f, 0.27f}), 0.05f},
};

struct ItemModel {
    const char* group;  // under CAS_parts
    const char* name;   // the document's `model`
    Pieces pieces;
};

// Takes lengths measured down from the shoulder and elbow. Centring each box at half its length
// keeps the upper end on the joint: 0.27 is centred at -0.135 and ends just past the 0.26 arm. A
// `lower` of 0 leaves the forearms bare.
Pieces Sleeves(float upper, float lower) {
    Pieces out = Pair("larm", "rarm", {0.0f, -upper * 0.5f, 0.0f}, {0.115f, upper, 0.115f});
    if (lower > 0.0f) {
        const Pieces fore = Pair("lforearm", "rforearm", {0.0f, -lower * 0.5f, 0.0f}, {0.095f, lower, 0.095f});
        out.insert(out.end(), fore.begin(), fore.end());
    }
    return out;
}
// The chest skin is 0.36 x 0.44 x 0.22 around the same centre, so the cloth stands 0.01 proud on
// each side. Equal sizes would make the two surfaces flicker through each other.
const Piece kChest{"spine", {0.0f, 0.22f, 0.0f}, {0.38f, 0.46f, 0.24f}};
// Keeps the same 0.01 margin over the hips box in kThighs.
const Piece kSeat{"hips", {0.0f, 0.0f, 0.0f}, {0.38f, 0.18f, 0.23f}};
// Works like Sleeves, measured from the hip and knee joints, with the seat added in each case. A
// `lower` of 0 makes shorts.
Pieces Legs(float upper, float lower) {
    Pieces out = Join({{kSeat}, Pair("lupleg", "rupleg", {0.0f, -upper * 0.5f, 0.0f}, {0.145f, upper, 0.155f})});
    if (lower > 0.0f) {
        const Pieces shin = Pair("lleg", "rleg", {0.0f, -lower * 0.5f, 0.0f}, {0.125f, lower, 0.135f});
        out.insert(out.end(), shin.begin(), shin.end());
    }
    return out;
}
// `height` is that of the cuff above the ankle, 0 for none. The cuff hangs on the lower leg so
// that it follows the shin, and the ankle is 0.40 below the knee: a height of 0.1 is centred at
// -0.35 and covers -0.40 to -0.30.
Pieces Shoes(float height, float length) {
    Pieces out = Pair("lfoot", "rfoot", {0.0f, -0.035f, -0.03f}, {0.135f, 0.075f, length});
    if (height > 0.0f) {
        const Pieces cuff = Pair("lleg", "rleg", {0.0f, -0.40f + height * 0.5f, 0.0f}, {0.135f, height, 0.145f});
        out.insert(out.end(), cuff.begin(), cuff.end());
    }
    return out;
}

const std::vector<ItemModel> kModels = {
    {"hats", "hat_forward",    {{"head", {0.0f, 0.225f, 0.0f},   {0.24f, 0.08f, 0.24f}}, {"head", {0.0f, 0.19f, -0.17f}, {0.22f, 0.02f, 0.13f}}}},
    {"hats", "hat_backward",   {{"head", {0.0f, 0.225f, 0.0f},   {0.24f, 0.08f, 0.24f}}, {"head", {0.0f, 0.19f, 0.17f},  {0.22f, 0.02f, 0.13f}}}},
    {"hats", "hat_crooked",    {{"head", {0.0f, 0.225f, 0.0f},   {0.24f, 0.08f, 0.24f}}, {"head", {0.16f, 0.19f, -0.06f}, {0.13f, 0.02f, 0.2f}}}},
    {"hats", "hat_fun",        {{"head", {0.0f, 0.3f, 0.0f},     {0.2f, 0.22f, 0.2f}},   {"head", {0.0f, 0.2f, 0.0f},    {0.32f, 0.02f, 0.32f}}}},
    {"hats", "hat_beanie",     {{"head", {0.0f, 0.225f, 0.0f},   {0.25f, 0.1f, 0.25f}},  {"head", {0.0f, 0.3f, 0.0f},    {0.07f, 0.07f, 0.07f}}}},
    {"hair", "hair_short",     {{"head", {0.0f, 0.21f, 0.01f},   {0.235f, 0.05f, 0.235f}}, {"head", {0.0f, 0.12f, 0.1f}, {0.235f, 0.14f, 0.04f}}}},
    {"hair", "hair_long",      {{"head", {0.0f, 0.21f, 0.01f},   {0.24f, 0.06f, 0.24f}}, {"head", {0.0f, 0.02f, 0.1f},   {0.25f, 0.34f, 0.06f}}}},
    {"hair", "hair_mohawk",    {{"head", {0.0f, 0.26f, 0.01f},   {0.045f, 0.13f, 0.22f}}}},
    {"hair", "hair_shoehorn",  {{"head", {0.0f, 0.25f, -0.08f},  {0.14f, 0.09f, 0.12f}}}},
    {"hair", "hair_afro",      {{"head", {0.0f, 0.22f, 0.01f},   {0.32f, 0.2f, 0.3f}}}},
    {"facehair", "beard_full", {{"head", {0.0f, -0.01f, -0.1f},  {0.2f, 0.1f, 0.05f}}}},
    {"facehair", "moustache",  {{"head", {0.0f, 0.03f, -0.116f}, {0.1f, 0.025f, 0.02f}}}},
    {"facehair", "goatee",     {{"head", {0.0f, -0.04f, -0.112f}, {0.06f, 0.06f, 0.03f}}}},
    {"glasses", "glasses_round",  Join({Pair("head", "head", {0.05f, 0.11f, -0.118f}, {0.07f, 0.05f, 0.01f}), {{"head", {0.0f, 0.115f, -0.118f}, {0.04f, 0.01f, 0.01f}}}})},
    {"glasses", "glasses_shades", {{"head", {0.0f, 0.11f, -0.118f}, {0.21f, 0.055f, 0.012f}}}},
    {"shirts", "shirt_long",      Join({{kChest}, Sleeves(0.27f, 0.24f)})},
    {"shirts", "shirt_layered",   Join({{kChest}, {{"spine", {0.0f, 0.17f, -0.006f}, {0.40f, 0.36f, 0.255f}}}, Sleeves(0.27f, 0.24f)})},
    {"shirts", "shirt_short",     Join({{kChest}, Sleeves(0.13f, 0.0f)})},
    {"shirts", "shirt_sleevless", {kChest}},
    {"shirts", "shirt_tank",      Join({{{"spine", {0.0f, 0.21f, 0.0f}, {0.34f, 0.42f, 0.23f}}}, Sleeves(0.27f, 0.24f)})},
    {"legs", "pants_long",        Legs(0.41f, 0.41f)},
    {"legs", "pants_medium",      Legs(0.41f, 0.41f)},
    {"legs", "pants_shorts",      Legs(0.23f, 0.0f)},
    {"legs", "pants_shorts_cargo", Join({Legs(0.26f, 0.0f), Pair("lupleg", "rupleg", {0.075f, -0.16f, 0.0f}, {0.04f, 0.1f, 0.1f})})},
    {"shoes", "shoes_low",        Shoes(0.0f, 0.3f)},
    {"shoes", "shoes_high",       Shoes(0.1f, 0.3f)},
    {"shoes", "shoes_boots",      Shoes(0.16f, 0.32f)},
};

// The board: the deck on Deck, the grip over it, the trucks on theirs, the wheels.
struct BoardPart {
    // An empty name puts the renderer on epic_skateboard itself instead of on a child.
    const char* node;  // under epic_skateboard; "" the deck itself
    Pieces pieces;
};
// Two wheels at the ends of one axle: the truck is 0.18 wide, so its ends are at z = 0.09 and
// -0.09, close to the wheels' 0.095.
Pieces Wheels(const char* truck) {
    return {{truck, {0.0f, -0.025f, -0.095f}, {0.06f, 0.02f, 0.06f}, "cylinder"},
            {truck, {0.0f, -0.025f, 0.095f},  {0.06f, 0.02f, 0.06f}, "cylinder"}};
}
// The tails must overlap the middle, which ends at x = 0.33. Turned by 20 degrees, a tail reaches
// inwards to 0.395 - 0.075 * cos 20 = 0.3245, and its inner end comes down to about the deck's
// centre height, so no gap shows. The opposite tail needs the opposite angle to rise as well.
const std::vector<BoardPart> kBoard = {
    // The flat middle and the two kicktails turned up at its ends.
    {"",             {{"deck", {0.0f, 0.0f, 0.0f}, {0.66f, 0.03f, 0.21f}},
                      {"deck", {0.395f, 0.025f, 0.0f}, {0.15f, 0.03f, 0.2f}, "box", {0.0f, 0.0f, 20.0f}},
                      {"deck", {-0.395f, 0.025f, 0.0f}, {0.15f, 0.03f, 0.2f}, "box", {0.0f, 0.0f, -20.0f}}}},
    {"Board_Top",    {{"deck", {0.0f, 0.0165f, 0.0f}, {0.64f, 0.004f, 0.195f}}}},
    {"Board_Trucks", {{"front", {0.0f, 0.0f, 0.0f}, {0.05f, 0.04f, 0.18f}}, {"back", {0.0f, 0.0f, 0.0f}, {0.05f, 0.04f, 0.18f}}}},
    {"Board_Wheels", Join({Wheels("front"), Wheels("back")})},
};
// These paths must match the objects BoardModel creates. A key used in kBoard but absent here
// makes `at` throw.
const std::map<std::string, std::string> kBoardBones = {
    {"deck", "BoardRoot/Deck"}, {"front", "BoardRoot/Deck/FrontTruck"}, {"back", "BoardRoot/Deck/BackTruck"}};
// clang-format on

// The renderer of `pieces` on the bones found by `bonePath`.
void Skinned(TObject& o, const Pieces& pieces,
             const std::function<std::string(const char*)>& bonePath, float tiling = 1.0f) {
    // Five parallel lists: entry i of each describes the same piece, so each pass of the loop must
    // append to all of them.
    std::string bones, meshes, positions, scales, rotations;
    for (const Piece& p : pieces) {
        // Writes the opening bracket before the first entry and a space before later ones. The
        // closing bracket is added after the loop, so `pieces` needs at least one entry.
        const auto sep = [](std::string& s) { s += s.empty() ? "[" : " "; };
        sep(bones), bones += "@" + bonePath(p.bone);
        sep(meshes), meshes += p.mesh;
        sep(positions), positions += Vec(p.at);
        sep(scales), scales += Vec(p.size);
        // A cylinder's own `turn` is ignored: it is laid from y onto z here. The size applies
        // before the turn, so a wheel's y of 0.02 becomes its thickness along the axle.
        const Vector3 turn =
            std::string(p.mesh) == "cylinder" ? Vector3{90.0f, 0.0f, 0.0f} : p.turn;
        sep(rotations), rotations += Vec(turn);
    }
    TComponent& r = o.Add("SkinnedMeshRenderer");
    r.Set("bones", bones + "]").Set("meshes", meshes + "]").Set("positions", positions + "]");
    r.Set("rotations", rotations + "]").Set("scales", scales + "]");
    // Left out at 1, the default, to keep the text short; the exact comparison works because the
    // values are plain literals.
    if (tiling != 1.0f) r.Set("tiling", fmt::format("{},{}", Num(tiling), Num(tiling)));
}

// The object at `path` under `root` (made when missing).
TObject& At(TObject& root, const std::string& path) {
    // Walks one segment at a time. For "Root/Hips" it takes "Root", goes on from index 5, takes
    // "Hips" and stops at 10, past the end. An empty path returns `root` itself.
    TObject* o = &root;
    std::size_t start = 0;
    while (start < path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        o = &o->Group(path.substr(start, end - start));
        start = end + 1;
    }
    return *o;
}

// The bones as children of `root`, each at its offset.
void Skeleton(TObject& root, bool ragdoll) {
    // Skipped bones need no object, since BonePath and Offset already fold them into their
    // children.
    for (const Bone& b : kBones) {
        if (!NameIn(b, ragdoll)) continue;
        TObject& o = At(root, BonePath(b.role, ragdoll));
        const Vector3 at = Offset(b, ragdoll);
        // A zero offset is not written.
        if (at != Vector3(0.0f)) o.At(at);
    }
    if (!ragdoll) return;
    for (const Body& body : kBodies) {
        TObject* o = &At(root, BonePath(body.role, true));
        // The head, with length 0, becomes a sphere and gets no height.
        TComponent& c = body.length > 0.0f ? o->Add("CapsuleCollider") : o->Add("SphereCollider");
        c.Set("radius", body.radius).Set("center", Vec(body.centre));
        if (body.length > 0.0f) c.Set("height", body.length);
        o->Add("CRagdollContact");
        // Kinematic bodies are not moved by forces, so the ragdoll holds its pose until something
        // clears the flag.
        o->Add("Rigidbody").Set("mass", body.mass).Set("drag", 0.1f).Set("isKinematic", "true");
        if (body.joinedTo) {
            // The joint sits on the child body and names the other one by path. That path must use
            // the ragdoll names, as the figure's do not exist in this tree.
            o->Add("ConeTwistJoint")
                .Set("connectedBody", "@" + BonePath(body.joinedTo, true))
                .Set("swingSpan1", 45.0f)
                .Set("swingSpan2", 35.0f)
                .Set("twistSpan", 20.0f);
        }
    }
}

// Builds either form from the same piece tables; only the skeleton, the Animator and the resolved
// bone paths differ.
TObject Character(bool ragdoll) {
    TObject root;
    root.name = "Character";
    if (!ragdoll) root.Add("Animator");
    Skeleton(root, ragdoll);
    auto bonePath = [ragdoll](const char* role) { return BonePath(role, ragdoll); };
    TObject& body = root.Child("CAS_body");
    for (const SkinPiece& s : kSkin) {
        const std::string path = s.path;
        const auto slash = path.find('/');
        // "head/Head_hat" becomes the piece Head_hat in the holder "head"; "arms" goes straight
        // under CAS_body.
        TObject& holder = slash == std::string::npos ? body : body.Group(path.substr(0, slash));
        TObject& piece = holder.Child(slash == std::string::npos ? path : path.substr(slash + 1));
        Skinned(piece, s.pieces, bonePath, s.tiling);
    }
    TObject& parts = root.Child("CAS_parts");
    // Creates the groups in a fixed order before any item is added, independent of the order of
    // kModels.
    for (const char* group : {"hats", "hair", "facehair", "glasses", "shirts", "legs", "shoes"})
        parts.Group(group);
    for (const ItemModel& m : kModels) {
        TObject& o = parts.Group(m.group).Child(m.name);
        // Each item starts hidden, so the prefab shows bare skin until items are switched on.
        o.Set("active", "false");
        Skinned(o, m.pieces, bonePath);
    }
    return root;
}

TObject BoardModel() {
    TObject root;
    root.name = "Board";
    // The target must remain the path of the Deck object made just below.
    root.Add("Animator").Set("poseTarget", "BoardRoot/Deck");
    TObject& deck = root.Child("BoardRoot").Child("Deck");
    // The trucks sit towards the ends of the deck's long axis, x. Their pieces and wheels are
    // placed relative to these objects, so moving a truck here takes its wheels along.
    deck.Child("FrontTruck").At(0.26f, -0.045f, 0.0f);
    deck.Child("BackTruck").At(-0.26f, -0.045f, 0.0f);
    auto bonePath = [](const char* role) { return kBoardBones.at(role); };
    TObject& skate = root.Child("epic_skateboard");
    for (const BoardPart& part : kBoard) {
        TObject& o = std::string(part.node).empty() ? skate : skate.Child(part.node);
        Skinned(o, part.pieces, bonePath);
    }
    return root;
}

// Makes only a holder: the character and board are named by prefab path rather than copied in.
// Those paths must equal the ones CasTemplates gives to `add`. The ragdoll form has no board and
// no animator controllers.
TObject Copy(const char* name, bool ragdoll) {
    TObject root;
    root.name = name;
    TComponent& model = root.Add("CCasModel");
    model.Set("SkaterRoot", "@Body").Set("BlobShadow", "@BlobShadow");
    model.Set("SkaterPrefab", ragdoll ? "Prefabs/CAS/RagdollCharacter" : "Prefabs/CAS/Character");
    if (!ragdoll) {
        model.Set("SkaterAnimatorController", "Skater").Set("BoardRoot", "@Board");
        model.Set("BoardPrefab", "Prefabs/CAS/Board").Set("BoardAnimatorController", "Board");
    }
    root.Child("Body");
    // By the table's offsets the bare soles are at 0.18 - 0.07 = 0.11, the same height as the
    // deck's centre.
    if (!ragdoll) root.Child("Board").At(0.0f, 0.11f, 0.0f);
    TObject& blob = root.Child("BlobShadow").At(0.0f, 0.01f, 0.0f).Scaled({0.9f, 0.01f, 0.4f});
    if (ragdoll) blob.Set("active", "false");
    blob.Add("MeshRenderer").Set("mesh", "cylinder").Set("color", "#00000080");
    return root;
}

// --- the textures ---

// clang-format off
const std::vector<std::pair<std::string, Rgb>> kColours = {
    {"white", {242, 242, 238}}, {"black",  {38, 38, 40}},   {"grey",   {138, 138, 142}},
    {"red",   {200, 48, 44}},   {"orange", {224, 123, 40}}, {"yellow", {232, 195, 58}},
    {"green", {76, 154, 69}},   {"teal",   {46, 154, 150}}, {"blue",   {52, 102, 200}},
    {"navy",  {36, 48, 90}},    {"purple", {122, 74, 168}}, {"pink",   {224, 122, 168}},
    {"brown", {122, 80, 48}},   {"tan",    {200, 168, 120}},
};
const std::vector<std::pair<std::string, Rgb>> kTones = {
    {"light", {240, 200, 160}}, {"tan", {216, 168, 120}}, {"brown", {168, 112, 60}}, {"dark", {110, 68, 38}},
};
// clang-format on

Rgb Shade(Rgb c, float f) {
    // Clamping comes before the cast because converting an out-of-range float to a byte is
    // undefined. The fraction is dropped: 232 * 0.55 = 127.6 gives 127.
    auto ch = [f](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

// Brightness weighted 3:6:1, so it runs to 2550 and 1400 stands for 140 of 255. Yellow scores 696
// + 1170 + 58 = 1924 and gets a darker yellow; grey scores 1384, just below, and gets near-white.
Rgb Contrast(Rgb c) {
    const int light = c.r * 3 + c.g * 6 + c.b;
    return light > 1400 ? Shade(c, 0.55f) : Rgb{240, 240, 236};
}

// The stripe, check and dot patterns repeat every 8, 16 and 8 pixels, which all divide 32, so they
// continue across tiled edges. Head draws at fixed coordinates and has to be redrawn if this
// changes.
constexpr int kSize = 32;

// A name that matches none of the tests, such as "plain", leaves the base colour. The weave is
// applied last, so it darkens the pattern's second colour too.
meshkit::Image Pattern(const std::string& pattern, Rgb base) {
    meshkit::Image image(kSize, kSize);
    const Rgb other = Contrast(base);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Rgb c = base;
            // Bands of four rows: 0 to 3 keep the base, 4 to 7 take the other colour.
            if (pattern == "stripe" && (y / 4) % 2 == 1) c = other;
            if (pattern == "check" && ((x / 8) + (y / 8)) % 2 == 1) c = other;
            // Pixels less than the square root of 5 from the centre of each 8 x 8 cell: offset (2,
            // 0) gives 4 and is in, (2, 1) gives 5 and is out, which leaves a 13-pixel dot.
            if (pattern == "dots" && (x % 8 - 4) * (x % 8 - 4) + (y % 8 - 4) * (y % 8 - 4) < 5)
                c = other;
            // Brightens down the image, from 0.7 in row 0 to about 0.99 in row 31.
            if (pattern == "fade") c = Shade(base, 0.7f + 0.3f * static_cast<float>(y) / kSize);
            // A soft weave so flat cloth still reads as cloth.
            if (((x + y) % 3) == 0) c = Shade(c, 0.94f);
            image.Set(x, y, c);
        }
    }
    return image;
}

// A face on skin: eyes, brows and a mouth in the middle; the corners plain
// skin, which the head's other pieces show.
meshkit::Image Head(Rgb tone, bool freckles = false) {
    meshkit::Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            image.Set(x, y, tone);
    const Rgb dark{34, 26, 22}, lip = Shade(tone, 0.72f);
    // Two eyes of 2 x 2 pixels. Eyes, brows and mouth mirror around the middle, x to 31 - x: 9
    // pairs with 22, and 10 with 21.
    for (int x : {9, 10, 21, 22}) {
        for (int y : {12, 13})
            image.Set(x, y, dark);
    }
    for (int x = 8; x <= 12; ++x)
        image.Set(x, 9, Shade(tone, 0.5f));
    for (int x = 19; x <= 23; ++x)
        image.Set(x, 9, Shade(tone, 0.5f));
    for (int x = 12; x <= 19; ++x)
        image.Set(x, 22, lip);
    for (int y = 14; y <= 18; ++y)
        image.Set(16, y, Shade(tone, 0.85f));
    if (freckles) {
        // `x % 3` scatters the freckles over rows 16 to 18: x = 7 lands in row 17, 9 in row 16 and
        // 11 in row 18.
        for (int x : {7, 9, 11, 20, 22, 24})
            image.Set(x, 16 + x % 3, Shade(tone, 0.78f));
    }
    return image;
}

// Darkens each fifth diagonal by 3 percent, faint enough to sit beside the flat skin colour of
// Head.
meshkit::Image Skin(Rgb tone) {
    meshkit::Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            image.Set(x, y, ((x + y) % 5) == 0 ? Shade(tone, 0.97f) : tone);
    return image;
}

// stb hands the encoded bytes to a plain C callback, so the lambda captures nothing and reaches
// `out` through the context pointer.
std::string Png(const meshkit::Image& image) {
    std::string out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &out, image.width, image.height, 4, image.rgba.data(), image.width * 4);
    return out;
}

// The trailing slash is needed, because CasTextures puts the file name directly behind it.
const char* const kFolders[] = {"cas_hats/",   "cas_hair/",  "cas_fhair/", "cas_facc/",
                                "cas_torso/",  "cas_legs/",  "cas_shoes/", "cas_board/",
                                "cas_trucks/", "cas_wheels/"};

}  // namespace

const std::vector<std::string>& CasColours() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The order is that of kColours.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, rgb] : kColours)
            out.push_back(name);
        return out;
    }();
    return names;
}

const std::vector<std::string>& CasPatterns() {
    // Each name but "plain" must match a test in Pattern, otherwise its files would come out
    // plain. The names also become part of the file names.
    static const std::vector<std::string> names = {"plain", "stripe", "check", "dots", "fade"};
    return names;
}

const std::vector<std::string>& CasSkinTones() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, rgb] : kTones)
            out.push_back(name);
        return out;
    }();
    return names;
}

std::vector<TemplateFile> CasTemplates() {
    std::vector<TemplateFile> files;
    // `what` ends up in the note that Write receives with the tree, marking the file as generated.
    auto add = [&](const std::string& path, const TObject& root, std::string_view what) {
        files.push_back(
            {path, Write(root, fmt::format("Generated by tools/generateContent: {}.", what))});
    };
    add("Prefabs/CAS/Character", Character(false),
        "the wardrobe's character: a jointed figure, its skin pieces and every item's renderer "
        "skinned to its bones");
    add("Prefabs/CAS/RagdollCharacter", Character(true),
        "the character as a ragdoll: the same looks on jointed bodies");
    add("Prefabs/CAS/Board", BoardModel(), "the board: deck, grip, trucks and wheels");
    add("Prefabs/Skater/SkateshopSkater", Copy("SkateshopSkater", false),
        "the shop's copy of the player's skater");
    add("Prefabs/Skater/RagdollSkater", Copy("RagdollSkater", true),
        "the ragdoll copy of the player's skater, thrown on a bail");
    return files;
}

std::vector<std::pair<std::string, std::string>> CasTextures() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* folder : kFolders) {
        // 10 folders, 5 patterns and 14 colours give 700 files, such as
        // CAS/cas_hats/stripe_red.png. The image depends only on pattern and colour, so the
        // folders hold equal sets.
        for (const std::string& pattern : CasPatterns()) {
            for (const auto& [name, rgb] : kColours)
                out.emplace_back(fmt::format("CAS/{}{}_{}.png", folder, pattern, name),
                                 Png(Pattern(pattern, rgb)));
        }
    }
    // Three files per tone, 12 in all. The head and body images share the tone's colour so that
    // the face matches the limbs.
    for (const auto& [name, rgb] : kTones) {
        out.emplace_back(fmt::format("CAS/cas_skin/head_{}.png", name), Png(Head(rgb)));
        out.emplace_back(fmt::format("CAS/cas_skin/head_{}_freckles.png", name),
                         Png(Head(rgb, true)));
        out.emplace_back(fmt::format("CAS/cas_skin/body_{}.png", name), Png(Skin(rgb)));
    }
    return out;
}

}  // namespace zandrel::content
