#pragma once

#include "foundation/common.h"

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
};

}  // namespace Tallowick::Core
