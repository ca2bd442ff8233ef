/*
 * Parses a resource's bytes into a shared model, resolving references against its folder.
 */
#include "platform/model/model_file.h"

namespace Platform {

Asset<ModelFile> ModelFile::Load(const ResourceFile& file) {
    return std::make_shared<ModelFile>(ModelFile{ReadGltf(file.Contents(), file.Location.parent_path())});
}

}  // namespace Platform
