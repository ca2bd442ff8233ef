#include "platform/services/service_journal.h"

#include "platform/base/date_format.h"
#include "platform/scene/shorthands.h"

namespace Platform {

ServiceJournal::ServiceJournal(std::string_view name)
    : file(Engine::Current().DataFolder() / "services" / fmt::format("{}.jsonl", name)) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    stream.open(file, std::ios::app | std::ios::ate);
}

void ServiceJournal::Record(Json call) {
    if (stream.tellp() >= kSizeLimit) {
        stream.close();
        std::error_code ignored;
        std::filesystem::rename(file, Path(file) += ".old", ignored);
        stream.open(file, std::ios::trunc);
    }
    call["time"] = FormatDate(Time::UtcNow(), kRoundTripDateFormat);
    stream << call.Dump() << std::endl;
}

}  // namespace Platform
