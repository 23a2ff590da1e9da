/*
 * Finds a camo's challenge text and progress steps from the camo's name at run time, through one
 * static table that pairs each field name in ZV_CAMO_FIELDS with its member pointer. Both getters
 * ask isCamoName first, so the table lookups that follow it name fields known to exist.
 */
#include "content/Camo.h"

#include "content/TextList.h"

namespace zorvik {

namespace {

constexpr std::string_view kNumbersSuffix = "Numbers";

// A camo name is a field with a partner field named after it plus the suffix: "Woodland" passes,
// "WeaponTag" fails because there is no "WeaponTagNumbers", and "WoodlandNumbers" is turned away
// by its ending.
bool isCamoName(std::string_view name) {
    const auto& table = Camo::fieldTable();
    if (name.ends_with(kNumbersSuffix) || table.indexOf(name) == Camo::Table::npos) {
        return false;
    }
    return table.indexOf(std::string(name) + std::string(kNumbersSuffix)) != Camo::Table::npos;
}

std::string_view trimmed(std::string_view s) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    std::size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

} // namespace

const Camo::Table& Camo::fieldTable() {
#define ZV_FIELD(name) {#name, &Camo::name},
    static const Table table{ZV_CAMO_FIELDS(ZV_FIELD)};
#undef ZV_FIELD
    return table;
}

std::vector<std::string> Camo::getNumbersByName(std::string_view name) const {
    if (!isCamoName(name)) {
        return std::vector<std::string>(9);
    }
    const Text* numbers = fieldTable().text(*this, std::string(name) + std::string(kNumbersSuffix));
    return TextList::Split(trimmed(*numbers), '|');
}

std::string_view Camo::getDescriptionByName(std::string_view name) const {
    if (!isCamoName(name)) {
        return {};
    }
    return *fieldTable().text(*this, name);
}

} // namespace zorvik
