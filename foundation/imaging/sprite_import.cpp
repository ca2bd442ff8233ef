#include "foundation/imaging/sprite_import.h"

#include <numeric>

#include "platform/base/unicode.h"

namespace Tallowick {
namespace {

const RegisterComponent<SpriteImport> kSpriteImport;

}  // namespace

void SpriteImport::Describe(Fields& fields) {
    fields("m_Sprites", m_Sprites)("m_Names", m_Names)("m_SpriteInfoList", m_SpriteInfoList);
}

Asset<Sprite> SpriteImport::GetSprite(const std::string& name) {
    const auto found = std::ranges::find(m_Names, name);
    _index = found == m_Names.end() ? -1 : static_cast<int>(found - m_Names.begin());
    return _index >= 0 && _index < std::ssize(m_Sprites) ? m_Sprites[_index] : nullptr;
}

void SpriteImport::Sort() {
    // The places are sorted rather than the names, so that two sprites of one name each keep their own.
    std::vector<std::size_t> order(m_Names.size());
    std::iota(order.begin(), order.end(), 0);
    const bool ascending = _ascending;
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        const int comparison = Unicode::Collate(m_Names[a], m_Names[b]);
        return ascending ? comparison < 0 : comparison > 0;
    });
    _ascendingSymbol = ascending;
    _ascending = !ascending;

    std::vector<Asset<Sprite>> sprites;
    std::vector<std::string> names;
    for (const std::size_t place : order) {
        names.push_back(m_Names[place]);
        sprites.push_back(place < m_Sprites.size() ? m_Sprites[place] : nullptr);
    }
    // Sprites that no name stands for stay, after the named ones.
    for (std::size_t place = m_Names.size(); place < m_Sprites.size(); ++place) sprites.push_back(m_Sprites[place]);
    m_Sprites = std::move(sprites);
    m_Names = std::move(names);
}

std::string SpriteImport::GetSortSymbol() const {
    if (!_ascendingSymbol) return {};
    return *_ascendingSymbol ? " ▲" : " ▼";
}

}  // namespace Tallowick
