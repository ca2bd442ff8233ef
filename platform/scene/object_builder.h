#pragma once

#include <deque>
#include <map>

#include "platform/scene/references.h"
#include "platform/scene/resources.h"

namespace Platform {

/// Lets files of another format serve as templates, as models do. Put one in a source file:
///
///     const TemplateFormat kModels(".glb", &DescribeModel);
struct TemplateFormat {
    /// `describe` returns what a template file for the same object would hold, or throws a `DataError`.
    TemplateFormat(std::string_view extension, Json (*describe)(const ResourceFile&));
};

/// Builds the objects that a scene or template file describes; docs/content.md has the format.
///
/// All objects and components are made first and their fields read afterwards, so a path may point anywhere in the
/// file. The result is inert: no hook has run. A mistake throws a `DataError` and leaves nothing behind.
class ObjectBuilder {
public:
    /// An object whose children are the scene's top objects.
    static Ref<SceneObject> BuildScene(Scene& scene, const std::string& path);
    static Ref<SceneObject> BuildTemplate(Scene& scene, const std::string& path);

private:
    /// One use of a file.
    struct Source {
        std::string fileName;
        SceneObject& top;  ///< Where its paths that begin with "/" start.
    };

    /// The fields of one component, as one file gives them.
    struct Assignment {
        Component& component;
        std::string key;
        const Json& values;
        Source source;
    };

    class Resolver;

    ObjectBuilder(Scene& scene, const std::string& path);
    ~ObjectBuilder();

    const std::pair<std::string, Json>& Document(const std::string& path);
    void Enter(const std::string& path);
    void Place(const std::string& path, SceneObject& object);
    void Apply(const Json& description, SceneObject& object, const Source& source);
    void ApplyProperty(const std::string& property, const Json& value, SceneObject& object, const Source& source);
    void AddChildren(const Json& descriptions, SceneObject& parent, const Source& source);
    void AddComponent(const std::string& key, const Json& values, SceneObject& object, const Source& source);
    void ReadFields(const Assignment& assignment) const;
    Ref<SceneObject> Finish();

    Scene& scene;
    std::size_t outerFileCount;
    Ref<SceneObject> result;
    std::map<std::string, std::pair<std::string, Json>> documents;  ///< File name and contents, by path.
    std::map<const Component*, std::string> keys;                   ///< Only looked up, never walked.
    std::deque<Assignment> assignments;                             ///< A template's come before its overrides.
};

}  // namespace Platform
