/*
 * Turns a table's JSON text into its list of rows, header first; a parse failure or fewer than two
 * entries gives an empty list.
 */
#include "app/data_base.h"

namespace Tallowick::Statics {

Json::Array DataBase::ReadRows(std::string_view jsonString, std::string_view typeName) {
    try {
        Json::Array rows = Json::Parse(jsonString).AsArray();
        if (rows.size() >= 2) return rows;
    } catch (const DataError& error) {
        Log::Warning("The table {}: {}", typeName, error.what());
    }
    Log::Error("Static - {}이 비어있습니다.", typeName);
    return {};
}

}  // namespace Tallowick::Statics
