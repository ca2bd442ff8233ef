#pragma once

#include <memory>

#include "foundation/common.h"

/// The formats for which the game has no network: ads on opening the app, and audio ads.
namespace Tallowick::Ads {
namespace AppOpenAdapter {

class IAppOpenAdapter {
public:
    virtual ~IAppOpenAdapter() = default;
    virtual bool IsAdAvailable() const = 0;
    virtual bool IsShowingAd() const = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAdIfAvailable() = 0;
};

/// Has no ads, and logs what it is asked.
class EditorAdapter final : public IAppOpenAdapter {
public:
    bool IsAdAvailable() const override { return false; }
    bool IsShowingAd() const override { return false; }
    void LoadAd() override { Log::Info("[Tallowick.Ads.AppOpenAdapter.EditorAdapter.LoadAd]"); }
    void ShowAdIfAvailable() override { Log::Info("[Tallowick.Ads.AppOpenAdapter.EditorAdapter.ShowAdIfAvailable]"); }
};

}  // namespace AppOpenAdapter

namespace AudioAdapter {

class IAudioAdapter {
public:
    virtual ~IAudioAdapter() = default;
    virtual bool IsAdAvailable() const = 0;
    virtual bool IsShowingAd() const = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAdIfAvailable(std::function<void(bool)> callback) = 0;
};

}  // namespace AudioAdapter

/// Passes requests on to an adapter. Without one it has no ads and does nothing.
template <class Interface, class Installed = void>
class SingleFormatManager {
public:
    static SingleFormatManager& Instance() { return Engine::Local<SingleFormatManager>(); }

    SingleFormatManager() { InitAdapter(); }
    void InitAdapter() {
        if constexpr (!std::is_void_v<Installed>) _adapter = std::make_unique<Installed>();
    }

    bool IsAdAvailable() const { return _adapter && _adapter->IsAdAvailable(); }
    bool IsShowingAd() const { return _adapter && _adapter->IsShowingAd(); }
    void LoadAd() {
        if (_adapter) _adapter->LoadAd();
    }
    void ShowAdIfAvailable(auto... callback) {
        if (_adapter) _adapter->ShowAdIfAvailable(std::move(callback)...);
    }

private:
    std::unique_ptr<Interface> _adapter;
};

using AppOpenAdManager = SingleFormatManager<AppOpenAdapter::IAppOpenAdapter, AppOpenAdapter::EditorAdapter>;
using AudioAdManager = SingleFormatManager<AudioAdapter::IAudioAdapter>;

}  // namespace Tallowick::Ads
