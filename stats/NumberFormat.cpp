/*
 * Keeps one number format for the whole process, made on first use and replaced whole by
 * SetCurrent.
 */
#include "stats/NumberFormat.h"

#include <utility>

namespace zorvik {

namespace {

NumberFormat& currentFormat() {
    static NumberFormat format;
    return format;
}

} // namespace

const NumberFormat& NumberFormat::Current() {
    return currentFormat();
}

void NumberFormat::SetCurrent(NumberFormat format) {
    currentFormat() = std::move(format);
}

} // namespace zorvik
