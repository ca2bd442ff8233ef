#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/common.h"

namespace Tallowick::Util {

/// A few keyed lines of text over the game, for developers: any code takes a handler under a key and writes its line
/// whenever it likes, and every frame the overlay shows "[key] line" for each key. The overlay is made only in
/// development builds.
///
///     ScreenLogPrinter::Instance().GetPrinterHandler("Orders")->SetLog("3 waiting");
class ScreenLogPrinter {
public:
    /// One line of the overlay.
    class IPrinterHandler {
    public:
        virtual const std::string& Key() const = 0;
        virtual const std::string& Log() const = 0;
        virtual void SetLog(std::string log) = 0;

    protected:
        ~IPrinterHandler() = default;
    };

    /// The line under one key, which lives as long as the overlay's owner.
    class PrinterHandler final : public Referable, public IPrinterHandler {
    public:
        explicit PrinterHandler(std::string key) : key(std::move(key)) {}

        const std::string& Key() const override { return key; }
        const std::string& Log() const override { return log; }
        void SetLog(std::string text) override { log = std::move(text); }

    private:
        std::string key;
        std::string log;
    };

    /// Draws the lines on the object that the overlay makes, one frame at a time.
    class _Printer : public Component {
    public:
        void OnLateUpdate() override;

    private:
        /// One for each line, in turn, so that neighbouring lines are told apart.
        std::array<Color, 6> _colors{Color(1, 0.9215686f, 0.01568628f, 1),
                                     Color(0, 1, 1, 1),
                                     Color(0, 1, 0, 1),
                                     Color(1, 0, 1, 1),
                                     Color(1, 1, 1, 1),
                                     Color(0, 0, 1, 1)};
    };

    /// Made on first use; in a development build it makes its overlay at once.
    static ScreenLogPrinter& Instance() { return Engine::Local<ScreenLogPrinter>(); }
    ScreenLogPrinter() { Init(); }
    ScreenLogPrinter(const ScreenLogPrinter&) = delete;
    ScreenLogPrinter& operator=(const ScreenLogPrinter&) = delete;

    /// The handler of `key`, made with an empty line the first time the key is asked for.
    Ref<IPrinterHandler> GetPrinterHandler(const std::string& key);
    /// In the order they were made, which is the order of the lines.
    const std::vector<std::unique_ptr<PrinterHandler>>& Handlers() const { return _handlers; }

    bool UseDebugLogScreen() const { return _useDebugLogScreen; }
    /// Switching it off takes the overlay away; switching it on makes a new one.
    void SetUseDebugLogScreen(bool use);

    /// Makes the overlay in a development build.
    void Init();
    /// Makes the overlay, unless there is one or it is switched off. It lives through changes of scene.
    void CreatePrinter();
    void DestroyPrinter();
    Ref<_Printer> Printer() const { return _printer; }

private:
    Ref<_Printer> _printer;
    bool _useDebugLogScreen = true;
    /// By the key's own text, so that no two keys can share a line.
    std::map<std::string, Ref<PrinterHandler>, std::less<>> _handlerSet;
    std::vector<std::unique_ptr<PrinterHandler>> _handlers;
};

}  // namespace Tallowick::Util
