// Rich-text tags of content texts shown in labels.
#include "engine/graphics/RichText.h"
#include "engine/render/FontLibrary.h"
#include "fuzz/FuzzSupport.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = zv::fuzz::text(data, size);
    const auto runs = zv::RichText::parse(text);
    const std::string shown = zv::RichText::stripTags(text);
    std::string joined;
    for (const auto& run : runs) {
        zv::fuzz::check(!run.text.empty(), "runs without text are left out");
        // Sizes may come out as anything (nested percentages overflow); the renderer takes any.
        const int pixels = zv::FontLibrary::clampSize(run.size.resolve(20.0f));
        zv::fuzz::check(pixels >= 1 && pixels <= 1000, "a run is drawn at a usable size");
        joined += run.text;
    }
    zv::fuzz::check(joined == shown, "the runs hold exactly the text as shown");
    zv::fuzz::check(shown.size() <= text.size(), "removing tags never adds text");
    return 0;
}
