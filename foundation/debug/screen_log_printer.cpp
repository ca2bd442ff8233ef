#include "foundation/debug/screen_log_printer.h"

#include "foundation/upward_calls.h"
#include "platform/ui/debug_text.h"

namespace Tallowick::Util {
namespace {

/// Pixels from the left, and from the top of the part of the screen that no notch covers.
constexpr float kMargin = 15;
/// Pixels to the em.
constexpr float kFontSize = 25;
/// Of the black rim, in pixels, that lets a line read over the bright café.
constexpr float kOutline = 2;
/// Of the screen's height, from one line to the next.
constexpr float kLineStep = 0.025f;

bool AreClose(float a, float b) {
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
}

}  // namespace

void ScreenLogPrinter::_Printer::OnLateUpdate() {
    const ScreenLogPrinter& printer = Instance();
    if (!printer._useDebugLogScreen || printer._handlers.empty()) return;
    const Device& device = CurrentDevice();
    const auto height = static_cast<float>(device.ScreenSize.y);
    const Rect safe = device.SafeArea();
    const float top = AreClose(height, safe.Size().y) ? kMargin : height - safe.Max.y + kMargin;
    for (std::size_t i = 0; i < printer._handlers.size(); ++i) {
        const PrinterHandler& handler = *printer._handlers[i];
        const Vec2 corner{kMargin, top + height * kLineStep * static_cast<float>(i)};
        UI::DebugText::Current().Draw(fmt::format("[{}] {}", handler.Key(), handler.Log()), corner, kFontSize,
                                      _colors[i % _colors.size()], kOutline);
    }
}

Ref<ScreenLogPrinter::IPrinterHandler> ScreenLogPrinter::GetPrinterHandler(const std::string& key) {
    if (const auto found = _handlerSet.find(key); found != _handlerSet.end())
        return Ref<IPrinterHandler>(found->second);
    PrinterHandler& handler = *_handlers.emplace_back(std::make_unique<PrinterHandler>(key));
    _handlerSet.emplace(key, handler);
    return Ref<IPrinterHandler>(Ref<PrinterHandler>(handler));
}

void ScreenLogPrinter::SetUseDebugLogScreen(bool use) {
    if (use == _useDebugLogScreen) return;
    _useDebugLogScreen = use;
    if (use) {
        CreatePrinter();
    } else {
        DestroyPrinter();
    }
}

void ScreenLogPrinter::Init() {
    if (IsDevelopmentBuild()) CreatePrinter();
}

void ScreenLogPrinter::CreatePrinter() {
    if (_printer || !_useDebugLogScreen) return;
    const Ref<SceneObject> object = CurrentScene().Create("QAVDebugScreenPrinter");
    _printer = object->AddComponent<_Printer>();
    object->KeepAcrossScenes();
}

void ScreenLogPrinter::DestroyPrinter() {
    if (!_printer) return;
    _printer->Object().Destroy();
    _printer = nullptr;
}

}  // namespace Tallowick::Util
