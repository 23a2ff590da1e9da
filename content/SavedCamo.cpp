/*
 * Lists the record's fields by name and changes text fields through that list.
 */
#include "content/SavedCamo.h"

namespace zorvik {

const SavedCamo::Table& SavedCamo::fieldTable() {
#define ZV_FIELD(name) {#name, &SavedCamo::name},
    // A member left out here is ignored by saving and comparison alike.
    static const Table table{
        {"camo", &SavedCamo::camo},
        {"codGame", &SavedCamo::codGame},
        {"nGameMode", &SavedCamo::nGameMode},
        {"ID", &SavedCamo::ID},
        ZV_SAVED_CAMO_PROGRESS_FIELDS(ZV_FIELD){"isFavorite", &SavedCamo::isFavorite},
    };
#undef ZV_FIELD
    return table;
}

bool SavedCamo::set(std::string_view name, std::string_view value) {
    Text* field = fieldTable().text(*this, name);
    // Finds text fields only, so `camo`, `nGameMode` and `isFavorite` give false.
    if (!field) {
        return false;
    }
    *field = value;
    return true;
}

} // namespace zorvik
