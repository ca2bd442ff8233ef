/*
 * Photographs models and shapes with the game's renderer. Both forms of `Place` put their objects
 * below one parent, which `Stage` creates on first use; `Strike` can then pose a placed model.
 * `Shoot` measures everything below that parent along the camera's axes, fits an orthographic
 * camera around it, reads the picture back and destroys the parent. At least one `Place` must
 * therefore come before each `Shoot`.
 */
#include "tools/bake/pictures/studio.h"

#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/template.h"

namespace Bake {
namespace {

/// The box around all that is drawn below `object`, along the axes of `view`.
Bounds Measure(const SceneObject& object, const Quat& view) {
    // The box starts inside out, so that the first vertex sets both corners.
    Bounds bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        // Undoing the view's rotation makes x and y run along the picture's sides and z into its
        // depth. The camera's position is not known yet and is not needed.
        const Mat4 toView = glm::mat4_cast(glm::inverse(view)) * renderer->Object().GetTransform().Matrix();
        for (const Vertex& vertex : renderer->Mesh->Vertices())
            bounds = bounds.Including(toView * Vec4(vertex.Position, 1));
    }
    return bounds;
}

}  // namespace

void Strike(SceneObject& model, const AnimationClip& clip, float seconds) {
    for (const TrackData& track : clip.Tracks) {
        const Vec4 value = Sample(track, seconds);
        Transform& node = model.FindDescendant(track.Node)->GetTransform();
        switch (track.Property) {
            case TrackProperty::Position: node.SetLocalPosition(value); break;
            // A track keeps w last, whereas the quaternion takes it first.
            case TrackProperty::Rotation: node.SetLocalRotation({value.w, value.x, value.y, value.z}); break;
            case TrackProperty::Scale: node.SetLocalScale(value); break;
        }
    }
}

Studio::Scratch::~Scratch() {
    // With an error code a failed removal does not throw, which in a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
}

// `scratch` is declared before `engine` and so is destroyed after it: the folder goes once the
// engine has shut down.
Studio::Studio(const Path& bakedFolder, const Vec2& sun)
    : scratch{bakedFolder / ".studio"}, engine({.DataFolder = scratch.Folder, .ContentFolders = {bakedFolder}}) {
    Renderer::StartOffscreen();
    const Ref<SceneObject> lamp = CurrentScene().Create("Sun");
    lamp->GetTransform().SetRotation(FromEuler({sun, 0}));
    lamp->AddComponent<Light>();
}

SceneObject& Studio::Place(const std::string& model, const Vec3& position, float heading) {
    SceneObject& copy = *CurrentScene().Clone(*CurrentScene().Prototype(model), Stage());
    copy.GetTransform().SetLocalPosition(position);
    copy.GetTransform().SetLocalRotation(AngleAxis(heading, kUp));
    return copy;
}

void Studio::Place(const Shape& shape) {
    CurrentScene().Create("Shape", Stage())->AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.Mesh = std::make_shared<Mesh>(MeshData{"Shape", {shape.ToSubmesh()}});
    });
}

SceneObject& Studio::Stage() {
    if (!stage) {
        stage = CurrentScene().Create("Stage");
        // Positions and headings given to `Place` are relative to this half turn: x = 1 lands at x
        // = -1 in the world.
        stage->GetTransform().SetRotation(AngleAxis(180, kUp));
    }
    return *stage;
}

Image Studio::Shoot(int side, const Vec2& view, float margin, const Color& background) {
    const Quat rotation = FromEuler({view, 0});
    const Bounds bounds = Measure(*stage, rotation);
    const Ref<SceneObject> tripod = CurrentScene().Create("Camera", stage);
    tripod->GetTransform().SetPositionAndRotation(rotation * Vec3(Vec2(bounds.Center()), bounds.Min.z - 10), rotation);
    const Ref<Camera> camera = tripod->AddComponent<Camera>();
    camera->IsOrthographic = true;
    // Half the longer side, widened by the margin. With a side of 2 and a margin of 0.1 this is 1
    // / 0.8 = 1.25: the picture spans 2.5 and leaves 0.25, a tenth, at either edge. The margin
    // must stay below 0.5.
    camera->OrthographicSize = std::max(bounds.Size().x, bounds.Size().y) / 2 / (1 - 2 * margin);
    camera->BackgroundColor = background;
    camera->TargetTexture = std::make_shared<RenderTexture>(Int2(side));

    Renderer::Current()->Draw(*camera);
    Image picture = Renderer::Current()->Read(*camera->TargetTexture);
    // The member is emptied here, so the next `Place` begins a new stage. The camera hangs below
    // the old one and goes with it.
    std::exchange(stage, {})->Destroy();
    engine.Step(0);
    return picture;
}

}  // namespace Bake
