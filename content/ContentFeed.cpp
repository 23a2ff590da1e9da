#include "content/ContentFeed.h"

#include "content/DocumentSplit.h"
#include "content/JsonArray.h"
#include "content/OnDemandKernel.h"
#include "content/RecordList.h"
#include "content/SavedDataDocument.h"
#include "engine/platform/LargePages.h"
#include "engine/platform/Log.h"

#include <simdjson.h>

#include <bit>
#include <cassert>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#if ZV_ONDEMAND_HASWELL
#include <immintrin.h>
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvik {

namespace {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
zv::Result<T> tooLarge(std::size_t size, std::size_t maxSize) {
    return zv::Failure{"document of " + std::to_string(size) +
                       " bytes is larger than the limit of " + std::to_string(maxSize) + " bytes"};
}

template <class T>
const char* documentName() {
    return std::is_same_v<T, Version> ? "a version document" : "a content document";
}

// The bytes of a document that the parse has left behind, given back to the system as it goes
// (ContentFeed::consumeContent). On-Demand walks the document front to back and the records
// copy what they keep, so what lies well behind the current token is never read again; it is
// released in whole steps of 2 MB, keeping at least a step behind the current token. (Read a
// piece at a time, the document's index is small and the peak of a parse is the document
// itself at its start; what this saves is the room of the records the walk makes.)
class ReadBehind {
public:
    static constexpr std::uintptr_t kStep = zv::LargePages::kSize;

    void start(char* document, std::size_t size) {
        m_document = document;
        m_size = size;
    }
    bool started() const { return m_document != nullptr; }

    // Between two records: the current token is at `current` in the document.
    void release(const char* current) {
        const auto base = reinterpret_cast<std::uintptr_t>(m_document);
        const auto at = reinterpret_cast<std::uintptr_t>(current);
        if (at < base || at - base > m_size) {
            return;
        }
        const std::uintptr_t from = (base + m_released + kStep - 1) & ~(kStep - 1);
        if (at < from + 2 * kStep) {
            return;
        }
        const std::uintptr_t upTo = (at & ~(kStep - 1)) - kStep;
        zv::LargePages::discard(m_document + (from - base), upTo - from);
        m_released = upTo - base;
    }

private:
    char* m_document = nullptr;
    std::size_t m_size = 0;
    std::size_t m_released = 0; // relative to m_document
};

// The reader once per On-Demand front end (see OnDemandKernel).
namespace builtin_kernel {
namespace ondemand = simdjson::ondemand;

// The first quote or backslash at or after `p`, eight bytes at a time: the input is padded and
// the string closed, so reading past its end is safe.
[[gnu::always_inline]] inline const char* findQuoteOrEscape(const char* p) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    while (true) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if constexpr (std::endian::native == std::endian::big) {
            word = __builtin_bswap64(word); // the first byte lowest, as below counts
        }
        std::uint64_t quotes = word ^ (ones * '"');
        std::uint64_t slashes = word ^ (ones * '\\');
        std::uint64_t found =
            ((quotes - ones) & ~quotes & highs) | ((slashes - ones) & ~slashes & highs);
        if (found != 0) {
            return p + std::countr_zero(found) / 8; // the lowest match is exact
        }
        p += sizeof word;
    }
}

#include "content/FeedReader.inl"
} // namespace builtin_kernel

#if ZV_ONDEMAND_HASWELL
SIMDJSON_TARGET_HASWELL
namespace haswell_kernel {
namespace ondemand = simdjson::haswell::ondemand;

// The same, 32 bytes at a time (the padding is 64 bytes).
[[gnu::always_inline]] inline const char* findQuoteOrEscape(const char* p) {
    const __m256i quote = _mm256_set1_epi8('"');
    const __m256i slash = _mm256_set1_epi8('\\');
    while (true) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const auto found = static_cast<std::uint32_t>(_mm256_movemask_epi8(
            _mm256_or_si256(_mm256_cmpeq_epi8(bytes, quote), _mm256_cmpeq_epi8(bytes, slash))));
        if (found != 0) {
            return p + std::countr_zero(found);
        }
        p += 32;
    }
}

