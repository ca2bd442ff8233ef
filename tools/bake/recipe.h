#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/files.h"

namespace Bake {

/// The content folder that is being baked.
class Output {
public:
    explicit Output(Platform::Path folder) : folder(std::move(folder)) {}

    const Platform::Path& Folder() const { return folder; }
    /// Writes the file `name`, such as "sounds/coin.wav". Throws when that fails.
    void Write(std::string_view name, std::string_view contents) const;

private:
    Platform::Path folder;
};

/// Recipes of a later stage may load what the earlier ones wrote.
enum class Stage { Sources, Pictures };

/// Makes some of the content. It registers itself: `const Recipe kChairs([](const Output& output) { ... });`
class Recipe {
public:
    using Function = void (*)(const Output&);

    explicit Recipe(Function make, Stage stage = Stage::Sources);

    static void RunAll(const Output& output);
};

}  // namespace Bake
