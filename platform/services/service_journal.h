#pragma once

#include <fstream>
#include <string_view>

#include "platform/base/files.h"
#include "platform/base/json.h"

namespace Platform {

/// Where a service that only a phone has writes down what it was asked: one JSON line a call, in
/// "services/<name>.jsonl" in the data folder. A full file becomes "<name>.jsonl.old", in place of the one before.
class ServiceJournal {
public:
    static constexpr std::streamoff kSizeLimit = 1 << 20;  ///< Bytes.

    explicit ServiceJournal(std::string_view name);

    /// Writes the object `call` with the time added. A journal that cannot be written is given up without a word.
    void Record(Json call);

private:
    Path file;
    std::ofstream stream;
};

}  // namespace Platform
