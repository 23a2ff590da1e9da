/*
 * Checks a link's scheme and characters, then passes it to the replacement handler if one is set,
 * else to SDL. A refused link reaches neither.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/platform/Log.h"

#include <SDL.h>

#include <cctype>

namespace zv {

namespace {

UrlOpener::Handler& handler() {
    static UrlOpener::Handler h;
    return h;
}

// Only s is lower-cased, so prefix must already be in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

bool UrlOpener::isWebLink(std::string_view url) {
    for (char c : url) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return false; // control characters do not belong in a link
        }
    }
    return (startsWithNoCase(url, "http://") && url.size() > 7) ||
           (startsWithNoCase(url, "https://") && url.size() > 8);
}

bool UrlOpener::open(std::string_view url) {
    const std::string link(url);
    if (!isWebLink(url)) {
        Log::warning("Not opening link \"" + Log::printable(link) +
                     "\": only http and https links are opened");
        return false;
    }
    if (handler()) {
        // The handler returns nothing, so a call to it counts as success.
        handler()(link);
        return true;
    }
    if (SDL_OpenURL(link.c_str()) != 0) {
        Log::warning("Opening link \"" + link + "\" failed: " + SDL_GetError());
        return false;
    }
    return true;
}

void UrlOpener::setHandler(Handler h) {
    handler() = std::move(h);
}

} // namespace zv
