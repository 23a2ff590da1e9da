/*
 * Creates, counts and frees the blocks behind texts longer than 6 bytes. setShared starts a heap
 * block at one reference; addRef and releaseShared adjust that count, or pass arena blocks on to
 * TextArena.
 */
#include "content/Text.h"

#include "content/TextArena.h"

#include <atomic>
#include <limits>
#include <new>
#include <stdexcept>

namespace zorvik {

namespace {

using SharedHeader = TextArena::BlockHeader;

SharedHeader* headerOf(const char* chars) {
    return reinterpret_cast<SharedHeader*>(const_cast<char*>(chars) - sizeof(SharedHeader));
}

} // namespace

// Overwrites m_bytes without releasing an old block, so the text must be inline on entry.
void Text::setShared(std::string_view s) {
    if (s.size() > std::numeric_limits<std::uint32_t>::max() - sizeof(SharedHeader) - 1) {
        throw std::length_error("zorvik::Text: text too long");
    }
    // Header, characters and terminator share one allocation: 10 characters take 8 + 10 + 1 = 19
    // bytes.
    void* raw = ::operator new(sizeof(SharedHeader) + s.size() + 1);
    auto* header = new (raw) SharedHeader{};
    header->refs.store(1, std::memory_order_relaxed);
    header->size = static_cast<std::uint32_t>(s.size());
    char* chars = static_cast<char*>(raw) + sizeof(SharedHeader);
    std::memcpy(chars, s.data(), s.size());
    chars[s.size()] = '\0';
    const char* block = static_cast<const char*>(raw);
    // The block's aligned address has lowest bit 0, which isShared() tests.
    std::memcpy(m_bytes, &block, sizeof block);
}

// A heap block's count stays far below kBlockFlag (2^31 copies of one text would take 16 GB),
// and an arena block's count word never changes, so one load tells the two apart.
void Text::addRef() const noexcept {
    SharedHeader* header = headerOf(sharedChars());
    const std::uint32_t word = header->refs.load(std::memory_order_relaxed);
    if (word & TextArena::kBlockFlag) {
        TextArena::addRef(header, word);
        return;
    }
    // Relaxed order is enough, as the reference being copied keeps the block alive.
    header->refs.fetch_add(1, std::memory_order_relaxed);
}

void Text::releaseShared() noexcept {
    SharedHeader* header = headerOf(sharedChars());
    const std::uint32_t word = header->refs.load(std::memory_order_relaxed);
    if (word & TextArena::kBlockFlag) {
        TextArena::release(header, word);
        return;
    }
    // fetch_sub returns the old count, so 1 means this was the last reference; acq_rel orders
    // other threads' reads before the delete.
    if (header->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        header->~SharedHeader();
        ::operator delete(header);
    }
}

} // namespace zorvik
