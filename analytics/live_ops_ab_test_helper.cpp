/*
 * Starts the live-ops service, refreshes its remote values and copies them into the `RemoteConfig`
 * rows that the game reads. A refresh runs `ApplyRemoteValues`, which cleans each value, updates
 * the rows, records the A/B test group and tells whether a row changed. That answer then goes to
 * the caller's callback.
 */
#include "analytics/live_ops_ab_test_helper.h"

#include "analytics/server/tw_analytic_helper.h"
#include "app/remote_config.h"
#include "foundation/log_printers.h"
#include "platform/base/text_format.h"
#include "platform/services/live_ops.h"

namespace Tallowick::Core::ABTestHelper {
namespace {

using Statics::DataBase;
using Statics::RemoteConfig;

const FuncLogPrinter& Printer(const std::string& function) {
    struct State {
        LogClassPrinter printer{"LiveOpsABTestHelper", "#ee82ee"};
    };
    return Engine::Local<State>().printer.GetFuncPrinter(function);
}

/// The remote value without what slips in when it is pasted: blanks, quotes, brackets and all that is not ASCII.
std::string CleanValue(std::string_view key) {
    std::string value = LiveOps::Current().RemoteValue(key);
    constexpr std::string_view kUnwanted = R"("'[]{}\|)";
    // Comparing with both ' ' and '~' drops non-ASCII bytes whether `char` is signed or not: they
    // are negative in one case and above '~' in the other. Blanks inside a value go too, so `"a
    // b"` in quotes becomes `ab`.
    std::erase_if(value, [&](char c) { return c <= ' ' || c > '~' || kUnwanted.find(c) != std::string_view::npos; });
    return value;
}

bool ApplyRemoteValues() {
    const FuncLogPrinter& printer = Printer("UpdateRemoveConfig");
    printer.Callback("LiveOps.RemoteConfigsUpdated");
    const std::vector<RemoteConfig*> rows = DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY);
    // Without rows the A/B test is not read either.
    if (rows.empty()) {
        printer.End("not found remoteconfig. isChanged: FALSE");
        return false;
    }

    bool isChanged = false;
    for (RemoteConfig* row : rows) {
        const std::string value = CleanValue(row->key);
        printer.Log(fmt::format("key: {},  cur: {},  new: {}", row->key, row->value, value));
        // An empty remote value leaves the row as it is. Otherwise `exchange` stores the new value
        // and returns the old one for the comparison: "5" replaced by "7" counts as a change, "7"
        // by "7" does not.
        if (!value.empty() && std::exchange(row->value, value) != value) isChanged = true;
    }
    // Two lookups: the value of "AB_TEST" names the test, and that name is in turn the key of the
    // player's group. An empty name or the text "null" means no test. The group does not affect
    // `isChanged`.
    if (const std::string test = CleanValue("AB_TEST"); !test.empty() && test != "null") {
        AnalyticsV2::Handlers::TwAnalyticHelper::SetAbStatus(test, CleanValue(test));
    }
    printer.End(FormatText("isChanged: {0}", isChanged));
    return isChanged;
}

}  // namespace

void LiveOpsABTestHelper::Init() {
    Printer("Init").Begin();
    LiveOps::Current().Start();
    Printer("Init").End(FormatText("result: {0}", LiveOps::Current().IsStarted()));
}

bool LiveOpsABTestHelper::IsInited() {
    // Asks for a different state than the `IsStarted` that `Init` logs.
    return LiveOps::Current().IsInitialized();
}

void LiveOpsABTestHelper::UpdateRemoveConfig(std::function<void(bool)> doneCallback) {
    Printer("UpdateRemoveConfig").Begin();
    Printer("UpdateRemoveConfig").Call("LiveOps.RemoteConfigsUpdated");
    // The callback is moved into the closure so that it lives as long as the refresh needs it. It
    // runs after the rows are updated, so it can read the new values, and it may be empty.
    LiveOps::Current().RefreshRemoteConfig([done = std::move(doneCallback)] {
        const bool isChanged = ApplyRemoteValues();
        if (done) done(isChanged);
    });
}

}  // namespace Tallowick::Core::ABTestHelper
