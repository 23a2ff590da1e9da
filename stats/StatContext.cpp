/*
 * Calls the installed source each time the current context is asked for, and answers a default one
 * while none is set.
 */
#include "stats/StatContext.h"

#include <utility>

namespace zorvik {

namespace {

StatContext::Source& installedSource() {
    static StatContext::Source source;
    return source;
}

} // namespace

StatContext StatContext::Current() {
    const Source& source = installedSource();
    return source ? source() : StatContext{};
}

void StatContext::SetSource(Source source) {
    installedSource() = std::move(source);
}

} // namespace zorvik
