#pragma once

#include "analytics/server/envelope_sender.h"
#include "analytics/server/pending_rows.h"

namespace Tallowick::Analytics::Server {

/// Sends rows, each a JSON object, to our own collection server. Main thread only.
///
/// Batched rows wait in files until the server has answered for them: a success stores them, a lasting refusal (a
/// 4xx other than 408 and 429, or a redirection that still stands after the few that are followed) drops them, and
/// anything else keeps them for the next run and ends posting for this one. So a row arrives twice only after a kill
/// between its post and the answer, and none is lost. The server can also switch off a table.
class Logger {
public:
    /// Ad revenue, purchases, custom events and performance.
    enum class ETableType { _iaa, _iap, _ga, _pf };

    static constexpr int API_VERSION = 241210;
    static constexpr int NUMBER_OF_STACKED_LIMIT = 10;  ///< Rows to a batch.

    Logger();
    static Logger& Current() { return Engine::Local<Logger>(); }

    /// Sends the row at once, and only once.
    void Log(ETableType table, std::string_view json);
    /// Sends the row when its batch is full.
    void StackedLog(ETableType table, std::string json);

    /// A value of a custom event's row. Texts and integers are sent as JSON strings, and only reals as numbers.
    using BigQueryValue = std::variant<std::string, std::int64_t, double>;
    /// A custom event's row: its name, then the common fields, then its parameters.
    using BigQueryRow = OrderedMap<std::string, BigQueryValue>;
    /// Sends the custom event's row `immediately`, or with its batch.
    void LogBigQuery(const BigQueryRow& row, bool immediately);
    /// The row as one flat JSON object.
    static std::string DictionaryToJson(const BigQueryRow& row);
    static void AppendValue(std::string& json, const BigQueryValue& value);
    /// Sends the full batches that earlier runs left.
    void SendPending();

private:
    struct Table {
        bool isEnabled = true;
        bool isBatchUnderWay = false;
        std::optional<PendingRows> pending;  ///< Loaded on first use.
    };

    Table& TableOf(ETableType table) { return tables[static_cast<std::size_t>(table)]; }
    PendingRows& PendingOf(ETableType table);
    bool MaySend(ETableType table) { return isOn && TableOf(table).isEnabled; }
    void SendBatch(ETableType table);
    /// `onSettled` runs once the server has stored or refused the rows.
    void Post(ETableType table, std::string_view rows, std::function<void()> onSettled);
    /// Does what the server's answer asks. False when the rows are to be offered again.
    bool Obey(const HttpResponse& response);
    /// Logs the first time only.
    static void ReportOnce(bool& mayReport, std::string_view reason);

    std::string url;
    bool isOn;  ///< False without an address, and after a failure.
    // Each kind of bad answer is logged once a run.
    bool mayReportUnreadable = true;
    bool mayReportRefusal = true;
    std::array<Table, kEnumMembers<ETableType>.size()> tables;
    std::optional<EnvelopeSender> sender;  ///< Made for the first envelope.
};

}  // namespace Tallowick::Analytics::Server
