#pragma once

#include "foundation/common.h"
#include "platform/animation/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace Tallowick::Core {

/// The loading screen: the logo, then a gauge that fills while the app starts, and then the start scene.
class Loader : public Component {
public:
    /// The start scene's place in the scene list.
    static constexpr int NextSceneIdx = 1;

    static bool IsDone() { return Engine::Local<Status>().isDone; }
    /// Raised once, just before `IsDone` turns true.
    static Event<>& OnLoadComplete() { return Engine::Local<Status>().completed; }

    void Describe(Fields& fields) override;
    void OnEnable() override { Log::Info("[Tallowick.Loader.OnEnable]"); }
    void OnStart() override { StartRoutine(Co_Start()); }
    void OnUpdate() override;
    void OnDisable() override { Log::Info("[Tallowick.Loader.OnDisable]"); }
    void OnDestroy() override;

private:
    static constexpr float kGaugeSeconds = 5;

    struct Status {
        bool isDone = false;
        Event<> completed;
    };

    struct LogoInfo {
        Ref<UI::RectTransform> _rtfSelf;
        Ref<Animator> _animator;  ///< It has a state "Logo".
        Ref<UI::Image> _mainLogo;
        std::vector<Ref<UI::Image>> _subLogos;

        void Describe(Fields& fields);
    };

    /// Our logo, alone or with a partner's.
    struct LogoLayout {
        Ref<UI::CanvasGroup> _canvasGroup;
        LogoInfo _tallowick, _partner;

        void Describe(Fields& fields);
    };

    Routine Co_Start();
    void LayOutForLandscape();
    const LogoLayout& ChooseLogo();
    Routine Co_ShowLogo(const LogoLayout& logo);
    Routine Co_Loading();
    void ShowMessage();
    void AdvanceGauge(float seconds);

    Ref<UI::CanvasScaler> _canvasScaler;
    Ref<UI::RectTransform> _bgRtf;
    Ref<UI::RectTransform> _loadingGauge;  ///< Authored at its full width.
    Ref<SceneObject> _bar;
    Ref<UI::Image> _loadingMessage;
    std::vector<Asset<Sprite>> _loadingMessageSprites, _loadingMessageSprites_kr, _loadingMessageSprites_jp;
    LogoLayout _logoTallowickOnly, _logoWithParnter;

    float timer = kGaugeSeconds;  ///< Until the gauge is full.
    Vec2 fullGaugeSize;
};

}  // namespace Tallowick::Core
