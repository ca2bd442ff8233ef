#pragma once

#include "platform/base/files.h"

namespace Testing {

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const Platform::Path& Path() const { return path; }
    Platform::Path operator/(std::string_view name) const { return path / name; }
    /// Writes the file `name`, and any folders on the way to it.
    void Write(std::string_view name, std::string_view contents) const;

private:
    Platform::Path path;
};

}  // namespace Testing
