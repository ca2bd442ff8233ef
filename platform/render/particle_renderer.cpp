/*
 * Turns live particles into camera-facing squares and queues them for drawing. For each camera,
 * HandInAll rebuilds the squares of every enabled renderer with particles on a visible layer, then
 * culls them by their bounds. Positions stay relative to the object until the queue's matrix moves
 * them into place.
 */
#include "platform/render/particle_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/frustum.h"

namespace Platform {
namespace {

// Serves both as the corners of a square and as the places in its frame, going round the edge.
constexpr std::array<Vec2, 4> kCorners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};

const RegisterComponent<ParticleRenderer> kParticleRenderer;

Bounds BoundsOf(const DrawList& list, const Vec3& origin) {
    // Includes the origin itself, so the box may be larger than the squares need, but never
    // smaller.
    Bounds bounds{origin, origin};
    for (const DrawVertex& vertex : list.Vertices()) bounds = bounds.Including(origin + vertex.Position);
    return bounds;
}

}  // namespace

void ParticleRenderer::HandInAll(const Camera& camera, DrawQueue& queue) {
    const Frustum frustum(camera.ProjectionMatrix() * camera.ViewMatrix());
    for (ParticleRenderer* renderer : Roster<ParticleRenderer>::Members()) {
        if (!renderer->system) renderer->system = renderer->GetComponent<ParticleSystem>();
        if (!renderer->system || renderer->system->Particles().empty() || !camera.Sees(renderer->Object().Layer))
            continue;
        // Comes before culling, which measures the squares laid out here.
        renderer->Rebuild(camera.GetTransform());
        // Only translates, as rotation and scale are already in the vertices.
        if (frustum.Touches(BoundsOf(renderer->list, renderer->Position())))
            queue.Add(renderer->list, renderer->SortOrder, glm::translate(Mat4(1), renderer->Position()));
    }
}

void ParticleRenderer::Rebuild(const Transform& eye) {
    const TextureRegion& region = Sprite ? Sprite->Region() : Atlas::Shared().White();
    const Mat4 matrix = system->SimulationMatrix();
    // The first axis stands for all three: at scale 2, a size of 0.2 becomes 0.4.
    const float scale = glm::length(matrix[0]);
    list.Clear();
    for (const Particle& particle : system->Particles()) {
        const Vec3 center = Vec3(matrix * Vec4(particle.Position, 1)) - Position();
        // The particle's own turn applies first, so it spins within the plane that faces the
        // camera.
        const Quat facing = eye.Rotation() * AngleAxis(-particle.Rotation, kForward);
        const float size = system->SizeOf(particle) * scale;
        const Pixel tint = ToPixel(system->ColorOf(particle));
        const Rect frame = system->Sheet ? system->Sheet->FrameAt(particle.Age()) : Rect{Vec2(0), Vec2(1)};

        std::array<DrawVertex, 4> square;
        std::ranges::transform(kCorners, square.begin(), [&](Vec2 corner) {
            return DrawVertex{center + facing * Vec3((corner - 0.5f) * size, 0),
                              region.At(frame.Min + frame.Size() * corner), tint};
        });
        list.AddQuads(region.Texture, square);
    }
}

}  // namespace Platform
