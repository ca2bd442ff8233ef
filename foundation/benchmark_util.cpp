/*
 * Reads the steady clock, turns spans of its ticks into milliseconds and writes them to the
 * platform's log. A stamp is a bare tick count, so it means something only when subtracted from a
 * later one of the same run of the program. The log lines carry the raw ticks too, since whole
 * milliseconds hide short spans.
 */
#include "foundation/benchmark_util.h"

#include <chrono>
#include <ratio>

#include <fmt/format.h>

#include "platform/base/log.h"

namespace Tallowick::Util::BenchmarkUtil {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTicksPerSecond = static_cast<double>(Clock::period::den) / static_cast<double>(Clock::period::num);
/// Whether a tick is a microsecond or finer.
constexpr bool kIsHighResolution = std::ratio_less_equal_v<Clock::period, std::micro>;

std::int64_t Milliseconds(std::int64_t ticks) {
    // The fraction is dropped: at a billion ticks a second, 2,500,000 ticks are divided by
    // 1,000,000 and give 2, and anything under a millisecond gives 0.
    return static_cast<std::int64_t>(static_cast<double>(ticks) / (kTicksPerSecond * 0.001));
}

const char* Flag() {
    return kIsHighResolution ? "True" : "False";
}

}  // namespace

std::int64_t GetStamp() {
    return static_cast<std::int64_t>(Clock::now().time_since_epoch().count());
}

void Record(std::string_view tag, std::uint32_t count, std::int64_t stamp) {
    const std::int64_t ticks = GetStamp() - stamp;
    Log(fmt::format("[{}] {} : {} ms, {} ticks, {} times, isHighResolution {}", TAG, tag, Milliseconds(ticks), ticks,
                    count, Flag()));
}

std::int64_t CheckStamp(std::string_view tag, std::int64_t stamp) {
    const std::int64_t now = GetStamp();
    const std::int64_t ticks = now - stamp;
    // The clock was read before this line is written, and that reading is returned, so the next
    // span also includes the time spent on logging here.
    Log(fmt::format("[{}] {} : {} ms, {} ticks, isHighResolution {}", TAG, tag, Milliseconds(ticks), ticks, Flag()));
    return now;
}

void Log(const std::string& msg) {
    Platform::Log::Write(Platform::LogType::Info, msg);
}

void LogAssert(const std::string& msg) {
    Platform::Log::Write(Platform::LogType::Assertion, msg);
}

namespace Detail {
void LogMissingJob(std::string_view tag) {
    LogAssert(fmt::format("[BenchmarkUtil] {} : job is null", tag));
}
}  // namespace Detail

}  // namespace Tallowick::Util::BenchmarkUtil
