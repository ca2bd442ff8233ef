#pragma once

#include "foundation/common.h"

namespace Tallowick::Analytics::Session {

/// The sessions and the play time of this device. Main thread only.
class SessionTimeTracker {
public:
    /// Opens a session and starts counting. A second call does nothing.
    static void Initialize();

    // These do nothing before `Initialize`.
    static void Pause();
    static void Resume();
    static void Quit();

    // These throw before `Initialize`.
    /// Of today.
    static int GetSessionCount();
    static double GetTotalPlayTimeSeconds();
    static double GetUserTotalPlayTimeSeconds();
    static double GetTodayPlayTimeSeconds();
    static double GetElapsedTimeSeconds();
    static DateTime GetSessionStartTimeDateTime();
};

}  // namespace Tallowick::Analytics::Session
