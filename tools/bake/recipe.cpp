/*
 * Keeps the list of recipes, which fill it through their constructors, and runs them with the
 * folder they write to.
 */
#include "tools/bake/recipe.h"

#include <fstream>
#include <map>

#include "platform/base/error.h"

namespace Bake {
namespace {

/// Filled before `main` starts, and only read from then on.
std::multimap<Stage, Recipe::Function>& Recipes() {
    // Being local, the map is built on first use, whichever source file's recipe is constructed
    // first.
    static std::multimap<Stage, Recipe::Function> recipes;
    return recipes;
}

}  // namespace

void Output::Write(std::string_view name, std::string_view contents) const {
    const Platform::Path file = folder / name;
    std::filesystem::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << contents).flush())
        throw Platform::Error("{} cannot be written", file.string());
}

Recipe::Recipe(Function make, Stage stage) {
    Recipes().emplace(stage, make);
}

void Recipe::RunAll(const Output& output) {
    // The map is sorted by stage, so `Sources` run before `Pictures`.
    for (const auto& [stage, make] : Recipes()) make(output);
}

}  // namespace Bake
