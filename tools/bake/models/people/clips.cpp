/*
 * Builds a model of bones without shapes and gives it one clip for each way a person stands,
 * moves, works or sits. Each clip comes from a function that maps a phase, counted in cycles, to a
 * whole Pose, which Perform turns into motions of the bones. Some poses build on others: Carrying
 * reworks a standing or striding pose, and the seated ones start from Sit and overwrite parts of
 * it. Hands and feet are places in the model's space, so a pose that shifts the hips must move the
 * hands too if they are to follow.
 */
#include "tools/bake/models/people/skeleton.h"

namespace Bake::People {
namespace {

/// Eases from 0 to 1 after `start` and back before `end`.
float Held(float phase, float start, float end, float ease = 0.15f) {
    // The two ramps stay apart while `end - start` is at least twice `ease`; any closer, and the
    // product never gets to 1. Held(t, 0.2, 0.8) rises from 0.2 to 0.35, stays at 1 until 0.65 and
    // is 0 again from 0.8.
    return glm::smoothstep(start, start + ease, phase) * (1 - glm::smoothstep(end - ease, end, phase));
}

// Mirrors x, so a sideways shift added to `right` would spread the hands instead of moving both
// one way. Cheer adds its whole Shift, which has no x.
void PlaceHands(Pose& pose, const Vec3& right) {
    pose.RightHand = right;
    pose.LeftHand = right * Vec3(-1, 1, 1);
}

/// A way of moving. A foot on the ground moves back at exactly `Speed`, so at that speed it does not slide.
struct Gait {
    float Speed;   ///< Metres a second.
    float Reach;   ///< How far ahead of the hips a foot lands.
    float Stance;  ///< The part of the cycle that a foot is on the ground.
    float Lift, Bounce, Lean;

