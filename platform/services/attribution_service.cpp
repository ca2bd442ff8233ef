/*
 * Answers attribution calls locally: what is reported goes into the journal, and replies are
 * posted to the main thread instead of being called at once. `Start` has to come first, since
 * events, ad revenues and id requests before it are dropped, not queued. `IsSilent` holds back the
 * replies but not the journal entries.
 */
#include "platform/services/attribution_service.h"

#include "platform/base/names.h"

namespace Platform {

void AttributionService::Start(Configuration configuration) {
    isStarted = true;
    // Neither the token nor the secret belongs in a file that anybody can read.
    journal.Record(Json::Object{{"call", "start"},
                                {"environment", EnumName(configuration.Mode)},
                                {"log_level", EnumName(configuration.Verbosity)},
                                {"send_in_background", configuration.SendInBackground},
                                {"has_secret", configuration.Secret.has_value()}});
    if (IsSilent || !configuration.OnAttributionChanged) return;
    // `Answer` is copied into the task here, so a later change to it does not reach a reply
    // already posted.
    Engine::Current().MainThread()->Post(std::bind_front(std::move(configuration.OnAttributionChanged), Answer));
}

void AttributionService::RequestAdvertisingId(std::function<void(const std::string&)> done) const {
    // Before the start, or when silent, `done` is dropped without being called.
    if (isStarted && !IsSilent) Engine::Current().MainThread()->Post(std::bind_front(std::move(done), AdvertisingId));
}

void AttributionService::Track(const TrackedEvent& event) {
    if (!isStarted) return;
    Json::Object call{{"call", "event"}, {"token", event.Token}};
    // The test is for presence, not for the amount: a revenue of 0 is still written with its
    // currency, while a currency without a revenue is left out.
    if (event.Revenue) {
        call["revenue"] = *event.Revenue;
        call["currency"] = event.Currency;
    }
    if (!event.CallbackParameters.empty()) call["callback_parameters"] = event.CallbackParameters;
    journal.Record(std::move(call));
}

void AttributionService::Track(const AdRevenue& revenue) {
    if (!isStarted) return;
    journal.Record(Json::Object{{"call", "ad_revenue"},
                                {"source", revenue.Source},
                                {"revenue", revenue.Revenue},
                                {"currency", revenue.Currency},
                                {"network", revenue.Network},
                                {"ad_unit", revenue.AdUnit},
                                {"placement", revenue.Placement}});
}

}  // namespace Platform
