#pragma once

#include "content/FieldTable.h"
#include "content/TextArena.h"
#include "engine/platform/Status.h"

#include <algorithm>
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
// copies out of a TextArena. Every record type met in lists under the root has a section: an
// array of fixed-size slots, one per record, each field in table order:
//
//   a text    8 bytes: Text's own inline form, or the offset of its block in the pool
//   a number  4 bytes (int32 or IEEE float), a flag 1 byte (0 or 1)
//   a record  its own fields, in place
//   a list    8 bytes: the index of its first item in the item type's section, and the count
//
// The pool holds each distinct long text once, as a block in TextArena's layout. List items are
// stored in the order a depth-first walk meets them, and the reader checks that every list starts
// where the previous list of its type ended: each slot is read exactly once, so damaged bytes can
// neither make the reader loop nor build more records than the file holds.
//
// Payload (little-endian, offsets from its start): u32 section count, u32 zero, u64 pool offset,
// u64 pool size, per section u64 offset and u64 slot count, then the pool, then the sections.
class SlotCodec {
public:
    // The payload of `root` and everything under it, for a file that places it at byte
    // `payloadAt` (8-aligned) of its bytes.
    template <FieldRecord Root>
    static std::string write(const Root& root, std::size_t payloadAt) {
        return Writer<Root>(payloadAt).run(root);
    }

    // Fills `root` (a default record) from the payload at [payloadAt, payloadAt + payloadSize)
    // of `arena`; its texts then point into the arena. On success the arena's pages past the pool
    // are given back. On failure `root` holds what was read so far and the message says why.
    template <FieldRecord Root>
    static zv::Status read(TextArena& arena, std::size_t payloadAt, std::size_t payloadSize,
                           Root& root) {
        return Reader<Root>(arena, payloadAt, payloadSize).run(root);
    }

private:
    template <class M>
    struct MemberOf;
    template <class R, class T>
    struct MemberOf<T R::*> {
        using type = T;
    };
    template <class M>
    using MemberType = typename MemberOf<M>::type;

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

    static constexpr std::size_t kHeadSize = 24;
    static constexpr std::size_t kSectionEntrySize = 16;

    // ---- the shape of the graph ----

    template <class T>
    static const void* keyOf() {
        static const char key = 0;
        return &key;
    }

    template <class T>
    static std::size_t slotSizeOfField() {
        if constexpr (std::is_same_v<T, Text> || kIsList<T>) {
            return 8;
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>) {
            return 4;
        } else if constexpr (std::is_same_v<T, bool>) {
            return 1;
        } else {
            static_assert(FieldRecord<T>, "field type without a slot form");
            return slotSize<T>();
        }
    }
    template <class T>
    static std::size_t slotSize() {
        if constexpr (std::is_same_v<T, Text>) {
            return 8;
        } else {
            static const std::size_t size = [] {
                std::size_t n = 0;
                for (const auto& field : T::fieldTable().fields()) {
                    std::visit([&](auto m) { n += slotSizeOfField<MemberType<decltype(m)>>(); },
                               field.member);
                }
                assert(n > 0 && "a record without fields has no slot");
                return n;
            }();
            return size;
        }
    }

    struct Shape {
        std::vector<const void*> keys;
        std::vector<std::size_t> slotSizes;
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
        shape.slotSizes.push_back(slotSize<T>());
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
            fields(sectionOf<Root, Root>(), reserve<Root>(1) * slotSize<Root>(), root);
            std::string out;
            const std::size_t n = m_sections.size();
            put(out, static_cast<std::uint32_t>(n));
            put(out, std::uint32_t{0});
            put(out, std::uint64_t{m_poolAt});
            put(out, std::uint64_t{m_pool.size()});
            std::size_t at = m_poolAt + m_pool.size();
            for (std::size_t i = 0; i < n; ++i) {
                put(out, std::uint64_t{at});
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
        template <class V>
        void put(std::size_t section, std::size_t at, V value) {
            std::memcpy(m_sections[section].data() + at, &value, sizeof value);
        }

        // Sets aside `n` slots of T's section; gives the index of the first.
        template <class T>
        std::size_t reserve(std::size_t n) {
            const std::size_t section = sectionOf<Root, T>();
            const std::size_t first = m_counts[section];
            m_counts[section] += n;
            m_sections[section].resize(m_counts[section] * slotSize<T>());
            return first;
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
                const auto size = static_cast<std::uint32_t>(s.size());
                put(m_pool, word);
                put(m_pool, size);
                m_pool += s;
                m_pool.append(padded(s.size() + 1) - s.size(), '\0');
            }
            return it->second;
        }

