#pragma once

#include <string>
#include <vector>

#include "foundation/common.h"

namespace Tallowick::UIv2 {

/// Which component a widget field gets from the kind at the start of its name, as "BTN" in `BTN_Close`.
struct TokenData {
    std::string Key;
    std::string ClassName;
    std::string Namespace;

    void Describe(Fields& fields) { fields("Key", Key)("ClassName", ClassName)("Namespace", Namespace); }
};

/// The settings of the tool that writes the widget fields of views, from "UIv2/UIGeneratorSettings".
class UIGeneratorSettings {
public:
    /// Loaded on first use; empty, after an error line, when it is missing.
    static Asset<UIGeneratorSettings> Instance();

    const std::vector<TokenData>& TokenDataList() const { return _tokenDataList; }
    /// Kinds of names that get no field.
    const std::vector<std::string>& IgnoreTokenList() const { return _ignoreTokenList; }

    void Describe(Fields& fields) { fields("_tokenDataList", _tokenDataList)("_ignoreTokenList", _ignoreTokenList); }

private:
    std::vector<TokenData> _tokenDataList;
    std::vector<std::string> _ignoreTokenList;
};

}  // namespace Tallowick::UIv2
