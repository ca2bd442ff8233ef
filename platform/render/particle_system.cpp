/*
 * Emits particles, moves them in a simulation space, and works out their size and colour from
 * their age. Time comes in through `OnLateUpdate` or `Simulate`; both lead to `Advance`, which
 * cuts it into short steps, and in each step moves the old particles before it emits new ones.
 * Nothing is emitted before `Play`, which also resets the cycle and the random numbers.
 * `RunEmission` decides how many particles are due, and `Emit` creates them from the places that
 * `PickStart` draws.
 */
#include "platform/render/particle_system.h"

#include "platform/scene/references.h"
#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

// `Advance` cuts longer times up: 0.12 seconds run as 0.05, 0.05 and 0.02.
constexpr float kLongestStep = 0.05f;  ///< Seconds.
// Also the shortest lifetime of a particle, so that `Age` never divides by zero.
constexpr float kShortestCycle = 0.01f;

/// Gives each play of an effect its own look.
struct ParticleSeeds {
    RandomGenerator generator;
};

const RegisterComponent<ParticleSystem> kParticleSystem;

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    ParticleSettings::Describe(fields);
    fields("CustomSpace", CustomSpace);
}

void ParticleSystem::OnEnable() {
    if (PlayOnEnable) Play(Children::No);
}

