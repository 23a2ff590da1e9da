#pragma once

#include "content/FieldTable.h"
#include "content/RecordList.h"
#include "content/TextArena.h"
#include "engine/platform/Status.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

namespace zorvik {

// The slot layout of a record graph (the content cache), made to be read by one pass of word
// copies out of a TextArena. Every record type met in lists under the root has a section, the
// slots of its records one after the other; a record's slot is
//
//   its texts    a presence word per 64 text fields (bit i: text field i is not empty), then the
//                8-byte image of each text present, in table order: Text's own inline form, or
//                the offset of its block in the pool
//   then its other fields in table order:
//   a number     4 bytes (int32 or IEEE float), a flag 1 byte (0 or 1)
//   a record     its own slot, in place
//   a list       8 bytes: the index of its first item among the records of the item type's
//                section, and the count
//
// Content records are mostly empty texts (four in five), so only present texts take room. The
// pool holds each distinct long text once, as a block in TextArena's layout. List items are
// stored in the order a depth-first walk meets them, and the reader checks that every list starts
// where the previous list of its type ended: each slot is read exactly once, in order, so damaged
// bytes can neither make the reader loop nor build more records than the file holds.
//
// Payload (little-endian, offsets from its start): u32 section count, u32 zero, u64 pool offset,
// u64 pool size, per section u64 offset, u64 size and u64 record count, then the pool, then the
// sections.
class SlotCodec {
public:
    // The payload of `root` and everything under it, for a file that places it at byte
    // `payloadAt` (8-aligned) of its bytes.
    template <FieldRecord Root>
    static std::string write(const Root& root, std::size_t payloadAt) {
        return Writer<Root>(payloadAt).run(root);
    }

    // Fills `root` (a default record) from the payload at [payloadAt, payloadAt + payloadSize)
    // of `arena`; its texts then point into the arena. A payload of more than `maxRecords`
    // records in lists is refused before any is built. On success the arena's pages past the
    // pool are given back. On failure `root` holds what was read so far and the message says why.
    template <FieldRecord Root>
    static zv::Status read(TextArena& arena, std::size_t payloadAt, std::size_t payloadSize,
                           std::size_t maxRecords, Root& root) {
        return Reader<Root>(arena, payloadAt, payloadSize).run(root, maxRecords);
    }

private:
    template <class M>
    using MemberType = FieldMemberType<M>;

    template <class T>
    struct ListOf {
        using type = void;
    };
    template <class T>
    struct ListOf<std::vector<T>> {
        using type = T;
    };
    template <class T>
    static constexpr bool kIsList = !std::is_void_v<typename ListOf<T>::type>;
    template <class T>
    static constexpr bool kIsNumber = std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>;

    static constexpr std::size_t kHeadSize = 24;
    static constexpr std::size_t kSectionEntrySize = 24;

    // ---- the shape of the graph: one section per type of list item, in the order a walk of the
    // root's field types meets them ----

    template <class T>
    static const void* keyOf() {
        static const char key = 0;
        return &key;
    }

    struct Shape {
        std::vector<const void*> keys;
        std::vector<const void*> open; // types being walked (a type inside itself cannot be stored)
    };
    template <class T>
    static void addType(Shape& shape) {
        const void* key = keyOf<T>();
        assert(std::find(shape.open.begin(), shape.open.end(), key) == shape.open.end() &&
               "a record type that holds itself cannot be stored in slots");
        if (std::find(shape.keys.begin(), shape.keys.end(), key) != shape.keys.end()) {
            return;
        }
        shape.keys.push_back(key);
        if constexpr (!std::is_same_v<T, Text>) {
            shape.open.push_back(key);
            addFieldTypes<T>(shape);
            shape.open.pop_back();
        }
    }
    template <class T>
    static void addFieldTypes(Shape& shape) {
        for (const auto& field : T::fieldTable().fields()) {
            std::visit(
                [&](auto m) {
                    using F = MemberType<decltype(m)>;
                    if constexpr (kIsList<F>) {
                        addType<typename ListOf<F>::type>(shape);
                    } else if constexpr (FieldRecord<F>) {
                        addFieldTypes<F>(shape);
                    }
                },
                field.member);
        }
    }
    template <class Root>
    static const Shape& shapeOf() {
        static const Shape shape = [] {
            Shape s;
            addType<Root>(s);
            return s;
        }();
        return shape;
    }
    template <class Root, class T>
    static std::size_t sectionOf() {
        static const std::size_t index = [] {
            const auto& keys = shapeOf<Root>().keys;
            return static_cast<std::size_t>(std::find(keys.begin(), keys.end(), keyOf<T>()) -
                                            keys.begin());
        }();
        return index;
    }

