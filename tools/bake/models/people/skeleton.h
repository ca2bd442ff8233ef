#pragma once

#include "tools/bake/builder/model.h"

/// The one skeleton that all people share. At rest it stands with its arms hanging; a person's right is +x.
namespace Bake::People {

enum Bone { Hips, Spine, Head, ArmL, ForearmL, ArmR, ForearmR, HandR, LegL, ToeL, LegR, ToeR, BoneCount };

// Where the joints of the middle and of the right side are at rest.
inline constexpr Vec3 kHips{0, 0.42f, 0};
inline constexpr Vec3 kWaist{0, 0.48f, 0};
inline constexpr Vec3 kNeck{0, 0.88f, 0};
inline constexpr Vec3 kShoulder{0.21f, 0.79f, 0};
inline constexpr Vec3 kThigh{0.105f, 0.42f, 0};
inline constexpr Vec3 kFoot{0.105f, 0, 0};
/// From shoulder to elbow, and from elbow to the middle of the hand.
inline constexpr float kArmBone = 0.185f;

/// What a body does at one moment. Angles are Euler angles; places are in the model's space.
struct Pose {
    Vec3 Shift{0};  ///< Of the hips.
    Vec3 Lean{0};   ///< Of all above the waist.
    Vec3 Look{0};   ///< Of the head, on top of the lean.
    Vec3 LeftHand{-0.31f, 0.46f, 0.04f};
    Vec3 RightHand{0.31f, 0.46f, 0.04f};
    Vec3 Grip{0};  ///< How a thing in the right hand is turned; at zero it is upright.
    Vec3 LeftFoot{-0.115f, 0, 0};
    Vec3 RightFoot{0.115f, 0, 0};
    float LeftToe = 0, RightToe = 0;  ///< Degrees that a shoe points down.
};

/// A model with the bones alone.
Model Skeleton();

/// The motions of all bones that take the body through `poses`. Hands that are out of reach are pointed at.
std::vector<Motion> Perform(const std::function<Pose(float phase)>& poses);

}  // namespace Bake::People
