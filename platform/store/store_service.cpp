/*
 * Sells the products of a settings asset and keeps the receipt of a purchase in the preferences
 * until the app confirms it. `Connect` fills the list that `FindProduct` and `Buy` read. `Buy`
 * opens a dialogue, and a yes there leads to `CompletePurchase`, which stores the receipt and then
 * raises `Purchased`. Until `Confirm` deletes the receipt, connecting raises the event again.
 */
#include "platform/store/store_service.h"

namespace Platform {
namespace {

const RegisterComponent<StoreDialogue> kStoreDialogue;

struct StoreSettings {
    std::vector<StoreProduct> Products;

    void Describe(Fields& fields) { fields("Products", Products); }
};

/// Holds the receipt of a purchase that the app has yet to confirm.
std::string PendingKey(std::string_view productId) {
    return fmt::format("store_pending_{}", productId);
}

}  // namespace

void StoreProduct::Describe(Fields& fields) {
    fields("Id", Id)("Title", Title)("Price", Price)("CurrencyCode", CurrencyCode)("PriceText", PriceText);
}

void StoreService::Connect(std::function<void(bool)> done) {
    Record("connect");
    Reply([this, done = std::move(done)](bool isSuccess) {
        const Asset<StoreSettings> settings = isSuccess ? LoadAsset<StoreSettings>("settings/store") : nullptr;
        isConnected = settings != nullptr;
        if (settings) products = settings->Products;
        done(isConnected);
        // Comes after `done`, so that a listener added there still hears of purchases left
        // unconfirmed.
        for (const StoreProduct& product : products) {
            const std::string receipt = Prefs().GetString(PendingKey(product.Id));
            if (!receipt.empty()) Purchased.Raise({product.Id, receipt});
        }
    });
}

const StoreProduct* StoreService::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &StoreProduct::Id);
    return found == products.end() ? nullptr : &*found;
}

void StoreService::Buy(const std::string& id, std::function<void(bool)> done) {
    Record("buy", {{"product", id}});
    Reply([this, id, done = std::move(done)](bool isSuccess) {
        const StoreProduct* product = FindProduct(id);
        // The product is looked up when the reply comes, not when `Buy` is called. A request is
        // refused while the dialogue of an earlier one stands.
        if (!isSuccess || !product || dialogue) return done(false);
        const Ref<StoreDialogue> question =
            Template<StoreDialogue>::Load("templates/services/store_dialogue").Instantiate();
        dialogue = question->Object();
        question->Product->SetText(product->Title);
        question->Price->SetText(product->PriceText);
        question->Answered = [this, id, done](bool isAccepted) {
            if (isAccepted) CompletePurchase(id);
            done(isAccepted);
        };
    });
}

void StoreService::Confirm(const StorePurchase& purchase) {
    Record("confirm", {{"product", purchase.ProductId}});
    Prefs().DeleteKey(PendingKey(purchase.ProductId));
    Prefs().Flush();
}

void StoreService::CompletePurchase(const std::string& id) {
    const std::string receipt = fmt::format("test-receipt-{}", Time::UtcNow().Ticks());
    // Must be on disk before the event: a listener may call `Confirm` at once, and a receipt
    // written after that would come back at the next connection.
    Prefs().SetString(PendingKey(id), receipt);
    Prefs().Flush();
    Purchased.Raise({id, receipt});
}

void StoreDialogue::Describe(Fields& fields) {
    fields("Product", Product)("Price", Price).Method("Answer", this, &StoreDialogue::Answer);
}

void StoreDialogue::Answer(bool isAccepted) {
    Object().Destroy();
    // Emptied before the call, so that a second answer does nothing.
    if (const auto answered = std::exchange(Answered, nullptr)) answered(isAccepted);
}

}  // namespace Platform
