/*
 * Turns the text of a bare array document into a vector of records by wrapping it as an object for
 * ContentFeed::parseRecord. The size limit is checked first, then the text is parsed, and only
 * then does holdsOneArray run, because it relies on the parse having accepted the text. Failures
 * come back as messages, the parser's own passed on unchanged.
 */
#include "content/JsonHelper.h"

#include "content/Attachment.h"
#include "content/Camo.h"
#include "content/DamageStat.h"
#include "content/Guide.h"
#include "content/JsonArray.h"
#include "content/MapGuides.h"
#include "content/Menus.h"
#include "content/Trackers.h"
#include "content/Version.h"
#include "content/Weapon.h"

namespace zorvik {

namespace {

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

// Scans to the bracket that closes the first one, then accepts only white space. For `[1],
// "array": [2]` the depth returns to 0 at the first `]`, and the comma after it gives false.
bool JsonHelper::holdsOneArray(std::string_view json) {
    std::size_t i = 0;
    while (i < json.size() && isJsonSpace(json[i])) {
        ++i;
    }
    if (i == json.size() || json[i] != '[') {
        return false;
    }
    // Brackets inside strings do not count; an escape takes the character after it along.
    std::size_t depth = 0;
    bool inString = false;
    for (; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Both bracket kinds share one count, so pairing `[` with `]` is left to the earlier
            // parse.
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 0) {
                return false;
            }
            if (--depth == 0) {
                // Steps past the closing bracket; otherwise the loop below would meet it and
                // refuse every array.
                ++i;
                break;
            }
        }
    }
    if (depth != 0) {
        return false;
    }
    for (; i < json.size(); ++i) {
        if (!isJsonSpace(json[i])) {
            return false;
        }
    }
    return true;
}

template <FieldRecord R>
zv::Result<std::vector<R>> JsonHelper::getJsonArray(std::string_view json, std::size_t maxSize) {
    using Records = zv::Result<std::vector<R>>;
    if (json.size() > maxSize) {
        return zv::Failure{"document of " + std::to_string(json.size()) +
                           " bytes is larger than the limit of " + std::to_string(maxSize) +
                           " bytes"};
    }
    std::string wrapped;
    wrapped.reserve(kWrapOpen.size() + json.size() + kWrapClose.size());
    wrapped.append(kWrapOpen).append(json).append(kWrapClose);
    // The limit passed on is the wrapped length, because the wrapper adds 12 bytes and would push
    // a document of exactly maxSize over maxSize.
    auto object = ContentFeed::parseRecord<JsonArray<R>>(wrapped, wrapped.size());
    if (!object) {
        return zv::Failure{object.error()};
    }
    // The object read, so the text is well-formed up to the end of the array; anything after
    // the array would have been read as further keys.
    if (!holdsOneArray(json)) {
        return zv::Failure{"unexpected content after the end of the array"};
    }
    return Records::success(std::move(object).value().array);
}

// The template's body is in this source file, so a record type that other sources read needs its
// own line here, or the program does not link.
template zv::Result<std::vector<Weapon>> JsonHelper::getJsonArray(std::string_view, std::size_t);
template zv::Result<std::vector<Attachment>> JsonHelper::getJsonArray(std::string_view,
                                                                      std::size_t);
template zv::Result<std::vector<DamageStat>> JsonHelper::getJsonArray(std::string_view,
                                                                      std::size_t);
template zv::Result<std::vector<Camo>> JsonHelper::getJsonArray(std::string_view, std::size_t);
template zv::Result<std::vector<Guide>> JsonHelper::getJsonArray(std::string_view, std::size_t);
template zv::Result<std::vector<Menus>> JsonHelper::getJsonArray(std::string_view, std::size_t);
template zv::Result<std::vector<MapGuides>> JsonHelper::getJsonArray(std::string_view, std::size_t);
template zv::Result<std::vector<Trackers>> JsonHelper::getJsonArray(std::string_view, std::size_t);
template zv::Result<std::vector<Version>> JsonHelper::getJsonArray(std::string_view, std::size_t);

} // namespace zorvik
