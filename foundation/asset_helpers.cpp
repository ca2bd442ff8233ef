/*
 * Helpers around prefabs and scene objects: they record path formats by type, check whether a
 * template file can be found, place new instances, set layers through a hierarchy, and gather the
 * open scene's active top objects under a switched-off holder.
 */
#include "foundation/asset_helpers.h"

namespace Tallowick {

void PrefabLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                     const std::vector<std::string>& pathFormats) {
    if (types.empty() || types.size() != pathFormats.size()) {
        return Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
    }
    // The lists pair up by index, and a type that is already registered gets the new format.
    for (std::size_t i = 0; i < types.size(); ++i) _resourcePathSet[types[i]] = pathFormats[i];
}

bool PrefabLoader::Exists(std::string_view path) {
    constexpr std::array<std::string_view, 3> kTemplateFiles{".json", ".glb", ".gltf"};
    return Files::StaysInside(path) && Engine::Current().Resources().Locate(path, kTemplateFiles);
}

Ref<SceneObject> ObjectUtil::Instantiate(const Template<>& prefab, Ref<SceneObject> parent, const LocalPose& pose) {
    if (!prefab) {
        Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
        return {};
    }
    const Ref<SceneObject> object = prefab.Instantiate(parent);
    // Set after parenting, so the pose is relative to `parent`.
    object->GetTransform().SetLocalPosition(pose.Position);
    object->GetTransform().SetLocalScale(pose.Scale);
    object->GetTransform().SetLocalRotation(pose.Rotation);
    return object;
}

void ObjectUtil::ChangeLayerWithAllChilds(Ref<SceneObject> object, int layer) {
    // Also ends the recursion at an empty child.
    if (!object) return;
    object->Layer = layer;
    for (const Ref<SceneObject>& child : object->Children()) ChangeLayerWithAllChilds(child, layer);
}

void SceneUtil::CancelDontDestroyObject() {
    // Below a switched-off object of the open scene they are inactive, and they go with it.
    const Ref<SceneObject> holder = CurrentScene().Create("Given up");
    holder->SetActive(false);
    // Walks a copy, because reparenting changes the list of top objects. The holder is already
    // inactive, so the test below keeps it from becoming its own child.
    for (const Ref<SceneObject>& object : std::vector(CurrentScene().TopObjects())) {
        if (object->IsActive()) object->SetParent(holder);
    }
}

}  // namespace Tallowick
