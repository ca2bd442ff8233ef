#pragma once

#include "platform/scene/prelude.h"
#include "platform/services/local_service.h"
#include "platform/ui/text.h"

namespace Platform {

/// Something for sale, at the price of the user's own store.
struct StoreProduct {
    std::string Id;
    std::string Title;
    double Price = 0;
    std::string CurrencyCode;  ///< ISO 4217.
    std::string PriceText;

    void Describe(Fields& fields);
};

struct StorePurchase {
    std::string ProductId;
    std::string Receipt;
};

/// The app store. On a desktop its products are those of "settings/store", and buying one costs nothing.
/// Its journal is "store".
///
/// A purchase is offered again at every connection until the app has confirmed it, so that no crash can lose it.
class StoreService : public LocalService {
public:
    Event<const StorePurchase&> Purchased;

    StoreService() : LocalService("store") {}
    static StoreService& Current() { return Engine::Local<StoreService>(); }
    virtual ~StoreService() = default;

    virtual void Connect(std::function<void(bool isConnected)> done);
    virtual bool IsConnected() const { return isConnected; }
    /// Null for an unknown product, and while it is not connected.
    virtual const StoreProduct* FindProduct(std::string_view id) const;

    /// Asks the user. A purchase raises `Purchased` before `done` hears of it.
    virtual void Buy(const std::string& id, std::function<void(bool isBought)> done);
    /// Says that the goods are delivered. It is stored with the frame's other preferences.
    virtual void Confirm(const StorePurchase& purchase);

private:
    void CompletePurchase(const std::string& id);

    std::vector<StoreProduct> products;
    bool isConnected = false;
    Ref<SceneObject> dialogue;
};

/// The store's question whether to buy.
class StoreDialogue : public Component {
public:
    Ref<UI::Text> Product, Price;
    std::function<void(bool isAccepted)> Answered;

    void Describe(Fields& fields) override;
    void OnCreate() override { Object().KeepAcrossScenes(); }

private:
    void Answer(bool isAccepted);
};

}  // namespace Platform
