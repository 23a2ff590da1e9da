#pragma once

#include "content/Text.h"

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace zorvik {

// One field of a record: its name (the JSON key of the feed, the name the lookup takes) and the
// member that holds it. Most fields are texts; `Extra` lists the other member types of the
// record (lists of records, a nested record, numbers, flags).
template <class R, class... Extra>
struct Field {
    std::string_view name;
    std::variant<Text R::*, Extra R::*...> member;
};

// The one table of a record's fields, in order. It drives JSON reading, the lookup of a field by
// name and the local file encodings; nothing else lists the fields.
template <class R, class... Extra>
class FieldTable {
public:
    using Record = R;
    using FieldType = Field<R, Extra...>;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    FieldTable(std::initializer_list<FieldType> fields) : m_fields(fields) {
        m_index.reserve(m_fields.size());
        m_padded.reserve(m_fields.size());
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            m_padded.emplace_back(m_fields[i].name);
            m_padded.back().append(8, '\0');
            [[maybe_unused]] bool added = m_index.emplace(m_fields[i].name, i).second;
            assert(added && "field names are unique");
        }
    }
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;

    std::span<const FieldType> fields() const { return m_fields; }
    std::size_t size() const { return m_fields.size(); }
    const FieldType& operator[](std::size_t i) const { return m_fields[i]; }

    // Index of the field named exactly `name` (case-sensitive), or npos.
    std::size_t indexOf(std::string_view name) const {
        auto it = m_index.find(name);
        return it == m_index.end() ? npos : it->second;
    }
    // The same, trying field `hint` first (documents usually list keys in table order).
    std::size_t indexOf(std::string_view name, std::size_t hint) const {
        if (hint < m_fields.size() && m_fields[hint].name == name) {
            return hint;
        }
        return indexOf(name);
    }

    // The same for a name followed by at least 8 readable bytes (a name inside a padded parser
    // buffer): the hinted field is compared a word at a time, without a call.
    std::size_t indexOfPadded(std::string_view name, std::size_t hint) const {
        if (hint < m_fields.size() && m_fields[hint].name.size() == name.size()) {
            const char* given = name.data();
            const char* known = m_padded[hint].data();
            const std::size_t size = name.size();
            std::uint64_t differ = 0;
            for (std::size_t i = 0; i < size; i += 8) {
                std::uint64_t a;
                std::uint64_t b;
                std::memcpy(&a, given + i, 8);
                std::memcpy(&b, known + i, 8);
                std::uint64_t bits = a ^ b;
                if (size - i < 8) { // only the bytes of the name count
                    const unsigned past = 8 * static_cast<unsigned>(8 - (size - i));
                    bits &= std::endian::native == std::endian::little ? ~std::uint64_t{0} >> past
                                                                       : ~std::uint64_t{0} << past;
                }
                differ |= bits;
            }
            if (differ == 0) {
                return hint;
            }
        }
        return indexOf(name);
    }

    // The text field named `name` of `record`, or nullptr when no text field has that name.
    const Text* text(const R& record, std::string_view name) const {
        std::size_t i = indexOf(name);
        if (i == npos) {
            return nullptr;
        }
        auto* member = std::get_if<Text R::*>(&m_fields[i].member);
        return member ? &(record.**member) : nullptr;
    }
    Text* text(R& record, std::string_view name) const {
        return const_cast<Text*>(text(static_cast<const R&>(record), name));
    }

    // The text of the field named `name`, or nothing when no text field has that name (list
    // fields and unknown names).
    std::optional<std::string_view> lookup(const R& record, std::string_view name) const {
        const Text* t = text(record, name);
        if (!t) {
            return std::nullopt;
        }
        return t->view();
    }

private:
    std::vector<FieldType> m_fields;
    std::vector<std::string> m_padded; // each name with 8 zero bytes after it
    std::unordered_map<std::string_view, std::size_t> m_index;
};

// A record type with a field table.
template <class R>
concept FieldRecord = requires {
    R::fieldTable();
};

// The type of the member a member pointer of a Field names: FieldMemberType<Text Weapon::*> is
// Text.
template <class M>
struct FieldMemberOf;
template <class R, class T>
struct FieldMemberOf<T R::*> {
    using type = T;
};
template <class M>
using FieldMemberType = typename FieldMemberOf<M>::type;

} // namespace zorvik

// Declares one text member per name of an X-macro field list (see Weapon.h).
#define ZV_DECLARE_TEXT_FIELD(name) ::zorvik::Text name;
