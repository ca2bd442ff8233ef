#pragma once

#include "platform/model/model_data.h"
#include "platform/scene/resources.h"

namespace Platform {

/// A glTF 2.0 file, converted to the engine's space. Every index in it is in range and every number is finite.
struct ModelFile : ModelData {
    static constexpr std::array<std::string_view, 2> kExtensions{".glb", ".gltf"};
    static Asset<ModelFile> Load(const ResourceFile& file);
};

/// Reads the contents of a .glb or .gltf file, which may refer to files in and below `folder`.
/// Throws a `DataError` when it is damaged.
ModelData ReadGltf(std::string_view contents, const Path& folder);

/// The contents of a .glb file that holds `model`.
std::string WriteGlb(const ModelData& model);

}  // namespace Platform
