#pragma once

#include <optional>
#include <string>

#include "platform/base/maths.h"

namespace Platform {

enum class RuntimePlatform { Android, IPhone, Desktop, Editor };

/// Languages by the numbers under which they are saved.
enum class SystemLanguage {
    // clang-format off
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English = 10, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian = 20, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian = 30, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified = 40, ChineseTraditional, Hindi, Unknown,
    // clang-format on
};

/// The phone that the game believes it runs on. The host keeps it true, and a test may set it as it likes.
struct Device {
    // What the device tells the game.
    std::string ProductName = "Tarnmoor Café";
    std::string AppId = "com.tallowick.tarnmoor";
    std::string AppVersion = "1.0.0";
    std::string Name = "Desktop";
    std::string Model = "Desktop";
    std::string OperatingSystem = "Linux";
    RuntimePlatform Kind = RuntimePlatform::Android;
    SystemLanguage Language = SystemLanguage::English;
    Int2 ScreenSize{540, 960};  ///< Pixels.
    float Dpi = 160;
    std::optional<Rect> Unobstructed;  ///< The part of the screen clear of notches, when that is not all of it.

    // What the game asks of the device.
    int TargetFrameRate = 60;  ///< 0 or less leaves it to the display.
    bool VerticalSync = false;
    bool KeepAwake = false;
    std::optional<Int2> WantedResolution;  ///< Pixels; the host takes the request away as it grants it.

    /// Pixels, from the bottom left.
    Rect ScreenRect() const { return {Vec2(0), Vec2(ScreenSize)}; }
    Rect SafeArea() const { return Unobstructed.value_or(ScreenRect()); }
};

}  // namespace Platform
