/*
 * Loads the game's static tables by walking a version list that maps table names to versions.
 * `Load` takes list and tables from the build, while `Co_LoadFromServer` takes the list from the
 * server and fetches just the tables the build lacks in that version. Both hand the text to the
 * parser given to `Init`, which must therefore be called first, and both keep the list in the
 * shared `Helper`.
 */
#include "app/statics_loader.h"

#include "app/build_setting.h"
#include "app/file_save_util.h"
#include "app/locale.h"
#include "app/remote_config.h"
#include "platform/base/http.h"

namespace Tallowick::Statics {
namespace {

constexpr std::string_view POST_FIX = ".json", VERSION = "versions", DATA = "data", SEP = "/";
constexpr float kRequestBudget = 15;  ///< Seconds.

/// A name from the server becomes a part of paths and addresses.
bool IsPlainName(std::string_view name) {
    // "Locale" passes; "a.b" and "../x" do not, so a name can add no folder or extension. The
    // `unsigned char` matters because `std::isalnum` is undefined for negative values.
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '_'); });
}

std::optional<Json::Object> ParseVersions(std::string_view text) {
    try {
        return Json::Parse(text).AsObject();
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// Leaves `body` empty unless the server answers well and in time.
Routine Fetch(std::string file, std::optional<std::string>* body) {
    // `file` is taken by value so that it lives in the routine's frame across the wait. `body`
    // must outlive the routine, which holds as the caller awaits it with a local of its own.
    const std::string server = BuildTools::BuildSetting::STATICS_URL();
    if (server.empty()) co_return;
    HttpCall call({.Url = fmt::format("{}/{}/{}{}", server, BuildTools::BuildSetting::CODE(), file, POST_FIX)});
    // The budget applies to each request: a list and three tables may take up to 60 seconds
    // together.
    const double deadline = Time::Now() + kRequestBudget;
    co_await Until([&] { return call.Poll() || Time::Now() > deadline; });
    if (call.Response().IsSuccess()) *body = call.Response().Body;
}

}  // namespace

// Other names are passed over silently, and `LoadData` still counts such a table as loaded.
void Parser::ParseStatic(std::string_view key, std::string_view jsonString) {
    if (key == "Locale") DataBase::Parse<Locale>(jsonString);
    if (key == "RemoteConfig") DataBase::Parse<RemoteConfig>(jsonString);
}

void Helper::Load(const LoadingListener& callback) {
    const bool isSuccess = singleton().LoadFromResources();
    if (callback) callback(isSuccess);
}

Routine Helper::Co_LoadFromServer(LoadingListener callback) {
    std::optional<std::string> answer;
    co_await Fetch(std::string(VERSION), &answer);
    // No answer becomes empty text, which is no JSON, so a silent server and an unreadable list
    // both fall back to the shipped tables.
    const std::optional<Json::Object> versions = ParseVersions(answer.value_or(""));
    if (!versions) co_return Load(callback);

    singleton().staticVersionSet = versions;
    Log::Info("path {}", (Engine::Current().DataFolder() / "versions.txt").string());
    Core::FileSaveUtil::Save("versions.txt", *answer, false, false);

    bool isSuccess = true;
    // Walks the routine's own copy of the list, since the shared one may be replaced during a
    // wait. One failed table makes the result false, but the rest are still tried; a name that is
    // not plain fails without a request.
    for (const auto& [name, version] : *versions) {
        if (IsPlainName(name) && singleton().LoadData(name, version)) continue;
        std::optional<std::string> table;
        if (IsPlainName(name)) co_await Fetch(fmt::format("{}{}{}", name, SEP, DATA), &table);
        if (table) singleton()._parser->ParseStatic(name, *table);
        isSuccess = isSuccess && table;
    }
    if (callback) callback(isSuccess);
}

std::string Helper::staticVersions() {
    return singleton().staticVersionSet ? Json(*singleton().staticVersionSet).Dump() : std::string();
}

bool Helper::LoadFromResources() {
    const Asset<TextAsset> list = TryLoadAsset<TextAsset>("text/statics/versions");
    if (!list) return false;
    staticVersionSet = ParseVersions(list->Text);
    if (!staticVersionSet) {
        Log::Error("text/statics/versions is no JSON object");
        return false;
    }
    // A listed table that the build lacks is passed over here and does not make the load fail.
    for (const auto& [name, version] : *staticVersionSet) LoadData(name, version);
    return true;
}

bool Helper::LoadData(const std::string& fileName, const Json& version) const {
    // "Locale" in version 12 is looked up as "text/statics/Locale_12". If the server lists 13,
    // that asset is not found and the table is fetched.
    const std::string path =
        FormatText("text{0}statics{1}{2}_{3}", SEP, SEP, fileName, StringExtensions::IntegerOf(&version));
    const Asset<TextAsset> table = TryLoadAsset<TextAsset>(path);
    if (table) _parser->ParseStatic(fileName, table->Text);
    return table != nullptr;
}

}  // namespace Tallowick::Statics
