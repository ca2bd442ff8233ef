/*
 * Looks up a tunable value by key in the RemoteConfig table; the numeric readers fetch the same
 * text through RemoteConfigToString and then convert it.
 */
#include "app/remote_config.h"

#include "foundation/collection_extensions.h"

namespace Tallowick::Orvane::Util::StringExtension {

using namespace Tallowick::Util::CollectionExtensions;

std::string RemoteConfigToString(std::string_view key) {
    const auto* record = Statics::DataBase::Get<Statics::RemoteConfig>(key);
    // The text is returned as a copy, so callers may keep it whatever later happens to the record.
    return record ? record->value : std::string();
}

int RemoteConfigToInt(std::string_view key) {
    return IntValue(RemoteConfigToString(key));
}

std::int64_t RemoteConfigToLong(std::string_view key) {
    return LongValue(RemoteConfigToString(key));
}

float RemoteConfigToFloat(std::string_view key) {
    return FloatValue(RemoteConfigToString(key));
}

double RemoteConfigToDouble(std::string_view key) {
    return DoubleValue(RemoteConfigToString(key));
}

}  // namespace Tallowick::Orvane::Util::StringExtension
