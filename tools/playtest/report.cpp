/*
 * Writes a run's figures as JSON and reads the process's peak memory from Linux's process status.
 */
#include "tools/playtest/report.h"

#include <fstream>

namespace Playtest {
namespace {

// Keeps two decimals: 7.128 becomes 712.8, is rounded to 713, and ends as 7.13.
double ToHundredths(double value) {
    return std::round(value * 100) / 100;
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
    // Figures that were never measured have no key at all, so a reader can tell "no meal yet" from
    // a meal at 0 s. The drawing counts and the peak memory follow the same rule.
    if (FirstMealSeconds) json["first_meal_paid_seconds"] = ToHundredths(*FirstMealSeconds);
    json["orders_served"] = OrdersServed;
    json["staff_levels_bought"] = StaffLevelsBought;
    json["errors"] = Errors;
    json["longest_unlock_wait_seconds"] = ToHundredths(LongestUnlockWaitSeconds);
    json["longest_walk_seconds"] = ToHundredths(LongestWalkSeconds);
    json["frame_us_p50"] = MedianFrameMicroseconds;
    json["frame_us_p99"] = SlowFrameMicroseconds;
    if (LastFrame) {
        json["draw_calls"] = LastFrame->DrawCalls;
        json["triangles"] = LastFrame->Triangles;
    }
    if (PeakMegabytes > 0) json["peak_memory_mb"] = ToHundredths(PeakMegabytes);
    return json;
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("VmHWM:")) continue;
        // The 6 skips "VmHWM:"; strtod passes over the blanks and stops before the unit, so 204800
        // kB gives 200. If the file cannot be opened, the loop never runs and the result is 0.
        return std::strtod(line.c_str() + 6, nullptr) / 1024;  // in kB
    }
    return 0;
}

}  // namespace Playtest
