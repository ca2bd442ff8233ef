/*
 * Turns a Pose, which says where hands and feet are, into an offset and a turn for each bone.
 * Solve sets the hips and spine first, because arms and legs are worked out against them; Perform
 * wraps it as one motion for each bone. The joint table serves both the rest skeleton and the
 * solver.
 */
#include "tools/bake/models/people/skeleton.h"

namespace Bake::People {
namespace {

struct Joint {
    const char* Name;
    int Parent;
    Vec3 Rest;  ///< In the model's space.
};

constexpr Vec3 Left(const Vec3& right) {
    return {-right.x, right.y, right.z};
}

constexpr Vec3 kElbow{kShoulder.x, kShoulder.y - kArmBone, 0};

// Rows stand in the order of Bone, which indexes them. A forearm must follow its arm and a toe its
// leg, since Reach and Step write to the next bone.
constexpr std::array<Joint, BoneCount> kJoints{{
    {"Hips", -1, kHips},
    {"Spine", Hips, kWaist},
    {"Head", Spine, kNeck},
    {"ArmL", Spine, Left(kShoulder)},
    {"ForearmL", ArmL, Left(kElbow)},
    {"ArmR", Spine, kShoulder},
    {"ForearmR", ArmR, kElbow},
    {"HandR", ForearmR, {kElbow.x, kElbow.y - kArmBone, 0}},
    {"LegL", Hips, Left(kThigh)},
    {"ToeL", LegL, Left(kFoot)},
    {"LegR", Hips, kThigh},
    {"ToeR", LegR, kFoot},
}};

using Moves = std::array<Move, BoneCount>;

/// The shortest turn that points a hanging bone along `direction`.
Quat Aim(const Vec3& direction) {
    return {-kUp, glm::normalize(direction)};
}

/// Bends an arm so that its hand is at `hand`, given from the waist in the spine's space.
void Reach(Moves& moves, Bone arm, const Vec3& hand) {
    const Vec3 shoulder = kJoints[arm].Rest - kWaist;
    const Vec3 along = glm::normalize(hand - shoulder);
    // Two equal bones and the line to the hand make a triangle with the elbow over its middle. For
    // a hand 0.3 away, half is 0.15 and the elbow stands off by about 0.108. The cap keeps the
    // root above 0 when the hand is too far.
    const float half = std::min(glm::distance(hand, shoulder) / 2, kArmBone * 0.995f);
    // Elbows point out, down and back.
    const Vec3 hint(glm::sign(shoulder.x), -0.7f, -0.6f);
    const Vec3 bend = Normalized(hint - along * glm::dot(hint, along)) * std::sqrt(kArmBone * kArmBone - half * half);
    moves[arm].Turn = Aim(along * half + bend);
    moves[arm + 1].Turn = Aim(glm::inverse(moves[arm].Turn) * (along * half - bend));
}

/// Legs have no knees: they point at the foot, and stretch.
void Step(Moves& moves, Bone leg, const Vec3& foot, float toeDegrees) {
    const Vec3 reach = foot - kJoints[leg].Rest - moves[Hips].Offset;
    moves[leg].Turn = Aim(reach);
    // The toe slides along the leg by the difference from the rest length of 0.42: a reach of 0.45
    // gives -0.03.
    moves[leg + 1].Offset = {0, kThigh.y - glm::length(reach), 0};
    moves[leg + 1].Turn = glm::inverse(moves[leg].Turn) * FromEuler({toeDegrees, 0, 0});
}

Moves Solve(const Pose& pose) {
    Moves moves;
    moves[Hips].Offset = pose.Shift;
    moves[Spine].Turn = FromEuler(pose.Lean);
    moves[Head].Turn = FromEuler(pose.Look);
    const Quat toSpine = glm::inverse(moves[Spine].Turn);
    Reach(moves, ArmL, toSpine * (pose.LeftHand - kWaist - pose.Shift));
    Reach(moves, ArmR, toSpine * (pose.RightHand - kWaist - pose.Shift));
    // Undoes all turns above the hand, so Grip is measured in the model's space. Needs the right
    // arm solved first.
    moves[HandR].Turn =
        glm::inverse(moves[Spine].Turn * moves[ArmR].Turn * moves[ForearmR].Turn) * FromEuler(pose.Grip);
    Step(moves, LegL, pose.LeftFoot, pose.LeftToe);
    Step(moves, LegR, pose.RightFoot, pose.RightToe);
    return moves;
}

}  // namespace

Model Skeleton() {
    Model model;
    for (const Joint& joint : kJoints) {
        if (joint.Parent == -1) {
            model.Add(joint.Name, {}, joint.Rest);
        } else {
            model.Add(joint.Name, {}, joint.Rest - kJoints[joint.Parent].Rest, kJoints[joint.Parent].Name);
        }
    }
    return model;
}

std::vector<Motion> Perform(const std::function<Pose(float phase)>& poses) {
    std::vector<Motion> motions;
    // Each motion copies `poses` and solves the whole body for its one bone, so `poses` must give
    // the same Pose whenever it gets the same phase.
    for (int bone = 0; bone < BoneCount; ++bone)
        motions.push_back({kJoints[bone].Name, [=](float phase) { return Solve(poses(phase))[bone]; }});
    return motions;
}

}  // namespace Bake::People
