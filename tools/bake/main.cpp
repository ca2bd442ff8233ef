#include <fmt/format.h>

#include "tools/bake/recipe.h"

int main(int count, char** arguments) try {
    if (count != 2) throw std::runtime_error("usage: bake FOLDER");
    Bake::Recipe::RunAll(Bake::Output(arguments[1]));
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return 1;
}
