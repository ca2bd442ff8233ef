#pragma once

#include "platform/scene/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Platform {

/// A screen that a service lays over the whole game. It takes all input, and outlives a change of scene.
class ServiceScreen : public Component {
public:
    Event<> Closed;

    void Describe(Fields& fields) override;
    void OnCreate() override { Object().KeepAcrossScenes(); }
    void OnEnable() override;
    void OnDisable() override;

    /// Touches stop at the screen by themselves. Whoever reads keys or axes asks this first.
    static bool IsAnyOpen() { return !OpenScreens().empty(); }
    static const std::vector<Ref<ServiceScreen>>& OpenScreens();

    /// The button with which an obliging player leaves it; none while it is better to wait.
    virtual Ref<UI::Button> WayOut() const { return wayOut; }
    void Close();

private:
    Ref<UI::Button> wayOut;
};

/// Asks whether ads may be personalised.
class ConsentForm final : public ServiceScreen {
public:
    Event<bool> Answered;  ///< True for yes; raised before `Closed`.

    void Describe(Fields& fields) override;

private:
    void Answer(bool isAccepted);
};

/// Tells a developer how the mediation service is set up.
class MediationDebugger final : public ServiceScreen {
public:
    Ref<UI::Text> Report;

    void Describe(Fields& fields) override;
};

}  // namespace Platform
