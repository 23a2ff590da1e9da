#pragma once

#include "content/FieldTable.h"

#include <optional>
#include <string_view>
#include <variant>

namespace zorvik {

// What every content record has, all of it read from the record's one field table:
//
//     struct Guide : Record<Guide> {
//         ZV_GUIDE_FIELDS(ZV_DECLARE_TEXT_FIELD)
//         static const Table& fieldTable(); // defined with the record: lists its fields
//     };
//
// gives the table type `Guide::Table` (`Extra` are the non-text member types, as for
// `FieldTable`), `guide["Title"]` (the text of the field of that name, nothing when no text field
// has that name: list fields and unknown names) and `==` (field by field, in table order). A
// record whose lookup differs declares its own `operator[]`.
template <class R, class... Extra>
struct Record {
    using Table = FieldTable<R, Extra...>;

    std::optional<std::string_view> operator[](std::string_view propertyName) const {
        return R::fieldTable().lookup(static_cast<const R&>(*this), propertyName);
    }

    friend bool operator==(const R& a, const R& b) {
        for (const auto& field : R::fieldTable().fields()) {
            const bool same =
                std::visit([&](auto member) { return a.*member == b.*member; }, field.member);
            if (!same) {
                return false;
            }
        }
        return true;
    }
};

} // namespace zorvik
