#pragma once

#include "platform/ad_services/ad_types.h"
#include "platform/ad_services/service_screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace Platform {

/// The full-screen test ad. It counts down in unscaled time, and then waits to be closed.
class TestAdCard final : public ServiceScreen {
public:
    Event<> Finished;  ///< It was watched to its end.
    Event<> Clicked;

    void Describe(Fields& fields) override;
    void OnStart() override { StartRoutine(Play()); }
    Ref<UI::Button> WayOut() const override { return isFinished ? ServiceScreen::WayOut() : nullptr; }

private:
    Routine Play();
    void Click() const { Clicked.Raise(); }

    float duration = 3;  ///< Seconds.
    Ref<UI::Image> ring;
    Ref<UI::Text> countdown;
    std::vector<Ref<SceneObject>> whilePlaying, whenFinished;  ///< What is shown only then.
    bool isFinished = false;
};

/// The test banner or medium rectangle. It is laid out in dp, a 160th of an inch, as such ads are.
class TestAdView final : public Component {
public:
    Event<> Expanded;  ///< It was tapped, and shows its other side for a moment.
    Event<> Collapsed;

    void Describe(Fields& fields) override;
    void OnCreate() override { Object().KeepAcrossScenes(); }
    void OnEnable() override;
    void OnUpdate() override;

    /// Without `width`, a banner in the middle spans the screen and any other view keeps its own.
    void Place(AdViewPosition position, std::optional<float> width);
    void SetBackground(const Color& color) { frame->SetColor(color); }

private:
    void Click();

    Ref<UI::CanvasScaler> scaler;
    Ref<UI::Image> frame;
    Ref<SceneObject> otherSide;
    bool maySpanScreen = false;
    bool spansScreen = false;
};

}  // namespace Platform