        template <class T>
        std::size_t value(std::size_t section, std::size_t at, const T& v) {
            if constexpr (std::is_same_v<T, Text>) {
                put(section, at, image(v));
            } else if constexpr (std::is_same_v<T, bool>) {
                put(section, at, static_cast<std::uint8_t>(v ? 1 : 0));
            } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>) {
                put(section, at, v);
            } else if constexpr (kIsList<T>) {
                using Item = typename ListOf<T>::type;
                const std::size_t first = reserve<Item>(v.size());
                put(section, at, static_cast<std::uint32_t>(first));
                put(section, at + 4, static_cast<std::uint32_t>(v.size()));
                const std::size_t itemSection = sectionOf<Root, Item>();
                for (std::size_t i = 0; i < v.size(); ++i) {
                    value(itemSection, (first + i) * slotSize<Item>(), v[i]);
                }
            } else {
                fields(section, at, v);
            }
            return slotSizeOfField<T>();
        }
        template <class R>
        void fields(std::size_t section, std::size_t at, const R& record) {
            for (const auto& field : R::fieldTable().fields()) {
                std::visit([&](auto m) { at += value(section, at, record.*m); }, field.member);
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

        zv::Status run(Root& root) {
            if (!head()) {
                return zv::Status::failure(m_error);
            }
            Section& rootSection = m_sections[sectionOf<Root, Root>()];
            if (rootSection.count != 1) {
                return zv::Status::failure("the file holds no content set");
            }
            rootSection.next = 1;
            if (!fill<Root>(reinterpret_cast<char*>(&root), rootSection.slots)) {
                return zv::Status::failure(m_error);
            }
            for (const Section& section : m_sections) {
                if (section.next != section.count) {
                    return zv::Status::failure("records that belong to no list");
                }
            }
            m_arena.trim(m_poolEnd);
            return zv::Status::success();
        }

    private:
        struct Section {
            const char* slots = nullptr;
            std::size_t count = 0;
            std::size_t next = 0;
        };
        // What reading one field of a record takes: `texts` texts in a row (consecutive members
        // and slots), a 4-byte number, a flag, or a call (a list, a record in place).
        struct Step {
            enum Kind : std::uint8_t { Texts, Number, Flag, Call } kind;
            std::uint32_t member; // byte offset of the member in the record
            std::uint32_t slot;   // byte offset of the field in the slot
            std::uint32_t texts = 0;
            bool (*call)(Reader&, char*, const char*) = nullptr;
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

        bool head() {
            const Shape& shape = shapeOf<Root>();
            const std::size_t n = shape.keys.size();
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
            m_poolEnd = m_poolBegin + poolSize;
            m_sections.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                const auto at = get<std::uint64_t>(kHeadSize + kSectionEntrySize * i);
                const auto count = get<std::uint64_t>(kHeadSize + kSectionEntrySize * i + 8);
                if (at > m_payloadSize || count > (m_payloadSize - at) / shape.slotSizes[i]) {
                    return fail("a list of records lies outside the file");
                }
                m_sections[i] = Section{m_arena.data() + m_payloadAt + at, count, 0};
            }
            return true;
        }

        bool texts(Text* out, const char* images, std::size_t n) {
            return m_arena.adopt(out, images, n, m_poolBegin, m_poolEnd) || fail("a damaged text");
        }

        template <class R>
        static std::uint32_t memberOffset(auto member) {
            static const R sample{};
            return static_cast<std::uint32_t>(reinterpret_cast<const char*>(&(sample.*member)) -
                                              reinterpret_cast<const char*>(&sample));
        }

        template <class R>
        static const std::vector<Step>& steps() {
            static const std::vector<Step> program = [] {
                std::vector<Step> out;
                std::uint32_t slot = 0;
                for (const auto& field : R::fieldTable().fields()) {
                    std::visit(
                        [&](auto m) {
                            using F = MemberType<decltype(m)>;
                            const std::uint32_t member = memberOffset<R>(m);
                            if constexpr (std::is_same_v<F, Text>) {
                                if (!out.empty() && out.back().kind == Step::Texts &&
                                    out.back().member + 8 * out.back().texts == member &&
                                    out.back().slot + 8 * out.back().texts == slot) {
                                    ++out.back().texts;
                                } else {
                                    out.push_back({Step::Texts, member, slot, 1});
                                }
                            } else if constexpr (std::is_same_v<F, bool>) {
                                out.push_back({Step::Flag, member, slot});
                            } else if constexpr (std::is_same_v<F, std::int32_t> ||
                                                 std::is_same_v<F, float>) {
                                out.push_back({Step::Number, member, slot});
                            } else if constexpr (kIsList<F>) {
                                out.push_back({Step::Call, member, slot, 0, &Reader::list<F>});
                            } else {
                                out.push_back({Step::Call, member, slot, 0, &Reader::nested<F>});
                            }
                            slot += static_cast<std::uint32_t>(slotSizeOfField<F>());
                        },
                        field.member);
                }
                return out;
            }();
            return program;
        }

        template <class R>
        bool fill(char* record, const char* slot) {
            for (const Step& step : steps<R>()) {
                switch (step.kind) {
                case Step::Texts:
                    if (!texts(reinterpret_cast<Text*>(record + step.member), slot + step.slot,
                               step.texts)) {
                        return false;
                    }
                    break;
                case Step::Number:
                    std::memcpy(record + step.member, slot + step.slot, 4);
                    break;
                case Step::Flag: {
                    const auto b = static_cast<std::uint8_t>(slot[step.slot]);
                    if (b > 1) {
                        return fail("a damaged flag");
                    }
                    *reinterpret_cast<bool*>(record + step.member) = b == 1;
                    break;
                }
                case Step::Call:
                    if (!step.call(*this, record + step.member, slot + step.slot)) {
                        return false;
                    }
                    break;
                }
            }
            return true;
        }

        template <class R>
        static bool nested(Reader& r, char* record, const char* slot) {
            return r.fill<R>(record, slot);
        }

        template <class L>
        static bool list(Reader& r, char* member, const char* slot) {
            using Item = typename ListOf<L>::type;
            auto& items = *reinterpret_cast<L*>(member);
            std::uint32_t first;
            std::uint32_t count;
            std::memcpy(&first, slot, 4);
            std::memcpy(&count, slot + 4, 4);
            Section& section = r.m_sections[sectionOf<Root, Item>()];
            if (first != section.next || count > section.count - section.next) {
                return r.fail("a list out of place");
            }
            section.next += count;
            items.resize(count);
            const std::size_t size = slotSize<Item>();
            const char* at = section.slots + std::size_t{first} * size;
            if constexpr (std::is_same_v<Item, Text>) {
                return r.texts(items.data(), at, count);
            } else {
                for (std::uint32_t i = 0; i < count; ++i, at += size) {
                    if (!r.fill<Item>(reinterpret_cast<char*>(&items[i]), at)) {
                        return false;
                    }
                }
                return true;
            }
        }

        TextArena& m_arena;
        std::size_t m_payloadAt;
        std::size_t m_payloadSize;
        std::size_t m_poolBegin = 0;
        std::size_t m_poolEnd = 0;
        std::vector<Section> m_sections;
        const char* m_error = nullptr;
    };
};

} // namespace zorvik
