#include "foundation/upward_calls.h"

#include "app/build_setting.h"
#include "app/locale.h"

namespace Tallowick {
namespace {

/// Gives the framework the language sheet and the build's settings before anything can ask for them.
void InstallUpwardCalls() {
    UpwardCalls& calls = UpwardCalls::Current();
    calls.LocaleText = [](std::string_view key) { return Statics::ExtensionMethod::Locale(key); };
    calls.IsDevelopment = [] { return BuildTools::BuildSetting::IS_DEV(); };
}

const LoadHook kInstallUpwardCalls(LoadHook::BeforeFirstScene, &InstallUpwardCalls);

}  // namespace
}  // namespace Tallowick
