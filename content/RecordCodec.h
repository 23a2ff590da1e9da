/*
 * Converts records to self-describing bytes and back by walking their field tables at run time and
 * choosing the encoding of each member by its type at compile time. Writing goes from record to
 * field to value and comes back to the record level for nested records; reading mirrors it and
 * sends whatever does not fit to the skipper. Writer and reader must stay in step, because a value
 * carries no end mark: one byte too many or too few shifts everything after it. The schema text
 * walks the same tables without looking at a record's values.
 */
#pragma once

#include "content/FieldTable.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zorvik {

// The tagged binary encoding of records (the saved user data), driven by their field tables:
// every field with its name and kind, so that a file written before fields were added or
// removed still reads (known fields by name, others skipped). Also the fingerprint of a record
// graph's tables (schemaFingerprint), which the content cache's header carries so that a file
// written with other tables is refused as a whole.
//
// Numbers are little-endian; counts and lengths are LEB128 varints. Readers check every length
// against the bytes left and fail (false, with a message) instead of reading past the end.
class RecordCodec {
public:
    // ---- writing ----
    class Writer {
    public:
        std::string bytes;

        void byte(std::uint8_t b) { bytes.push_back(static_cast<char>(b)); }
        // Writes seven bits per byte, lowest first, with the top bit set on all but the last byte.
        // 300 becomes AC 02: the low seven bits are 2C, plus the mark, and 300 >> 7 is 2. Zero
        // takes one byte.
        void varint(std::uint64_t v) {
            while (v >= 0x80) {
                byte(static_cast<std::uint8_t>(v | 0x80));
                v >>= 7;
            }
            byte(static_cast<std::uint8_t>(v));
        }
        void raw(std::string_view s) { bytes.append(s); }
        // Shifting instead of copying memory gives the same byte order on every processor:
        // 0x01020304 is written as 04 03 02 01.
        void u32(std::uint32_t v) {
            for (int i = 0; i < 4; ++i) {
                byte(static_cast<std::uint8_t>(v >> (8 * i)));
            }
        }
        void u64(std::uint64_t v) {
            for (int i = 0; i < 8; ++i) {
                byte(static_cast<std::uint8_t>(v >> (8 * i)));
            }
        }
        void lengthPrefixed(std::string_view s) {
            varint(s.size());
            raw(s);
        }
    };

    // ---- reading ----
    class Reader {
    public:
        // Keeps pointers into `bytes`, so that memory must outlive the reader and the views it
        // hands out.
        Reader(std::string_view bytes) : m_p(bytes.data()), m_end(bytes.data() + bytes.size()) {}

        std::string error;

        bool atEnd() const { return m_p == m_end; }
        std::size_t left() const { return static_cast<std::size_t>(m_end - m_p); }
        // Keeps the first message, which is nearest the cause, and returns false so that callers
        // can fail and return in one statement.
        bool fail(const char* message) {
            if (error.empty()) {
                error = message;
            }
            return false;
        }
        bool byte(std::uint8_t& b) {
            if (m_p == m_end) {
                return fail("unexpected end of data");
            }
            b = static_cast<std::uint8_t>(*m_p++);
            return true;
        }
        // Accepts at most ten bytes, with shifts 0 to 63; if the tenth still has its top bit set,
        // the number is malformed. AC 02 gives 2C | (2 << 7) = 44 + 256 = 300.
        bool varint(std::uint64_t& v) {
            v = 0;
            for (int shift = 0; shift < 64; shift += 7) {
                std::uint8_t b;
                if (!byte(b)) {
                    return false;
                }
                v |= std::uint64_t(b & 0x7F) << shift;
                if (!(b & 0x80)) {
                    return true;
                }
            }
            return fail("malformed number");
        }
        // Hands out a view without copying. The length is compared with the bytes left before the
        // pointer moves, so a huge `n` cannot carry it past the end.
        bool raw(std::size_t n, std::string_view& out) {
            if (n > left()) {
                return fail("unexpected end of data");
            }
            out = std::string_view(m_p, n);
            m_p += n;
            return true;
        }
        bool u32(std::uint32_t& v) {
            std::string_view s;
            if (!raw(4, s)) {
                return false;
            }
            v = 0;
            // The last byte is the highest, so reading runs backwards and shifts the earlier ones
            // up.
            for (int i = 3; i >= 0; --i) {
                v = (v << 8) | static_cast<std::uint8_t>(s[static_cast<std::size_t>(i)]);
            }
            return true;
        }
        bool u64(std::uint64_t& v) {
            std::string_view s;
            if (!raw(8, s)) {
                return false;
            }
            v = 0;
            for (int i = 7; i >= 0; --i) {
                v = (v << 8) | static_cast<std::uint8_t>(s[static_cast<std::size_t>(i)]);
            }
            return true;
        }
        bool lengthPrefixed(std::string_view& out) {
            std::uint64_t n;
            // The length is checked as 64 bits before the cast; where size_t is narrower, a huge
            // length could otherwise be cut down to one that seems to fit.
            return varint(n) && (n <= left() || fail("unexpected end of data")) &&
                   raw(static_cast<std::size_t>(n), out);
        }
        // A count of items that each take at least one byte.
        bool count(std::size_t& n) {
            std::uint64_t v;
            if (!varint(v)) {
                return false;
            }
            // This bounds the loops and the reserve that use the count: a count of 1000 with 20
            // bytes left fails before memory is set aside.
            if (v > left()) {
                return fail("list longer than the data");
            }
            n = static_cast<std::size_t>(v);
            return true;
        }

