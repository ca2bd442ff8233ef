#pragma once

#include "foundation/common.h"

namespace Tallowick::Core {

/// Brings the framework's services up, one a frame, and then sees them through pauses and the end of the app.
/// It stands in the loading scene and outlives it. Other code asks `App` how far it has come.
class AppBootstrap : public Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool pauseStatus) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    bool IsRegistered() const;

    Routine Co_Start();
    void Finish();
    /// Tells the test database that somebody has played this version for ten minutes.
    Routine Co_SendPlayTime();

    DateTime _pausedTime;  ///< Local.
};

}  // namespace Tallowick::Core
