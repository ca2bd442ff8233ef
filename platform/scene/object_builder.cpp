/*
 * Turns JSON descriptions into a tree of objects below a fresh root in the scene's workshop.
 * `Apply` walks a description, creating children and components at once and queueing component
 * fields as assignments; `Finish` then reads that queue in order, with `Resolver` looking up the
 * paths. The queue refers into `documents`, so the builder has to live until it is read.
 * `scene.filesBeingBuilt` is shared by the builders of a scene and holds the chain of files in
 * use, which is how a template that includes itself is caught.
 */
#include "platform/scene/object_builder.h"

#include "platform/scene/scene.h"

namespace Platform {
namespace {

using Describer = Json (*)(const ResourceFile&);

/// Filled before `main` and constant from then on.
OrderedMap<std::string_view, Describer>& Formats() {
    // Built at the first call, so a `TemplateFormat` in another source file can register before
    // `main` whatever the order of initialisation. The keys are views: the text of an extension
    // has to outlive the map, as a literal does.
    static OrderedMap<std::string_view, Describer> formats{
        {".json", [](const ResourceFile& file) { return Json::Parse(file.Contents()); }}};
    return formats;
}

/// "AudioSource#music" and "Speaker#music" both end in the label "#music".
std::string_view LabelOf(std::string_view text) {
    // Without a '#', `find` gives `npos`; clamped to the size, that yields an empty label where
    // `substr` would throw.
    return text.substr(std::min(text.find('#'), text.size()));
}

std::string_view WithoutLabel(std::string_view text) {
    return text.substr(0, text.find('#'));
}

std::string PathBelow(const SceneObject& object, const SceneObject& top) {
    return &object == &top ? "/" : object.Path().substr(top.Path().size());
}

/// How far from its parent an authored object may stand, in metres, and how much it may be stretched. Anything
/// beyond is a typing mistake, which would send walkers and bodies towards infinity and stall every frame.
constexpr Range kPositions{.Min = -1e4, .Max = 1e4};
constexpr Range kScales{.Min = -1e3, .Max = 1e3};

}  // namespace

TemplateFormat::TemplateFormat(std::string_view extension, Describer describe) {
    Formats()[extension] = describe;
}

class ObjectBuilder::Resolver final : public ReferenceResolver {
public:
    Resolver(const ObjectBuilder& builder, const Assignment& assignment) : builder(builder), assignment(assignment) {}

    SceneObject& FindObject(std::string_view path) const override {
        SceneObject& top = assignment.source.top;
        const Ref<SceneObject> found =
            path.starts_with('/') ? top.Find(path.substr(1)) : assignment.component.Object().Find(path);
        // A path with ".." could climb out, so the result must lie inside `top`. For a template's
        // own fields that is the object it was placed on; for overrides it is the top of the file
        // that wrote them.
        if (path.empty() || !found || !found->IsInside(top)) throw DataError("there is no object \"{}\"", path);
        return *found;
    }

