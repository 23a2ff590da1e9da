#pragma once

#include "content/FieldTable.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace zorvik::test {

// Fills every field of a record graph with a distinct value through the field tables, so that a
// round trip that drops or swaps any field shows. Texts cycle through empty, short, exactly 15
// and 16 bytes, and long ones; every seventh long text repeats one before it.
class RecordFiller {
public:
    explicit RecordFiller(std::size_t listLength = 2) : m_listLength(listLength) {}

    template <FieldRecord R>
    void fill(R& record) {
        for (const auto& field : R::fieldTable().fields()) {
            std::visit([&](auto member) { fillValue(record.*member, field.name); }, field.member);
        }
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};

    template <class T>
    void fillValue(T& value, std::string_view name) {
        ++m_counter;
        if constexpr (std::is_same_v<T, Text>) {
            std::string tag = std::string(name) + "#" + std::to_string(m_counter);
            switch (m_counter % 6) {
            case 0:
                value = "";
                break;
            case 1:
                value = std::to_string(m_counter % 1000);
                break;
            case 2:
                value = (tag + std::string(15, '.')).substr(0, 15);
                break;
            case 3:
                value = (tag + std::string(16, '.')).substr(0, 16);
                break;
            case 4:
                value = (m_counter % 7 == 0 ? std::string("the repeated long text") : tag) +
                        " with \xc3\xa9 and a longer tail";
                break;
            default:
                value = "x";
                break;
            }
        } else if constexpr (IsVector<T>::value) {
            value.resize(m_listLength);
            for (auto& item : value) {
                fillValue(item, name);
            }
        } else if constexpr (FieldRecord<T>) {
            fill(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = true;
        } else if constexpr (std::is_same_v<T, float>) {
            value = static_cast<float>(m_counter) + 0.25f;
        } else {
            value = -static_cast<std::int32_t>(m_counter);
        }
    }

    std::size_t m_listLength;
    std::size_t m_counter = 0;
};

} // namespace zorvik::test
