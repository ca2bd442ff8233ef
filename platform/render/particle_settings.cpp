/*
 * Picks the frame of a texture sheet for a particle's age, and lists the fields of the particle
 * settings by name.
 */
#include "platform/render/particle_settings.h"

namespace Platform {

Rect TextureSheet::FrameAt(float age) const {
    // Keeps the divisions below from meeting a zero.
    const Int2 tiles = glm::max(Tiles, 1);
    const float progress = Repeat(FrameOverTime.Evaluate(age) + StartFrame.Evaluate(age), 1);
    const int frameCount = Row ? tiles.x : tiles.x * tiles.y;
    const int frame = Row.value_or(0) * tiles.x + static_cast<int>(progress * static_cast<float>(frameCount));
    // Rows count from the top but texture coordinates from the bottom. In a sheet of 4 by 2, frame
    // 5 is column 1 of the lower row, giving (0.25, 0) to (0.5, 0.5).
    const Vec2 corner(frame % tiles.x, tiles.y - 1 - frame / tiles.x % tiles.y);
    return {corner / Vec2(tiles), (corner + 1.0f) / Vec2(tiles)};
}

void ParticleSettings::Describe(Fields& fields) {
    fields("Duration", Duration)("Loops", Loops)("PlayOnEnable", PlayOnEnable)("UsesUnscaledTime", UsesUnscaledTime);
    fields("MaxParticles", MaxParticles)("Space", Space)("Scaling", Scaling)("Rate", Rate)("Bursts", Bursts);
    fields("Shape", Shape)("Radius", Radius)("ConeAngle", ConeAngle)("BoxSize", BoxSize);
    fields("Lifetime", Lifetime)("Speed", Speed)("Size", Size)("Rotation", Rotation)("Spin", Spin)("Colors", Colors);
    fields("Gravity", Gravity)("Drag", Drag)("SizeOverLife", SizeOverLife)("ColorOverLife", ColorOverLife);
    fields("Sheet", Sheet);
}

}  // namespace Platform
