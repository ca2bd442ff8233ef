#pragma once

#include "foundation/common.h"
#include "platform/services/attribution_service.h"

namespace Tallowick::Core {

/// Starts the attribution service, and files what it reports in the device's and the installation's records.
class AttributionVersionHelper {
public:
    /// Does nothing in a build without an app token. The device's record must be initialised.
    static void InitAttribution();
    /// An attribution has arrived in this run.
    static bool IsChangedAttribution();
    /// Raised for each attribution, when the records hold it.
    static Event<>& OnChangedAttribution();
    /// `listener` hears of each attribution until it, or its owner, goes.
    static void RegisterOnChangedAttribution(Ref<const Referable> owner, std::function<void()> listener);
    static void UnregisterOnChangedAttribution(Ref<const Referable> owner);

    /// What the service calls with each attribution: files it in the records, then tells the listeners.
    static void OnAttributionAttributionChanged(const AttributionService::Attribution& attribution);
};

}  // namespace Tallowick::Core
