#include "content/DocumentSplit.h"

#include "content/OnDemandKernel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#if ZV_ONDEMAND_HASWELL
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorvik {

namespace {

constexpr std::size_t kBlock = 64;
// Blocks classified per call: 4 KB of the document, their masks 2 KB.
constexpr std::size_t kBatch = 64;

// What the scan needs of each 64 bytes, one bit per byte (bit i: byte i): the bytes inside
// strings (each opening quote included, each closing one not), the quotes that open or close a
// string, the opening and closing brackets outside strings, and bytes that make the document
// one to read whole (see classifyPortable).
struct BlockMasks {
    std::uint64_t inString;
    std::uint64_t quote;
    std::uint64_t open;
    std::uint64_t close;
    std::uint64_t refused = 0;
};

// What carries from one block to the next.
struct StringCarry {
    std::uint64_t escaped = 0;  // 1 when the block's first byte follows an unpaired backslash
    std::uint64_t inString = 0; // all ones when the block starts inside a string
    std::uint64_t word = 0;     // 1 when the block's first byte follows a byte of a bare word
};

// The bytes that follow an odd run of backslashes (rare in content documents: a loop per
// backslash).
[[gnu::always_inline]] inline std::uint64_t escapedBytes(std::uint64_t backslash,
                                                         StringCarry& carry) {
    std::uint64_t escaped = carry.escaped;
    backslash &= ~carry.escaped; // an escaped backslash escapes nothing
    carry.escaped = 0;
    while (backslash != 0) {
        const int at = std::countr_zero(backslash);
        if (at == 63) {
            carry.escaped = 1;
            break;
        }
        escaped |= std::uint64_t{2} << at;
        backslash &= ~(std::uint64_t{3} << at);
    }
    return escaped;
}

// The masks from the raw byte matches and the running XOR of the unescaped quotes.
template <class PrefixXor>
[[gnu::always_inline]] inline BlockMasks finishBlock(std::uint64_t quote, std::uint64_t backslash,
                                                     std::uint64_t open, std::uint64_t close,
                                                     StringCarry& carry, PrefixXor prefixXor) {
    if ((backslash | carry.escaped) != 0) {
        quote &= ~escapedBytes(backslash, carry);
    }
    const std::uint64_t inString = prefixXor(quote) ^ carry.inString;
    carry.inString = static_cast<std::uint64_t>(static_cast<std::int64_t>(inString) >> 63);
    return {inString, quote, open & ~inString, close & ~inString};
}

// The byte matches of one block: quotes, backslashes, opening and closing brackets and, where
// asked for, the other separators of bare words (white space, commas and colons).
struct RawMasks {
    std::uint64_t quote = 0;
    std::uint64_t backslash = 0;
    std::uint64_t open = 0;
    std::uint64_t close = 0;
    std::uint64_t separator = 0;
};

#if defined(__SSE2__)
// Sixteen bytes at a time (SSE2 is part of every x86-64).
inline RawMasks rawMasks(const char* p, bool separators) {
    __m128i bytes[4];
    __m128i folded[4]; // '[' and '{' differ only in 0x20, as do ']' and '}'
    for (int i = 0; i < 4; ++i) {
        bytes[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        folded[i] = _mm_or_si128(bytes[i], _mm_set1_epi8(0x20));
    }
    const auto mask = [](const __m128i* v, char c) {
        const __m128i pattern = _mm_set1_epi8(c);
        std::uint64_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            bits |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(
                        _mm_movemask_epi8(_mm_cmpeq_epi8(v[i], pattern))))
                    << (16 * i);
        }
        return bits;
    };
    RawMasks m;
    m.quote = mask(bytes, '"');
    m.backslash = mask(bytes, '\\');
    m.open = mask(folded, '{');
    m.close = mask(folded, '}');
    if (separators) {
        m.separator = mask(bytes, ',') | mask(bytes, ':') | mask(bytes, ' ') | mask(bytes, '\n') |
                      mask(bytes, '\r') | mask(bytes, '\t');
    }
    return m;
}
#else
// One bit per byte of `word` equal to the byte repeated in `pattern`, exact (no carries
// between bytes).
inline std::uint64_t matches(std::uint64_t word, std::uint64_t pattern) {
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t x = word ^ pattern;
    const std::uint64_t zero = ~(((x & low7) + low7) | x | low7); // the high bit of each 0 byte
    return ((zero >> 7) * 0x0102040810204080ull) >> 56;
}

// Eight bytes at a time, for any processor.
inline RawMasks rawMasks(const char* p, bool separators) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    RawMasks m;
    for (int w = 0; w < 8; ++w) {
        std::uint64_t word;
        std::memcpy(&word, p + 8 * w, sizeof word);
        if constexpr (std::endian::native == std::endian::big) {
            word = __builtin_bswap64(word); // the first byte lowest
        }
        const int shift = 8 * w;
        m.quote |= matches(word, ones * '"') << shift;
        m.backslash |= matches(word, ones * '\\') << shift;
        // '[' and '{' differ only in 0x20, as do ']' and '}'.
        m.open |= matches(word | ones * 0x20, ones * '{') << shift;
        m.close |= matches(word | ones * 0x20, ones * '}') << shift;
        if (separators) {
            m.separator |= (matches(word, ones * ',') | matches(word, ones * ':') |
                            matches(word, ones * ' ') | matches(word, ones * '\n') |
                            matches(word, ones * '\r') | matches(word, ones * '\t'))
                           << shift;
        }
    }
    return m;
}
#endif