#include "content/FeedReader.inl"
} // namespace haswell_kernel
SIMDJSON_UNTARGET_HASWELL
#endif

// Parses the padded bytes as one value of type T (a record or a list of records) with the
// processor's best front end.
// With `consumed`, the bytes of `json` (which are `consumed`'s) are given back as the reader
// passes them.
template <class T>
zv::Result<T> parsePadded(simdjson::padded_string_view json, char* consumed = nullptr) {
    // A byte order mark is skipped, as most readers of JSON do (the parser would refuse it).
    if (std::string_view(json).starts_with(ContentFeed::kByteOrderMark)) {
        const std::size_t mark = ContentFeed::kByteOrderMark.size();
        json = simdjson::padded_string_view(json.data() + mark, json.length() - mark,
                                            json.capacity() - mark);
        consumed = consumed == nullptr ? nullptr : consumed + mark;
    }
#if ZV_ONDEMAND_HASWELL
    if (OnDemandKernel::best() == OnDemandKernel::Kind::Haswell) {
        return haswell_kernel::parsePadded<T>(json, consumed);
    }
#endif
    return builtin_kernel::parsePadded<T>(json, consumed);
}

// The same, a piece at a time (FeedReader::readSplit).
zv::Result<LocalData> parseSplit(const DocumentSplit& split, char* bytes, std::size_t size,
                                 std::size_t capacity) {
#if ZV_ONDEMAND_HASWELL
    if (OnDemandKernel::best() == OnDemandKernel::Kind::Haswell) {
        return haswell_kernel::parseSplit(split, bytes, size, capacity);
    }
#endif
    return builtin_kernel::parseSplit(split, bytes, size, capacity);
}

template <class T>
zv::Result<T> parseDocument(std::string_view json, std::size_t maxSize) {
    if (json.size() > maxSize) {
        return tooLarge<T>(json.size(), maxSize);
    }
    simdjson::padded_string padded(json);
    return parsePadded<T>(padded);
}

template <class T>
zv::Result<T> parseDocumentInPlace(std::string& json, std::size_t maxSize) {
    if (json.size() > maxSize) {
        return tooLarge<T>(json.size(), maxSize);
    }
    if (json.capacity() < json.size() + simdjson::SIMDJSON_PADDING) {
        json.reserve(json.size() + simdjson::SIMDJSON_PADDING);
    }
    return parsePadded<T>(simdjson::padded_string_view(json.data(), json.size(), json.capacity()));
}

} // namespace

zv::Result<std::string> ContentFeed::readDocument(const std::string& path, std::size_t maxSize) {
    using R = zv::Result<std::string>;
    // Not blocking on a pipe nobody writes to: such a file is refused below anyway.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return zv::Failure{"cannot open " + path + ": " + std::strerror(errno)};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return zv::Failure{"cannot read " + path + ": not a regular file"};
    }
    const auto tooLarge = [&](std::uintmax_t size) {
        return zv::Failure{"cannot read " + path + ": " + std::to_string(size) +
                           " bytes, larger than the limit of " + std::to_string(maxSize) +
                           " bytes"};
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxSize) {
        ::close(fd);
        return tooLarge(static_cast<std::uintmax_t>(info.st_size));
    }
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        ::close(fd);
        return zv::Failure{"cannot open " + path};
    }
    std::string bytes;
    const auto size = static_cast<std::size_t>(info.st_size);
    bytes.reserve(size + simdjson::SIMDJSON_PADDING);
    zv::LargePages::advise(bytes.data(), bytes.capacity());
    bytes.resize(size);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    // A file still growing: the rest, up to the limit.
    char chunk[64 * 1024];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, file)) {
        if (bytes.size() + n > maxSize) {
            std::fclose(file);
            return tooLarge(bytes.size() + n);
        }
        bytes.append(chunk, n);
    }
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (readError) {
        return zv::Failure{"cannot read " + path};
    }
    return R::success(std::move(bytes));
}

zv::Result<Version> ContentFeed::parseVersion(std::string_view json, std::size_t maxSize) {
    return parseDocument<Version>(json, maxSize);
}