    // A grounded foot covers 2 * Reach in Stance of a cycle, and this length makes that happen at
    // Speed. The walk takes 0.45 / (1.5 * 0.5) = 0.6 s and the run 0.5 / (4 * 0.25) = 0.5 s.
    float Seconds() const { return 2 * Reach / (Speed * Stance); }
};

constexpr Gait kWalk{.Speed = 1.5f, .Reach = 0.225f, .Stance = 0.5f, .Lift = 0.09f, .Bounce = 0.04f, .Lean = 3};
constexpr Gait kRun{.Speed = 4, .Reach = 0.25f, .Stance = 0.25f, .Lift = 0.2f, .Bounce = 0.07f, .Lean = 10};

// Sets height and toe only in the swing. On the ground they keep what the caller's Pose began
// with, so that has to be a flat foot at height 0.
void PlaceFoot(const Gait& gait, float phase, Vec3& foot, float& toe) {
    phase = Repeat(phase, 1);
    if (phase <= gait.Stance) {
        foot.z = Lerp(gait.Reach, -gait.Reach, phase / gait.Stance);
        return;
    }
    const float swing = InverseLerp(gait.Stance, 1, phase);
    foot.y = gait.Lift * std::sin(kPi * swing);
    // The cosine takes z from -Reach back to Reach, so the swing begins where the stance ended and
    // ends where the next one begins.
    foot.z = -gait.Reach * std::cos(kPi * swing) - gait.Lift * 0.7f * Wave(swing);
    toe = 220 * gait.Lift * Wave(swing);
}

Pose Stride(const Gait& gait, float phase) {
    // Effort is 1 for the run and 3 / 10 = 0.3 for the walk. It raises the hands and widens their
    // sweep: 0.24 in the run, 0.184 in the walk.
    const float swing = Wave(phase - gait.Stance / 2), effort = gait.Lean / kRun.Lean;
    // A walker is highest over the standing foot, and a runner in the air.
    const float rise = Pulse(phase + (gait.Stance < 0.5f ? -gait.Stance / 2 : 0), 2);
    // Look comes on top of Lean, so the head takes back the forward lean and 7 of the 9 degrees of
    // twist, and goes on facing ahead.
    Pose pose{.Shift = {0, gait.Bounce * rise - 0.03f, 0},
              .Lean = {gait.Lean, 9 * swing, 0},
              .Look = {-gait.Lean, -7 * swing, 2 * swing}};
    const float height = 0.47f + 0.12f * effort + pose.Shift.y, sweep = 0.16f + 0.08f * effort;
    pose.LeftHand = {-0.31f, height + 0.08f * effort * swing, 0.07f + sweep * swing};
    pose.RightHand = {0.31f, height - 0.08f * effort * swing, 0.07f - sweep * swing};
    PlaceFoot(gait, phase, pose.LeftFoot, pose.LeftToe);
    // Half a cycle apart, a Stance of 0.5 has one foot land as the other lifts. At 0.25 both are
    // in the air from 0.25 to 0.5 and from 0.75 to 1.
    PlaceFoot(gait, phase + 0.5f, pose.RightFoot, pose.RightToe);
    return pose;
}

/// Leans back, to keep the head clear of the stack.
Pose Carrying(Pose pose) {
    pose.Lean = {-3, pose.Lean.y / 3, 0};
    // Reads the twist after the line above has cut it to a third: 9 degrees become 3, and the head
    // turns back by 3. In the other order it would turn back by 9.
    pose.Look = {-3, -pose.Lean.y, pose.Look.z};
    PlaceHands(pose, {0.14f, 0.68f + pose.Shift.y / 3, 0.33f});
    return pose;
}

Pose Idle(float t) {
    Pose pose{
        .Shift = {0, -0.015f * Pulse(t), 0}, .Lean = {1.5f * Wave(t), 0, 0}, .Look = {-2 * Wave(t), 0, 1.5f * Wave(t)}};
    PlaceHands(pose, {0.31f + 0.015f * Pulse(t), 0.46f + pose.Shift.y, 0.04f});
    return pose;
}

Pose LookAround(float t) {
    // One side, then the other: 1 from 0.2 to 0.35, 0 at 0.5, and -1 from 0.65 to 0.8.
    const float glance = Held(t, 0.05f, 0.5f) - Held(t, 0.5f, 0.95f);
    Pose pose{
        .Shift = {0.02f * glance, -0.01f * Pulse(t, 2), 0}, .Lean = {-2, 8 * glance, 0}, .Look = {-3, 28 * glance, 0}};
    PlaceHands(pose, {0.25f, 0.53f, 0.04f});
    return pose;
}

Pose Work(float t) {
    return {.Shift = {0, -0.02f * Pulse(t, 2), 0},
            .Lean = {6, 7 * Wave(t), 0},
            .Look = {2, -4 * Wave(t), 0},
            .LeftHand = {-0.17f, 0.76f + 0.07f * Wave(t), 0.32f},
            .RightHand = {0.17f, 0.76f - 0.07f * Wave(t), 0.32f}};
}

Pose Brew(float t) {
    const float pull = Held(t, 0.1f, 0.9f, 0.3f);
    return {.Shift = {0, -0.035f * pull, 0},
            .Lean = {2 + 6 * pull, -10 + 8 * pull, 0},
            .Look = {0, 6, 6 * pull},
            .LeftHand = {-0.1f, 0.72f, 0.3f},
            .RightHand = Lerp(Vec3(0.3f, 1.03f, 0.28f), Vec3(0.22f, 0.7f, 0.33f), pull)};
}

Pose Stir(float t) {
    // Two waves a quarter of a cycle apart make a loop, which the hand follows widely and the hips
    // slightly.
    const Vec3 round(Wave(t), 0, Wave(t + 0.25f));
    return {.Shift = round * 0.015f,
            .Lean = {6 + 2 * round.z, -8, -3 * round.x},
            .Look = {2, 6, 4 * round.x},
            .LeftHand = {-0.18f, 0.7f, 0.29f},
            .RightHand = Vec3(0.1f, 0.8f, 0.31f) + round * 0.08f};
}

// At the middle of the sweep the handle tilts by 28 degrees. The mop's head ends 0.7 below its
// origin, and 0.7 * cos 28 is about 0.62, the height of the right hand, so it meets the floor. The
// left hand is 0.14 higher and 0.08 nearer the body, which is a place about 0.16 up the same
// handle. Change the tilt and both hands together.
Pose Mop(float t) {
    const float sweep = Wave(t);
    return {.Shift = {-0.03f * sweep, -0.03f, 0},
            .Lean = {10, 16 * sweep, 0},
            .Look = {0, -6 * sweep, 0},
            .LeftHand = {0.06f * sweep, 0.76f, 0.25f},
            .RightHand = {0.02f + 0.13f * sweep, 0.62f, 0.33f},
            .Grip = {-28, 40 * sweep, 0},
            .LeftFoot = {-0.16f, 0, 0.06f},
            .RightFoot = {0.16f, 0, -0.06f}};
}

Pose TapFoot(float t) {
    Pose pose{.Shift = {-0.025f, -0.01f, 0},
              .Lean = {-4, 0, -3},
              .Look = {-10 * Held(t, 0.2f, 0.8f), 14 * Wave(t), 9},
              .LeftHand = {0.07f, 0.68f, 0.21f},
              .RightHand = {-0.07f, 0.63f, 0.22f},
              .RightFoot = {0.17f, 0.03f * Pulse(t, 5), 0.1f}};
    // The same pulse lifts the foot, so the toe tips up as the foot rises.
    pose.RightToe = -28 * Pulse(t, 5);
    return pose;
}

Pose Yawn(float t) {
    // The slump starts at 0.55, before the stretch ends at 0.65, so one runs into the other.
    const float stretch = Held(t, 0, 0.65f, 0.25f), slump = Held(t, 0.55f, 1, 0.2f);
    Pose pose{.Shift = {0, 0.03f * stretch - 0.03f * slump, 0},
              .Lean = {12 * slump - 9 * stretch, 0, 5 * Wave(t, 2) * stretch},
              .Look = {14 * slump - 12 * stretch, 0, 0}};
    // The root sends the hands outward before they rise: at a stretch of 0.25 they are half way
    // out but only a quarter of the way up.
    PlaceHands(pose, {0.31f + 0.22f * std::sqrt(stretch), 0.46f + 0.58f * stretch, 0.04f + 0.08f * slump});
    return pose;
}

Pose Cheer(float t) {
    // Hop and crouch are the two halves of one wave, so they are never both above 0. At the top
    // the hips rise by 0.2 and the feet by 0.26, which draws the legs up.
    const float hop = std::max(Wave(t, 2), 0.0f), crouch = std::max(-Wave(t, 2), 0.0f), air = 0.2f * hop;
    Pose pose{.Shift = {0, air - 0.06f * crouch, 0},
              .Lean = {6 * crouch - 6 * hop, 0, 5 * Wave(t)},
              .Look = {-8 * hop, 0, 5 * Wave(t)},
              .LeftFoot = {-0.115f - 0.06f * hop, 1.3f * air, -0.06f * hop},
              .RightFoot = {0.115f + 0.06f * hop, 1.3f * air, -0.06f * hop},
              .LeftToe = 25 * hop,
              .RightToe = 25 * hop};
    PlaceHands(pose, Vec3(0.47f, 0.98f + 0.1f * Wave(t, 2), 0.12f) + pose.Shift);
    return pose;
}

/// On a seat 0.36 m high, with the feet dangling and the hands at a table.
Pose Sit(float t) {
    const float kick = Wave(t, 2);
    Pose pose{.Shift = {0, 0.04f - 0.008f * Pulse(t), 0},
              .Lean = {Wave(t), 0, 0},
              .Look = {-2, 8 * Wave(t), 3 * Wave(t)},
              .LeftFoot = {-0.12f, 0.27f + 0.04f * kick, 0.36f},
              .RightFoot = {0.12f, 0.27f - 0.04f * kick, 0.36f},
              .LeftToe = -50 - 10 * kick,
              .RightToe = -50 + 10 * kick};
    PlaceHands(pose, {0.17f, 0.69f, 0.3f});
    return pose;
}

Pose Text(float t) {
    Pose pose = Sit(t);
    pose.Look = {9, 3, 2 * Wave(t)};
    pose.RightHand = {0.07f, 0.78f, 0.33f};
    pose.LeftHand = {-0.07f, 0.79f + 0.035f * Pulse(t, 6), 0.29f};
    pose.Grip = {55, 0, 0};
    return pose;
}

Pose Call(float t) {
    Pose pose = Sit(t);
    pose.Look = {-4 + 4 * Wave(t, 3), 8, -9};
    pose.RightHand = {0.39f, 1.02f, 0.1f};
    pose.LeftHand = {-0.28f - 0.05f * Wave(t, 2), 0.76f + 0.07f * Pulse(t, 3), 0.27f};
    pose.Grip = {0, 90, 0};
    return pose;
}

Pose Mope(float t) {
    Pose pose = Sit(t);
    pose.Lean = {9, 0, 5};
    pose.Look = {2 + 4 * Pulse(t), 0, 13};
    pose.LeftHand = {-0.24f, 0.88f, 0.24f};
    pose.RightHand.y += 0.05f * Pulse(t, 6);
    return pose;
}

Pose Drink(float t) {
    const float sip = Held(t, 0.1f, 0.85f, 0.25f);
    Pose pose = Sit(t);
    pose.Lean.x = -5 * sip;
    pose.Look = {-12 * sip, 0, 0};
    // Starts from Sit's own place for the hand, so there is no jump when `sip` leaves 0.
    pose.RightHand = Lerp(pose.RightHand, Vec3(0.08f, 1.0f, 0.3f), sip);
    pose.Grip = {-45 * sip, 0, 0};
    return pose;
}

Pose Eat(float t) {
    // Chewing fades in from 0.4, while the hands are still on their way down until 0.55.
    const float bite = Held(t, 0, 0.55f, 0.22f), chew = Held(t, 0.4f, 1) * Wave(t, 6);
    Pose pose = Sit(t);
    pose.Lean.x = 6 * bite;
    pose.Look = {5 * bite + 3.5f * chew, 0, 0};
    PlaceHands(pose, Lerp(Vec3(0.12f, 0.74f, 0.32f), Vec3(0.09f, 0.92f, 0.35f), bite));
    return pose;
}

Pose Lick(float t) {
    Pose pose = Sit(t);
    pose.Lean.x = 3 + 3 * Wave(t, 2);
    pose.Look = {9 * Wave(t, 2), 6, 6 * Wave(t)};
    pose.RightHand = {0.09f, 0.87f + 0.04f * Wave(t, 2), 0.35f};
    pose.Grip = {-12, 0, 0};
    return pose;
}

Pose Toilet(float t) {
    const float strain = Held(t, 0.2f, 0.8f);
    Pose pose = Sit(t);
    // The tremble is scaled by `strain`, so it dies out before the clip comes round.
    pose.Lean = {4 + 9 * strain, 0, 1.5f * strain * Wave(t, 8)};
    pose.Look = {-6, 0, 0};
    PlaceHands(pose, {0.16f, 0.54f, 0.22f});
    return pose;
}

Model Clips() {
    struct Entry {
        const char* Name;
        float Seconds;
        std::function<Pose(float)> Poses;
    };
    // Striding clips take their length from the gait, with or without a load; a fixed number here
    // would make the feet slide once a Gait is changed.
    const std::vector<Entry> entries{
        {"Idle", 2, Idle},
        {"Idle2", 4, LookAround},
        {"Walk", kWalk.Seconds(), [](float t) { return Stride(kWalk, t); }},
        {"Run", kRun.Seconds(), [](float t) { return Stride(kRun, t); }},
        {"CarryIdle", 2, [](float t) { return Carrying(Idle(t)); }},
        {"CarryWalk", kWalk.Seconds(), [](float t) { return Carrying(Stride(kWalk, t)); }},
        {"CarryRun", kRun.Seconds(), [](float t) { return Carrying(Stride(kRun, t)); }},
        {"Acting", 0.6f, Work},
        {"Brew", 1.2f, Brew},
        {"Stir", 0.7f, Stir},
        {"Mop", 0.9f, Mop},
        {"Sit", 3, Sit},
        {"SitPhone", 3, Text},
        {"SitPhone2", 3, Call},
        {"SitBored", 2.5f, Mope},
        {"Drink", 2, Drink},
        {"Eat", 1.8f, Eat},
        {"Lick", 1.6f, Lick},
        {"Toilet", 2.5f, Toilet},
        {"Bored", 2.4f, TapFoot},
        {"Bored2", 2.6f, Yawn},
        {"Cheer", 1.1f, Cheer},
    };
    Model model = Skeleton();
    for (const Entry& entry : entries) model.Clip(entry.Name, entry.Seconds, Perform(entry.Poses), 32);
    return model;
}

const Recipe kClips([](const Output& output) { WriteModels(output, "people", {{"clips", Clips()}}); });

}  // namespace
}  // namespace Bake::People
