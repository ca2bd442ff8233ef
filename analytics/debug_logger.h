#pragma once

#include "app/build_setting.h"
#include "platform/base/text_format.h"

namespace Tallowick::Core::AnalyticsV2::DebugLogger {

/// Writes a line in builds that want diagnostics. `format` has the places of `FormatText`.
void Log(std::string_view className, std::string_view funcName, std::string_view format, const auto&... arguments) {
    using BuildTools::BuildSetting;
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) return;
    Platform::Log::Info("[Tallowick.AnalyticsV2.{}.{}] {}", className, funcName, FormatText(format, arguments...));
}

}  // namespace Tallowick::Core::AnalyticsV2::DebugLogger
