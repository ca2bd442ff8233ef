#pragma once

#include <atomic>

#include "tools/playtest/bot/bot.h"
#include "tools/playtest/observer.h"
#include "tools/playtest/options.h"

namespace Playtest {

/// One run of the game with the bot at the controls, from the launch to the closing of the window that it never had.
class Playthrough {
public:
    /// Starts the game. Throws when it does not start.
    Playthrough(Options options, RemarkSink sink);

    /// Plays to the end.
    Report Play();

    /// Lets the bot act, and then runs one frame.
    void Step() {
        Act();
        RunFrame();
    }
    /// The bot's half of a step.
    void Act();
    /// The game's half: one frame of the engine, and the observer's notes on it.
    void RunFrame();
    bool IsOver() const;
    /// Ends the game as a closed window does.
    Report Finish();

private:
    static constexpr int kFramesPerSecond = 60;

    double Elapsed() const { return static_cast<double>(frameCount) / kFramesPerSecond; }
    bool HasReachedUnlocks() const;
    /// Nothing when that fails, which is logged.
    std::optional<FrameStats> TakeScreenshot() const;

    Options options;
    std::int64_t frameCount = 0;
    RemarkSink remark;  ///< Puts the time before each line.
    std::atomic<int> errorCount = 0;
    LogListener errorCounter;
    Engine engine;
    Observer observer;
    Bot bot;
};

}  // namespace Playtest
