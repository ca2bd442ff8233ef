#include "analytics/server/logger.h"

#include "analytics/record_files.h"
#include "platform/base/text_format.h"

namespace Tallowick::Analytics::Server {
namespace {

constexpr int kTableClosedCode = 888;

/// A refusal that no later try can change; time-outs and "too many requests" are answers of the moment. So is a
/// redirection that still stands after those that were followed: it leads nowhere that answers, nor will it next time.
bool IsPermanentRefusal(int status) {
    return status >= 300 && status < 500 && status != 408 && status != 429;
}

}  // namespace

Logger::Logger() : url(ServerAddress("TARNMOOR_COLLECTION_URL", "/write_to_bigqueryV2")), isOn(!url.empty()) {
    TableOf(ETableType::_pf).isEnabled = false;
}

void Logger::Log(ETableType table, std::string_view json) {
    if (MaySend(table)) Post(table, json, [] {});
}

void Logger::LogBigQuery(const BigQueryRow& row, bool immediately) {
    std::string json = DictionaryToJson(row);
    if (immediately) return Log(ETableType::_ga, json);
    StackedLog(ETableType::_ga, std::move(json));
}

std::string Logger::DictionaryToJson(const BigQueryRow& row) {
    std::string json;
    for (const auto& [key, value] : row) {
        json += fmt::format("{}{}:", json.empty() ? '{' : ',', Json(key).Dump());
        AppendValue(json, value);
    }
    return json.empty() ? "{}" : json + '}';
}

void Logger::AppendValue(std::string& json, const BigQueryValue& value) {
    const auto* real = std::get_if<double>(&value);
    if (!real || !std::isfinite(*real)) {
        json += Json(std::visit([](const auto& held) -> std::string { return ToText(held); }, value)).Dump();
        return;
    }
    std::string number = ToText(*real);
    std::ranges::replace(number, 'E', 'e');
    json += number;
}

void Logger::StackedLog(ETableType table, std::string json) {
    if (json.empty() || !TableOf(table).isEnabled) return;
    PendingOf(table).Add(std::move(json));
    SendBatch(table);
}

void Logger::SendPending() {
    for (const ETableType table : {ETableType::_iaa, ETableType::_ga}) SendBatch(table);
}

PendingRows& Logger::PendingOf(ETableType table) {
    std::optional<PendingRows>& pending = TableOf(table).pending;
    return pending ? *pending : pending.emplace(EnumName(table));
}

void Logger::SendBatch(ETableType table) {
    if (!MaySend(table) || TableOf(table).isBatchUnderWay) return;
    const std::map<int, std::string>& rows = PendingOf(table).Rows();
    if (std::ssize(rows) < NUMBER_OF_STACKED_LIMIT) return;

    const auto last = std::next(rows.begin(), NUMBER_OF_STACKED_LIMIT - 1);
    std::string batch;
    for (auto row = rows.begin(); row != last; ++row) batch += row->second + ',';
    TableOf(table).isBatchUnderWay = true;
    Post(table, batch + last->second, [this, table, lastNumber = last->first] {
        TableOf(table).isBatchUnderWay = false;
        PendingOf(table).RemoveThrough(lastNumber);
        SendBatch(table);
    });
}

void Logger::Post(ETableType table, std::string_view rows, std::function<void()> onSettled) {
    if (!sender) sender.emplace(url);
    std::string envelope = fmt::format(R"({{"api_v":{},"bundle_id":{},"t_id":"{}","data":[{}]}})", API_VERSION,
                                       Json(CurrentDevice().AppId).Dump(), EnumName(table), rows);
    sender->Post(std::move(envelope), [this, table, onSettled = std::move(onSettled)](const HttpResponse& response) {
        // A server that has closed the table has not taken its rows.
        if (Obey(response) && TableOf(table).isEnabled) onSettled();
    });
}

bool Logger::Obey(const HttpResponse& response) {
    if (response.Status >= 200 && response.Status < 300) {
        // The rows are stored, whatever the answer's body says.
        try {
            if (!response.Failure.empty()) throw DataError("{}", response.Failure);
            const Json::Object reply = Json::Parse(response.Body).AsObject();
            if (reply.ValueOr("code", {}) == Json(kTableClosedCode)) {
                if (const auto table = EnumFromName<ETableType>(TextIn(reply, "table")))
                    TableOf(*table).isEnabled = false;
            }
        } catch (const DataError& error) {
            ReportOnce(mayReportUnreadable, fmt::format("unreadable answer: {}", error.what()));
        }
        return true;
    }
    if (IsPermanentRefusal(response.Status)) {
        // Offering the same rows again would only hold up those behind them.
        ReportOnce(mayReportRefusal, fmt::format("HTTP status {}: the rows are refused and dropped{}", response.Status,
                                                 response.Failure.empty() ? "" : " (" + response.Failure + ")"));
        return true;
    }
    // Unheard, busy or down: the rows wait for the next run.
    ReportOnce(isOn, response.Failure.empty() ? fmt::format("HTTP status {}", response.Status) : response.Failure);
    return false;
}

void Logger::ReportOnce(bool& mayReport, std::string_view reason) {
    if (std::exchange(mayReport, false)) Log::Error("[Tallowick.Analytics.Server.Logger] ERROR : {}", reason);
}

}  // namespace Tallowick::Analytics::Server