// With `strict`, for simdjson's fallback kernel: its index reads a bare word (a number, a literal
// or anything malformed) up to the next white space or bracket, comma or colon, quotes and
// backslashes included, where the other kernels (and this scan) take every quote outside an
// escape as the start or end of a string. The two agree on every document without a backslash
// outside strings and without a quote that opens a string right after a byte of a bare word;
// any other document is read whole, so that the pieces are the strings and values that the
// whole document's index has.
void classifyPortable(const char* p, std::size_t blocks, BlockMasks* out, StringCarry& carry,
                      bool strict) {
    const auto prefixXor = [](std::uint64_t x) {
        x ^= x << 1;
        x ^= x << 2;
        x ^= x << 4;
        x ^= x << 8;
        x ^= x << 16;
        x ^= x << 32;
        return x;
    };
    for (std::size_t b = 0; b < blocks; ++b, p += kBlock) {
        const RawMasks raw = rawMasks(p, strict);
        out[b] = finishBlock(raw.quote, raw.backslash, raw.open, raw.close, carry, prefixXor);
        if (strict) {
            const std::uint64_t word = ~(raw.separator | raw.open | raw.close | raw.quote);
            const std::uint64_t opening = out[b].quote & out[b].inString;
            out[b].refused =
                (raw.backslash & ~out[b].inString) | (opening & ((word << 1) | carry.word));
            carry.word = word >> 63;
        }
    }
}

#if ZV_ONDEMAND_HASWELL
SIMDJSON_TARGET_HASWELL
// 32 bytes at a time, the running XOR by a carry-less multiplication.
void classifyHaswell(const char* p, std::size_t blocks, BlockMasks* out, StringCarry& carry) {
    const __m256i quoteByte = _mm256_set1_epi8('"');
    const __m256i slashByte = _mm256_set1_epi8('\\');
    const __m256i caseBit = _mm256_set1_epi8(0x20);
    const __m256i openByte = _mm256_set1_epi8('{');
    const __m256i closeByte = _mm256_set1_epi8('}');
    const auto prefixXor = [](std::uint64_t x) {
        const __m128i all = _mm_set1_epi8(static_cast<char>(0xFF));
        return static_cast<std::uint64_t>(_mm_cvtsi128_si64(
            _mm_clmulepi64_si128(_mm_set_epi64x(0, static_cast<long long>(x)), all, 0)));
    };
    const auto mask = [](__m256i low, __m256i high, __m256i byte) {
        const auto lowBits =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, byte)));
        const auto highBits =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, byte)));
        return static_cast<std::uint64_t>(lowBits) | static_cast<std::uint64_t>(highBits) << 32;
    };
    for (std::size_t b = 0; b < blocks; ++b, p += kBlock) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        const __m256i lowFolded = _mm256_or_si256(low, caseBit);
        const __m256i highFolded = _mm256_or_si256(high, caseBit);
        out[b] = finishBlock(mask(low, high, quoteByte), mask(low, high, slashByte),
                             mask(lowFolded, highFolded, openByte),
                             mask(lowFolded, highFolded, closeByte), carry, prefixXor);
    }
}
SIMDJSON_UNTARGET_HASWELL
#endif