    private:
        const char* m_p;
        const char* m_end;
    };

    // A text naming every field and its type through the whole record graph of R: files
    // written with the same tables carry the same fingerprint.
    template <FieldRecord R>
    static std::string schema() {
        // A record with one text field `ID` gives "{ID:1,}", and a list of texts gives "[1]".
        // Names, types and order all count, so swapping two fields changes the text. The recursion
        // ends only at scalars and texts, so a record type must not contain itself, even through a
        // list.
        std::string s = "{";
        for (const auto& field : R::fieldTable().fields()) {
            s += field.name;
            s += ':';
            std::visit([&](auto member) { s += schemaOf<MemberType<decltype(member)>>(); },
                       field.member);
            s += ',';
        }
        return s + "}";
    }
    template <FieldRecord R>
    static std::uint64_t schemaFingerprint() {
        // Computed on the first call for each record type and kept, since the tables do not change
        // during a run.
        static const std::uint64_t fingerprint = checksum(schema<R>());
        return fingerprint;
    }

    // ---- the tagged form ----
    template <FieldRecord R>
    static void writeTagged(Writer& w, const R& record) {
        const auto& table = R::fieldTable();
        w.varint(table.size());
        for (const auto& field : table.fields()) {
            w.lengthPrefixed(field.name);
            std::visit(
                [&](auto member) {
                    using T = MemberType<decltype(member)>;
                    w.byte(kindOf<T>());
                    writeTaggedValue(w, record.*member);
                },
                field.member);
        }
    }
    // Fields may come in another order than the table's, and those absent from the data keep the
    // value `record` came with. A name that occurs twice takes the later value. After a failure
    // the fields read so far stay changed, so the caller must discard the record, as
    // LocalDataV2File::decode does.
    template <FieldRecord R>
    static bool readTagged(Reader& r, R& record, int depth = 0) {
        if (depth > kMaxDepth) {
            return r.fail("records nested too deeply");
        }
        const auto& table = R::fieldTable();
        std::size_t fields;
        if (!r.count(fields)) {
            return false;
        }
        for (std::size_t i = 0; i < fields; ++i) {
            std::string_view name;
            std::uint8_t kind;
            if (!r.lengthPrefixed(name) || !r.byte(kind)) {
                return false;
            }
            std::size_t index = table.indexOf(name, i);
            bool ok = true;
            // Kept apart from `ok`: a matching field that fails to read must end the reading, not
            // be skipped as unknown.
            bool known = false;
            if (index != R::Table::npos) {
                std::visit(
                    [&](auto member) {
                        using T = MemberType<decltype(member)>;
                        if (kind == kindOf<T>()) {
                            known = true;
                            ok = readTaggedValue(r, record.*member, depth);
                        }
                    },
                    table[index].member);
            }
            // Covers an unknown name and also a known name stored with another kind. Either way
            // the value has to be consumed, or the next field name would be read from the middle
            // of it.
            if (!known) {
                ok = skipTagged(r, kind, depth); // a field of another version of the record
            }
            if (!ok) {
                return false;
            }
        }
        return true;
    }

    // A 64-bit checksum of `bytes` (not cryptographic; catches damaged and truncated files).
    static std::uint64_t checksum(std::string_view bytes);

private:
    // Limits recursion, and so stack use, on damaged input. A record inside a list counts twice:
    // an item of a top-level record's list field is read at depth 2.
    static constexpr int kMaxDepth = 16;

    // These numbers are written into files and into the schema text, so existing ones must keep
    // their values. A new kind goes at the end and also needs a case in skipTagged.
    enum Kind : std::uint8_t { KText = 1, KInt32, KFloat, KBool, KRecord, KList };

    template <class M>
    using MemberType = FieldMemberType<M>;

