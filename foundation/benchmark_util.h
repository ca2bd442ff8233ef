#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

/// Times a job run a number of times, or the span between two stamps, and writes the time to the log. Its jobs run on
/// the calling thread.
namespace Tallowick::Util::BenchmarkUtil {

inline constexpr std::string_view TAG = "BenchmarkUtil";

/// Now, in ticks of the steady clock.
std::int64_t GetStamp();
/// Logs the time since `stamp` for `count` runs of `tag`.
void Record(std::string_view tag, std::uint32_t count, std::int64_t stamp);
/// Logs the time since `stamp` and returns a new stamp, so that spans can follow one another.
std::int64_t CheckStamp(std::string_view tag, std::int64_t stamp);
void Log(const std::string& msg);
void LogAssert(const std::string& msg);

namespace Detail {
void LogMissingJob(std::string_view tag);
/// Whether a job of this type can be empty, as a `std::function` or a function pointer can.
template <class Job>
constexpr bool kMayBeMissing = std::is_pointer_v<Job> || requires(const Job& job) { job.target_type(); };
}  // namespace Detail

/// Runs `job` `count` times, passing the run index when it takes one, and records the time. A missing job is
/// reported and nothing runs.
template <class Job>
    requires std::is_invocable_v<Job&> || std::is_invocable_v<Job&, std::uint32_t>
void Check(std::string_view tag, std::uint32_t count, Job job) {
    if constexpr (Detail::kMayBeMissing<Job>) {
        if (!static_cast<bool>(job)) return Detail::LogMissingJob(tag);
    }
    const std::int64_t stamp = GetStamp();
    for (std::uint32_t i = 0; i < count; ++i) {
        if constexpr (std::is_invocable_v<Job&>) {
            job();
        } else {
            job(i);
        }
    }
    Record(tag, count, stamp);
}

/// The same with `arg` passed to each run, after the run index when the job takes one.
template <class Arg, class Job>
    requires std::is_invocable_v<Job&, Arg&> || std::is_invocable_v<Job&, std::uint32_t, Arg&>
void Check(std::string_view tag, std::uint32_t count, Arg arg, Job job) {
    if constexpr (Detail::kMayBeMissing<Job>) {
        if (!static_cast<bool>(job)) return Detail::LogMissingJob(tag);
    }
    const std::int64_t stamp = GetStamp();
    for (std::uint32_t i = 0; i < count; ++i) {
        if constexpr (std::is_invocable_v<Job&, Arg&>) {
            job(arg);
        } else {
            job(i, arg);
        }
    }
    Record(tag, count, stamp);
}

}  // namespace Tallowick::Util::BenchmarkUtil
