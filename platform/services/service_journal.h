#pragma once

#include <filesystem>
#include <string_view>

#include "platform/base/files.h"
#include "platform/base/json.h"

namespace Platform {

/// Where a service that only a phone has writes down what it was asked: one JSON line a call, in
/// "services/<name>.jsonl" in the data folder. A full file becomes "<name>.jsonl.old", in place of the one before.
/// A line is there whole or not at all: one cut off by a full disk or a kill is taken back.
class ServiceJournal {
public:
    static constexpr std::streamoff kSizeLimit = 1 << 20;  ///< Bytes.

    explicit ServiceJournal(std::string_view name);
    ~ServiceJournal();
    ServiceJournal(const ServiceJournal&) = delete;
    ServiceJournal& operator=(const ServiceJournal&) = delete;

    /// Writes the object `call` with the time added. A journal that cannot be written is given up without a word.
    void Record(Json call);

private:
    /// Opens the file for appending, and cuts off a last line that has no end.
    void Open();

    Path file;
    int descriptor = -1;
};

}  // namespace Platform
