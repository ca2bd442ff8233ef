/*
 * Keeps the device's record in memory, mirrors it to disk, and finds the country through an HTTP
 * lookup on a thread of its own. Initialize loads the record, fills the gaps, saves, and calls
 * back if the country is already settled. Otherwise the lookup posts its response to the main
 * thread, where TakeCountry stores the outcome and makes the call. The lookup's thread never
 * touches the shared DeviceState, which is why there is no lock.
 */
#include "analytics/device/device_info_manager.h"

#include "analytics/record_files.h"
#include "app/build_setting.h"
#include "platform/base/http.h"

namespace Tallowick::Analytics::DeviceInfo {
namespace {

constexpr std::string_view kUnknownCountry = "Unknown";

struct DeviceInfoData {
    std::string countryCode, deviceId, operatingSystem, googleAdId, attributionId;

    // The quoted names are the keys in the stored record. Renaming one would lose what existing
    // files hold under the old key.
    void Describe(Fields& fields) {
        fields("countryCode", countryCode)("deviceId", deviceId)("operatingSystem", operatingSystem);
        fields("googleAdId", googleAdId)("attributionId", attributionId);
    }
};

struct DeviceState {
    Path File = Engine::Current().DataFolder() / DeviceInfoManager::InfoFileName;
    DeviceInfoData Info;
    std::function<void()> _onInitialized;
    // Assigning a new jthread, or destroying this one, requests a stop and joins, so two lookups
    // never run side by side.
    std::jthread Lookup;
    bool SaveFailed = false;  ///< Since the last save that worked, so that a full disk is told of once.
};

DeviceState& State() {
    return Engine::Local<DeviceState>();
}

void LoadInfo() {
    const auto failure = ReadRecord(State().File, [](const Json& record) {
        // The assignment comes after the conversion, so a record that cannot be converted leaves
        // Info as it was.
        State().Info = FromJson<DeviceInfoData>(record, {.IgnoreUnknownFields = true});
    });
    if (failure) Log::Error("Failed to load device info: {}", *failure);
}

void SaveInfo() {
    const auto failure = WriteRecord(State().File, ToJson(State().Info));
    if (failure && !State().SaveFailed) Log::Error("Failed to save device info: {}", *failure);
    // With saves that fail, fail, work and fail, the first and the fourth are logged.
    State().SaveFailed = failure.has_value();
}

/// Calls the callback once the country is known or given up on; only once.
void CheckInitializationCompletion() {
    if (State().Info.countryCode.empty()) return;
    // The slot is emptied before the call, so a callback that sets a new one through Initialize
    // does not lose it.
    if (const auto done = std::exchange(State()._onInitialized, {})) done();
}

/// Throws for anything but two letters, such as the login page of a hotel's network.
std::string CountryIn(const HttpResponse& response) {
    if (!response.Failure.empty()) throw DataError("{}", response.Failure);
    if (!response.IsSuccess()) throw DataError("HTTP status {}", response.Status);
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    // Blanks are cut from the end, then from the front: " KR\n" becomes " KR", then "KR". For a
    // body of blanks only, npos + 1 wraps to 0, and the empty code is refused below.
    std::string code = response.Body.substr(0, response.Body.find_last_not_of(kBlanks) + 1);
    code.erase(0, code.find_first_not_of(kBlanks));
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (code.size() != 2 || !std::ranges::all_of(code, isLetter)) throw DataError("the answer is no country code");
    return code;
}

void TakeCountry(const HttpResponse& response) {
    try {
        State().Info.countryCode = CountryIn(response);
        SaveInfo();
        Log::Info("Country code fetched and saved: {}", State().Info.countryCode);
    } catch (const DataError& error) {
        Log::Error("Error fetching country code: {}", error.what());
        // This is not saved here, but the next save writes it. InitializeValues treats it as
        // missing and asks again.
        State().Info.countryCode = kUnknownCountry;
    }
    CheckInitializationCompletion();
}

void FetchCountryCodeFromApi(const std::stop_token& stop, std::string url,
                             const std::shared_ptr<MainThreadQueue>& game) {
    HttpResponse response = SendHttp({.Url = std::move(url), .ReplyLimit = 1024}, stop);
    // The response is bound by value because it must outlive this thread. After a stop request it
    // is dropped.
    if (!stop.stop_requested()) game->Post(std::bind_front(TakeCountry, std::move(response)));
}

/// False without a service to ask.
bool StartFetchCountryCodeThread() {
    std::string url = ServerAddress("TARNMOOR_COUNTRY_URL", "/country");
    if (url.empty()) return false;
    State().Lookup = std::jthread(FetchCountryCodeFromApi, std::move(url), Engine::Current().MainThread());
    return true;
}

/// Asks for the country when it is not known, and fills in what the device says of itself.
void InitializeValues() {
    DeviceInfoData& info = State().Info;
    // The lookup starts only if the left side holds, so a known country costs no request.
    if ((info.countryCode.empty() || info.countryCode == kUnknownCountry) && !StartFetchCountryCodeThread())
        info.countryCode = kUnknownCountry;
    // LoadInfo must have run by now, or a stored id would be replaced by a new one.
    if (info.deviceId.empty()) info.deviceId = NewIdentifier("device");
    if (info.operatingSystem.empty()) info.operatingSystem = CurrentDevice().OperatingSystem;
}

}  // namespace

void DeviceInfoManager::Initialize(std::function<void()> onInitialized) {
    State()._onInitialized = std::move(onInitialized);
    LoadInfo();
    InitializeValues();
    SaveInfo();
    CheckInitializationCompletion();
}

const std::string& DeviceInfoManager::CountryCode() {
    return State().Info.countryCode;
}
const std::string& DeviceInfoManager::DeviceId() {
    return State().Info.deviceId;
}
const std::string& DeviceInfoManager::OperatingSystem() {
    return State().Info.operatingSystem;
}
const std::string& DeviceInfoManager::GoogleAdId() {
    return State().Info.googleAdId;
}
const std::string& DeviceInfoManager::AttributionId() {
    return State().Info.attributionId;
}

void DeviceInfoManager::SetGoogleAdId(const std::string& id) {
    // The exchange stores the new id and returns the old one, so an unchanged id causes no write.
    if (std::exchange(State().Info.googleAdId, id) != id) SaveInfo();
}

void DeviceInfoManager::SetAttributionId(const std::string& id) {
    if (id.empty() || id == "null") return;
    if (std::exchange(State().Info.attributionId, id) != id) SaveInfo();
}

bool DeviceInfoManager::IsVaildBuildVersion() {
    return BuildTools::BuildSetting::IS_DEV() ||
           (BuildVersion().ends_with(".0.0") && std::ranges::count(BuildVersion(), '.') == 2);
}

}  // namespace Tallowick::Analytics::DeviceInfo
