#pragma once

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
    Text(std::string_view s) { assign(s); }
    Text(const Text& other) noexcept;
    Text(Text&& other) noexcept;
    ~Text() { release(); }

    Text& operator=(const Text& other) noexcept;
    Text& operator=(Text&& other) noexcept;
    Text& operator=(std::string_view s);
    Text& operator=(const std::string& s) { return *this = std::string_view(s); }
    Text& operator=(const char* s) { return *this = std::string_view(s ? s : ""); }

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
    void assign(std::string_view s);
    void release() noexcept;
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
