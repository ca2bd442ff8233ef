#include <csignal>

#include <sys/resource.h>

#include "platform/base/date_format.h"
#include "platform/services/vibrator.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

constexpr std::string_view kWholeLine = R"({"milliseconds":5,"time":"2024-03-01T10:00:00.0000000Z"})"
                                        "\n";

class ServiceJournalTest : public EngineTest {
protected:
    Path Journal() const { return Data / "services/vibration.jsonl"; }
    std::string Journaled() const { return Files::Read(Journal()).value_or(""); }
    /// The line that a vibration of so long writes now.
    static std::string Line(int milliseconds) {
        return fmt::format(R"({{"milliseconds":{},"time":"{}"}})"
                           "\n",
                           milliseconds, FormatDate(Time::UtcNow(), kRoundTripDateFormat));
    }

    /// While it is set, the journal may grow by `bytes` at most, as on a disk that is nearly full.
    static void LimitGrowth(std::uintmax_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(bytes), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    static void LiftLimit() { LimitGrowth(RLIM_INFINITY); }
};

TEST_F(ServiceJournalTest, AFileThatEndsInACutOffLineIsMendedWhenItIsOpened) {
    struct Case {
        std::string left;  ///< What the last run left in the file.
        std::string kept;  ///< What of it is kept.
    };
    const std::string twoLines = std::string(kWholeLine) + std::string(kWholeLine);
    const std::string longCut = std::string(5000, 'x');  // Longer than one read of the file's tail.
    for (const auto& [left, kept] : std::vector<Case>{
             {"", ""},
             {twoLines, twoLines},
             {twoLines + R"({"call":"closed","fo)", twoLines},
             {R"({"call":"clo)", ""},
             {std::string(kWholeLine) + longCut, std::string(kWholeLine)},
             {longCut, ""},
         }) {
        SCOPED_TRACE(left.substr(0, 80));
        Data.Write("services/vibration.jsonl", left);
        Relaunch();
        Vibrator::Current().Vibrate(40);
        EXPECT_EQ(Journaled(), kept + Line(40));
    }
}

TEST_F(ServiceJournalTest, ALineIsWrittenWholeOrNotAtAll) {
    Vibrator::Current().Vibrate(10);
    const std::string before = Journaled();
    ASSERT_FALSE(before.empty());

    // Room for half a line, then for none.
    for (const std::uintmax_t room : {before.size() / 2, std::uintmax_t{0}}) {
        LimitGrowth(before.size() + room);
        Vibrator::Current().Vibrate(20);
        LiftLimit();
        EXPECT_EQ(Journaled(), before) << room << " bytes of room";
    }

    // Once there is room again, the next line follows the last whole one.
    Vibrator::Current().Vibrate(30);
    EXPECT_EQ(Journaled(), before + Line(30));
}

}  // namespace
}  // namespace Testing
