#pragma once

#include <functional>

namespace Tallowick::Core::ABTestHelper {

/// Lays the live-ops service's values over the shipped remote-configuration table, for this run only.
class LiveOpsABTestHelper {
public:
    static void Init();
    static bool IsInited();
    /// Fetches and applies the values, and notes the A/B cohort. `doneCallback` hears whether any value has changed.
    static void UpdateRemoveConfig(std::function<void(bool isChanged)> doneCallback);
};

}  // namespace Tallowick::Core::ABTestHelper
