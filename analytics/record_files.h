#pragma once

#include "foundation/common.h"

namespace Tallowick::Analytics {

/// "2026-12-19", as the records and the rows name a day.
inline constexpr std::string_view kDayFormat = "yyyy-MM-dd";

/// Hands the JSON object in `file` to `read`. A file that cannot be read, or for which `read` throws a `DataError`, is
/// set aside, and the reason is returned. A missing file is no failure.
std::optional<std::string> ReadRecord(const Path& file, const std::function<void(const Json&)>& read);
/// Replaces `file` in one step, and returns the reason when that failed. Any thread.
std::optional<std::string> WriteRecord(const Path& file, const Json& record);

/// The text `name` of a record; empty when there is none.
std::string TextIn(const Json& record, std::string_view name);
/// 32 hexadecimal digits that follow from the seed, the time and `purpose`. The game's random numbers are left alone.
std::string NewIdentifier(std::string_view purpose);
/// `path` on the server that the environment variable names; empty when it names none.
std::string ServerAddress(const char* variable, std::string_view path);

}  // namespace Tallowick::Analytics
