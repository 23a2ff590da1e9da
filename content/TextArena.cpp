#include "content/TextArena.h"

#include "engine/platform/LargePages.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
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
    const std::size_t mapped = roundUp(kHeaderSize + size, pageSize());
    void* base =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) {
        throw std::bad_alloc();
    }
    zv::LargePages::advise(static_cast<char*>(base), mapped);
    m_header = new (base) Header{};
    m_header->refs.store(1 + kPending, std::memory_order_relaxed);
    m_header->mapped = mapped;
}

TextArena::TextArena(TextArena&& other) noexcept
    : m_header(other.m_header), m_size(other.m_size), m_handedOut(other.m_handedOut) {
    other.m_header = nullptr;
    other.m_size = 0;
    other.m_handedOut = 0;
}

TextArena::~TextArena() {
    if (m_header != nullptr) {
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
    using R = zv::Result<TextArena>;
    const auto failure = [&](const char* what, const std::string& why) {
        return R::failure(std::string(what) + " " + path.string() + ": " + why);
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return failure("Cannot open", std::strerror(errno));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return failure("Cannot read", std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return failure("Cannot read", "not a regular file");
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > maxSize) {
        return failure("Cannot read", std::to_string(size) + " bytes, larger than the limit of " +
                                          std::to_string(maxSize) + " bytes");
    }
    TextArena arena(static_cast<std::size_t>(size));
    std::size_t got = 0;
    while (true) {
        char past = 0; // one byte more than fstat said tells that the file grew meanwhile
        char* at = got < arena.m_size ? arena.bytes() + got : &past;
        const std::size_t want = got < arena.m_size ? arena.m_size - got : 1;
        const ssize_t n = ::read(fd, at, want);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failure("Cannot read", std::strerror(errno));
        }
        if (n == 0) {
            break;
        }
        if (at == &past) {
            return failure("Cannot read", "the file changed while it was read");
        }
        got += static_cast<std::size_t>(n);
    }
    arena.m_size = got;
    return R::success(std::move(arena));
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
    if (header->refs.fetch_sub(count, std::memory_order_acq_rel) == count) {
        ::munmap(header, header->mapped);
    }
}

} // namespace zorvik
