/*
 * Runs the benchmark helpers with small jobs and reads back what they logged. A log listener
 * gathers the messages while the test calls the helpers, and patterns then check them, since the
 * measured times differ from run to run.
 */
#include "foundation/benchmark_util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "tests/support/error_log.h"

namespace Testing {
namespace {

using namespace Tallowick::Util;
using testing::ElementsAre, testing::MatchesRegex;

/// The lines that the log is given while it lives.
class LogLines {
public:
    std::vector<std::string> Lines;

private:
    // Declared after Lines, so it is destroyed first and cannot write to a list that is gone. It
    // captures this, so the object must stay where it was made.
    Platform::LogListener listener{[this](const Platform::LogEntry& entry) { Lines.push_back(entry.Message); }};
};

// The text goes through fmt before it is used as a pattern: the braces take the name and the
// count, while the escaped square brackets are left for the regex.
constexpr const char* kRun = R"(\[BenchmarkUtil\] {} : [0-9]+ ms, [0-9]+ ticks, {} times, isHighResolution True)";

TEST(BenchmarkUtilTest, EachCheckRunsItsJobCountTimesAndLogsOneLine) {
    LogLines log;
    int runs = 0;
    std::vector<std::uint32_t> indices;
    std::string joined;
    BenchmarkUtil::Check("plain", 3, [&] { ++runs; });
    BenchmarkUtil::Check("indexed", 3, [&](std::uint32_t i) { indices.push_back(i); });
    BenchmarkUtil::Check("with arg", 2, std::string("ab"), [&](const std::string& text) { joined += text; });
    BenchmarkUtil::Check("both", 2, std::string("x"),
                         [&](std::uint32_t i, const std::string& text) { joined += text + std::to_string(i); });
    // A count of zero never calls the job, so runs stays at 3, yet a line is still logged.
    BenchmarkUtil::Check("none", 0, [&] { ++runs; });
    EXPECT_EQ(runs, 3);
    EXPECT_THAT(indices, ElementsAre(0, 1, 2));
    EXPECT_EQ(joined, "ababx0x1");
    EXPECT_THAT(log.Lines, ElementsAre(MatchesRegex(fmt::format(fmt::runtime(kRun), "plain", 3)),
                                       MatchesRegex(fmt::format(fmt::runtime(kRun), "indexed", 3)),
                                       MatchesRegex(fmt::format(fmt::runtime(kRun), "with arg", 2)),
                                       MatchesRegex(fmt::format(fmt::runtime(kRun), "both", 2)),
                                       MatchesRegex(fmt::format(fmt::runtime(kRun), "none", 0))));
}

TEST(BenchmarkUtilTest, AMissingJobIsAnAssertionAndStampsChainSpans) {
    ErrorLog errors;
    LogLines log;
    BenchmarkUtil::Check("gone", 5, std::function<void()>());
    EXPECT_THAT(errors.Take(), ElementsAre("[BenchmarkUtil] gone : job is null"));

    const std::int64_t start = BenchmarkUtil::GetStamp();
    const std::int64_t middle = BenchmarkUtil::CheckStamp("first", start);
    const std::int64_t end = BenchmarkUtil::CheckStamp("second", middle);
    EXPECT_LE(start, middle);
    EXPECT_LE(middle, end);
    // The ticks are matched exactly, so the stamp that CheckStamp returns must be the one its
    // logged span was measured to.
    const std::string span = R"(\[BenchmarkUtil\] {} : [0-9]+ ms, {} ticks, isHighResolution True)";
    // The missing job's error is the first line this listener heard, so the spans start at the
    // second.
    EXPECT_THAT(std::vector(log.Lines.begin() + 1, log.Lines.end()),
                ElementsAre(MatchesRegex(fmt::format(fmt::runtime(span), "first", middle - start)),
                            MatchesRegex(fmt::format(fmt::runtime(span), "second", end - middle))));
}

}  // namespace
}  // namespace Testing