void ParticleSystem::OnLateUpdate() {
    if (IsPlaying() && !isAdvancedByHand) Advance(UsesUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::Play(Children children) {
    ForEach(children, [](ParticleSystem& system) {
        // Every system draws its own seed, so a parent and its children do not emit in step.
        system.random = RandomGenerator(Engine::Local<ParticleSeeds>().generator.Next());
        system.cycleTime = system.owedParticles = 0;
        system.isEmitting = true;
        system.isAdvancedByHand = false;
    });
}

void ParticleSystem::Stop(Children children) {
    ForEach(children, [](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::Reset(Children children) {
    Stop(children);
    ForEach(children, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, Children children) {
    ForEach(children, [seconds](ParticleSystem& system) {
        // Set before advancing and left set, so that `OnLateUpdate` does not add the frame's time
        // on top. Since `Play` clears it and `Advance` does nothing for an idle system, `Play`
        // comes before `Simulate`.
        system.isAdvancedByHand = true;
        system.Advance(seconds);
    });
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.StartSize * (SizeOverLife.Keys().empty() ? 1 : SizeOverLife.Evaluate(particle.Age()));
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    if (ColorOverLife.empty()) return particle.StartColor;
    const std::size_t last = ColorOverLife.size() - 1;
    // The colours are spread evenly over the life. With three of them, an age of 0.75 gives place
    // 1.5, halfway between the second and the third. At age 1 the place is the last index itself,
    // hence the `min` below.
    const float place = Clamp01(particle.Age()) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    return particle.StartColor *
           Lerp(ColorOverLife[before], ColorOverLife[std::min(before + 1, last)], glm::fract(place));
}

Mat4 ParticleSystem::SimulationMatrix() const {
    if (Space == SimulationSpace::World) return Mat4(1);
    const Transform& space = Space == SimulationSpace::Custom && CustomSpace ? *CustomSpace : GetTransform();
    if (Scaling == ParticleScaling::Hierarchy) return space.Matrix();
    // Leaves out the scale, so the particles' space has only the rotation and position.
    Mat4 unscaled = glm::mat4_cast(space.Rotation());
    unscaled[3] = Vec4(space.Position(), 1);
    return unscaled;
}

void ParticleSystem::ForEach(Children children, const std::function<void(ParticleSystem&)>& action) {
    if (children == Children::No || Object().Children().empty()) return action(*this);
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Advance(float seconds) {
    // Once emission has ended and the last particle is gone, the remaining time is dropped.
    while (seconds > 0 && IsPlaying()) {
        const float step = std::min(seconds, kLongestStep);
        // Moving comes first, so a new particle is not moved or aged in the step of its birth.
        Move(step);
        RunEmission(step);
        seconds -= step;
    }
}

void ParticleSystem::Move(float seconds) {
    // A vector on the left multiplies by the transpose, which for a rotation is the inverse, so
    // this turns the world's down into simulation space. The translation ends up in the fourth
    // component, which `Vec3` drops.
    const Vec3 down = Normalized(Vec3(Vec4(-kUp, 0) * SimulationMatrix()));
    // Exponential, so that two steps of 0.05 slow a particle exactly as much as one of 0.1.
    const float slowing = std::exp(-Drag * seconds);
    for (Particle& particle : particles) {
        particle.Velocity = particle.Velocity * slowing + down * (Gravity * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
        particle.RemainingLifetime -= seconds;
    }
    // Keeps the order of the survivors, on which the oldest-first promise of `Particles` rests.
    std::erase_if(particles, [](const Particle& particle) { return particle.RemainingLifetime <= 0; });
}

void ParticleSystem::RunEmission(float seconds) {
    const float duration = std::max(Duration, kShortestCycle);
    // Each pass stops at the end of the cycle at the latest. With a duration of 1 and `cycleTime`
    // at 0.98, a step of 0.05 runs 0.02 to the end, then 0.03 in the next cycle if it loops.
    while (isEmitting && seconds > 0) {
        const float left = duration - cycleTime;
        const float step = std::min(seconds, left);
        for (const ParticleBurst& burst : Bursts) {
            // The start is included and the end is not, so that a burst on the border of two steps
            // goes off once.
            if (burst.Time >= cycleTime && burst.Time < cycleTime + step) Emit(burst.Count);
        }
        // At a rate of 30, a step of 0.05 owes 1.5: one is emitted and 0.5 stays for the next
        // step. Whole particles that `Emit` refuses for lack of room are not owed again.
        owedParticles += Rate * step;
        Emit(static_cast<int>(owedParticles));
        owedParticles = glm::fract(owedParticles);

        cycleTime = seconds < left ? cycleTime + step : 0;
        isEmitting = seconds < left || Loops;
        seconds -= step;
    }
}

void ParticleSystem::Emit(int count) {
    count = std::min(count, MaxParticles - static_cast<int>(particles.size()));
    if (count <= 0) return;
    // In its own space it needs no matrix, which lets an effect be born while it is scaled to nothing.
    const bool isOwnSpace = Space == SimulationSpace::Local && Scaling == ParticleScaling::Hierarchy;
    const Mat4 toSimulation = isOwnSpace ? Mat4(1) : glm::inverse(SimulationMatrix()) * GetTransform().Matrix();
    // The length of the first column is the scale along x. Without hierarchy scaling, speed and
    // size keep their values, while places of birth still follow the object's scale.
    const float scale = Scaling == ParticleScaling::Hierarchy ? glm::length(toSimulation[0]) : 1;

    for (; count > 0; --count) {
        const auto [position, direction] = PickStart();
        Particle& particle = particles.emplace_back();
        particle.Position = toSimulation * Vec4(position, 1);
        particle.Velocity = Normalized(Vec3(toSimulation * Vec4(direction, 0))) * (Pick(Speed) * scale);
        particle.Rotation = Pick(Rotation);
        particle.Spin = Pick(Spin);
        particle.StartSize = Pick(Size) * scale;
        if (!Colors.empty()) particle.StartColor = Colors[random.Range(0, static_cast<int>(Colors.size()))];
        particle.StartLifetime = particle.RemainingLifetime = std::max(Pick(Lifetime), kShortestCycle);
    }
}

std::pair<Vec3, Vec3> ParticleSystem::PickStart() {
    const float heading = random.Range(0.0f, 2 * kPi);
    const Vec3 outwards(std::sin(heading), 0, std::cos(heading));
    const float share = random.Value();
    if (Shape == EmitterShape::Circle) return {outwards * Radius, outwards};
    // Braces evaluate their arguments in order, so the same seed gives the same places.
    if (Shape == EmitterShape::Box) return {(Vec3{share, random.Value(), random.Value()} - 0.5f) * BoxSize, kUp};

    // A sphere is a cone opened all the way. Even steps in height are even shares of its surface.
    const float height = Lerp(1.0f, Shape == EmitterShape::Sphere ? -1 : std::cos(glm::radians(ConeAngle)), share);
    const Vec3 direction = kUp * height + outwards * std::sqrt(1 - height * height);
    // The root spreads places evenly over the disc: a share of 0.25 lands at half the radius,
    // which encloses a quarter of the area. The same share sets the tilt, so a cone shoots
    // straight up at its centre and leans by `ConeAngle` at its rim.
    return {(Shape == EmitterShape::Sphere ? direction : outwards * std::sqrt(share)) * Radius, direction};
}

}  // namespace Platform
