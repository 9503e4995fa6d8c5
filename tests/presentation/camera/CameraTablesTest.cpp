/*
 * Checks the camera's data without a world: the nodes and timings a default DCamera holds, the
 * lookup of nodes by speed tier, the easing curves and the normalising of rotations. The table is
 * keyed by profile name, so the tests go from enum value to name to profile. Part of the nodes
 * follow from others by mirroring or by borrowing a depth; one test checks those rules over the
 * follow profiles, and another pins selected results as plain numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "presentation/camera/CCameraManager.h"
#include "presentation/camera/DCamera.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using zandrel::CCameraManager;
using zandrel::CCameraNode;
using zandrel::CFollowCamProfile;
using zandrel::DCamera;
using zandrel::Xyzw;

// Tighter than a check on a moving camera needs, because table values are written out or copied
// with a changed sign and gather no rounding from steps.
bool Same(const Vector3& a, const Vector3& b) {
    return glm::distance(a, b) < 1e-5f;
}
// Component by component, so a sign that means the same orientation still counts.
bool Same(const Quaternion& a, const Quaternion& b) {
    return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f &&
           std::abs(a.z - b.z) < 1e-5f && std::abs(a.w - b.w) < 1e-5f;
}
// The label goes into each failure message, since the loops send many nodes through these same two
// lines.
void ExpectNode(const CCameraNode& node, const Vector3& position, const Quaternion& rotation,
                const std::string& what) {
    EXPECT_TRUE(Same(node.Position, position)) << what;
    EXPECT_TRUE(Same(node.Rotation, rotation)) << what;
}

const CFollowCamProfile& Profile(const DCamera& d, CCameraManager::eCameraProfile p) {
    // A missing key makes at() throw, which fails the test at once instead of yielding an empty
    // profile.
    return d.FollowCamProfiles.at(std::string(CCameraManager::cameraProfileNames[p]));
}

TEST(CameraTables, TimingsAndTheFixedViews) {
    const DCamera d;
    // This is the length a move gets when -1 is passed for it.
    EXPECT_EQ(d.TransitionTime(), 2.0f);
    EXPECT_EQ(d.BailTransitionTime(), 1.0f);
    EXPECT_FLOAT_EQ(d.VerticalLag(), 0.4f);
    // The rows refer to the nodes inside d instead of copying them, so d has to outlive the table.
    struct Row {
        const CCameraNode& node;
        Vector3 position;
        Quaternion rotation;
        const char* name;
    };
    // clang-format off
    const Row rows[] = {
        {d.MainMenuNode,    {  -26.29f, 0.18f, 13.05f}, Xyzw(-0.11f, -0.13f, -0.01f, 0.99f), "main menu"},
        {d.ShopOutfitsNode, {  -31.64f, 0.61f, 10.53f}, Xyzw(-0.06f, -0.7f,  -0.06f, 0.71f), "outfits"},
        {d.ShopTricksNode,  {  -25.44f, 1.1f,  13.19f}, Xyzw(-0.14f, -0.17f, -0.02f, 0.98f), "tricks"},
        {d.ShopInfoNode,    {  -25.3f,  0.22f, 13.22f}, Xyzw(-0.12f, -0.24f, -0.03f, 0.96f), "info"},
        {d.ShopCrateNode,   {-1063.28f, 1.35f, -2.62f}, Xyzw( 0.08f,  0.22f, -0.02f, 0.97f), "crate"},
        {d.ShopRecordsNode, { -961.46f, 0.26f, -1.93f}, Xyzw(-0.17f, -0.11f, -0.02f, 0.98f), "records"},
        {d.ContinueNode,    {   -8.19f, 3.79f, -9.91f}, Xyzw( 0.01f,  0.43f,  0.0f,  0.9f),  "continue"},
        {d.OverrideNode,    {0, 0, 0},                  Quaternion(0, 0, 0, 0),             "override starts empty"},
    };
    // clang-format on
    for (const Row& r : rows)
        ExpectNode(r.node, r.position, r.rotation, r.name);
}

TEST(CameraTables, EveryProfileUnderItsKeyWithItsMirrorImages) {
    const DCamera d;
    ASSERT_EQ(d.FollowCamProfiles.size(), 25u);
    for (int p = 0; p < CCameraManager::kFollowProfileCount; ++p) {
        const CFollowCamProfile& f = Profile(d, static_cast<CCameraManager::eCameraProfile>(p));
        const std::string key(CCameraManager::cameraProfileNames[static_cast<std::size_t>(p)]);
        const CCameraNode* tiers[] = {&f.Tier1Node, &f.Tier2Node, &f.Tier3Node};
        const CCameraNode* back[] = {&f.Tier1BackwardsNode, &f.Tier2BackwardsNode,
                                     &f.Tier3BackwardsNode};
        const CCameraNode* verts[] = {&f.Tier1VertNode, &f.Tier2VertNode, &f.Tier3VertNode};
        // t counts from 0, so t = 0 stands for tier 1.
        for (int t = 0; t < 3; ++t) {
            const CCameraNode& n = *tiers[t];
            // Mirroring left to right flips the position's x. Negating x and w of the rotation
            // equals negating y and z, since a quaternion and its negative are the same
            // orientation: (0, 0.2, 0, 1) becomes (0, 0.2, 0, -1), a turn by the same angle the
            // other way.
            ExpectNode(*back[t], {-n.Position.x, n.Position.y, n.Position.z},
                       Xyzw(-n.Rotation.x, n.Rotation.y, n.Rotation.z, -n.Rotation.w),
                       key + " backwards " + std::to_string(t));
            // The vert nodes of tiers 2 and 3 keep the place and rotation of tier 1's vert node
            // but take their depth from the follow node of their own tier. For the normal profile
            // that gives z -10 at tier 2 and -13 at tier 3.
            ExpectNode(*verts[t],
                       {f.Tier1VertNode.Position.x, f.Tier1VertNode.Position.y,
                        t == 0 ? f.Tier1VertNode.Position.z : n.Position.z},
                       f.Tier1VertNode.Rotation, key + " vert " + std::to_string(t));
            // Addresses are compared, so the lookup has to return the profile's own node and not a
            // copy. True asks for the rightward node, false for its mirror image.
            EXPECT_EQ(f.TierNode(t, true), tiers[t]);
            EXPECT_EQ(f.TierNode(t, false), back[t]);
            EXPECT_EQ(f.VertNode(t), verts[t]);
        }
        // Outside 0 to 2 the lookup returns null, so a caller has to test the result before using
        // it.
        EXPECT_EQ(f.TierNode(3, true), nullptr) << "no fourth speed tier";
        EXPECT_EQ(f.VertNode(-1), nullptr);
    }
}

TEST(CameraTables, DerivedNodesOfTheTable) {
    const DCamera d;
    using P = CCameraManager;
    // clang-format off
    struct Row { const CCameraNode& node; Vector3 position; Quaternion rotation; const char* what; };
    // Fixed numbers guard against a mistake that the rule and the table could share. The grind
    // rows show a depth of -5.65 borrowed from the follow node, and the two behind rows show x
    // changing from 5.32 to 7.01 in size between tiers 1 and 2.
    const Row rows[] = {
        {Profile(d, P::NORMAL).Tier1BackwardsNode,       {0, 1.25f, -7},          Xyzw(-0.0f, 0.2f, 0, -1),          "normal, leftwards"},
        {Profile(d, P::NORMAL).Tier2VertNode,            {0, 1.25f, -10},         Xyzw(0, 0, 0, 1),                  "normal, vert at speed 2"},
        {Profile(d, P::NORMAL).Tier3VertNode,            {0, 1.25f, -13},         Xyzw(0, 0, 0, 1),                  "normal, vert at speed 3"},
        {Profile(d, P::CLOSEFSGRIND).Tier2VertNode,      {-5.03f, 0.79f, -5.65f}, Xyzw(0, 0.35f, 0, 0.94f),          "front side grind, vert 2"},
        {Profile(d, P::CLOSEFSGRIND).Tier3VertNode,      {-5.03f, 0.79f, -5.65f}, Xyzw(0, 0.35f, 0, 0.94f),          "front side grind, vert 3"},
        {Profile(d, P::BEHIND).Tier2BackwardsNode,       {7.01f, 3.53f, -0.18f},  Xyzw(-0.06f, 0.7f, -0.06f, -0.71f), "behind, leftwards 2"},
        {Profile(d, P::BEHIND).Tier1Node,                {-5.32f, 3.17f, -0.07f}, Xyzw(0.07f, 0.7f, -0.07f, 0.71f),   "behind changes at tier 2"},
        {Profile(d, P::ABOVE).Tier3Node,                 {-3.68f, 6.06f, -4.64f}, Xyzw(0.3f, 0.34f, -0.12f, 0.88f),   "above changes at tier 3"},
        {Profile(d, P::FAR3).Tier3Node,                  {0, 1.25f, -18},         Xyzw(0, 0.2f, 0, 1),               "far 3 pulls back"},
        {Profile(d, P::FILMER04).Tier1VertNode,          {0, 1.64f, -1.12f},      Xyzw(0.47f, -0.16f, 0.09f, 0.86f), "the filmers' vert view"},
        {Profile(d, P::FARFLATWALLDOWN).Tier1Node,       {-0.35f, 5.27f, -22.63f},Xyzw(0.23f, 0, 0, 1),              "the last row"},
    };
    // clang-format on
    for (const Row& r : rows)
        ExpectNode(r.node, r.position, r.rotation, r.what);
    // The same orientation as (0, -0.2, 0, 1): about 22.6 degrees the other way.
    const Quaternion left = Profile(d, P::NORMAL).Tier1BackwardsNode.Orientation();
    // The two quaternions differ in every nonzero sign, yet the angle between them is 0.
    EXPECT_NEAR(engine::math::Angle(left, CCameraNode::Normalised(Xyzw(0, -0.2f, 0, 1))), 0.0f,
                1e-3f);
    // The angle is twice the arctangent of 0.2 / 1, that is 2 * 11.31 = 22.62 degrees.
    EXPECT_NEAR(engine::math::Angle(left, engine::math::kIdentity), 22.62f, 0.05f);
}

TEST(CameraTables, OnlyTheFarProfilesPullBackWithSpeed) {
    const DCamera d;
    for (int p = 0; p < CCameraManager::kFollowProfileCount; ++p) {
        const auto profile = static_cast<CCameraManager::eCameraProfile>(p);
        const CFollowCamProfile& f = Profile(d, profile);
        // Compares the depth of tiers 1 and 3, so a profile that changes in x or y alone does not
        // count as pulling back.
        const bool pulls = f.Tier1Node.Position.z != f.Tier3Node.Position.z;
        // A new profile whose depth changes with speed has to be added to this list, or the test
        // fails for it.
        const bool expected = profile == CCameraManager::NORMAL ||
                              profile == CCameraManager::FAR1 || profile == CCameraManager::FAR2 ||
                              profile == CCameraManager::FAR3 ||
                              profile == CCameraManager::INSIDEWALKGAP ||
                              profile == CCameraManager::BEHIND || profile == CCameraManager::ABOVE;
        EXPECT_EQ(pulls, expected)
            << CCameraManager::cameraProfileNames[static_cast<std::size_t>(p)];
    }
}

TEST(CameraTables, EachEasingAtTheEndsAndTheMiddle) {
    using M = CCameraManager;
    struct Row {
        M::efunction f;
        float half;
    };
    // The middle value tells most curves apart: about 0.293 for ease in, 0.707 for ease out and
    // 0.25, the square of 0.5, for the exponential one. The last row is no known function and must
    // still run from 0 to 1.
    const Row rows[] = {{M::F_LINEAR, 0.5f},
                        {M::F_EASEIN, 1.0f - std::sqrt(0.5f)},
                        {M::F_EASEOUT, std::sqrt(0.5f)},
                        {M::F_EXPONENTIAL, 0.25f},
                        {M::F_SMOOTHSTEP, 0.5f},
                        {M::F_SMOOTHERSTEP, 0.5f},
                        {static_cast<M::efunction>(9), 0.5f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.f));
        EXPECT_NEAR(M::getModifiedPercent(0.0f, r.f), 0.0f, 1e-6f);
        EXPECT_NEAR(M::getModifiedPercent(0.5f, r.f), r.half, 1e-6f);
        EXPECT_NEAR(M::getModifiedPercent(1.0f, r.f), 1.0f, 1e-6f);
    }
    // Linear, smoothstep and smootherstep all meet at 0.5, so a quarter is needed to tell them
    // apart: 6t^5 - 15t^4 + 10t^3 gives 0.1035 there, against 0.15625 for smoothstep and 0.25 for
    // linear.
    EXPECT_NEAR(M::getModifiedPercent(0.25f, M::F_SMOOTHERSTEP), 0.103515625f, 1e-6f);
}

TEST(CameraTables, NodesStandForTheirNormalisedRotation) {
    const CCameraNode turned({0, 0, 0}, Xyzw(0, 0.2f, 0, 1));
    EXPECT_NEAR(glm::length(turned.Orientation()), 1.0f, 1e-6f);
    EXPECT_NEAR(engine::math::Angle(turned.Orientation(), engine::math::kIdentity), 22.62f, 0.05f);
    // A rotation of length 0 cannot be normalised, so it falls back to no turn at all.
    EXPECT_EQ(CCameraNode().Orientation(), engine::math::kIdentity) << "an empty node";
    const float nan = std::nanf("");
    // A single NaN would spread to all components when dividing by the length, so such a rotation
    // also becomes the identity.
    EXPECT_EQ(CCameraNode({0, 0, 0}, Xyzw(nan, 0, 0, 1)).Orientation(), engine::math::kIdentity);
}

}  // namespace
