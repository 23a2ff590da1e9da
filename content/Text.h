#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace zorvik {

// The text of one record field.
//
// Content holds millions of mostly short, often repeated texts, so a field is 8 bytes:
//  - texts of up to 6 bytes live inside the object itself (no allocation; copying copies
//    8 bytes);
//  - longer texts live in an immutable, reference-counted block that every copy shares (copying
//    bumps a counter; the block goes when the last copy goes). A block is either on the heap on
//    its own or inside a TextArena (a loaded cache file), whose one counter stands for all of its
//    blocks.
// A Text therefore never dangles: a record copied out of a content set (a loadout's
// attachments, a saved camo record) stays valid after the content set is replaced. Loaders
// share one block between equal long texts of a document.
//
// Use it like a std::string_view: it converts implicitly, compares with literals, std::string
// and other texts (exact, case-sensitive), and is built or assigned from std::string,
// std::string_view and const char*. The bytes are always followed by a '\0' (c_str()).
class Text {
public:
    static constexpr std::size_t kMaxInline = 6;

    Text() noexcept { setEmpty(); }
    Text(const char* s) : Text(std::string_view(s ? s : "")) {}
    Text(const std::string& s) : Text(std::string_view(s)) {}
    Text(std::string_view s) {
        if (s.size() <= kMaxInline) {
            setInline(s);
        } else {
            setShared(s);
        }
    }
    Text(const Text& other) noexcept {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        if (isShared()) {
            addRef();
        }
    }
    Text(Text&& other) noexcept {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.setEmpty();
    }
    ~Text() {
        if (isShared()) {
            releaseShared();
        }
    }

    Text& operator=(const Text& other) noexcept {
        if (this != &other) {
            Text copy(other);
            swap(copy);
        }
        return *this;
    }
    Text& operator=(Text&& other) noexcept {
        if (this != &other) {
            Text taken(std::move(other));
            swap(taken);
        }
        return *this;
    }
    Text& operator=(std::string_view s) {
        if (s.size() <= kMaxInline && !isShared()) {
            setInline(s); // `s` may point into this text: setInline copies through a word
        } else {
            Text fresh(s);
            swap(fresh);
        }
        return *this;
    }
    Text& operator=(const std::string& s) { return *this = std::string_view(s); }
    Text& operator=(const char* s) { return *this = std::string_view(s ? s : ""); }

    // A text of `size` bytes at `data`, where at least 8 bytes from `data` may be read (a
    // padded parser buffer): a short text is taken with one word load.
    static Text fromPadded(const char* data, std::size_t size) {
        Text t;
        if (size > kMaxInline) {
            t.setShared(std::string_view(data, size));
            return t;
        }
        std::uint64_t word = paddedWord(data, size);
        std::memcpy(t.m_bytes, &word, 8);
        return t;
    }

    // Replaces this text by the one fromPadded() would give, in place.
    void assignPadded(const char* data, std::size_t size) {
        if (size <= kMaxInline && !isShared()) {
            std::uint64_t word = paddedWord(data, size);
            std::memcpy(m_bytes, &word, 8);
        } else {
            *this = fromPadded(data, size);
        }
    }

    void swap(Text& other) noexcept {
        unsigned char tmp[8];
        std::memcpy(tmp, m_bytes, sizeof tmp);
        std::memcpy(m_bytes, other.m_bytes, sizeof tmp);
        std::memcpy(other.m_bytes, tmp, sizeof tmp);
    }

    operator std::string_view() const noexcept { return view(); }
    std::string_view view() const noexcept {
        if (isShared()) {
            const char* chars = sharedChars();
            return {chars, sharedSize(chars)};
        }
        return {reinterpret_cast<const char*>(m_bytes + 1), inlineSize()};
    }
    std::string str() const { return std::string(view()); }

    const char* data() const noexcept {
        return isShared() ? sharedChars() : reinterpret_cast<const char*>(m_bytes + 1);
    }
    const char* c_str() const noexcept { return data(); }
    std::size_t size() const noexcept {
        return isShared() ? sharedSize(sharedChars()) : inlineSize();
    }
    bool empty() const noexcept { return !isShared() && inlineSize() == 0; }

    // True when the text lives in a shared block (longer than kMaxInline bytes).
    bool isShared() const noexcept { return (m_bytes[0] & 1) == 0; }

    template <class T>
    requires std::convertible_to<const T&, std::string_view>
    friend bool operator==(const Text& a, const T& b) { return a.view() == std::string_view(b); }
    template <class T>
    requires std::convertible_to<const T&, std::string_view>
    friend std::strong_ordering operator<=>(const Text& a, const T& b) {
        return a.view() <=> std::string_view(b);
    }
    friend std::ostream& operator<<(std::ostream& os, const Text& t) { return os << t.view(); }

private:
    friend class TextArena;

    // Inline: byte 0 holds (size << 1) | 1, bytes 1..6 the text, the rest zeros (so the text is
    // always terminated). Shared: the 8 bytes hold the address of the block (8-aligned, so its
    // lowest bit, in byte 0, is 0); the block holds a count word, the size and the characters
    // with a terminating '\0'. The count word of a heap block is its reference count; that of an
    // arena block has TextArena::kBlockFlag set and tells where the arena's counter is.
    static constexpr std::uint64_t inlineTag(std::size_t size) { return (size << 1) | 1; }
    // The inline form of the `size` (<= 6) bytes at `data`, read with one 8-byte load.
    static std::uint64_t paddedWord(const char* data, std::size_t size) noexcept {
        std::uint64_t word;
        std::memcpy(&word, data, 8);
        std::uint64_t mask = (std::uint64_t{1} << (8 * size)) - 1;
        return ((word & mask) << 8) | inlineTag(size);
    }

    void setEmpty() noexcept {
        std::memset(m_bytes, 0, sizeof m_bytes);
        m_bytes[0] = 1;
    }
    void setInline(std::string_view s) noexcept {
        unsigned char bytes[8] = {};
        if (!s.empty()) {
            std::memcpy(bytes + 1, s.data(), s.size());
        }
        bytes[0] = static_cast<unsigned char>(inlineTag(s.size()));
        std::memcpy(m_bytes, bytes, sizeof bytes);
    }
    std::size_t inlineSize() const noexcept { return m_bytes[0] >> 1; }
    void setShared(std::string_view s);
    void addRef() const noexcept;
    void releaseShared() noexcept;
    const char* sharedChars() const noexcept {
        const char* block;
        std::memcpy(&block, m_bytes, sizeof block);
        return block + 8;
    }
    static std::size_t sharedSize(const char* chars) noexcept {
        std::uint32_t n;
        std::memcpy(&n, chars - 4, sizeof n);
        return n;
    }

    alignas(8) unsigned char m_bytes[8];
};

static_assert(sizeof(Text) == 8);
static_assert(std::endian::native == std::endian::little,
              "the inline/shared tag is the lowest bit of the first byte");

} // namespace zorvik

template <>
struct std::hash<zorvik::Text> {
    std::size_t operator()(const zorvik::Text& t) const noexcept {
        return std::hash<std::string_view>{}(t.view());
    }
};
