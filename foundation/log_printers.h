/*
 * Two linked printers put a common prefix on log lines. A class printer creates and keeps one
 * function printer for each name asked of it, and each of those points back to it. Whatever a
 * function printer writes goes through the class printer, so one switch there silences both.
 */
#pragma once

#include <map>
#include <string>

#include "foundation/common.h"

namespace Tallowick {

class LogClassPrinter;

/// Writes the lines that trace one function: "[Tallowick.Class.Function] BEGIN | text". Without a parent it is silent.
class FuncLogPrinter {
public:
    explicit FuncLogPrinter(const LogClassPrinter* parent, std::string funcName = {})
        : parent(parent), funcName(std::move(funcName)) {}

    const std::string& FuncName() const { return funcName; }

    void Begin(std::string_view log = {}) const { Tagged("BEGIN", log); }
    void End(std::string_view log = {}) const { Tagged("END", log); }
    void Stop(std::string_view log = {}) const { Tagged("STOP", log); }
    void Proc(std::string_view log = {}) const { Tagged("PROC", log); }
    // The called name becomes part of the tag: `Call("Load", "x")` gives "CALL | Load | x", and
    // without a text "CALL | Load".
    void Call(const std::string& callFuncName, std::string_view log = {}) const {
        Tagged("CALL | " + callFuncName, log);
    }
    void Callback(const std::string& callFuncName, std::string_view log = {}) const {
        Tagged("CALLBACK | " + callFuncName, log);
    }

    void Log(std::string_view log) const { Write(LogType::Info, log); }
    void Warning(std::string_view log) const { Write(LogType::Warning, log); }
    void Error(std::string_view log) const { Write(LogType::Error, log); }

private:
    void Tagged(std::string_view type, std::string_view log) const;
    void Write(LogType level, std::string_view log) const;

    // Not owned: the class printer must outlive this one, or at least its last use.
    const LogClassPrinter* parent;
    std::string funcName;
};

/// Writes the log lines of one class or area of the framework. Main thread only.
class LogClassPrinter {
public:
    static constexpr std::string_view TallowickSign = "Tallowick";

    // Read at each write, so a change also takes effect for function printers handed out earlier.
    bool Enable = true;

    // Takes the colour with or without its '#': "FF0000" is kept as "#FF0000".
    LogClassPrinter(std::string className, const std::string& colorHex)
        : className(std::move(className)), colorHex(colorHex.starts_with('#') ? colorHex : "#" + colorHex) {}
    // A copy's function printers would still point to the printer they were made by.
    LogClassPrinter(const LogClassPrinter&) = delete;
    LogClassPrinter& operator=(const LogClassPrinter&) = delete;

    const std::string& ClassName() const { return className; }
    /// For viewers; it is never part of a line.
    const std::string& ColorHex() const { return colorHex; }

    void Log(std::string_view funcName, std::string_view log) const { Write(LogType::Info, funcName, log); }
    void Warning(std::string_view funcName, std::string_view log) const { Write(LogType::Warning, funcName, log); }
    void Error(std::string_view funcName, std::string_view log) const { Write(LogType::Error, funcName, log); }
    /// The same printer for the same name.
    const FuncLogPrinter& GetFuncPrinter(const std::string& funcName);

private:
    friend class FuncLogPrinter;
    void Write(LogType level, std::string_view funcName, std::string_view log) const;

    std::string className;
    std::string colorHex;
    // A map's entries stay where they are as others are added, so the references from
    // `GetFuncPrinter` hold as long as this printer.
    std::map<std::string, FuncLogPrinter> _funcPrinterSet;
};

}  // namespace Tallowick
