#pragma once

#include "foundation/common.h"
#include "platform/render/sprite.h"

namespace Tallowick {

/// How a sprite of the list was meant to be scaled, as authored; nothing reads it.
struct SpriteInfo {
    std::string name;
    float scale_x = 1;
    float scale_y = 1;

    void Describe(Fields& fields) { fields("name", name)("scale_x", scale_x)("scale_y", scale_y); }
};

/// A list of sprites by name, which can be sorted back and forth by name.
class SpriteImport : public Component {
public:
    void Describe(Fields& fields) override;

    /// The sprite that goes with `name`; none when the name is not in the list or has no sprite.
    Asset<Sprite> GetSprite(const std::string& name);
    /// Sorts the names as a reader would, ascending the first time and then the other way each time, and the sprites
    /// with them.
    void Sort();
    /// " ▲" after an ascending sort, " ▼" after a descending one, and empty before the first.
    std::string GetSortSymbol() const;

    std::vector<Asset<Sprite>> m_Sprites;
    std::vector<std::string> m_Names;  ///< Of the sprites, in the same order.
    std::vector<SpriteInfo> m_SpriteInfoList;

private:
    int _index = -1;                       ///< Where the last name looked up was.
    bool _ascending = true;                ///< The direction of the next sort.
    std::optional<bool> _ascendingSymbol;  ///< Whether the last sort was ascending.
};

}  // namespace Tallowick
