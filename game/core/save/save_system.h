#pragma once

#include <optional>
#include <string>

#include "platform/base/fields.h"
#include "platform/scene/shorthands.h"

namespace Hollowpine::Kitchenline {

/// Keeps records as JSON texts in the preferences.
class SaveSystem {
public:
    /// Stored at the end of the frame, together with everything else that the frame saves.
    template <class T>
    static void SaveData(const T& data, const std::string& key) {
        Platform::Prefs().SetString(key, Platform::ToJson(data).Dump());
        Platform::Prefs().Flush();
    }

    /// The saved members over the record's defaults. A text that does not parse is logged, kept under the key plus
    /// ".corrupt", and counts as missing.
    template <class T>
    static std::optional<T> LoadData(const std::string& key) {
        const std::string text = Platform::Prefs().GetString(key);
        if (text.empty()) return std::nullopt;
        try {
            auto data =
                Platform::FromJson<std::optional<T>>(Platform::Json::Parse(text), {.IgnoreUnknownFields = true});
            if constexpr (requires { data->Mend(); }) {
                if (data) data->Mend();
            }
            return data;
        } catch (const Platform::DataError& error) {
            SetAside(key, text, error.what());
            return std::nullopt;
        }
    }

private:
    static void SetAside(const std::string& key, const std::string& text, std::string_view reason);
};

}  // namespace Hollowpine::Kitchenline
