/*
 * Reads the command line and then either runs all the recipes into the folder or, with --sheet,
 * only draws the named subjects from it into a picture. --sheet and the subjects require each
 * other.
 */
#include <CLI/CLI.hpp>

#include "tools/bake/pictures/contact_sheet.h"
#include "tools/bake/recipe.h"

int main(int count, char** arguments) {
    std::string folder, sheet;
    std::vector<std::string> subjects;
    int cell = 256;
    CLI::App app("Makes the game's models, icons, sounds and videos from their recipes.");
    app.add_option("folder", folder, "The folder of the baked content")->required();
    CLI::Option* sheetOption = app.add_option("--sheet", sheet, "Bake nothing, but draw baked models into this PNG");
    sheetOption->needs(app.add_option("subjects", subjects, "Such as: machines people/cook people/cook#Stir@0.25")
                           ->needs(sheetOption));
    app.add_option("--cell", cell, "Pixels for each subject")->check(CLI::Range(16, 2048));

    try {
        app.parse(count, arguments);
        if (sheet.empty()) {
            Bake::Recipe::RunAll(Bake::Output(folder));
        } else {
            Bake::ContactSheet(folder, subjects, cell).SavePng(sheet);
        }
    } catch (const CLI::ParseError& error) {
        // This must come before the general handler, since a ParseError is a std::exception too. A
        // request for help also arrives here, and exit returns 0 for it.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
