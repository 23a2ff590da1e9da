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
// Content holds millions of mostly short, often repeated texts, so a field is 16 bytes:
//  - texts of up to 15 bytes live inside the object itself (no allocation; copying is a copy
//    of 16 bytes);
//  - longer texts live in an immutable, reference-counted block on the heap that every copy
//    shares (copying bumps a counter; the block goes when the last copy goes).
// A Text therefore never dangles: a record copied out of a content set (a loadout's
// attachments, a saved camo record) stays valid after the content set is replaced. Loaders
// share one block between equal long texts of a document.
//
// Use it like a std::string_view: it converts implicitly, compares with literals, std::string
// and other texts (exact, case-sensitive), and is built or assigned from std::string,
// std::string_view and const char*. The bytes are always followed by a '\0' (c_str()).
class Text {
public:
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
            setInline(s); // `s` may point into this text: setInline copies through a buffer
        } else {
            Text fresh(s);
            swap(fresh);
        }
        return *this;
    }
    Text& operator=(const std::string& s) { return *this = std::string_view(s); }
    Text& operator=(const char* s) { return *this = std::string_view(s ? s : ""); }

    // A text of `size` bytes at `data`, where at least 16 bytes from `data` may be read (a
    // padded parser buffer): short texts are taken with two word loads.
    static Text fromPadded(const char* data, std::size_t size) {
        Text t;
        if (size > kMaxInline) {
            t.setShared(std::string_view(data, size));
            return t;
        }
        if constexpr (std::endian::native == std::endian::little) {
            std::uint64_t lo;
            std::uint64_t hi;
            std::memcpy(&lo, data, 8);
            std::memcpy(&hi, data + 8, 8);
            if (size < 8) {
                lo &= size == 0 ? 0 : ~std::uint64_t{0} >> (64 - 8 * size);
                hi = 0;
            } else {
                hi &= size == 8 ? 0 : ~std::uint64_t{0} >> (64 - 8 * (size - 8));
            }
            hi = (hi & 0x00FFFFFFFFFFFFFFull) | (std::uint64_t(kMaxInline - size) << 56);
            std::memcpy(t.m_bytes, &lo, 8);
            std::memcpy(t.m_bytes + 8, &hi, 8);
        } else {
            t.setInline(std::string_view(data, size));
        }
        return t;
    }

    void swap(Text& other) noexcept {
        unsigned char tmp[16];
        std::memcpy(tmp, m_bytes, sizeof tmp);
        std::memcpy(m_bytes, other.m_bytes, sizeof tmp);
        std::memcpy(other.m_bytes, tmp, sizeof tmp);
    }

    operator std::string_view() const noexcept { return view(); }
    std::string_view view() const noexcept { return {data(), size()}; }
    std::string str() const { return std::string(view()); }

    const char* data() const noexcept {
        return isShared() ? sharedPtr() : reinterpret_cast<const char*>(m_bytes);
    }
    const char* c_str() const noexcept { return data(); }
    std::size_t size() const noexcept {
        return isShared() ? sharedSize() : kMaxInline - m_bytes[kTagByte];
    }
    bool empty() const noexcept { return size() == 0; }

    // True when the text lives in a shared heap block (longer than 15 bytes).
    bool isShared() const noexcept { return m_bytes[kTagByte] == kSharedTag; }

    template <class T>
    requires std::convertible_to<const T&, std::string_view>
    friend bool operator==(const Text& a, const T& b) { return a.view() == std::string_view(b); }
    template <class T>
    requires std::convertible_to<const T&, std::string_view>
    friend std::strong_ordering operator<=>(const Text& a, const T& b) {
        return a.view() <=> std::string_view(b);
    }
    friend std::ostream& operator<<(std::ostream& os, const Text& t) { return os << t.view(); }

    static constexpr std::size_t kMaxInline = 15;

private:
    static constexpr std::size_t kTagByte = 15;
    static constexpr unsigned char kSharedTag = 0x80;

    void setEmpty() noexcept {
        std::memset(m_bytes, 0, sizeof m_bytes);
        m_bytes[kTagByte] = kMaxInline;
    }
    void setInline(std::string_view s) noexcept {
        // memmove: `s` may point into this text.
        if (!s.empty()) {
            std::memmove(m_bytes, s.data(), s.size());
        }
        std::memset(m_bytes + s.size(), 0, kMaxInline - s.size());
        m_bytes[kTagByte] = static_cast<unsigned char>(kMaxInline - s.size());
    }
    void setShared(std::string_view s);
    void addRef() const noexcept;
    void releaseShared() noexcept;
    const char* sharedPtr() const noexcept {
        const char* p;
        std::memcpy(&p, m_bytes, sizeof p);
        return p;
    }
    std::uint32_t sharedSize() const noexcept {
        std::uint32_t n;
        std::memcpy(&n, m_bytes + 8, sizeof n);
        return n;
    }

    // Inline: bytes 0..14 hold the text and zero padding, byte 15 holds 15 - size (so a text of
    // 15 bytes is terminated by the tag itself). Shared: bytes 0..7 point at the block's
    // characters, bytes 8..11 hold the size, byte 15 holds kSharedTag.
    alignas(8) unsigned char m_bytes[16];
};

static_assert(sizeof(Text) == 16);

} // namespace zorvik

template <>
struct std::hash<zorvik::Text> {
    std::size_t operator()(const zorvik::Text& t) const noexcept {
        return std::hash<std::string_view>{}(t.view());
    }
};
