#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace zorvik {

// A fixed map from text keys to values that keeps the order of its entries: enumeration yields
// the entries in table order, and lookups compare keys exactly (case-sensitive). It views a
// constant array of entries, so tables built from constant data need no start-up work.
template <class V>
class OrderedTable {
public:
    using Entry = std::pair<std::string_view, V>;

    constexpr OrderedTable() = default;
    constexpr OrderedTable(std::span<const Entry> entries) : m_entries(entries) {}

    constexpr auto begin() const { return m_entries.begin(); }
    constexpr auto end() const { return m_entries.end(); }
    constexpr std::size_t size() const { return m_entries.size(); }
    constexpr bool empty() const { return m_entries.empty(); }

    // The value under `key`, or nullptr when the table has no such key.
    constexpr const V* find(std::string_view key) const {
        for (const Entry& entry : m_entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    constexpr bool contains(std::string_view key) const { return find(key) != nullptr; }
    // The value under `key` as an optional copy (for tables of texts).
    constexpr std::optional<V> get(std::string_view key) const {
        const V* value = find(key);
        return value ? std::optional<V>(*value) : std::nullopt;
    }

private:
    std::span<const Entry> m_entries;
};

} // namespace zorvik