zv::Result<Version> ContentFeed::parseVersion(std::string& json, std::size_t maxSize) {
    return parseDocumentInPlace<Version>(json, maxSize);
}

zv::Result<LocalData> ContentFeed::parseContent(std::string_view json, std::size_t maxSize) {
    return parseDocument<LocalData>(json, maxSize);
}

zv::Result<LocalData> ContentFeed::parseContent(std::string& json, std::size_t maxSize) {
    return parseDocumentInPlace<LocalData>(json, maxSize);
}

zv::Result<LocalData> ContentFeed::consumeContent(std::string&& json, std::size_t maxSize) {
    std::string document = std::move(json);
    json.clear();
    if (std::string_view(document).starts_with(kByteOrderMark)) {
        document.erase(0, kByteOrderMark.size());
    }
    if (document.size() > maxSize) {
        return tooLarge<LocalData>(document.size(), maxSize);
    }
    if (document.capacity() < document.size() + simdjson::SIMDJSON_PADDING) {
        document.reserve(document.size() + simdjson::SIMDJSON_PADDING);
    }
    // A piece at a time where the document's top level has the plain shape of a content
    // document, with at most as many pieces as it may hold records; whole otherwise (then the
    // parser says what is wrong with it).
    if (auto split = DocumentSplit::scan(document.data(), document.size(), kMaxRecords)) {
        return parseSplit(*split, document.data(), document.size(), document.capacity());
    }
    return parsePadded<LocalData>(
        simdjson::padded_string_view(document.data(), document.size(), document.capacity()),
        document.data());
}

template <FieldRecord R>
zv::Result<std::vector<R>> ContentFeed::parseArray(std::string_view json, std::size_t maxSize) {
    return parseDocument<std::vector<R>>(json, maxSize);
}

template zv::Result<std::vector<Weapon>> ContentFeed::parseArray(std::string_view, std::size_t);
template zv::Result<std::vector<Attachment>> ContentFeed::parseArray(std::string_view, std::size_t);
template zv::Result<std::vector<DamageStat>> ContentFeed::parseArray(std::string_view, std::size_t);
template zv::Result<std::vector<Camo>> ContentFeed::parseArray(std::string_view, std::size_t);
template zv::Result<std::vector<Guide>> ContentFeed::parseArray(std::string_view, std::size_t);
template zv::Result<std::vector<Menus>> ContentFeed::parseArray(std::string_view, std::size_t);
template zv::Result<std::vector<MapGuides>> ContentFeed::parseArray(std::string_view, std::size_t);
template zv::Result<std::vector<Trackers>> ContentFeed::parseArray(std::string_view, std::size_t);
template zv::Result<std::vector<Version>> ContentFeed::parseArray(std::string_view, std::size_t);

template <FieldRecord R>
zv::Result<R> ContentFeed::parseRecord(std::string& json, std::size_t maxSize) {
    return parseDocumentInPlace<R>(json, maxSize);
}

template zv::Result<JsonArray<Weapon>> ContentFeed::parseRecord(std::string&, std::size_t);
template zv::Result<JsonArray<Attachment>> ContentFeed::parseRecord(std::string&, std::size_t);
template zv::Result<JsonArray<DamageStat>> ContentFeed::parseRecord(std::string&, std::size_t);
template zv::Result<JsonArray<Camo>> ContentFeed::parseRecord(std::string&, std::size_t);
template zv::Result<JsonArray<Guide>> ContentFeed::parseRecord(std::string&, std::size_t);
template zv::Result<JsonArray<Menus>> ContentFeed::parseRecord(std::string&, std::size_t);
template zv::Result<JsonArray<MapGuides>> ContentFeed::parseRecord(std::string&, std::size_t);
template zv::Result<JsonArray<Trackers>> ContentFeed::parseRecord(std::string&, std::size_t);
template zv::Result<JsonArray<Version>> ContentFeed::parseRecord(std::string&, std::size_t);
template zv::Result<SavedDataDocument> ContentFeed::parseRecord(std::string&, std::size_t);
template zv::Result<SavedDataDocument::Head> ContentFeed::parseRecord(std::string&, std::size_t);

} // namespace zorvik
