#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/maths.h"

namespace tinygltf {
class Model;
struct Accessor;
}  // namespace tinygltf

namespace Platform::Gltf {

/// `items[index]`, for an index that came from a file.
template <class Items>
auto& At(Items& items, std::int64_t index, std::string_view what) {
    if (index < 0 || index >= std::ssize(items)) throw DataError("there is no {} {}", what, index);
    return items[index];
}

/// A parsed glTF file with checked access to its binary data, which the parser itself takes on trust.
/// Everything here throws a `DataError` for a damaged file.
class Document {
public:
    Document(std::string_view contents, const Path& folder);
    ~Document();

    const tinygltf::Model* operator->() const { return model.get(); }

    /// The numbers of an accessor whose elements have `width` components.
    std::vector<float> Numbers(int accessor, int width) const;
    /// The elements of an accessor of vectors. Components that it lacks are those of `rest`.
    std::vector<Vec4> Vectors(int accessor, const Vec4& rest = Vec4(0)) const;
    /// The bytes of an image's file.
    std::string Image(int image) const;

private:
    /// Where a run of elements lies, and how their components are stored.
    struct Run {
        int View;
        std::size_t Offset, Count;
        int Width, ComponentType;
        bool IsNormalized;
    };

    std::span<const unsigned char> View(int view) const;
    std::vector<float> Read(const Run& run) const;
    void ApplySparse(const tinygltf::Accessor& accessor, int width, std::vector<float>& numbers) const;

    std::unique_ptr<tinygltf::Model> model;
};

}  // namespace Platform::Gltf
