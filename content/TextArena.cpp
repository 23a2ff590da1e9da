/*
 * Maps one anonymous memory region per loaded file, lets texts point into it, and unmaps it when a
 * single counter reaches zero. The bytes go in behind the header; blocks are then checked and
 * handed out, and the holder only tallies them in a plain member. Its destructor settles that
 * tally against the counter in one step.
 */
#include "content/TextArena.h"

#include "engine/platform/Failure.h"
#include "engine/platform/LargePages.h"
#include "engine/storage/Storage.h"

#include <cstring>
#include <new>
#include <optional>

#include <sys/mman.h>
#include <unistd.h>

namespace zorvik {

namespace {

std::size_t pageSize() {
    static const std::size_t size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

std::size_t roundUp(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}

} // namespace

TextArena::TextArena(std::size_t size) : m_size(size) {
    // With 4096-byte pages, a size of 5000 gives 5016 with the header and maps 8192.
    const std::size_t mapped = roundUp(kHeaderSize + size, pageSize());
    void* base =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) {
        throw std::bad_alloc();
    }
    zv::LargePages::advise(static_cast<char*>(base), mapped);
    m_header = new (base) Header{};
    // The reserve keeps texts released during loading from bringing the counter to zero, as
    // handed-out texts are not yet counted in it.
    m_header->refs.store(1 + kPending, std::memory_order_relaxed);
    m_header->mapped = mapped;
}

TextArena::TextArena(TextArena&& other) noexcept
    : m_header(other.m_header), m_size(other.m_size), m_handedOut(other.m_handedOut) {
    // Without a header the source's destructor does nothing, so the reserve is settled only once.
    other.m_header = nullptr;
    other.m_size = 0;
    other.m_handedOut = 0;
}

TextArena::~TextArena() {
    if (m_header != nullptr) {
        // After 3 texts were handed out this leaves 3 in the counter, less those already released.
        release(m_header, 1 + kPending - m_handedOut);
    }
}

TextArena TextArena::copyOf(std::string_view bytes) {
    TextArena arena(bytes.size());
    if (!bytes.empty()) {
        std::memcpy(arena.bytes(), bytes.data(), bytes.size());
    }
    return arena;
}

zv::Result<TextArena> TextArena::readFile(const std::filesystem::path& path, std::size_t maxSize) {
    std::optional<TextArena> arena;
    ZV_TRY_ASSIGN(const std::size_t got,
                  zv::Storage::readFileInto(path, maxSize, [&](std::size_t size) -> char* {
                      if (arena) {
                          return nullptr; // an arena does not grow: texts will point into it
                      }
                      arena.emplace(TextArena(size));
                      return arena->bytes();
                  }));
    arena->m_size = got;
    return zv::Result<TextArena>::success(std::move(*arena));
}

bool TextArena::adoptBlock(Text& out, std::uint64_t offset, const Pool& pool) noexcept {
    // A block: its header, more than kMaxInline characters and the '\0', all in the pool.
    if ((offset & 7) != 0 || offset >= pool.size || pool.size - offset < 16) {
        return false;
    }
    const char* block = pool.begin + offset;
    std::uint32_t word;
    std::uint32_t size;
    std::memcpy(&word, block, 4);
    std::memcpy(&size, block + 4, 4);
    // A block at offset 24 must carry `firstWord` + 3. The 9 is the block header plus the '\0'; at
    // least 16 bytes remain here, so the subtraction cannot wrap.
    if (word != pool.firstWord + (offset >> 3) || size <= Text::kMaxInline ||
        size > pool.size - offset - 9 || block[8 + size] != '\0') {
        return false;
    }
    std::memcpy(out.m_bytes, &block, sizeof block);
    ++m_handedOut;
    return true;
}

void TextArena::trim(std::size_t from) noexcept {
    if (from >= m_size) {
        return;
    }
    // The page holding the last kept byte stays mapped, and `mapped` shrinks so that the final
    // release unmaps just the rest.
    const std::size_t keep = roundUp(kHeaderSize + from, pageSize());
    if (keep < m_header->mapped) {
        ::munmap(reinterpret_cast<char*>(m_header) + keep, m_header->mapped - keep);
        m_header->mapped = keep;
    }
    m_size = from;
}

void TextArena::addRef(BlockHeader* block, std::uint32_t word) noexcept {
    headerOf(block, word)->refs.fetch_add(1, std::memory_order_relaxed);
}

void TextArena::release(BlockHeader* block, std::uint32_t word) noexcept {
    release(headerOf(block, word), 1);
}

void TextArena::release(Header* header, std::uint64_t count) noexcept {
    // fetch_sub returns the old value, so equality means nobody is left. Acquire-release order
    // puts the other threads' reads before the unmapping.
    if (header->refs.fetch_sub(count, std::memory_order_acq_rel) == count) {
        ::munmap(header, header->mapped);
    }
}

} // namespace zorvik
