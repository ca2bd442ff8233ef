#pragma once

#include "foundation/string_helpers.h"

namespace Tallowick::Core::ExtensionMethod {

using StringExtensions::DecodeFromBase64;
using StringExtensions::EncodeToBase64;

}  // namespace Tallowick::Core::ExtensionMethod

/// Whole small files in the data folder. Names and texts can be disguised as Base64 of their UTF-16 bytes.
///
/// A file is replaced in one step. Nothing throws: a failure is logged, and reads as a missing file. Saves that go on
/// failing are logged once, until a file is saved again. A name that is
/// empty or would lead out of the folder is refused. Any thread may call these while the engine lives.

namespace Tallowick::Core::FileSaveUtil {

inline constexpr bool DEFAULT_ENCODE_OPTION = true;

/// False when the file could not be written.
bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
          bool useEncodeData = DEFAULT_ENCODE_OPTION);
bool SaveBytes(std::string_view fileName, std::optional<std::string_view> data,
               bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
std::string Load(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                 bool useEncodeData = DEFAULT_ENCODE_OPTION);
std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
bool Exists(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
void Delete(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
/// Keeps a file that its owner cannot make sense of from being overwritten; see `Files::SetAside`.
void SetAside(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);

}  // namespace Tallowick::Core::FileSaveUtil
