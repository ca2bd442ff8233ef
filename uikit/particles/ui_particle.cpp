/*
 * Steps a particle system by hand and redraws its particles as quads in the element's own mesh.
 * Creation picks up the system and its renderer's sprite; after that, each late update advances
 * the simulation and invalidates the mesh, and BuildMesh turns the live particles into vertices.
 * Without a particle system on the same object, updating, replaying and drawing all do nothing.
 */
#include "uikit/particles/ui_particle.h"

#include "platform/render/atlas.h"
#include "platform/render/particle_renderer.h"
#include "platform/ui/canvas.h"

namespace Tallowick::UI::Util {
namespace {

const RegisterComponent<UIParticle> kUIParticle;

}  // namespace

void UIParticle::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("withChildren", withChildren);
}

void UIParticle::OnCreate() {
    particle = GetComponent<ParticleSystem>();
    if (const Ref<ParticleRenderer> renderer = GetComponent<ParticleRenderer>()) {
        // Left on, the renderer would draw the particles a second time, outside the interface. Its
        // sprite is still read for the quads.
        renderer->SetEnabled(false);
        sprite = renderer->Sprite;
    }
}

void UIParticle::OnLateUpdate() {
    if (!particle) return;
    particle->Simulate(particle->UsesUnscaledTime ? Time::UnscaledDelta() : Time::Delta(), Scope());
    InvalidateMesh();
}

void UIParticle::Replay() {
    if (!particle) return;
    particle->Reset(Scope());
    particle->Play(Scope());
}

Vec2 UIParticle::LocalPosition(const Platform::Particle& live) const {
    Vec3 position = live.Position;
    // The mesh is in this element's space, so world positions are brought into it. Positions in a
    // custom space go through the world first, unless that space is this very transform and they
    // already fit.
    if (particle->Space == SimulationSpace::World) {
        position = GetTransform().InverseTransformPoint(position);
    } else if (particle->Space == SimulationSpace::Custom && particle->CustomSpace &&
               particle->CustomSpace.Get() != &GetTransform()) {
        position = GetTransform().InverseTransformPoint(particle->CustomSpace->TransformPoint(position));
    }
    if (particle->Scaling == ParticleScaling::Shape) {
        const Ref<Platform::UI::Canvas> canvas = GetComponentInParent<Platform::UI::Canvas>();
        if (canvas) position /= canvas->ScaleFactor();
    }
    return Vec2(position);
}

void UIParticle::BuildMesh(Platform::UI::QuadMesh& mesh, const Rect& /*rect*/, float /*density*/) {
    if (!IsRunning() || !particle) return;
    const TextureRegion& region = sprite ? sprite->Region() : Atlas::Shared().White();
    for (const Platform::Particle& live : particle->Particles()) {
        // A sheet frame is a part of the sprite from 0 to 1, which region.At then maps to its
        // place in the texture. Without a sheet the part is the whole sprite.
        const Rect part = particle->Sheet ? particle->Sheet->FrameAt(live.Age()) : Rect{Vec2(0), Vec2(1)};
        const Vec2 uvMin = region.At(part.Min), uvMax = region.At(part.Max);
        const Vec2 centre = LocalPosition(live);
        const Vec2 half = Vec2(particle->SizeOf(live)) * 0.5f;
        // Clockwise degrees turn the corners the other way round the screen's axis.
        const float angle = glm::radians(-live.Rotation);
        // For a half size of 2 and a rotation of 90, the angle is -90 degrees, so right becomes
        // (0, -2) and up (2, 0).
        const Vec2 right(half.x * std::cos(angle), half.y * std::sin(angle));
        const Vec2 up(half.x * std::cos(angle + HALF_PI), half.y * std::sin(angle + HALF_PI));
        const Pixel tint = ToPixel(particle->ColorOf(live));
        const auto vertex = [&](Vec2 at, Vec2 uv) { return DrawVertex{Vec3(at, 0), uv, tint}; };
        mesh.AddQuad(region.Texture,
                     {vertex(centre - right - up, uvMin), vertex(centre - right + up, {uvMin.x, uvMax.y}),
                      vertex(centre + right + up, uvMax), vertex(centre + right - up, {uvMax.x, uvMin.y})});
    }
}

}  // namespace Tallowick::UI::Util
