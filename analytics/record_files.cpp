#include "analytics/record_files.h"

#include "platform/base/digests.h"
#include "platform/base/environment.h"

namespace Tallowick::Analytics {

std::optional<std::string> ReadRecord(const Path& file, const std::function<void(const Json&)>& read) {
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return std::nullopt;
    try {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) throw DataError("the file cannot be read");
        read(Json::Parse(*text).AsObject());
        return std::nullopt;
    } catch (const DataError& error) {
        Files::SetAside(file);
        return error.what();
    }
}

std::optional<std::string> WriteRecord(const Path& file, const Json& record) {
    const std::error_code problem = Files::Replace(file, record.Dump(4));
    return problem ? std::optional(problem.message()) : std::nullopt;
}

std::string TextIn(const Json& record, std::string_view name) {
    const Json* member = record.Find(name);
    return member && !member->IsNull() ? member->AsString() : "";
}

std::string NewIdentifier(std::string_view purpose) {
    return ToHex(Md5(fmt::format("{} {} {}", purpose, Engine::Current().Random().State(), Time::UtcNow().Ticks())));
}

std::string ServerAddress(const char* variable, std::string_view path) {
    std::string server = EnvironmentValue(variable);
    if (server.ends_with('/')) server.pop_back();
    return server.empty() ? "" : fmt::format("{}{}", server, path);
}

}  // namespace Tallowick::Analytics
