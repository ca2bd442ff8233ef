/*
 * Gives tests a purse that holds coins and a counter that shows them, in an int form and a
 * big-integer form. Set on the purse raises Changed, which reaches the counter through the
 * callback that its base class registered. The counter must sit on a direct child of the purse's
 * object, and it tallies the pulses, haptics and absorbed coins for a test to read.
 */
#pragma once

#include "platform/base/big_integer.h"
#include "uikit/currency/currency_hud_base.h"

namespace Testing {

/// The player's coins, which the counters watch.
template <class T>
struct Purse : Platform::Component {
    T Coins{};
    Platform::Event<T> Changed;
    void Describe(Platform::Fields& fields) override {
        // A big-integer purse has no field for content to fill, so a test sets it from code.
        if constexpr (std::is_integral_v<T>) fields("Coins", Coins);
    }
    void Set(T coins) {
        // Stored before the event, so a listener that reads the purse back sees the new amount.
        // Setting the same amount raises the event again.
        Coins = coins;
        Changed.Raise(coins);
    }
};
using Wallet = Purse<int>;
using Vault = Purse<Platform::BigInteger>;

/// A counter of the purse on its parent, which counts its pulses.
template <class T>
struct CoinCounter : Tallowick::UI::CurrencyHUDBaseOf<T> {
    int pulses = 0, haptics = 0, absorbed = 0;

    // Looked up afresh on each call and dereferenced unchecked.
    Purse<T>& Source() const { return *this->Object().Parent()->template GetComponent<Purse<T>>(); }
    void _OnRemoved() override {}
    void _OnFirstFrame() override {}
    void _OnAbsorbParticle() override { ++absorbed; }
    void PlayIconAnim() override {
        ++pulses;
        // The base's animation still runs, unlike in the other overrides, which replace the base's
        // work.
        Tallowick::UI::CurrencyHUDBaseOf<T>::PlayIconAnim();
    }
    void PlayHaptic() override { ++haptics; }
    void RegistEvent(std::function<void(const T&)> callback) override {
        Source().Changed.Subscribe(this, std::move(callback));
    }
    void UnregistEvent() override { Source().Changed.UnsubscribeAll(this); }
    void _ApplyValue_ForUI(const T&) override {}
    T GetCurrencyValue_FromUserData() override { return Source().Coins; }
};
struct WalletCounter final : CoinCounter<int> {};
struct VaultCounter final : CoinCounter<Platform::BigInteger> {};

// Wallet and Vault are aliases of a template, so the names that content uses are spelled out.
// Being inline, the registrations can be included by several test files.
inline const Platform::RegisterComponent<Wallet> kWallet("Wallet");
inline const Platform::RegisterComponent<Vault> kVault("Vault");
inline const Platform::RegisterComponent<WalletCounter> kWalletCounter;
inline const Platform::RegisterComponent<VaultCounter> kVaultCounter;

}  // namespace Testing
