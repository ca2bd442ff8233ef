#pragma once

#include "platform/scene/references.h"
#include "platform/scene/scene.h"
#include "platform/scene/shorthands.h"

namespace Platform {

/// An authored object to make copies of, known by its component `T`. As a field it is a resource path or null.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    /// Any object can serve as the original.
    explicit Template(Ref<T> original) : original(original) {}

    /// The same template, known by a base class of its component.
    template <std::derived_from<T> U>
    Template(const Template<U>& other) : original(other.original) {}

    /// The template at `path`. When it is missing or faulty that is logged, and the result is empty.
    static Template Load(std::string_view path) {
        try {
            return FromJson<Template>(path);
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
            return {};
        }
    }

    explicit operator bool() const { return bool(original); }
    /// The authored values.
    const T* operator->() const { return &*original; }
    const std::string& Name() const { return Object().Name; }

    /// A copy that bears the template's name; see `Scene::Clone`.
    Ref<T> Instantiate(Ref<SceneObject> parent = {}, std::optional<Placement> placement = {}) const {
        ReferenceMap copies;
        CurrentScene().Clone(Object(), parent, placement, copies);
        return copies.Map(original);
    }

private:
    template <class>
    friend class Template;
    friend struct Codec<Template>;

    static Ref<T> PartOf(Ref<SceneObject> object) {
        if constexpr (std::same_as<T, SceneObject>) {
            return object;
        } else {
            return object->GetComponent<T>();
        }
    }
    const SceneObject& Object() const {
        if constexpr (std::same_as<T, SceneObject>) {
            return *original;
        } else {
            return original->Object();
        }
    }

    Ref<T> original;
};

template <class T>
struct Codec<Template<T>> {
    static void Read(const Json& json, Template<T>& value, const ReadContext&) {
        value =
            json.IsNull() ? Template<T>() : Template<T>(Template<T>::PartOf(CurrentScene().Prototype(json.AsString())));
        if (!json.IsNull() && !value) throw DataError("the template \"{}\" has no {}", json.AsString(), TypeName<T>());
    }
};

}  // namespace Platform
