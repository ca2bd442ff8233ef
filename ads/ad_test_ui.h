#pragma once

#include "foundation/common.h"
#include "platform/ui/text.h"

namespace Tallowick::Ads {

/// A developer's panel with a button for each kind of ad, and a log of what came of it.
class AdTestUI final : public Component {
public:
    /// Opens the template "AdTestUI", unless the panel is open.
    static void Create();

    void Describe(Fields& fields) override;
    void OnStart() override { Object().KeepAcrossScenes(); }

    void AppendLog(std::string_view text) { _log->SetText(fmt::format("{}\n{}", _log->GetText(), text)); }
    void OnClearLog() { _log->SetText(""); }
    void OnShowBanner();
    void OnHideBanner();
    void OnShowInterstitial();
    void OnShowRewardVideo();
    void OnClose();

private:
    /// Logs why not.
    bool CanShow(std::string_view format, bool isReady);

    Ref<Platform::UI::Text> _log;
};

}  // namespace Tallowick::Ads