    // Lets the templates below tell lists from other types and reach the type of their items.
    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};

    // Resolved at compile time from the exact member type. A type outside this list that is not a
    // record stops the build instead of being written in a form nobody can read.
    template <class T>
    static constexpr std::uint8_t kindOf() {
        if constexpr (std::is_same_v<T, Text>) {
            return KText;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return KInt32;
        } else if constexpr (std::is_same_v<T, float>) {
            return KFloat;
        } else if constexpr (std::is_same_v<T, bool>) {
            return KBool;
        } else if constexpr (IsVector<T>::value) {
            return KList;
        } else {
            static_assert(FieldRecord<T>, "field type without an encoding");
            return KRecord;
        }
    }

    // Records are spelled out in full instead of by kind, so a change deep inside a nested record
    // also changes the outer schema text.
    template <class T>
    static std::string schemaOf() {
        if constexpr (IsVector<T>::value) {
            std::string list = "[";
            list += schemaOf<typename T::value_type>();
            list += ']';
            return list;
        } else if constexpr (FieldRecord<T>) {
            return schema<T>();
        } else {
            return std::string(1, static_cast<char>('0' + kindOf<T>()));
        }
    }

    // Floats are stored as their bit pattern, so they come back exactly, negative zero included.
    // An int32 of -1 becomes FF FF FF FF. The sizes, one byte for a flag and four for the others,
    // must match those in skipTagged.
    template <class T>
    static void writeScalar(Writer& w, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            w.byte(value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, float>) {
            w.u32(std::bit_cast<std::uint32_t>(value));
        } else {
            static_assert(std::is_same_v<T, std::int32_t>);
            w.u32(static_cast<std::uint32_t>(value));
        }
    }
    template <class T>
    static bool readScalar(Reader& r, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            std::uint8_t b;
            if (!r.byte(b)) {
                return false;
            }
            // The writer produces only 0 and 1, so any other byte shows damage or a reader out of
            // step.
            if (b > 1) {
                return r.fail("malformed flag");
            }
            value = b == 1;
            return true;
        } else {
            std::uint32_t bits;
            if (!r.u32(bits)) {
                return false;
            }
            if constexpr (std::is_same_v<T, float>) {
                value = std::bit_cast<float>(bits);
            } else {
                value = static_cast<std::int32_t>(bits);
            }
            return true;
        }
    }

    // Tagged values: like the positional ones, but texts are always written out in full, lists
    // carry the kind of their items and records are tagged.
    template <class T>
    static void writeTaggedValue(Writer& w, const T& value) {
        if constexpr (std::is_same_v<T, Text>) {
            w.lengthPrefixed(value);
        } else if constexpr (IsVector<T>::value) {
            w.varint(value.size());
            // Written for empty lists too, since the reader expects this byte whatever the count.
            w.byte(kindOf<typename T::value_type>());
            for (const auto& item : value) {
                writeTaggedValue(w, item);
            }
        } else if constexpr (FieldRecord<T>) {
            writeTagged(w, value);
        } else {
            writeScalar(w, value);
        }
    }
    // The branches must consume exactly what writeTaggedValue wrote for the same type. The kind of
    // a plain value was already matched by readTagged; a list matches its items' kind here.
    template <class T>
    static bool readTaggedValue(Reader& r, T& value, int depth) {
        if constexpr (std::is_same_v<T, Text>) {
            std::string_view s;
            if (!r.lengthPrefixed(s)) {
                return false;
            }
            value = s;
            return true;
        } else if constexpr (IsVector<T>::value) {
            std::size_t n;
            std::uint8_t kind;
            if (!r.count(n) || !r.byte(kind)) {
                return false;
            }
            // Without this, a field that occurs twice, or a record that already held items, would
            // end up with both sets.
            value.clear();
            if (kind != kindOf<typename T::value_type>()) {
                // Items of another kind: skip them and keep the list empty.
                for (std::size_t i = 0; i < n; ++i) {
                    if (!skipTagged(r, kind, depth + 1)) {
                        return false;
                    }
                }
                return true;
            }
            value.reserve(n);
            for (std::size_t i = 0; i < n; ++i) {
                // The item is created in place with its defaults and then filled, so fields its
                // stored record lacks keep those defaults.
                if (!readTaggedValue(r, value.emplace_back(), depth + 1)) {
                    return false;
                }
            }
            return true;
        } else if constexpr (FieldRecord<T>) {
            return readTagged(r, value, depth + 1);
        } else {
            return readScalar(r, value);
        }
    }
    static bool skipTagged(Reader& r, std::uint8_t kind, int depth);
};

} // namespace zorvik
