// The number reader of content texts.
#include "fuzz/FuzzSupport.h"
#include "stats/ZVFormat.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zorvik::ZVFormat;
    const std::string_view value = zv::fuzz::text(data, size);
    const float lenient = ZVFormat::GetFloat(value);
    const auto strict = ZVFormat::ReadFloat(value);
    const auto wide = ZVFormat::ReadDouble(value);
    const auto whole = ZVFormat::ReadInt(value);

    // Infinity passes here; only a strictly read value has to be finite.
    zv::fuzz::check(!std::isnan(lenient), "the lenient reader never gives NaN");
    if (strict) {
        zv::fuzz::check(std::isfinite(*strict), "a strictly read float is finite");
        zv::fuzz::check(lenient == *strict, "the lenient reader agrees with the strict one");
        // Checked one way only: 1e300 lies within the range of a double but beyond that of a
        // float.
        zv::fuzz::check(wide.has_value(), "a readable float is a readable double");
    }
    if (whole) {
        // The reverse is not demanded, as 1.5 is a double but no whole number.
        zv::fuzz::check(wide.has_value() && *wide == static_cast<double>(*whole),
                        "a whole number reads as the same double");
    }
    return 0;
}