    template <class R>
    static std::size_t textFieldCount() {
        static const std::size_t n = [] {
            std::size_t count = 0;
            for (const auto& field : R::fieldTable().fields()) {
                count += std::holds_alternative<Text R::*>(field.member) ? 1 : 0;
            }
            return count;
        }();
        return n;
    }

    // ---- writing ----

    template <class Root>
    class Writer {
    public:
        explicit Writer(std::size_t payloadAt) : m_payloadAt(payloadAt) {
            assert(payloadAt % 8 == 0);
            const std::size_t n = shapeOf<Root>().keys.size();
            m_sections.resize(n);
            m_counts.resize(n);
            m_poolAt = kHeadSize + kSectionEntrySize * n;
        }

        std::string run(const Root& root) {
            m_counts[sectionOf<Root, Root>()] = 1;
            slot(m_sections[sectionOf<Root, Root>()], root);
            std::string out;
            const std::size_t n = m_sections.size();
            put(out, static_cast<std::uint32_t>(n));
            put(out, std::uint32_t{0});
            put(out, std::uint64_t{m_poolAt});
            put(out, std::uint64_t{m_pool.size()});
            std::size_t at = m_poolAt + m_pool.size();
            for (std::size_t i = 0; i < n; ++i) {
                put(out, std::uint64_t{at});
                put(out, std::uint64_t{m_sections[i].size()});
                put(out, std::uint64_t{m_counts[i]});
                at += padded(m_sections[i].size());
            }
            out += m_pool;
            for (const std::string& section : m_sections) {
                out += section;
                out.append(padded(section.size()) - section.size(), '\0');
            }
            return out;
        }

    private:
        static std::size_t padded(std::size_t n) { return (n + 7) / 8 * 8; }
        template <class V>
        static void put(std::string& out, V value) {
            out.append(reinterpret_cast<const char*>(&value), sizeof value);
        }

        std::uint64_t image(const Text& text) {
            if (!text.isShared()) {
                return TextArena::inlineImage(text);
            }
            const std::string_view s = text;
            auto [it, added] = m_pooled.try_emplace(s, m_pool.size());
            if (added) {
                const std::uint32_t word =
                    TextArena::blockWord(m_payloadAt + m_poolAt + it->second);
                put(m_pool, word);
                put(m_pool, static_cast<std::uint32_t>(s.size()));
                m_pool += s;
                m_pool.append(padded(s.size() + 1) - s.size(), '\0');
            }
            return it->second;
        }

        template <class R>
        void slot(std::string& out, const R& record) {
            // The presence words, then the texts present.
            const std::size_t words = (textFieldCount<R>() + 63) / 64;
            const std::size_t presenceAt = out.size();
            out.append(8 * words, '\0');
            std::size_t textIndex = 0;
            for (const auto& field : R::fieldTable().fields()) {
                if (auto* member = std::get_if<Text R::*>(&field.member)) {
                    const Text& text = record.**member;
                    if (!text.empty()) {
                        out[presenceAt + 8 * (textIndex / 64) + (textIndex % 64) / 8] |=
                            static_cast<char>(1u << (textIndex % 8));
                        put(out, image(text));
                    }
                    ++textIndex;
                }
            }
            // The other fields.
            for (const auto& field : R::fieldTable().fields()) {
                std::visit(
                    [&](auto m) {
                        using F = MemberType<decltype(m)>;
                        const F& value = record.*m;
                        if constexpr (std::is_same_v<F, bool>) {
                            put(out, static_cast<std::uint8_t>(value ? 1 : 0));
                        } else if constexpr (kIsNumber<F>) {
                            put(out, value);
                        } else if constexpr (kIsList<F>) {
                            list(out, value);
                        } else if constexpr (!std::is_same_v<F, Text>) {
                            slot(out, value);
                        }
                    },
                    field.member);
            }
        }

        template <class Item>
        void list(std::string& out, const std::vector<Item>& items) {
            const std::size_t section = sectionOf<Root, Item>();
            assert(m_counts[section] + items.size() <= UINT32_MAX);
            put(out, static_cast<std::uint32_t>(m_counts[section]));
            put(out, static_cast<std::uint32_t>(items.size()));
            m_counts[section] += items.size();
            for (const Item& item : items) {
                if constexpr (std::is_same_v<Item, Text>) {
                    put(m_sections[section], image(item));
                } else {
                    slot(m_sections[section], item);
                }
            }
        }

