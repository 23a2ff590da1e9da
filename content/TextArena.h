#pragma once

#include "content/Text.h"
#include "engine/platform/Result.h"

#include <atomic>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace zorvik {

// One allocation holding a loaded file whose long texts are stored in Text's block layout (the
// content cache). Texts made from its blocks point into it instead of owning a heap block each;
// the arena's one counter stands for all of them and for the holder (this object), so a text
// copied out of the content keeps the whole arena alive, and the arena goes with the last of
// them.
//
// Layout: a 16-byte header (the counter and the mapped size), then the file's bytes. A block at an
// 8-aligned offset `o` of the bytes carries the count word blockWord(o): kBlockFlag and the
// distance back to the header in 8-byte words, so that a text finds the counter from its block.
class TextArena {
public:
    static constexpr std::uint32_t kBlockFlag = 0x8000'0000u;
    static constexpr std::size_t kHeaderSize = 16;

    // The header in front of the characters of every shared block (heap or arena).
    struct BlockHeader {
        std::atomic<std::uint32_t> refs; // a heap block's count, or an arena block's count word
        std::uint32_t size;
    };
    static_assert(sizeof(BlockHeader) == 8);

    // Reads the whole regular file at `path`, at most `maxSize` bytes, into a new arena.
    static zv::Result<TextArena> readFile(const std::filesystem::path& path, std::size_t maxSize);
    // A new arena holding a copy of `bytes`.
    static TextArena copyOf(std::string_view bytes);

    TextArena(TextArena&& other) noexcept;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;
    TextArena& operator=(TextArena&&) = delete;
    ~TextArena();

    const char* data() const noexcept {
        return reinterpret_cast<const char*>(m_header) + kHeaderSize;
    }
    std::size_t size() const noexcept { return m_size; }
    std::string_view view() const noexcept { return {data(), m_size}; }

    // The count word of a block at byte `offset` (8-aligned) of an arena's bytes.
    static constexpr std::uint32_t blockWord(std::size_t offset) {
        assert(offset % 8 == 0 && (kHeaderSize + offset) / 8 < kBlockFlag);
        return kBlockFlag | static_cast<std::uint32_t>((kHeaderSize + offset) / 8);
    }

    // Where a file's text blocks lie: `size` bytes from `begin` (8-aligned, inside the arena),
    // whose first byte carries the count word `firstWord` = blockWord(its offset).
    struct Pool {
        const char* begin = nullptr;
        std::uint64_t size = 0;
        std::uint32_t firstWord = 0;
    };

    // Makes the empty text `out` the one whose 8-byte image lies at `image`: an inline text as
    // Text keeps it, or the offset of a block in `pool`. False when the image is neither (damaged
    // bytes: a bad inline text, or an offset that is not a whole block of the pool carrying its
    // count word); `out` then stays empty.
    bool adopt(Text& out, const char* image, const Pool& pool) noexcept {
        assert(out.empty());
        std::uint64_t bits;
        std::memcpy(&bits, image, 8);
        if (bits & 1) {
            // Inline: the size tag, the bytes, then zeros up to the end of the word.
            const std::uint64_t tag = bits & 0xFF;
            if (tag > Text::inlineTag(Text::kMaxInline) || (bits >> (8 * ((tag >> 1) + 1))) != 0) {
                return false;
            }
            std::memcpy(out.m_bytes, &bits, 8);
            return true;
        }
        return adoptBlock(out, bits, pool);
    }

    // The 8 bytes of a text that is not shared, as adopt() takes them.
    static std::uint64_t inlineImage(const Text& text) noexcept {
        assert(!text.isShared());
        std::uint64_t image;
        std::memcpy(&image, text.m_bytes, 8);
        return image;
    }

    // Gives back the whole pages from byte `from` to the end: nothing may refer to them.
    void trim(std::size_t from) noexcept;

private:
    friend class Text;

    struct Header {
        std::atomic<std::uint64_t> refs;
        std::size_t mapped;
    };
    static_assert(sizeof(Header) == kHeaderSize);
    // Set aside in the counter until the holder goes: texts handed out while the arena is read
    // are counted here without atomics and settled at once in the destructor.
    static constexpr std::uint64_t kPending = std::uint64_t{1} << 40;

    explicit TextArena(std::size_t size);
    bool adoptBlock(Text& out, std::uint64_t offset, const Pool& pool) noexcept;
    char* bytes() noexcept { return reinterpret_cast<char*>(m_header) + kHeaderSize; }
    static Header* headerOf(BlockHeader* block, std::uint32_t word) noexcept {
        return reinterpret_cast<Header*>(reinterpret_cast<char*>(block) -
                                         8 * std::size_t{word & ~kBlockFlag});
    }
    static void addRef(BlockHeader* block, std::uint32_t word) noexcept;
    static void release(BlockHeader* block, std::uint32_t word) noexcept;
    static void release(Header* header, std::uint64_t count) noexcept;

    Header* m_header = nullptr;
    std::size_t m_size = 0;
    std::uint64_t m_handedOut = 0;
};

} // namespace zorvik
