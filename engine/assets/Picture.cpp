/*
 * Turns PNG or JPEG bytes into an RGBA32 surface through SDL_image, refusing unusable input as
 * early as it can. The span form of decode recognises the format by its first bytes, reads the
 * size from the header, walks the chunks of a PNG, and only then hands the bytes to the decoder.
 * The string_view form goes through the span form, so both make the same checks. A Picture owns
 * its surface, and moving from one leaves it empty.
 */
#include "engine/assets/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>

namespace zv {

namespace {

enum class Kind { Unknown, Png, Jpeg };

// Goes by the leading bytes alone, so a file's name or extension plays no part. Input too short
// for a signature is Unknown.
Kind sniff(std::span<const std::uint8_t> b) {
    static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() >= 8 && std::equal(png, png + 8, b.begin())) {
        return Kind::Png;
    }
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
        return Kind::Jpeg;
    }
    return Kind::Unknown;
}

// Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 does not fit a
// signed int. The bytes 00 00 01 02 give 258.
std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// Width and height from the header, without decoding; false when the header is damaged.
bool headerSize(Kind kind, std::span<const std::uint8_t> b, std::uint32_t& w, std::uint32_t& h) {
    if (kind == Kind::Png) {
        // Signature, then the IHDR chunk: length, "IHDR", width, height.
        if (b.size() < 24 || std::string(b.begin() + 12, b.begin() + 16) != "IHDR") {
            return false;
        }
        w = be32(b.data() + 16);
        h = be32(b.data() + 20);
        return true;
    }
    // JPEG: walk the marker segments to the first start-of-frame.
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) {
            return false;
        }
        const std::uint8_t marker = b[i + 1];
        if (marker == 0xFF) {
            ++i; // fill byte
            continue;
        }
        // These markers stand alone without a length field, so the bytes after them must not be
        // read as one.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker, hence the 2 added when stepping
        // on: a length of 16 at i = 2 leads to i = 20.
        const std::size_t len = (std::size_t{b[i + 2]} << 8) | b[i + 3];
        if (len < 2) {
            return false;
        }
        // C4, C8 and CC lie inside the range but do not start a frame, so no picture size follows
        // them.
        const bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (i + 9 > b.size()) {
                return false;
            }
            h = (std::uint32_t{b[i + 5]} << 8) | b[i + 6];
            w = (std::uint32_t{b[i + 7]} << 8) | b[i + 8];
            return true;
        }
        i += 2 + len;
    }
    return false;
}

// Whether every chunk of a PNG, up to IEND, lies within the bytes. The decoder does not notice
// data that ends early: it goes on with stale bytes, and a stale chunk length can keep it busy
// for ever, so such a file is refused before it gets there.
bool pngChunksWithin(std::span<const std::uint8_t> b) {
    std::size_t i = 8; // after the signature
    // The subtraction cannot wrap: headerSize has already required 24 bytes, and each step leaves
    // i within the data. The 12 bytes are a chunk's length, type and checksum.
    while (b.size() - i >= 12) {
        const std::uint32_t length = be32(b.data() + i);
        // Compared by subtracting, because adding a huge length to i could overflow.
        if (length > b.size() - i - 12) {
            return false;
        }
        const bool last = std::equal(b.begin() + static_cast<std::ptrdiff_t>(i + 4),
                                     b.begin() + static_cast<std::ptrdiff_t>(i + 8), "IEND");
        i += 12 + std::size_t{length};
        if (last) {
            return true;
        }
    }
    return false;
}

// Decodes can run on several workers at once; call_once lets one initialise while the others wait
// for it.
void initImageOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

} // namespace

Picture::~Picture() {
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
    }
}

Picture::Picture(Picture&& other) noexcept : m_surface(std::exchange(other.m_surface, nullptr)) {}

Picture& Picture::operator=(Picture&& other) noexcept {
    // Without this check a self-move would free the surface and keep the dangling pointer.
    if (this != &other) {
        if (m_surface != nullptr) {
            SDL_FreeSurface(m_surface);
        }
        m_surface = std::exchange(other.m_surface, nullptr);
    }
    return *this;
}

Result<Picture> Picture::decode(std::string_view bytes) {
    return decode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                bytes.size()));
}

Result<Picture> Picture::decode(std::span<const std::uint8_t> bytes) {
    const Kind kind = sniff(bytes);
    if (kind == Kind::Unknown) {
        return Failure{"Not a PNG or JPEG picture"};
    }
    std::uint32_t w = 0;
    std::uint32_t h = 0;
    if (!headerSize(kind, bytes, w, h)) {
        return Failure{"Damaged picture header"};
    }
    auto tooLarge = [](std::uint32_t pw, std::uint32_t ph) {
        return Failure{"Picture of " + std::to_string(pw) + " x " + std::to_string(ph) +
                       " pixels is larger than " + std::to_string(kMaxSide) + " x " +
                       std::to_string(kMaxSide)};
    };
    if (w > static_cast<std::uint32_t>(kMaxSide) || h > static_cast<std::uint32_t>(kMaxSide)) {
        return tooLarge(w, h);
    }
    if (kind == Kind::Png && !pngChunksWithin(bytes)) {
        return Failure{"Cannot decode picture: the data ends inside a chunk"};
    }
    // SDL takes the size as an int, so this must come before the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return Failure{"Picture file too large"};
    }
    initImageOnce();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        return Failure{std::string("Cannot read picture: ") + SDL_GetError()};
    }
    // The 1 makes SDL_image close rw, on failure too, so it is not closed here.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, kind == Kind::Png ? "PNG" : "JPG");
    if (loaded == nullptr) {
        return Failure{std::string("Cannot decode picture: ") + IMG_GetError()};
    }
    // The decoded size is checked as well as the header's. The sides are copied out before the
    // surface is freed, as the message needs them.
    if (loaded->w > kMaxSide || loaded->h > kMaxSide) {
        const int lw = loaded->w;
        const int lh = loaded->h;
        SDL_FreeSurface(loaded);
        return tooLarge(static_cast<std::uint32_t>(lw), static_cast<std::uint32_t>(lh));
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return Failure{std::string("Cannot convert picture: ") + SDL_GetError()};
    }
    return Result<Picture>::success(Picture(rgba));
}

} // namespace zv
