/*
 * Finds attachment fields by name through a table built once from the field macro, and reads the
 * slot number from its text.
 */
#include "content/Attachment.h"

#include <charconv>

namespace zorvik {

const Attachment::Table& Attachment::fieldTable() {
#define ZV_FIELD(name) {#name, &Attachment::name},
    static const Table table{ZV_ATTACHMENT_FIELDS(ZV_FIELD)};
#undef ZV_FIELD
    return table;
}

std::optional<std::string_view> Attachment::operator[](std::string_view propertyName) const {
    return fieldTable().lookup(*this, propertyName).value_or(std::string_view{});
}

std::int32_t Attachment::nSlot() const {
    std::string_view text = Slot;
    std::size_t first = text.find_first_not_of(" \t");
    std::size_t last = text.find_last_not_of(" \t");
    if (first == std::string_view::npos) {
        return 0;
    }
    text = text.substr(first, last - first + 1);
    // std::from_chars does not accept a leading plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in range: " +3 " gives 3, "3a" gives 0.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return 0;
    }
    return value;
}

} // namespace zorvik
