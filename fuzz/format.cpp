// Format patterns: the input holds the numbers (a double, a float, an integer, a decimal count)
// followed by the pattern text.
#include "fuzz/FuzzSupport.h"
#include "stats/ZVFormat.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zorvik::ZVFormat;
    zv::fuzz::Bytes in(data, size);
    const double d = in.take<double>();
    const float f = in.take<float>();
    const long long i = in.take<long long>();
    const int decimals = in.take<signed char>();
    const std::string_view pattern = in.rest();

    // The pattern as a composite with every kind of argument, and as a number pattern alone.
    std::string out = ZVFormat::Format(pattern, {f, d, i, pattern});
    out += ZVFormat::FormatFloat(pattern, f);
    out += ZVFormat::FormatDouble(pattern, d);
    out += ZVFormat::FormatFloat(decimals, f, pattern);
    out += ZVFormat::FormatFloatWithSign(decimals, f, pattern);
    // A placeholder index past the arguments.
    out += ZVFormat::Format(pattern, {});
    // A placeholder pads to at most 1000 characters.
    zv::fuzz::check(out.size() < 12000 * (pattern.size() + 1), "output stays proportionate");
    return 0;
}
