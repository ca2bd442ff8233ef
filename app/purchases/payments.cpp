/*
 * Turns store products into price texts, and carries a purchase from the store to the profile and
 * analytics. A purchase enters through PurchaseHelper::Deliver, which updates the profile, has
 * PaymentManager report it, tells subscribers and then confirms it. Revenue waits in a held list
 * until StartReporting has run. Price lookups go from PurchaseHelper through the catalogue to
 * IapManager, which asks the store by product id. Product ids and their tokens must be registered
 * before a purchase is delivered, or no revenue is reported for it.
 */
#include "app/purchases/payments.h"

#include "app/user.h"
#include "foundation/collection_extensions.h"
#include "platform/base/text_format.h"

namespace Tallowick::Core {
namespace {

// Null means that the caller must supply its own "no product" result. The log line tells the two
// causes apart by asking IsInitialized: a store that is not connected, or one that does not list
// the id. `function` is the name under which the caller's failure is logged.
const StoreProduct* FindProduct(std::string_view function, const std::string& productId) {
    const StoreProduct* product = StoreService::Current().FindProduct(productId);
    if (!product) {
        LogClassPrinter("IAP.IapManager", "#3399cc")
            .GetFuncPrinter(std::string(function))
            .Stop((IapManager::IsInitialized() ? "not found product. productId: "
                                               : "store controller is null. productId: ") +
                  productId);
    }
    return product;
}

/// How a price in that currency usually ends.
std::string_view PrettyEnding(std::string_view currencyCode) {
    // The table is local, but the returned view points into a string literal, so it stays valid
    // after the call.
    constexpr std::pair<std::string_view, std::string_view> kEndings[] = {
        {".99", "USD EUR ZAR NZD RON BGN SAR AED GBP AUD EGP QAR CAD TRY PLN"},
        {".98", "SGD"},
        {".90", "MYR BRL ILS PEN"}};
    for (const auto& [ending, currencies] : kEndings) {
        // The list is split at blanks and whole codes are compared, so part of a code does not
        // match.
        if (std::ranges::count(Util::CollectionExtensions::ToStringList(currencies, ' '), currencyCode) > 0)
            return ending;
    }
    // A currency in no row gets no ending: a fake price in JPY stays a whole number, such as "JPY
    // 1400".
    return {};
}

/// The digits after the point that a price in that currency has: none for those without a minor unit.
int DecimalDigits(std::string_view currencyCode) {
    constexpr std::string_view kWholeCurrencies[] = {"JPY", "KRW"};
    return std::ranges::count(kWholeCurrencies, currencyCode) > 0 ? 0 : 2;
}

}  // namespace

std::optional<std::string> IapManager::GetProductPrice(const std::string& productId) {
    const StoreProduct* product = FindProduct("GetProductPrice", productId);
    if (!product) return std::nullopt;
    // The inner braces take the digit count as the precision: 980 with 0 digits prints as "980",
    // 34.9 with 2 as "34.90".
    return fmt::format("{} {:.{}f}", product->CurrencyCode, product->Price, DecimalDigits(product->CurrencyCode));
}

// A missing product gives 0, which a caller cannot tell from a price of 0.
double IapManager::GetProductPriceDecimal(const std::string& productId) {
    const StoreProduct* product = FindProduct("GetProductPriceDecimal", productId);
    return product ? product->Price : 0;
}

std::string IapManager::GetProductCurrencyCode(const std::string& productId) {
    const StoreProduct* product = FindProduct("GetProductCurrencyCode", productId);
    return product ? product->CurrencyCode : std::string();
}

std::optional<std::string> IapManager::GetProductPriceWithFakeDiscount(const std::string& productId,
                                                                       float discountPercent) {
    LogClassPrinter printer("IAP.IapManager", "#3399cc");
    const FuncLogPrinter& log = printer.GetFuncPrinter("GetProductPriceWithFakeDiscount");
    log.Begin(FormatText("productId: {0},  discountPercent: {1}", productId, discountPercent));
    // The log's own function name is passed on, so a failed lookup is logged under this method and
    // not under the helper.
    const StoreProduct* product = FindProduct(log.FuncName(), productId);
    if (!product) return std::nullopt;
    const std::string price = CalcFakePrice(product->CurrencyCode, product->Price, discountPercent);
    log.Log(FormatText("  - lp: {0}", product->Price));
    log.Log("  - cc: " + product->CurrencyCode);
    log.Log("  - ps: " + product->PriceText);
    log.Log("  - fp: " + price);
    return price;
}

// Works back from the real price to the one it would be a discount from, cuts it to a round whole
// number and adds the currency's ending. For USD 7.99 at 20 percent, 7.99 / 0.8 is 9.9875, cut to
// 9, and the text is "USD 9.99".
std::string IapManager::CalcFakePrice(std::string_view currencyCode, double localPrice, float discountPercent) {
    // At 100 the divisor below would be 0, and above it negative, so neither has a price to show.
    if (discountPercent >= 100) throw Error("No price is {}% off another", discountPercent);
    // In binary, a quotient that is meant to be whole can fall just short.
    auto value = static_cast<std::int64_t>(localPrice / (1 - discountPercent * 0.01) + 1e-6);
    // Larger prices are rounded down more coarsely, to keep them looking like list prices: 1234
    // becomes 1200, 456 becomes 450 and 87 stays 87.
    const int step = value >= 1000 ? 100 : value >= 100 ? 10 : 1;
    value -= value % step;
    return fmt::format("{} {}{}", currencyCode, value, PrettyEnding(currencyCode));
}

void PaymentManager::RegistAttributionIds(const Texts& consumable, const Texts& non_consumable) {
    RegistAttributionConsumable(consumable);
    RegistAttributionNonConsumable(non_consumable);
    LogClassPrinter("IAP.PaymentManager", "#55aacc")
        .Log("RegistAttributionIds",
             fmt::format("consumableCount: {0},  nonconsumableCount: {1}", consumable.size(), non_consumable.size()));
}

// Looks for the product id in each category in turn, and the first category that has both the id
// and its token reports it.
void PaymentManager::ReportPurchase(const StorePurchase& purchase) {
    for (const auto& [category, purchaseType] : kEnumMembers<EProductCategory>) {
        const Products& known = Of(category);
        const std::size_t index = std::ranges::find(known.ids, purchase.ProductId) - known.ids.begin();
        // An id that is not found has the index ids.size(), so this one test covers both a missing
        // id and a token list shorter than the id list. With three ids and two tokens, the third
        // id is passed over.
        if (index >= std::min(known.ids.size(), known.tokens.size())) continue;
        return SendPurchaseAnalytics(category, purchase.ProductId, known.tokens[index], purchaseType, purchase.Receipt);
    }
}

// The amount is read from the product id and not from the store: the text after the last
// underscore is taken as dollars, so an id ending in "_7.99" gives 799 cents. An id without an
// underscore, or with something else after it, gets the fixed 299.
void PaymentManager::SendPurchaseAnalytics(EProductCategory category, const std::string& productId,
                                           const std::string& attributionToken, std::string_view purchaseType,
                                           const std::string& receipt) {
    constexpr int kCentsOfAnUnknownPrice = 299;
    if (productId.empty() || attributionToken.empty() || purchaseType.empty()) return;
    const std::size_t mark = productId.rfind('_');
    const auto dollars = mark == std::string::npos
                             ? std::nullopt
                             : Util::CollectionExtensions::TryParse<float>(productId.substr(mark + 1));
    // Rounded rather than cut, because a float such as 7.99 times 100 may land just below 799.
    const int cents = dollars ? RoundToInt(*dollars * 100) : kCentsOfAnUnknownPrice;
    Revenue revenue{category, attributionToken, "USD", cents, std::string(purchaseType), productId, "none", receipt};
    if (!Current().isReporting) return Current().held.push_back(std::move(revenue));
    RevenueEarned().Raise(revenue);
}

void PaymentManager::StartReporting() {
    // The flag is set before the held entries are raised, so revenue that a subscriber causes
    // meanwhile is raised directly and not added to a list that nothing would empty.
    Current().isReporting = true;
    // The exchange leaves the member list empty, so a second call does not raise the same revenue
    // again.
    for (const Revenue& revenue : std::exchange(Current().held, {})) RevenueEarned().Raise(revenue);
}

}  // namespace Tallowick::Core

