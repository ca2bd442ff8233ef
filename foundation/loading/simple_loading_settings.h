#pragma once

#include "foundation/common.h"
#include "platform/render/sprite.h"

namespace Tallowick {

/// How the partial cover's icon moves.
enum class EPartsOfScreenIconDirectingStyle { Rotation = 0, HeartBeat = 1 };

/// The cover of the whole screen, which fades in and out.
struct FullOfScreen {
    Color DimdColor{0, 0, 0, 1};  ///< Of the background.
    Asset<Sprite> Thumbnail;      ///< The picture over the background; none shows none.
    float Duration_show = 0.25f;  ///< Seconds of the fade in.
    float Duration_hide = 0.25f;  ///< Seconds of the fade out.

    void Describe(Fields& fields) {
        fields("DimdColor", DimdColor)("Thumbnail", Thumbnail)("Duration_show", Duration_show)("Duration_hide",
                                                                                               Duration_hide);
    }
};

/// The lighter cover, with a loading icon that moves.
struct PartsOfScreen {
    Color DimdColor{0, 0, 0, 0};  ///< Of the background.
    Asset<Sprite> LoadingIcon;    ///< None keeps the template's.
    EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
    float DirectingSpeed = 1;  ///< Turns a second.

    void Describe(Fields& fields) {
        fields("DimdColor", DimdColor)("LoadingIcon", LoadingIcon)("DirectingStyle", DirectingStyle)("DirectingSpeed",
                                                                                                     DirectingSpeed);
    }
};

/// How the loading covers look, from the settings asset "Tallowick/SimpleLoadingSettings".
class SimpleLoadingSettings {
public:
    static constexpr std::string_view FOLDER_SETTINGS = "Tallowick";
    static constexpr std::string_view FILE_SETTINGS = "SimpleLoadingSettings";

    void Describe(Fields& fields) { fields("_fullOfScreen", _fullOfScreen)("_partsOfScreen", _partsOfScreen); }

    /// Either may be missing, as in settings made in code; the template's values then stand.
    const std::optional<FullOfScreen>& FullOfScreenInfo() const { return _fullOfScreen; }
    const std::optional<PartsOfScreen>& PartsOfScreenInfo() const { return _partsOfScreen; }

private:
    std::optional<FullOfScreen> _fullOfScreen;
    std::optional<PartsOfScreen> _partsOfScreen;
};

}  // namespace Tallowick
