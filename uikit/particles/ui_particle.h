#pragma once

#include "foundation/common.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace Tallowick::UI::Util {

/// Draws the particle system beside it as part of the interface, so that its particles sort and mask like any other
/// graphic: one tinted, turned quad for each. It steps the system itself, and the system's own renderer is switched
/// off. Its sprite is the renderer's, or none for plain squares.
class UIParticle : public Platform::UI::Graphic {
public:
    static constexpr float HALF_PI = 1.5707964f;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

    /// Starts the system again from its beginning.
    void Replay();
    bool WithChildren() const { return withChildren; }
    const Ref<ParticleSystem>& Particle() const { return particle; }

protected:
    void BuildMesh(Platform::UI::QuadMesh& mesh, const Rect& rect, float density) override;

private:
    /// A particle's place in this element's space.
    Vec2 LocalPosition(const Platform::Particle& live) const;
    ParticleSystem::Children Scope() const {
        return withChildren ? ParticleSystem::Children::Too : ParticleSystem::Children::No;
    }

    bool withChildren = true;  ///< Whether the systems below it are stepped and restarted too.
    Ref<ParticleSystem> particle;
    Asset<Sprite> sprite;
};

}  // namespace Tallowick::UI::Util