        std::size_t m_payloadAt;
        std::size_t m_poolAt;
        std::vector<std::string> m_sections;
        std::vector<std::size_t> m_counts;
        std::string m_pool;
        std::unordered_map<std::string_view, std::size_t> m_pooled;
    };

    // ---- reading ----

    template <class Root>
    class Reader {
    public:
        Reader(TextArena& arena, std::size_t payloadAt, std::size_t payloadSize)
            : m_arena(arena), m_payloadAt(payloadAt), m_payloadSize(payloadSize) {
            assert(payloadAt % 8 == 0 && payloadAt + payloadSize <= arena.size());
        }

        zv::Status run(Root& root, std::size_t maxRecords) {
            if (!head(maxRecords)) {
                return zv::Failure{m_error};
            }
            Section& rootSection = m_sections[sectionOf<Root, Root>()];
            if (rootSection.count != 1) {
                return zv::Failure{"the file holds no content set"};
            }
            rootSection.next = 1;
            if (!fill<Root>(reinterpret_cast<char*>(&root), rootSection)) {
                return zv::Failure{m_error};
            }
            for (const Section& section : m_sections) {
                if (section.next != section.count || section.at != section.end) {
                    return zv::Failure{"records that belong to no list"};
                }
            }
            m_arena.trim(m_poolBegin + m_pool.size);
            return zv::Status::success();
        }

    private:
        struct Section {
            const char* at = nullptr; // the next slot
            const char* end = nullptr;
            std::size_t count = 0; // records in the section
            std::size_t next = 0;  // index of the next record
        };
        // A field other than a text: a 4-byte number, a flag, or a call (a list, a record in
        // place).
        struct Step {
            enum Kind : std::uint8_t { Number, Flag, Call } kind;
            std::uint32_t member; // byte offset of the member in the record
            bool (*call)(Reader&, char*, Section&) = nullptr;
        };
        struct Program {
            std::vector<std::uint32_t> texts; // byte offsets of the text members, in table order
            std::vector<Step> steps;
        };

        bool fail(const char* message) {
            if (m_error == nullptr) {
                m_error = message;
            }
            return false;
        }

        template <class V>
        V get(std::size_t at) const {
            V v;
            std::memcpy(&v, m_arena.data() + m_payloadAt + at, sizeof v);
            return v;
        }

        bool head(std::size_t maxRecords) {
            const auto& keys = shapeOf<Root>().keys;
            const std::size_t n = keys.size();
            if (m_payloadSize < kHeadSize + kSectionEntrySize * n) {
                return fail("the file is too short for its content");
            }
            if (get<std::uint32_t>(0) != n || get<std::uint32_t>(4) != 0) {
                return fail("the file holds other record types");
            }
            const auto poolAt = get<std::uint64_t>(8);
            const auto poolSize = get<std::uint64_t>(16);
            if (poolAt % 8 != 0 || poolAt > m_payloadSize || poolSize > m_payloadSize - poolAt) {
                return fail("the text pool lies outside the file");
            }
            m_poolBegin = m_payloadAt + poolAt;
            m_pool = TextArena::Pool{m_arena.data() + m_poolBegin, poolSize,
                                     TextArena::blockWord(m_poolBegin)};
            m_sections.resize(n);
            std::size_t records = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t entry = kHeadSize + kSectionEntrySize * i;
                const auto at = get<std::uint64_t>(entry);
                const auto size = get<std::uint64_t>(entry + 8);
                const auto count = get<std::uint64_t>(entry + 16);
                // Every record takes at least one byte, so a count past the size is damage.
                if (at > m_payloadSize || size > m_payloadSize - at || count > size) {
                    return fail("a list of records lies outside the file");
                }
                if (keys[i] != keyOf<Text>() && keys[i] != keyOf<Root>()) {
                    records += static_cast<std::size_t>(count);
                    if (records > maxRecords) {
                        return fail("more records than a content set may hold");
                    }
                }
                const char* begin = m_arena.data() + m_payloadAt + at;
                m_sections[i] = Section{begin, begin + size, count, 0};
            }
            return true;
        }

        template <class R>
        static std::uint32_t memberOffset(auto member) {
            static const R sample{};
            return static_cast<std::uint32_t>(reinterpret_cast<const char*>(&(sample.*member)) -
                                              reinterpret_cast<const char*>(&sample));
        }

