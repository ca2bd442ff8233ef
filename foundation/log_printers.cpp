/*
 * Turns trace calls into log lines: a function's printer hands its text to its class's printer,
 * which adds the names and writes it if enabled.
 */
#include "foundation/log_printers.h"

namespace Tallowick {

void FuncLogPrinter::Tagged(std::string_view type, std::string_view log) const {
    // Checked first, so that no text is joined while info lines are off.
    if (Platform::Log::IsEnabled(LogType::Info))
        Log(log.empty() ? std::string(type) : fmt::format("{} | {}", type, log));
}

void FuncLogPrinter::Write(LogType level, std::string_view log) const {
    if (parent) parent->Write(level, funcName, log);
}

const FuncLogPrinter& LogClassPrinter::GetFuncPrinter(const std::string& funcName) {
    // Builds a printer only for a new name.
    return _funcPrinterSet.try_emplace(funcName, this, funcName).first->second;
}

void LogClassPrinter::Write(LogType level, std::string_view funcName, std::string_view log) const {
    if (Enable) Platform::Log::Format(level, "[{}.{}.{}] {}", TallowickSign, className, funcName, log);
}

}  // namespace Tallowick
