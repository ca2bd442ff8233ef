#include "tools/playtest/report.h"

namespace Playtest {
namespace {

double ToHundredths(double seconds) {
    return std::round(seconds * 100) / 100;
}

}  // namespace

Json Report::ToJson() const {
    Json json;
    json["map"] = Map;
    json["unlocked"] = Unlocked;
    json["unlockables"] = Unlockables;
    json["money"] = Money;
    json["pass_level"] = PassLevel;
    json["game_seconds"] = ToHundredths(GameSeconds);
    json["orders_served"] = OrdersServed;
    json["errors"] = Errors;
    json["longest_unlock_wait_seconds"] = ToHundredths(LongestUnlockWaitSeconds);
    json["longest_walk_seconds"] = ToHundredths(LongestWalkSeconds);
    json["frame_us_p50"] = MedianFrameMicroseconds;
    json["frame_us_p99"] = SlowFrameMicroseconds;
    if (LastFrame) {
        json["draw_calls"] = LastFrame->DrawCalls;
        json["triangles"] = LastFrame->Triangles;
    }
    return json;
}

}  // namespace Playtest
