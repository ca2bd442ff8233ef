#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "foundation/debug/screen_log_printer.h"

namespace Tallowick::Util {

/// Measures the frame rate every frame, from the engine's real time, and shows it on the overlay under "FPS".
/// With averaging on, it tells its listeners whenever the average moves by a whole frame a second.
///
///     FrameHelper::Init(true, 30);
class FrameHelper {
public:
    /// Measures on the object that `Init` makes.
    class _Comp : public Component {
    public:
        void OnStart() override;
        void OnUpdate() override;

    private:
        float _temp = 0;                      ///< Seconds of the last frame.
        float _prevRealtimeSinceStartup = 0;  ///< Real seconds at the last frame.
        bool _useAvg = false;                 ///< Whether the line shows the average rather than the current rate.
        std::vector<float> _avgFpsList;       ///< The ring of the latest rates.
        int _avgIndex = 0;                    ///< Where the next rate goes in the ring.
        float _sumFps = 0;                    ///< Of the ring.
    };

    /// Starts measuring, once; a later call only changes what the meter is told.
    /// The average is over the last `avgCount` frames, and needs at least one.
    static void Init(bool useAvg, int avgCount);
    /// Starts the lowest and the highest rate over.
    static void Clear();

    /// `listener` takes the new average.
    static Subscription AddOnChangeFrameListener(Ref<const Referable> owner, std::function<void(float)> listener);
    static void RemoveOnChangeFrameListener(Subscription listener) {
        State().onChangeFrameAction.Unsubscribe(listener);
    }
    static void RemoveallOnChangeFrameListeners() { State().onChangeFrameAction.Clear(); }

    /// Whether the overlay's line shows the figures, or stays empty after its key.
    static bool Visible() { return State().visible; }
    static void SetVisible(bool visible) { State().visible = visible; }
    // Frames a second.
    static float FPS() { return State().fps; }
    static float MinFPS() { return State().minFps; }
    static float MaxFPS() { return State().maxFps; }
    /// The average that listeners last heard of.
    static float OldAvgFPS() { return State().oldAvgFps; }
    static float AvgFPS() { return State().avgFps; }
    /// The ring has been filled once, so the average means something.
    static bool ValidAvgFPS() { return State().validAvgFps; }

private:
    struct Status {
        Ref<_Comp> comp;
        bool useAvg = false;
        int avgCount = 0;
        Event<float> onChangeFrameAction;
        Ref<ScreenLogPrinter::IPrinterHandler> printer;  ///< The line "FPS".
        bool visible = true;
        float fps = 0;
        float minFps = std::numeric_limits<float>::max();
        float maxFps = 0;
        float oldAvgFps = 0;
        float avgFps = 0;
        bool validAvgFps = false;
    };
    static Status& State() { return Engine::Local<Status>(); }
};

}  // namespace Tallowick::Util
