/*
 * Makes a folder with a name of its own and removes it, with all that it holds, when the object
 * goes.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>

#include "platform/base/error.h"

namespace Testing {

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so this string then holds the real name.
    std::string pattern = std::filesystem::temp_directory_path() / "tarnmoor-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Platform::Error("Cannot make {}", pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // Given an error code, remove_all does not throw for a failed removal.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view contents) const {
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << contents;
}

}  // namespace Testing
