/*
 * Answers each bid request from fixed prices after a short delay, or with an error or not at all,
 * as Behaviour says.
 */
#include "platform/ad_services/bidding.h"

namespace Platform {
namespace {

constexpr double kVideoPrice = 0.015;
constexpr double kBannerPrice = 0.0004;

}  // namespace

void PreBidService::Initialize(std::string_view appId, std::string_view adNetwork, bool isLogging, bool isTestMode) {
    journal.Record(Json::Object{{"call", "initialize"},
                                {"app", appId},
                                {"network", adNetwork},
                                {"logging", isLogging},
                                {"test_mode", isTestMode}});
}

void PreBidService::Request(const BidRequest& request, std::function<void(const BidResult&)> done) {
    journal.Record(Json::Object{
        {"call", "request"}, {"slot", request.SlotId}, {"width", request.Size.x}, {"height", request.Size.y}});
    // `done` is never called then, so a caller must not depend on an answer.
    if (Behaviour == ServiceBehaviour::Silent) return;
    // Only IsVideo decides the price; the size is just recorded.
    BidResult result = Bid{request.SlotId, request.IsVideo ? kVideoPrice : kBannerPrice};
    if (Behaviour == ServiceBehaviour::Fails) result = AdError{3, "Nobody made a bid"};
    // The result is bound by value, so the request need not outlive this call.
    replies.After(kBidSeconds, std::bind_front(std::move(done), std::move(result)));
}

}  // namespace Platform