using Classify = void (*)(const char*, std::size_t, BlockMasks*, StringCarry&);

Classify bestClassify() {
#if ZV_ONDEMAND_HASWELL
    if (OnDemandKernel::best() == OnDemandKernel::Kind::Haswell) {
        return classifyHaswell;
    }
#endif
    if (simdjson::get_active_implementation()->name() == "fallback") {
        return [](const char* p, std::size_t blocks, BlockMasks* out, StringCarry& carry) {
            classifyPortable(p, blocks, out, carry, true);
        };
    }
    return [](const char* p, std::size_t blocks, BlockMasks* out, StringCarry& carry) {
        classifyPortable(p, blocks, out, carry, false);
    };
}

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Where the scan is in the document's top level.
enum class State : std::uint8_t {
    Start,       // before the document's object
    KeyOrEnd,    // after its '{'
    Key,         // inside a key
    Colon,       // after a key
    Value,       // after the colon
    InObject,    // inside a member's object value (depth 2 and more)
    ListFirst,   // after a member list's '['
    InElement,   // inside an object of a list (depth 3 and more)
    ListAfter,   // after an object of a list
    ListNext,    // after a comma in a list
    AfterValue,  // after a member's value
    KeyRequired, // after a comma between members
    Done,        // after the document's '}'
};

class Scanner {
public:
    Scanner(const char* data, std::size_t maxPieces) : m_data(data), m_maxPieces(maxPieces) {}

    // One block at `base` (its offset in the document): false when the document is refused.
    bool block(const char* bytes, std::uint32_t base, const BlockMasks& m) {
        if (m.refused != 0) {
            return false;
        }
        // Deep inside an object with no bracket that could bring the depth back below 3 in
        // this block: only the depth changes.
        const int closes = std::popcount(m.close);
        if (m_depth - closes >= 3) {
            m_depth += std::popcount(m.open) - closes;
            return true;
        }
        std::uint32_t j = 0;
        while (j < kBlock) {
            if (m_state == State::InObject || m_state == State::InElement) {
                // Only brackets matter here: jump to the next one.
                const std::uint64_t brackets = (m.open | m.close) & (~std::uint64_t{0} << j);
                if (brackets == 0) {
                    return true;
                }
                j = static_cast<std::uint32_t>(std::countr_zero(brackets));
                if (!bracket(bytes[j], base + j, (m.open >> j) & 1)) {
                    return false;
                }
                ++j;
                continue;
            }
            if (!byte(bytes[j], base + j, (m.inString >> j) & 1, (m.quote >> j) & 1)) {
                return false;
            }
            ++j;
        }
        return true;
    }

    bool done() const { return m_state == State::Done; }

    std::vector<DocumentSplit::Member> m_members;
    std::vector<DocumentSplit::Piece> m_elements;

private:
    bool bracket(char c, std::uint32_t at, bool open) {
        if (open) {
            ++m_depth;
            return true;
        }
        --m_depth;
        if (m_state == State::InObject && m_depth == 1) {
            return c == '}' && endMember(at);
        }
        if (m_state == State::InElement && m_depth == 2) {
            if (c != '}') {
                return false;
            }
            m_elements.back().end = at + 1;
            ++m_members.back().elementCount;
            m_state = State::ListAfter;
        }
        return true;
    }

    bool endMember(std::uint32_t at) {
        m_members.back().value.end = at + 1;
        m_depth = 1;
        m_state = State::AfterValue;
        return true;
    }

    bool beginElement(std::uint32_t at) {
        if (m_members.size() + m_elements.size() >= m_maxPieces) {
            return false;
        }
        m_elements.push_back({at, at});
        m_depth = 3;
        m_state = State::InElement;
        return true;
    }

