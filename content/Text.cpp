#include "content/Text.h"

#include <atomic>
#include <cassert>
#include <limits>
#include <new>
#include <stdexcept>

namespace zorvik {

namespace {

// Header in front of the characters of a shared text.
struct SharedHeader {
    std::atomic<std::uint32_t> refs;
    std::uint32_t size;
};
static_assert(sizeof(SharedHeader) == 8);

SharedHeader* headerOf(const char* chars) {
    return reinterpret_cast<SharedHeader*>(const_cast<char*>(chars) - sizeof(SharedHeader));
}

} // namespace

void Text::assign(std::string_view s) {
    if (s.size() <= kMaxInline) {
        std::memset(m_bytes, 0, sizeof m_bytes);
        if (!s.empty()) {
            std::memcpy(m_bytes, s.data(), s.size());
        }
        m_bytes[kTagByte] = static_cast<unsigned char>(kMaxInline - s.size());
        return;
    }
    if (s.size() > std::numeric_limits<std::uint32_t>::max() - sizeof(SharedHeader) - 1) {
        throw std::length_error("zorvik::Text: text too long");
    }
    void* raw = ::operator new(sizeof(SharedHeader) + s.size() + 1);
    auto* header = new (raw) SharedHeader{};
    header->refs.store(1, std::memory_order_relaxed);
    header->size = static_cast<std::uint32_t>(s.size());
    char* chars = static_cast<char*>(raw) + sizeof(SharedHeader);
    std::memcpy(chars, s.data(), s.size());
    chars[s.size()] = '\0';
    std::memset(m_bytes, 0, sizeof m_bytes);
    std::memcpy(m_bytes, &chars, sizeof chars);
    std::memcpy(m_bytes + 8, &header->size, sizeof header->size);
    m_bytes[kTagByte] = kSharedTag;
}

void Text::release() noexcept {
    if (!isShared()) {
        return;
    }
    SharedHeader* header = headerOf(sharedPtr());
    if (header->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        header->~SharedHeader();
        ::operator delete(header);
    }
}

Text::Text(const Text& other) noexcept {
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    if (isShared()) {
        headerOf(sharedPtr())->refs.fetch_add(1, std::memory_order_relaxed);
    }
}

Text::Text(Text&& other) noexcept {
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    other.setEmpty();
}

Text& Text::operator=(const Text& other) noexcept {
    if (this != &other) {
        if (other.isShared()) {
            headerOf(other.sharedPtr())->refs.fetch_add(1, std::memory_order_relaxed);
        }
        release();
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    }
    return *this;
}

Text& Text::operator=(Text&& other) noexcept {
    if (this != &other) {
        release();
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.setEmpty();
    }
    return *this;
}

Text& Text::operator=(std::string_view s) {
    // `s` may point into this text: build the new value first.
    Text fresh(s);
    return *this = std::move(fresh);
}

} // namespace zorvik
