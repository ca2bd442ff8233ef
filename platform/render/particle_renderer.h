#pragma once

#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"

namespace Platform {

/// Shows the particles of the system on its object as squares that face the camera.
class ParticleRenderer : public Component {
public:
    Asset<Platform::Sprite> Sprite;  ///< Without one, the squares are plain.
    int SortOrder = 10;              ///< Above the sprites that mark the floor.

    void Describe(Fields& fields) override { fields("Sprite", Sprite)("SortOrder", SortOrder); }
    void OnEnable() override { seat.Take(*this); }
    void OnDisable() override { seat.Leave(); }

    /// Hands in the particles that `camera` sees.
    static void HandInAll(const Camera& camera, DrawQueue& queue);

private:
    /// Lays the squares out around the object's position.
    void Rebuild(const Transform& eye);

    Roster<ParticleRenderer>::Seat seat;
    Ref<ParticleSystem> system;
    DrawList list;
};

}  // namespace Platform
