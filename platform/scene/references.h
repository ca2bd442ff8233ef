#pragma once

#include <functional>
#include <unordered_map>

#include "platform/scene/scene_object.h"

namespace Platform {

/// Finds what a path in a scene or template means, for the component that is being read.
///
/// "Zone/Ring" and "../Pile" start at the component's object, "." is that object, and "/Player" starts at the top of
/// the file. "Speaker#music" picks the component listed as "AudioSource#music" on the object "Speaker".
class ReferenceResolver {
public:
    // Each throws a `DataError` when there is no such thing.
    virtual SceneObject& FindObject(std::string_view path) const = 0;
    /// The first component there that `suits`; `wanted` describes it in the error.
    virtual Component& FindComponent(std::string_view path, std::string_view wanted,
                                     const std::function<bool(Component&)>& suits) const = 0;

    static const ReferenceResolver& Of(const ReadContext& context) {
        if (!context.References) throw DataError("only a scene or a template can refer to an object");
        return *context.References;
    }

protected:
    ~ReferenceResolver() = default;
};

/// The copies that one cloning has made of objects, transforms and components.
class ReferenceMap {
public:
    void Add(const Referable& original, Referable& copy) { copies[original.GetHandle().Index] = &copy; }

    /// The copy of what `original` points to, or `original` itself when that was not copied.
    template <class T>
    Ref<T> Map(const Ref<T>& original) const {
        const auto found = original ? copies.find(original.GetHandle().Index) : copies.end();
        if (found == copies.end()) return original;
        if constexpr (std::derived_from<T, Referable>) {
            return static_cast<T*>(found->second);
        } else {
            return Ref(static_cast<Component*>(found->second)).template As<T>();
        }
    }

private:
    std::unordered_map<std::uint32_t, Referable*> copies;
};

/// A reference to an object, a transform, a component or an interface is its path, or null.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& value, const ReadContext& context) {
        value = json.IsNull() ? Ref<T>() : Resolve(json.AsString(), ReferenceResolver::Of(context));
    }
    static void Remap(Ref<T>& value, const ReferenceMap& copies) { value = copies.Map(value); }

private:
    static Ref<T> Resolve(std::string_view path, const ReferenceResolver& resolver) {
        if constexpr (std::same_as<T, SceneObject>) {
            return resolver.FindObject(path);
        } else if constexpr (std::same_as<T, Transform>) {
            return resolver.FindObject(path).GetTransform();
        } else {
            const auto isOne = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
            return Ref(resolver.FindComponent(path, TypeName<T>(), isOne)).template As<T>();
        }
    }
};

/// An authored call of a method that a component lists in `Describe`, such as what a button does:
///
///     { "Target": "../Popup", "Method": "SelectTab", "Argument": 2 }
struct MethodCall {
    Ref<Component> Target;
    std::string Method;
    Json Argument;

    /// Does nothing when the target is gone.
    void operator()() const;
};

template <>
struct Codec<MethodCall> {
    static void Read(const Json& json, MethodCall& call, const ReadContext& context);
    static void Remap(MethodCall& call, const ReferenceMap& copies) { call.Target = copies.Map(call.Target); }
};

}  // namespace Platform
