#pragma once

#include "app/purchases/catalogue.h"
#include "platform/store/store_service.h"

namespace Tallowick::Core {

/// The store's prices as texts. Without the store or the product, each logs why and gives nothing.
class IapManager {
public:
    static bool IsInitialized() { return StoreService::Current().IsConnected(); }

    /// "USD 7.99", "MYR 34.90", "JPY 980": the code, and the price with the digits of its currency.
    static std::optional<std::string> GetProductPrice(const std::string& productId);
    static double GetProductPriceDecimal(const std::string& productId);
    static std::string GetProductCurrencyCode(const std::string& productId);
    /// The round price from which the real one would be so much off.
    static std::optional<std::string> GetProductPriceWithFakeDiscount(const std::string& productId,
                                                                      float discountPercent);
    static std::string CalcFakePrice(std::string_view currencyCode, double localPrice, float discountPercent);
};

/// Reports the revenue of completed purchases.
class PaymentManager {
public:
    enum class EProductCategory { Consumable, Nonconsumable, Subscription };
    using Texts = std::vector<std::string>;

    /// One purchase, as analytics wants to hear of it.
    struct Revenue {
        EProductCategory Category;
        std::string ProductName, Currency;
        int Cents;
        std::string ItemType, ItemId, CartType, Receipt;
    };

    /// Raised only once analytics can hear of it: see `StartReporting`.
    static Event<const Revenue&>& RevenueEarned() { return Current().revenueEarned; }
    /// The store connects, and delivers what an earlier run left unconfirmed, before analytics has come up. What is
    /// earned until this call is held, and raised here in its order; from here on each is raised at once.
    static void StartReporting();

    static bool InitializedIAP() { return IapManager::IsInitialized(); }
    static constexpr auto GetProductPrice = &IapManager::GetProductPrice;
    static constexpr auto GetProductPriceWithFakeDiscount = &IapManager::GetProductPriceWithFakeDiscount;
    static constexpr auto GetProductCurrencyCode = &IapManager::GetProductCurrencyCode;

    // The product ids of each category, and their attribution tokens in the same order.
    static void RegistConsumable(const Texts& items) { Of(EProductCategory::Consumable).ids = items; }
    static void RegistNonConsumable(const Texts& items) { Of(EProductCategory::Nonconsumable).ids = items; }
    static void RegistSubscription(const Texts& items) { Of(EProductCategory::Subscription).ids = items; }
    static void RegistAttributionConsumable(const Texts& items) { Of(EProductCategory::Consumable).tokens = items; }
    static void RegistAttributionNonConsumable(const Texts& items) {
        Of(EProductCategory::Nonconsumable).tokens = items;
    }
    static void RegistAttributionSubscription(const Texts& items) { Of(EProductCategory::Subscription).tokens = items; }
    static void RegistAttributionIds(const Texts& consumable, const Texts& non_consumable);

    /// Does nothing for a product that is not registered.
    static void ReportPurchase(const StorePurchase& purchase);

private:
    struct Products {
        Texts ids, tokens;
    };

    static PaymentManager& Current() { return Engine::Local<PaymentManager>(); }
    static Products& Of(EProductCategory category) { return Current().products[static_cast<std::size_t>(category)]; }
    static void SendPurchaseAnalytics(EProductCategory category, const std::string& productId,
                                      const std::string& attributionToken, std::string_view purchaseType,
                                      const std::string& receipt);

    std::array<Products, 3> products;
    Event<const Revenue&> revenueEarned;
    bool isReporting = false;
    std::vector<Revenue> held;  ///< Earned before `StartReporting`.
};

}  // namespace Tallowick::Core

namespace Tallowick::Orvane::IAP_v2 {

/// The game's way to the store.
class PurchaseHelper : public Referable {
public:
    /// Connects to the store, which then also delivers any purchase that an earlier run did not finish.
    static void Init();
    /// The store's currency; unknown until it has answered.
    static ECurrencyCode CurrencyCodeEnum() { return Current().currency; }

    /// The catalogue's price, "7.99"; nothing for an unknown product. Screens show "-" for nothing.
    static std::optional<std::string> TryGetPrice(EProductCategory category, EProductName name);
    /// The store's price, "USD 7.99"; nothing when the store does not know it, and the catalogue's, "$7.99", when
    /// asking the store fails.
    static std::optional<std::string> TryGetLocalPrice(EProductCategory category, EProductName name);

    /// What is owned for good cannot be bought again.
    static void Buy(EProductCategory category, EProductName name, std::function<void(bool isBought)> done);
    /// Raised once for each purchase, after the profile has it.
    static Event<EProductCategory, EProductName>& OnPurchased() { return Current().purchased; }

private:
    static PurchaseHelper& Current() { return Engine::Local<PurchaseHelper>(); }
    void InitCurrencyCode();
    void Deliver(const StorePurchase& purchase);

    ECurrencyCode currency = ECurrencyCode::unknown;
    bool hasToldOfPriceFailure = false;  ///< A store that fails once is likely to go on failing: the log says it once.
    Event<EProductCategory, EProductName> purchased;
};

/// Runs an app's own action for a product that was bought.
class ProductApplyer : public Referable {
public:
    std::map<EProductName, std::function<void()>> _onApplyProductActions;

    static ProductApplyer& Current() { return Engine::Local<ProductApplyer>(); }
    static void Init() { PurchaseHelper::OnPurchased().Subscribe(Current(), &OnPurchasedProduct); }
    static void OnPurchasedProduct(EProductCategory category, EProductName name);
};

}  // namespace Tallowick::Orvane::IAP_v2
