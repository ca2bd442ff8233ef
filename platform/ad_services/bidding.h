#pragma once

#include <variant>

#include "platform/ad_services/ad_types.h"
#include "platform/ad_services/reply_queue.h"
#include "platform/scene/engine.h"
#include "platform/services/service_behaviour.h"
#include "platform/services/service_journal.h"

namespace Platform {

/// An offer for the next impression of a slot.
struct Bid {
    std::string SlotId;
    double Price = 0;  ///< US dollars.
};
using BidResult = std::variant<Bid, AdError>;

/// What a bid is asked for.
struct BidRequest {
    std::string SlotId;
    Int2 Size;  ///< In dp.
    bool IsVideo = false;
};

/// Collects a bid before the mediation service is asked for an ad, so that its networks have one to beat.
class PreBidService {
public:
    static constexpr double kBidSeconds = 0.1;

    ServiceBehaviour Behaviour = ServiceBehaviour::Works;

    static PreBidService& Current() { return Engine::Local<PreBidService>(); }
    virtual ~PreBidService() = default;

    /// `adNetwork` names who will be handed the bids.
    virtual void Initialize(std::string_view appId, std::string_view adNetwork, bool isLogging, bool isTestMode);
    virtual void Request(const BidRequest& request, std::function<void(const BidResult&)> done);

private:
    ReplyQueue replies;
    ServiceJournal journal{"pre_bid"};
};

/// A network that bids inside the mediation service. All it needs from the game is to know which app this is.
class InAppBidding {
public:
    static InAppBidding& Current() { return Engine::Local<InAppBidding>(); }
    virtual ~InAppBidding() = default;

    virtual void SetApplicationInfo(std::string_view storeUrl) {
        journal.Record(Json::Object{{"store_url", storeUrl}});
    }

private:
    ServiceJournal journal{"in_app_bidding"};
};

}  // namespace Platform
