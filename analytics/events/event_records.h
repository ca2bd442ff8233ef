#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/purchases/payments.h"
#include "foundation/common.h"

/// What the analytics events are made of. The names of the enumerations' members are what the services receive.
namespace Tallowick::Core::AnalyticsV2 {

enum class EErrorFromType { Unknown, MediationSdk, AdNetworkSdk, SecondMediationSdk };
enum class EThirdParty { Unknown, GameMetrics, EventAnalytics };
enum class EFunnelCategory { Tutorial, Normal };
enum class EFunnelAction { Start, End, Open };

/// The checks on the way to an interstitial.
enum class EInterstitialAdsFunnel {
    ADFN_ISC_S,
    ADFN_ISC_1_CHECK,
    ADFN_ISC_2_ON,
    ADFN_ISC_3_LV,
    ADFN_ISC_4_INTER,
    ADFN_ISC_5_N_N,
    ADFN_ISC_6_TRY,
    ADFN_ISC_7_CALLBACK,
    ADFN_ISC_8_ID,
    ADFN_ISC_9_READY,
    ADFN_ISC_10_CALL,
    ADFN_ISC_E,
};

/// One failure of an ad.
struct ErrorInfo {
    EErrorFromType ErrorFromType = EErrorFromType::Unknown;
    int ErrorCode = 0;  ///< The source's own code.
    std::string ErrorStr;
};

/// One paid impression.
struct RevenuePaidInfo {
    std::string NetworkName;  ///< The network that served the ad.
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkPlacement;
    double Revenue = 0;  ///< US dollars.
};

/// The ad formats, by the word that their handlers' names begin with.
enum class AdKind { OpenAd, Interstitial, Rewarded, Banner, NativeAd };

enum class AdOperation {
    Load,
    FailedToLoad,
    Loaded,
    Prompt,
    Start,
    FailedToStart,
    Show,
    FailedToShow,
    Complete,
    FailedToComplete,
    Click,
    RevenuePaid,
};

/// One step in the life of an ad.
struct AdEvent {
    AdOperation Operation = AdOperation::Load;
    std::string_view Subject;                  ///< The placement; of a click or a revenue, the ad unit's id.
    const ErrorInfo* Error = nullptr;          ///< Of the failures.
    const RevenuePaidInfo* Revenue = nullptr;  ///< Of `RevenuePaid`.
};

/// A world or a stage.
struct TypedId {
    std::optional<std::string_view> Type;  ///< None for the game's ordinary kind, which the settings name.
    int Id = 0;
};

/// The stage that an event is about.
struct StageInfo {
    std::optional<TypedId> World;
    TypedId Stage;
    std::optional<std::string_view> StateName;  ///< A free label for a part of the stage.
};

/// A completed purchase.
struct PaymentInfo {
    std::string ProductName;  ///< The product's attribution token.
    std::string Currency;
    int Amount = 0;  ///< Minor units: cents for dollars.
    std::string ItemType;
    std::string ItemId;
    std::string CartType;
    PaymentManager::EProductCategory Category = PaymentManager::EProductCategory::Consumable;
    std::string Receipt;  ///< The store's, as it came with the purchase.
};

/// Virtual currency that was earned or spent.
struct ResourceInfo {
    std::string_view Currency;
    int Amount = 0;
    std::string_view Placement;
    std::string_view ItemId;
};

/// One named value of a custom event.
template <class T>
struct CustomEventParam {
    std::string Name;
    T Value{};
};
using CustomEventStringParam = CustomEventParam<std::string>;
using CustomEventLongParam = CustomEventParam<std::int64_t>;
using CustomEventDoubleParam = CustomEventParam<double>;

/// Collects the parameters of one type.
template <class T>
class CustomEventParamGroup {
public:
    void Add(std::string name, T value) { list.push_back({std::move(name), std::move(value)}); }
    const std::vector<CustomEventParam<T>>& ToList() const { return list; }

private:
    std::vector<CustomEventParam<T>> list;
};
using CustomEventStringParamGroup = CustomEventParamGroup<std::string>;
using CustomEventLongParamGroup = CustomEventParamGroup<std::int64_t>;
using CustomEventDoubleParamGroup = CustomEventParamGroup<double>;

/// All parameters of a custom event, or all user properties.
struct CustomEventParams {
    std::vector<CustomEventStringParam> Strings;
    std::vector<CustomEventLongParam> Longs;
    std::vector<CustomEventDoubleParam> Doubles;

    /// Calls `visit(name, value)` for the texts, then the integers, then the reals.
    void ForEach(auto visit) const {
        for (const auto& parameter : Strings) visit(parameter.Name, parameter.Value);
        for (const auto& parameter : Longs) visit(parameter.Name, parameter.Value);
        for (const auto& parameter : Doubles) visit(parameter.Name, parameter.Value);
    }

    /// The same, without the empty texts.
    void ForEachFilled(auto visit) const {
        ForEach([&](const std::string& name, const auto& value) {
            if constexpr (requires { value.empty(); }) {
                if (value.empty()) return;
            }
            visit(name, value);
        });
    }
};

}  // namespace Tallowick::Core::AnalyticsV2
