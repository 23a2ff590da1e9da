#pragma once

#include "engine/platform/Result.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// The links that content carries: picture links, downloaded by the app, and tap-through links,
// opened in the browser. Both come from the content server, so both are checked before use.
class ContentLinks {
public:
    // Turns a picture link of the content into the URL to download. A relative link resolves
    // against `baseUrl`, the folder the content is served from ("file:///.../content" or
    // "https://host/content"; a missing trailing "/" is implied, as for the content documents).
    // The result is an http or https URL, or a file URL that lies inside the base URL's own
    // folder once ".", ".." and percent-escapes are resolved. Any other scheme, a file URL
    // outside that folder, a malformed link and control characters are refused: the refusal is
    // logged (one warning naming the link) and comes back as the error.
    static zv::Result<std::string> ResolvePictureLink(std::string_view baseUrl,
                                                      std::string_view link);
    // A picture file of the content's own folder: the folder and the path below it.
    struct LocalPicture {
        std::filesystem::path folder;
        std::filesystem::path relative;
    };
    // The same; for a file link `local` also receives where the file lies, to be read with
    // ReadLocalPicture rather than downloaded.
    static zv::Result<std::string> ResolvePictureLink(std::string_view baseUrl,
                                                      std::string_view link,
                                                      std::optional<LocalPicture>& local);
    // The picture file, opened once from its folder without following any link on the way
    // and read from that descriptor (a link swapped in after the check cannot lead out of the
    // folder); at most `maxBytes`.
    static zv::Result<std::string> ReadLocalPicture(const LocalPicture& picture,
                                                    std::size_t maxBytes);
    // The same rules without the log line (the content validator reports refusals itself).
    static zv::Result<std::string> CheckPictureLink(std::string_view baseUrl,
                                                    std::string_view link);
    static zv::Result<std::string> CheckPictureLink(std::string_view baseUrl, std::string_view link,
                                                    std::optional<LocalPicture>& local);

    // Opens a tap-through link in the browser through zv::UrlOpener, which opens only http and
    // https links and logs the others. Returns whether the link was handed on.
    static bool OpenTapThroughLink(std::string_view link);
};

} // namespace zorvik
