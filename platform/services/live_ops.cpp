/*
 * Records events in the journal and serves remote values from a local file. `Start` and
 * `RefreshRemoteConfig` finish in tasks posted to the main thread, while the event calls only
 * write their entry. Lookups read the values of the last refresh and never touch the file, so
 * before the first refresh each one gives its fallback.
 */
#include "platform/services/live_ops.h"

#include "platform/base/fields.h"

namespace Platform {

void LiveOps::Start() {
    if (std::exchange(isStarted, true)) return;
    journal.Record(Json::Object{{"call", "start"}});
    // Started and initialised are separate states: between this call and the task only `IsStarted`
    // is true, and a silent service stays that way.
    if (!IsSilent) Engine::Current().MainThread()->Post([this] { isInitialized = true; });
}

void LiveOps::RefreshRemoteConfig(std::function<void()> done) {
    journal.Record(Json::Object{{"call", "refresh_remote_config"}});
    // A silent service keeps the values it had, and `done` is never called.
    if (IsSilent) return;
    Engine::Current().MainThread()->Post([this, done = std::move(done)] {
        // The values are read before `done` runs, so the callback already sees the new ones.
        ReadRemoteValues();
        done();
    });
}

std::string LiveOps::RemoteValue(std::string_view key, std::string_view fallback) const {
    return remoteValues.ValueOr(key, std::string(fallback));
}

void LiveOps::SendCustomEvent(std::string_view name, const Parameters& parameters) {
    journal.Record(Json::Object{{"call", "event"}, {"name", name}, {"parameters", ToJson(parameters)}});
}

void LiveOps::RecordAdImpression(AdType type, std::string_view placement) {
    journal.Record(Json::Object{{"call", "ad_impression"}, {"type", EnumName(type)}, {"placement", placement}});
}

void LiveOps::SendProgressionEvent(ProgressionKind kind, std::string_view environment, std::string_view stage,
                                   const std::optional<std::string>& value) {
    Json::Object call{
        {"call", "progression"}, {"kind", EnumName(kind)}, {"environment", environment}, {"stage", stage}};
    if (value) call["value"] = *value;
    journal.Record(std::move(call));
}

void LiveOps::RecordPurchase(std::string_view store, std::string_view currency, float amount, std::string_view itemId,
                             std::string_view category) {
    journal.Record(Json::Object{{"call", "purchase"},
                                {"store", store},
                                {"currency", currency},
                                {"amount", amount},
                                {"item_id", itemId},
                                {"category", category}});
}

void LiveOps::ReadRemoteValues() {
    // Clearing comes first, so a file that is missing or cannot be parsed leaves no values from an
    // earlier refresh.
    remoteValues.clear();
    const Path file = Engine::Current().DataFolder() / "services" / "remote_config.json";
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return;
    try {
        const Json values = Json::Parse(*text);
        for (const auto& [key, value] : values.AsObject()) {
            // Strings are stored without their JSON quotes.
            if (value.IsString()) remoteValues[key] = value.AsString();
            // Numbers and booleans are kept as their JSON text, so true is looked up as "true".
            // Nulls, arrays and nested objects are skipped, and their keys give the fallback.
            if (value.IsNumber() || value.IsBool()) remoteValues[key] = value.Dump();
        }
    } catch (const DataError& error) {
        Log::Warning("{}: {}", file.string(), error.what());
    }
}

}  // namespace Platform
