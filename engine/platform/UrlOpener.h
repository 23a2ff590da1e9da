#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zv {

// Opens links in the platform's browser (SDL_OpenURL). Only http and https links are opened;
// anything else is logged and ignored. Tests replace the handler to capture links.
class UrlOpener {
public:
    using Handler = std::function<void(const std::string& url)>;

    // Returns whether the link was handed to the browser (or the replacement handler).
    static bool open(std::string_view url);
    static bool isWebLink(std::string_view url);
    // Replaces the browser; an empty function restores it.
    static void setHandler(Handler handler);
};

} // namespace zv