        template <class R>
        static const Program& program() {
            static const Program built = [] {
                Program out;
                for (const auto& field : R::fieldTable().fields()) {
                    std::visit(
                        [&](auto m) {
                            using F = MemberType<decltype(m)>;
                            const std::uint32_t member = memberOffset<R>(m);
                            if constexpr (std::is_same_v<F, Text>) {
                                out.texts.push_back(member);
                            } else if constexpr (std::is_same_v<F, bool>) {
                                out.steps.push_back({Step::Flag, member});
                            } else if constexpr (kIsNumber<F>) {
                                out.steps.push_back({Step::Number, member});
                            } else if constexpr (kIsList<F>) {
                                out.steps.push_back({Step::Call, member, &Reader::list<F>});
                            } else {
                                out.steps.push_back({Step::Call, member, &Reader::nested<F>});
                            }
                        },
                        field.member);
                }
                return out;
            }();
            return built;
        }

        bool need(const Section& section, std::size_t bytes) {
            return static_cast<std::size_t>(section.end - section.at) >= bytes ||
                   fail("a record runs past its list");
        }

        template <class R>
        bool fill(char* record, Section& section) {
            const Program& shape = program<R>();
            const std::size_t words = (shape.texts.size() + 63) / 64;
            if (!need(section, 8 * words)) {
                return false;
            }
            const char* presence = section.at;
            section.at += 8 * words;
            for (std::size_t w = 0; w < words; ++w) {
                std::uint64_t bits;
                std::memcpy(&bits, presence + 8 * w, 8);
                const std::size_t base = 64 * w;
                if (base + 64 > shape.texts.size() && (bits >> (shape.texts.size() - base)) != 0) {
                    return fail("a text field the record does not have");
                }
                for (; bits != 0; bits &= bits - 1) {
                    if (section.end - section.at < 8) {
                        return fail("a record runs past its list");
                    }
                    const std::size_t i = base + static_cast<std::size_t>(std::countr_zero(bits));
                    if (!m_arena.adopt(*reinterpret_cast<Text*>(record + shape.texts[i]),
                                       section.at, m_pool)) {
                        return fail("a damaged text");
                    }
                    section.at += 8;
                }
            }
            for (const Step& step : shape.steps) {
                switch (step.kind) {
                case Step::Number:
                    if (!need(section, 4)) {
                        return false;
                    }
                    std::memcpy(record + step.member, section.at, 4);
                    section.at += 4;
                    break;
                case Step::Flag: {
                    if (!need(section, 1)) {
                        return false;
                    }
                    const auto b = static_cast<std::uint8_t>(*section.at++);
                    if (b > 1) {
                        return fail("a damaged flag");
                    }
                    *reinterpret_cast<bool*>(record + step.member) = b == 1;
                    break;
                }
                case Step::Call:
                    if (!step.call(*this, record + step.member, section)) {
                        return false;
                    }
                    break;
                }
            }
            return true;
        }

        template <class R>
        static bool nested(Reader& r, char* record, Section& section) {
            return r.fill<R>(record, section);
        }

        template <class L>
        static bool list(Reader& r, char* member, Section& from) {
            using Item = typename ListOf<L>::type;
            if (!r.need(from, 8)) {
                return false;
            }
            std::uint32_t first;
            std::uint32_t count;
            std::memcpy(&first, from.at, 4);
            std::memcpy(&count, from.at + 4, 4);
            from.at += 8;
            Section& section = r.m_sections[sectionOf<Root, Item>()];
            if (first != section.next || count > section.count - section.next) {
                return r.fail("a list out of place");
            }
            section.next += count;
            auto& items = *reinterpret_cast<L*>(member);
            // Each item is made and filled in one go, while its bytes are at hand.
            RecordList::reserve(items, count);
            if constexpr (std::is_same_v<Item, Text>) {
                if (!r.need(section, 8 * std::size_t{count})) {
                    return false;
                }
                for (std::uint32_t i = 0; i < count; ++i, section.at += 8) {
                    if (!r.m_arena.adopt(items.emplace_back(), section.at, r.m_pool)) {
                        return r.fail("a damaged text");
                    }
                }
            } else {
                for (std::uint32_t i = 0; i < count; ++i) {
                    if (!r.fill<Item>(reinterpret_cast<char*>(&items.emplace_back()), section)) {
                        return false;
                    }
                }
            }
            return true;
        }

        TextArena& m_arena;
        std::size_t m_payloadAt;
        std::size_t m_payloadSize;
        std::size_t m_poolBegin = 0;
        TextArena::Pool m_pool;
        std::vector<Section> m_sections;
        const char* m_error = nullptr;
    };
};

} // namespace zorvik