    // A byte at depth 2 or less, outside the objects of lists.
    bool byte(char c, std::uint32_t at, bool inString, bool quote) {
        if (inString) {
            if (quote) { // an opening quote: only a key may start here
                if (m_state != State::KeyOrEnd && m_state != State::KeyRequired) {
                    return false;
                }
                m_keyStart = at + 1;
                m_state = State::Key;
                return true;
            }
            // Printable ASCII without escapes: the key is its bytes.
            return m_state == State::Key && c >= 0x20 && c <= 0x7E && c != '\\';
        }
        if (quote) { // the closing quote of a key
            if (m_members.size() + m_elements.size() >= m_maxPieces) {
                return false;
            }
            DocumentSplit::Member member;
            member.key = std::string_view(m_data + m_keyStart, at - m_keyStart);
            m_members.push_back(member);
            m_state = State::Colon;
            return true;
        }
        if (isSpace(c)) {
            return true;
        }
        switch (m_state) {
        case State::Start:
            if (c != '{') {
                return false;
            }
            m_depth = 1;
            m_state = State::KeyOrEnd;
            return true;
        case State::Colon:
            if (c != ':') {
                return false;
            }
            m_state = State::Value;
            return true;
        case State::Value:
            if (c != '{' && c != '[') {
                return false;
            }
            m_members.back().value = {at, at};
            m_depth = 2;
            if (c == '{') {
                m_state = State::InObject;
            } else {
                m_members.back().list = true;
                m_members.back().firstElement = static_cast<std::uint32_t>(m_elements.size());
                m_state = State::ListFirst;
            }
            return true;
        case State::ListFirst:
        case State::ListAfter:
            if (c == ']') {
                return endMember(at);
            }
            if (m_state == State::ListAfter) {
                if (c != ',') {
                    return false;
                }
                m_state = State::ListNext;
                return true;
            }
            return c == '{' && beginElement(at);
        case State::ListNext:
            return c == '{' && beginElement(at);
        case State::AfterValue:
        case State::KeyOrEnd:
            if (c == '}') {
                m_depth = 0;
                m_state = State::Done;
                return true;
            }
            if (m_state == State::AfterValue && c == ',') {
                m_state = State::KeyRequired;
                return true;
            }
            return false;
        default:
            return false;
        }
    }

    const char* m_data;
    std::size_t m_maxPieces;
    State m_state = State::Start;
    std::int64_t m_depth = 0;
    std::uint32_t m_keyStart = 0;
};

} // namespace

std::optional<DocumentSplit> DocumentSplit::scan(const char* data, std::size_t size,
                                                 std::size_t maxPieces) {
    if (size >= std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    static const Classify classify = bestClassify();
    Scanner scanner(data, maxPieces);
    StringCarry carry;
    std::array<BlockMasks, kBatch> masks;
    const std::size_t whole = size / kBlock;
    for (std::size_t first = 0; first < whole; first += kBatch) {
        const std::size_t count = std::min(kBatch, whole - first);
        const char* bytes = data + first * kBlock;
        classify(bytes, count, masks.data(), carry);
        for (std::size_t b = 0; b < count; ++b) {
            if (!scanner.block(bytes + b * kBlock, static_cast<std::uint32_t>((first + b) * kBlock),
                               masks[b])) {
                return std::nullopt;
            }
        }
    }
    // The rest, padded with spaces (what follows the document is not its own).
    if (const std::size_t rest = size % kBlock; rest != 0) {
        char last[kBlock];
        std::memset(last, ' ', sizeof last);
        std::memcpy(last, data + whole * kBlock, rest);
        classify(last, 1, masks.data(), carry);
        if (!scanner.block(last, static_cast<std::uint32_t>(whole * kBlock), masks[0])) {
            return std::nullopt;
        }
    }
    if (!scanner.done()) {
        return std::nullopt;
    }
    DocumentSplit split;
    split.m_members = std::move(scanner.m_members);
    split.m_elements = std::move(scanner.m_elements);
    return split;
}

} // namespace zorvik
