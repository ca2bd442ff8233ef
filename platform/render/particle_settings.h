#pragma once

#include "platform/base/curve.h"

namespace Platform {

/// Where particles are born, and which way they set off. Cones open upwards and circles lie flat.
enum class EmitterShape { Cone, Sphere, Circle, Box };
/// What particles keep their place in when things move.
enum class SimulationSpace { Local, World, Custom };
/// Whether the object's scale applies to the whole effect, or only to where particles are born.
enum class ParticleScaling { Hierarchy, Shape };

struct ParticleBurst {
    float Time = 0;  ///< Seconds into each cycle.
    int Count = 10;

    void Describe(Fields& fields) { fields("Time", Time)("Count", Count); }
};

/// A sprite that is a grid of frames, which a particle runs through. Rows count from the top.
struct TextureSheet {
    Int2 Tiles{1};
    std::optional<int> Row;                           ///< Only this row, instead of the whole sheet.
    Curve FrameOverTime = Curve::Linear(0, 0, 1, 1);  ///< From a fraction of life to a fraction of the frames.
    Curve StartFrame;                                 ///< Added to that.

    void Describe(Fields& fields) {
        fields("Tiles", Tiles)("Row", Row)("FrameOverTime", FrameOverTime)("StartFrame", StartFrame);
    }
    /// The part of the sprite that shows at a fraction of a particle's life.
    Rect FrameAt(float age) const;
};

/// The authored side of a particle system. Each `Vec2` is the range that a particle's value is picked from.
struct ParticleSettings {
    float Duration = 1;  ///< Seconds of one cycle of emission.
    bool Loops = false;
    bool PlayOnEnable = true;
    bool UsesUnscaledTime = false;
    int MaxParticles = 200;
    SimulationSpace Space = SimulationSpace::Local;
    ParticleScaling Scaling = ParticleScaling::Hierarchy;

    float Rate = 0;  ///< Particles a second.
    std::vector<ParticleBurst> Bursts;
    EmitterShape Shape = EmitterShape::Cone;
    float Radius = 0;      ///< Metres.
    float ConeAngle = 25;  ///< Degrees from its axis to its side.
    Vec3 BoxSize{1};

    Vec2 Lifetime{1};           ///< Seconds.
    Vec2 Speed{1};              ///< Metres a second.
    Vec2 Size{0.2f};            ///< Metres.
    Vec2 Rotation{0};           ///< Degrees, clockwise.
    Vec2 Spin{0};               ///< Degrees a second.
    std::vector<Color> Colors;  ///< Each particle gets one of them; white when there are none.

    float Gravity = 0;                 ///< Metres a second squared, downwards.
    float Drag = 0;                    ///< The rate at which speed dies away, per second.
    Curve SizeOverLife;                ///< A factor, when it has keys.
    std::vector<Color> ColorOverLife;  ///< Factors, spread evenly from birth to death.
    std::optional<TextureSheet> Sheet;

    void Describe(Fields& fields);
};

}  // namespace Platform
