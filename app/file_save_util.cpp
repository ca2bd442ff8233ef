/*
 * Saves, loads and removes files in the data folder. Each operation first turns its name into a
 * path through one shared check, and turns a failure into a log line and an empty or false result.
 * Text can pass through Base64 on its way out; on its way back, byte-order marks are resolved
 * before Base64 is undone. A file has to be read with the same two flags that it was saved with.
 */
#include "app/file_save_util.h"

#include "platform/base/unicode.h"

namespace Tallowick::Core::FileSaveUtil {
namespace {

// The name is checked in the form it has on disk, after any encoding. `operation` serves only the
// error line.
std::optional<Path> PathOf(std::string_view operation, std::string_view fileName, bool useEncodeFileName) {
    const std::string name = useEncodeFileName ? ExtensionMethod::EncodeToBase64(fileName) : std::string(fileName);
    if (Files::StaysInside(name)) return Engine::Current().DataFolder() / name;
    Log::Error("[Tallowick.Core.FileSaveUtil.{}] 파일명이 비어있습니다.", operation);
    return std::nullopt;
}

void ReportFailure(std::string_view operation, std::string_view message) {
    Log::Error("[FileSaveUtil - {}] {}\n\n{}", operation, message, CallStack::Capture().ToString());
}

void WarnOfNoData() {
    Log::Warning("[Tallowick.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
}

// The failure streak belongs to the engine, not to one file. If A fails and then B fails, only A
// is logged; once any file is saved, the next failure is logged again.
bool Write(const Path& file, std::string_view bytes) {
    const std::error_code problem = Files::Replace(file, bytes);
    FailureStreak& failures = Engine::Current().FileSaveFailures();
    if (!problem) {
        failures.End();
    } else if (failures.Begins()) {
        ReportFailure("Save", fmt::format("{}: {}", file.string(), problem.message()));
    }
    return !problem;
}

/// UTF-8, unless a byte-order mark says that it is UTF-16 or UTF-32.
std::string DecodeText(std::string_view bytes) {
    using namespace std::string_view_literals;
    struct Encoding {
        std::string_view mark;
        bool isBigEndian;
    };
    // The UTF-32 marks come first, because the little-endian one begins with the UTF-16 mark FF
    // FE. They need the `sv` suffix, as a plain literal would end at its first zero byte.
    constexpr Encoding kWide[] = {
        {"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE", false}, {"\xFE\xFF", true}};
    for (const auto& [mark, isBigEndian] : kWide) {
        if (!bytes.starts_with(mark)) continue;
        // A mark is as long as one unit of its encoding, so its size also serves as the unit
        // width, 2 or 4.
        const std::size_t width = mark.size();
        std::u32string units;
        // Bytes at the end that do not fill a whole unit are dropped.
        for (bytes.remove_prefix(width); bytes.size() >= width; bytes.remove_prefix(width)) {
            char32_t unit = 0;
            // The highest byte is taken first. Little-endian 41 00 reads index 1, then index 0,
            // and gives 0x0041.
            for (std::size_t i = 0; i < width; ++i)
                unit = unit << 8 | static_cast<unsigned char>(bytes[isBigEndian ? i : width - 1 - i]);
            units += unit;
        }
        // Units of width 2 are at most 0xFFFF, so narrowing them to `char16_t` loses nothing.
        return width == 4 ? Unicode::Encode(units) : Unicode::FromUtf16(std::u16string(units.begin(), units.end()));
    }
    return std::string(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

}  // namespace

bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData) {
    const std::optional<Path> file = PathOf("Save", fileName, useEncodeFileName);
    // Empty text is still written, after the warning. In `SaveBytes`, absent data writes nothing
    // and returns false, while present but empty data is written.
    if (file && data.empty()) WarnOfNoData();
    return file && Write(*file, useEncodeData ? ExtensionMethod::EncodeToBase64(data) : std::string(data));
}

bool SaveBytes(std::string_view fileName, std::optional<std::string_view> data, bool useEncodeFileName) {
    const std::optional<Path> file = PathOf("Save", fileName, useEncodeFileName);
    if (file && !data) WarnOfNoData();
    return file && data && Write(*file, *data);
}

// A missing, an unreadable and an empty file all load as empty text. `LoadBytes` tells an empty
// file from the other two.
std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    const std::string text = DecodeText(LoadBytes(fileName, useEncodeFileName).value_or(""));
    try {
        return useEncodeData ? ExtensionMethod::DecodeFromBase64(text) : text;
    } catch (const Error& error) {
        ReportFailure("Load", fmt::format("{}: {}", fileName, error.what()));
        return {};
    }
}

std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName) {
    const std::optional<Path> file = PathOf("Load", fileName, useEncodeFileName);
    // A refused name stops at the first test, so it is logged once. A missing file returns here
    // without an error line, which leaves the line below for files that exist but cannot be read.
    if (!file || !Exists(fileName, useEncodeFileName)) return std::nullopt;
    std::optional<std::string> bytes = Files::Read(*file);
    if (!bytes) ReportFailure("Load", file->string() + " cannot be read");
    return bytes;
}

bool Exists(std::string_view fileName, bool useEncodeFileName) {
    const std::optional<Path> file = PathOf("Exists", fileName, useEncodeFileName);
    // Passing an error code keeps the call from throwing. Its value is not looked at, so a path
    // that cannot be examined counts as missing, and so does a folder.
    std::error_code missing;
    return file && std::filesystem::is_regular_file(*file, missing);
}

void Delete(std::string_view fileName, bool useEncodeFileName) {
    std::error_code problem;
    if (const std::optional<Path> file = PathOf("Delete", fileName, useEncodeFileName))
        std::filesystem::remove(*file, problem);
    // Removing a file that is not there sets no error, so it passes silently.
    if (problem) ReportFailure("Delete", fmt::format("{}: {}", fileName, problem.message()));
}

void SetAside(std::string_view fileName, bool useEncodeFileName) {
    const std::optional<Path> file = PathOf("SetAside", fileName, useEncodeFileName);
    if (const std::optional<Path> aside = file ? Files::SetAside(*file) : std::nullopt) {
        Log::Error("The file {} cannot be read, and was set aside as {}", fileName, aside->filename().string());
    }
}

}  // namespace Tallowick::Core::FileSaveUtil
