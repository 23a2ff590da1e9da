#pragma once

#include "content/FieldTable.h"
#include "content/Text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace zorvik {

// A small deterministic JSON writer for content records. Records are written through their
// field tables, so every key of every record appears, in table order. Texts are written as
// JSON strings (quotes, backslashes and control characters escaped; other bytes, UTF-8
// included, copied as they are).
//
// Compact output has no white space at all. Readable output puts the members of the outermost
// object and every element of an array on a line of its own, indented by nesting depth, and
// keeps each record's own members on one line.
class JsonWriter {
public:
    explicit JsonWriter(bool readable) : m_readable(readable) {}

    const std::string& str() const { return m_out; }
    std::string take() { return std::move(m_out); }
    // Number of JSON strings written as values (keys not counted).
    std::size_t valueCount() const { return m_values; }

    void reserve(std::size_t bytes) { m_out.reserve(bytes); }

    template <FieldRecord R>
    void writeRecord(const R& record) {
        bool outermost = m_level == 0;
        m_out += '{';
        if (outermost) {
            ++m_level;
        }
        bool first = true;
        for (const auto& field : R::fieldTable().fields()) {
            if (!first) {
                m_out += ',';
            }
            first = false;
            if (outermost) {
                newline();
            }
            writeString(field.name);
            m_out += ':';
            std::visit([&](auto member) { writeValue(record.*member); }, field.member);
        }
        if (outermost) {
            --m_level;
            newline();
        }
        m_out += '}';
        if (outermost && m_readable) {
            m_out += '\n';
        }
    }

    template <class R>
    void writeArray(const std::vector<R>& items) {
        bool outermost = m_level == 0;
        m_out += '[';
        ++m_level;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                m_out += ',';
            }
            newline();
            writeValue(items[i]);
        }
        --m_level;
        if (!items.empty()) {
            newline();
        }
        m_out += ']';
        if (outermost && m_readable) {
            m_out += '\n';
        }
    }

    void writeString(std::string_view s) {
        static constexpr char kHex[] = "0123456789abcdef";
        m_out += '"';
        for (char c : s) {
            auto u = static_cast<unsigned char>(c);
            switch (c) {
            case '"':
                m_out += "\\\"";
                break;
            case '\\':
                m_out += "\\\\";
                break;
            case '\n':
                m_out += "\\n";
                break;
            case '\r':
                m_out += "\\r";
                break;
            case '\t':
                m_out += "\\t";
                break;
            case '\b':
                m_out += "\\b";
                break;
            case '\f':
                m_out += "\\f";
                break;
            default:
                if (u < 0x20) {
                    m_out += "\\u00";
                    m_out += kHex[u >> 4];
                    m_out += kHex[u & 15];
                } else {
                    m_out += c;
                }
            }
        }
        m_out += '"';
    }

private:
    template <class V>
    void writeValue(const V& value) {
        if constexpr (std::is_same_v<V, Text>) {
            ++m_values;
            writeString(value.view());
        } else if constexpr (FieldRecord<V>) {
            writeRecord(value);
        } else {
            writeArray(value);
        }
    }

    void newline() {
        if (!m_readable) {
            return;
        }
        m_out += '\n';
        m_out.append(static_cast<std::size_t>(m_level) * 2, ' ');
    }

    std::string m_out;
    bool m_readable;
    int m_level = 0;
    std::size_t m_values = 0;
};

} // namespace zorvik
