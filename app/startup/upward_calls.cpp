#include "foundation/upward_calls.h"

#include "app/locale.h"

namespace Tallowick {
namespace {

/// Gives the framework the language sheet of the app before anything can ask for a text.
void InstallUpwardCalls() {
    UpwardCalls::Current().LocaleText = [](std::string_view key) { return Statics::ExtensionMethod::Locale(key); };
}

const LoadHook kInstallUpwardCalls(LoadHook::BeforeFirstScene, &InstallUpwardCalls);

}  // namespace
}  // namespace Tallowick
