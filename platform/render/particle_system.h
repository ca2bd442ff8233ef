#pragma once

#include "platform/base/random_generator.h"
#include "platform/render/particle_settings.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// One live particle, in its system's simulation space.
struct Particle {
    Vec3 Position;
    Vec3 Velocity;
    float Rotation = 0;  ///< Degrees, clockwise.
    float Spin = 0;
    float StartSize = 0;
    Color StartColor;
    float StartLifetime = 0;
    float RemainingLifetime = 0;

    /// From 0 at birth to 1 at death.
    float Age() const { return 1 - RemainingLifetime / StartLifetime; }
};

/// Emits and moves particles; a `ParticleRenderer` beside it shows them. It takes none of the game's random numbers.
class ParticleSystem : public Component, public ParticleSettings {
public:
    /// Whether an operation also applies to the systems on the objects below.
    enum class Children { Too, No };

    Ref<Transform> CustomSpace;  ///< For `SimulationSpace::Custom`; without it that is the local space.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Reset(Children::No); }
    void OnLateUpdate() override;

    /// Begins a cycle of emission. Particles of an earlier one live on.
    void Play(Children children = Children::Too);
    /// Ends the emission, and lets the particles live on.
    void Stop(Children children = Children::Too);
    /// Ends the emission and removes the particles.
    void Reset(Children children = Children::Too);
    /// Advances it by hand. From then until the next `Play`, it does not advance by itself.
    void Simulate(float seconds, Children children = Children::Too);
    /// While it emits or has particles.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }

    /// Oldest first.
    std::span<const Particle> Particles() const { return particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    /// From the particles' space to the world's.
    Mat4 SimulationMatrix() const;

private:
    void ForEach(Children children, const std::function<void(ParticleSystem&)>& action);
    void Advance(float seconds);
    void Move(float seconds);
    void RunEmission(float seconds);
    void Emit(int count);
    /// A place of birth and a direction, in the object's space.
    std::pair<Vec3, Vec3> PickStart();
    float Pick(Vec2 range) { return random.Range(range.x, range.y); }

    std::vector<Particle> particles;
    RandomGenerator random;
    float cycleTime = 0;
    float owedParticles = 0;  ///< The fraction of one that the rate has built up.
    bool isEmitting = false;
    bool isAdvancedByHand = false;
};

}  // namespace Platform