namespace Tallowick::Orvane::IAP_v2 {
namespace {

// NoAds is the one product that can be owned for good; every other name gives false and can be
// bought repeatedly.
bool IsOwned(EProductName name) {
    return name == EProductName::NoAds && Core::User::NoAds();
}

}  // namespace

void PurchaseHelper::Init() {
    // Subscribed before connecting, so that purchases delivered on connection find their handler.
    StoreService::Current().Purchased.Subscribe(&Current(), &PurchaseHelper::Deliver);
    StoreService::Current().Connect([](bool isConnected) {
        if (isConnected) Current().InitCurrencyCode();
    });
}

std::optional<std::string> PurchaseHelper::TryGetPrice(EProductCategory category, EProductName name) {
    const PurchaseItem* item = DataBase::TryGetItem(category, name);
    return item ? std::optional(item->Price()) : std::nullopt;
}

std::optional<std::string> PurchaseHelper::TryGetLocalPrice(EProductCategory category, EProductName name) {
    const PurchaseItem* item = DataBase::TryGetItem(category, name);
    if (!item) return std::nullopt;
    try {
        // An empty result is passed on as it is; the catalogue's price stands in only when the
        // call throws.
        return Core::PaymentManager::GetProductPrice(item->ProductId());
    } catch (const std::exception& failure) {
        // The exchange sets the flag and returns its old value, so only the first failure passes
        // the test.
        if (!std::exchange(Current().hasToldOfPriceFailure, true))
            Log::Warning("The store failed to give a price, and the catalogue's is shown: {}", failure.what());
        // The catalogue's prices are in dollars; "-" is none, before the store has given its currency.
        const std::optional<std::string> price = TryGetPrice(category, name);
        return price && *price != "-" ? std::optional("$" + *price) : std::nullopt;
    }
}

void PurchaseHelper::Buy(EProductCategory category, EProductName name, std::function<void(bool)> done) {
    const PurchaseItem* item = DataBase::TryGetItem(category, name);
    // A refused purchase answers `done` at once with false, without reaching the store.
    if (!item || !Core::PaymentManager::InitializedIAP() || IsOwned(name)) return done(false);
    StoreService::Current().Buy(item->ProductId(), std::move(done));
}

// Takes the currency from the first catalogue product whose store code is recognised. When none
// is, an empty catalogue included, it settles on dollars, so `unknown` does not remain after a
// successful connection.
void PurchaseHelper::InitCurrencyCode() {
    for (const DataBase::RawData& raw : DataBase::RawDataEnumerator()) {
        currency = CurrencyCodeParser::Parse(Core::PaymentManager::GetProductCurrencyCode(raw.ProductId));
        if (currency != ECurrencyCode::unknown) return;
    }
    currency = ECurrencyCode::usd;
    Log::Info("find currencyCode. currencyCodeEnum: {0}", EnumName(currency));
}

void PurchaseHelper::Deliver(const StorePurchase& purchase) {
    const PurchaseItem* item = DataBase::FindByProductId(purchase.ProductId);
    if (!item) return;
    // A purchase that the profile has already is one whose confirmation was lost.
    if (!IsOwned(item->NameEnum)) {
        // The profile is changed and saved before anyone is told, so subscribers that ask about
        // NoAds already see it as owned.
        if (item->NameEnum == EProductName::NoAds) Core::User::SetNoAds(true);
        Core::User::Save();
        Core::PaymentManager::ReportPurchase(purchase);
        purchased.Raise(item->CategoryEnum, item->NameEnum);
    }
    // Confirmed last: if the run ends earlier, the store delivers the purchase again. A NoAds that
    // the profile already has then skips the block above and is only confirmed, neither reported
    // nor announced twice.
    StoreService::Current().Confirm(purchase);
}

// Actions are keyed by name alone, so the category plays no part. A product without an action is
// ignored.
void ProductApplyer::OnPurchasedProduct(EProductCategory, EProductName name) {
    const auto action = Current()._onApplyProductActions.find(name);
    if (action == Current()._onApplyProductActions.end()) return;
    Log::Info("[Tallowick.ProductApplyer] OnPurchasedProduct. name: {0}", EnumName(name));
    action->second();
}

}  // namespace Tallowick::Orvane::IAP_v2