    Component& FindComponent(std::string_view path, std::string_view wanted,
                             const std::function<bool(Component&)>& suits) const override {
        const std::string_view label = LabelOf(path);
        for (const auto& component : FindObject(WithoutLabel(path)).Components()) {
            // Only the labels are compared; the type is left to `suits`. A label needs an object
            // before it: "#music" alone fails on the empty path, while ".#music" looks on the
            // component's own object.
            const bool isMeant = label.empty() || LabelOf(builder.keys.at(component.get())) == label;
            if (isMeant && suits(*component)) return *component;
        }
        throw DataError("\"{}\" has no {}", path, wanted);
    }

private:
    const ObjectBuilder& builder;
    const Assignment& assignment;
};

Ref<SceneObject> ObjectBuilder::BuildScene(Scene& scene, const std::string& path) {
    ObjectBuilder builder(scene, path);
    const auto& document = builder.Document(path);
    const Source source{document.first, *builder.result};
    Within(source.fileName, [&] {
        for (const auto& [property, value] : document.second.AsObject()) {
            if (property != "objects") throw DataError("unknown property \"{}\"", property);
            builder.AddChildren(value, source.top, source);
        }
    });
    return builder.Finish();
}

Ref<SceneObject> ObjectBuilder::BuildTemplate(Scene& scene, const std::string& path) {
    ObjectBuilder builder(scene, path);
    // `Place` has taken the path off the list again when it returns, so the second `Enter` does
    // not trip over it. That second entry stays until the destructor.
    builder.Place(path, *builder.result);
    // Its fields may name other templates, and those must not lead back to it either.
    builder.Enter(path);
    return builder.Finish();
}

ObjectBuilder::ObjectBuilder(Scene& scene, const std::string& path)
    : scene(scene),
      outerFileCount(scene.filesBeingBuilt.size()),
      result(scene.Add(Path(path).filename(), scene.workshop)) {}

// Cutting the list back also removes entries that `Place` left behind when an exception skipped
// its `pop_back`. `result` is still set only when `Finish` did not complete, and the half-built
// tree is then freed.
ObjectBuilder::~ObjectBuilder() {
    scene.filesBeingBuilt.resize(outerFileCount);
    if (result) scene.Free(*result);
}

// The returned reference stays valid while further files are read, since a `std::map` does not
// move its entries; `Assignment::values` depends on that. The key is the whole path with any '#'
// part, as a format may describe different contents for each.
const std::pair<std::string, Json>& ObjectBuilder::Document(const std::string& path) {
    if (const auto known = documents.find(path); known != documents.end()) return known->second;
    std::vector<std::string_view> extensions;
    for (const auto& format : Formats()) extensions.push_back(format.first);
    const std::optional<ResourceFile> file = Engine::Current().Resources().Locate(path, extensions);
    if (!file) throw DataError("there is no scene or template \"{}\"", path);
    const Describer describe = Formats()[file->Location.extension().string()];
    Json contents = Within(file->Name, [&] { return describe(*file); });
    return documents[path] = {file->Name, std::move(contents)};
}

// When A places B and B places A, the list is [A, B] as A comes up again, and that throws. Two
// uses side by side pass, because the first has been popped by then.
void ObjectBuilder::Enter(const std::string& path) {
    if (std::ranges::count(scene.filesBeingBuilt, path) > 0)
        throw DataError("the template \"{}\" includes itself", path);
    scene.filesBeingBuilt.push_back(path);
}

void ObjectBuilder::Place(const std::string& path, SceneObject& object) {
    Enter(path);
    const auto& document = Document(path);
    // `object` becomes the top, so a "/" path in the template starts at the object that uses it,
    // not at the top of the outer file.
    Within(document.first, [&] { Apply(document.second, object, {document.first, object}); });
    scene.filesBeingBuilt.pop_back();
}

void ObjectBuilder::Apply(const Json& description, SceneObject& object, const Source& source) {
    // Wherever it is written, the template comes first: everything else is laid over it.
    if (const Json* path = description.Find("template")) Place(path->AsString(), object);
    for (const auto& [property, value] : description.AsObject()) ApplyProperty(property, value, object, source);
}

void ObjectBuilder::ApplyProperty(const std::string& property, const Json& value, SceneObject& object,
                                  const Source& source) {
    const auto read = [&]<class T>(T into) { return Within(property, [&] { return into = FromJson<T>(value); }); };
    const auto readVector = [&](const Range& range) {
        return Within(property, [&] {
            const auto vector = FromJson<Vec3>(value);
            CheckRange(vector, range);
            return vector;
        });
    };
    Transform& transform = object.GetTransform();
    if (property == "name") {
        object.Name = read(std::string());
    } else if (property == "active") {
        object.isActive = read(bool());
    } else if (property == "layer") {
        object.Layer = read(int());
        // The value is already stored here, but the throw discards the object with the whole
        // build.
        if (object.Layer < 0 || object.Layer >= kLayerCount) throw DataError("layer: {} is no layer", object.Layer);
    } else if (property == "position") {
        transform.SetLocalPosition(readVector(kPositions));
    } else if (property == "rotation") {
        transform.SetLocalRotation(read(Quat()));
    } else if (property == "scale") {
        transform.SetLocalScale(readVector(kScales));
    } else if (property == "components") {
        for (const auto& [key, values] : value.AsObject()) AddComponent(key, values, object, source);
    } else if (property == "children") {
        AddChildren(value, object, source);
    } else if (property == "overrides") {
        for (const auto& entry : value.AsObject()) {
            // The template's objects exist by now, as `Apply` places it first. `source` stays that
            // of the file with the overrides, so their "/" paths start at its top.
            const Ref<SceneObject> target = object.Find(entry.first);
            if (!target || !target->IsInside(object))
                throw DataError("overrides: there is no object \"{}\"", entry.first);
            Within(entry.first, [&] { Apply(entry.second, *target, source); });
        }
    } else if (property != "template") {
        throw DataError("unknown property \"{}\"", property);
    }
}

void ObjectBuilder::AddChildren(const Json& descriptions, SceneObject& parent, const Source& source) {
    for (const Json& description : descriptions.AsArray()) {
        const auto text = [&](std::string_view property) {
            const Json* value = description.Find(property);
            return value && value->IsString() ? value->AsString() : std::string();
        };
        // One without a name of its own is called after its template.
        const std::string name = description.Find("name") ? text("name") : Path(text("template")).filename().string();
        SceneObject& child = scene.Add(name, parent);
        Within(name.empty() ? fmt::format("object {}", child.SiblingIndex()) : name,
               [&] { Apply(description, child, source); });
    }
}

void ObjectBuilder::AddComponent(const std::string& key, const Json& values, SceneObject& object,
                                 const Source& source) {
    const ComponentType* type = ComponentType::Find(WithoutLabel(key));
    if (!type) throw DataError("unknown component \"{}\"", key);
    const auto& components = object.Components();
    // The whole key decides. When an override repeats "AudioSource#music" from the template, its
    // values go to the component already there; "AudioSource#steps" would attach a second one.
    const auto placed = std::ranges::find_if(components, [&](const auto& other) { return keys[other.get()] == key; });
    Component& component = placed == components.end() ? object.Attach(*type) : **placed;
    keys[&component] = key;
    assignments.push_back({component, key, values, source});
}

void ObjectBuilder::ReadFields(const Assignment& assignment) const {
    // A copy, since "enabled" is taken out below while the document may serve several uses of the
    // same file.
    Json::Object values = assignment.values.AsObject();
    if (const Json* enabled = values.Find("enabled")) assignment.component.SetEnabled(enabled->AsBool());
    values.Remove("enabled");
    const Resolver resolver(*this, assignment);
    Fields(assignment.component).Read(std::move(values), {.References = &resolver});
}

Ref<SceneObject> ObjectBuilder::Finish() {
    for (const Assignment& assignment : assignments) {
        try {
            ReadFields(assignment);
        } catch (const DataError& error) {
            // The `Within` scopes around `Apply` have been left by now, so the place is put
            // together here: file, path below its top, component key.
            throw error.Within(fmt::format("{}: {}: {}", assignment.source.fileName,
                                           PathBelow(assignment.component.Object(), assignment.source.top),
                                           assignment.key));
        }
    }
    // Emptying `result` keeps the destructor from freeing the finished tree.
    return std::exchange(result, nullptr);
}

}  // namespace Platform
