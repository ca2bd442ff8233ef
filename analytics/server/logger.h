#pragma once

#include "analytics/server/envelope_sender.h"
#include "analytics/server/pending_rows.h"

namespace Tallowick::Analytics::Server {

/// Sends rows, each a JSON object, to our own collection server. Main thread only.
///
/// The first failed post switches it off for the run, and the server can switch off a table. Batched rows wait in
/// files until the server has accepted them, so a row may arrive twice but is not lost.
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
    void Post(ETableType table, std::string_view rows, std::function<void()> onAccepted);
    /// Does what the server's answer asks. False when the post has failed.
    bool Obey(const HttpResponse& response);

    std::string url;
    bool isOn;  ///< False without an address, and after a failure.
    std::array<Table, kEnumMembers<ETableType>.size()> tables;
    std::optional<EnvelopeSender> sender;  ///< Made for the first envelope.
};

}  // namespace Tallowick::Analytics::Server
