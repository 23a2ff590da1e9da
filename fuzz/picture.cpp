// Picture bytes as downloaded for news stories or read from the asset folder (PNG or JPEG).
#include "engine/assets/Picture.h"
#include "fuzz/FuzzSupport.h"

#include <span>

// Some damaged JPEGs make the distribution's SDL library lose 16 bytes; that is not ours to
// find here (and not a crash).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto picture = zv::Picture::decode(std::span<const std::uint8_t>(data, size));
    if (!picture) {
        zv::fuzz::check(!picture.error().empty(), "a refusal says why");
        return 0;
    }
    const zv::Picture& p = picture.value();
    zv::fuzz::check(p.valid() && p.width() > 0 && p.height() > 0, "a decoded picture has pixels");
    zv::fuzz::check(p.width() <= zv::Picture::kMaxSide && p.height() <= zv::Picture::kMaxSide,
                    "a decoded picture is within the size limit");
    zv::fuzz::check(p.surface()->format->BytesPerPixel == 4, "a decoded picture is RGBA32");
    return 0;
}
