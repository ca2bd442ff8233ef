#pragma once

#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/scene/device.h"

/// What the desktop knows that a phone would tell the game.
namespace Platform::Desktop {

/// Where this user's saves belong. Throws when there is no such place.
Path UserDataFolder();

/// The user's preferred language; English when none is set.
SystemLanguage Language();
/// The language of an ISO 639 code such as "pt", and for Chinese of its country.
SystemLanguage LanguageOf(std::string_view code, std::string_view country = {});

bool OpenInBrowser(const std::string& url);

/// Shows why the game stops in a message box, and waits until the user closes it. Nothing is shown where nobody
/// could see it: without a display, or on the offscreen and dummy drivers of headless runs. False then.
bool ShowErrorBox(const std::string& title, const std::string& message);

DateTime UtcNow();
/// How far local time is ahead of UTC now.
TimeSpan UtcOffset();

}  // namespace Platform::Desktop
