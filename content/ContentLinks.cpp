/*
 * Decides whether a picture link found in content may be used, and turns an accepted one into an
 * absolute URL. The overloads all end in the three-argument CheckPictureLink, which screens the
 * raw text, resolves it with libcurl's URL API against the base URL, and then treats web and file
 * results differently. A web URL is returned as resolved, while a file URL has to lie below the
 * base folder twice: by its name, and again with symbolic links followed. The resolving variants
 * add a log line on refusal. No state is kept between calls.
 */
#include "content/ContentLinks.h"

#include "engine/platform/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/Storage.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace zorvik {

namespace {

namespace fs = std::filesystem;

// Lets unique_ptr release a libcurl URL handle, so the many early returns in CheckPictureLink need
// no cleanup of their own.
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using Url = std::unique_ptr<CURLU, UrlDeleter>;

bool hasControlCharacters(std::string_view s) {
    for (char c : s) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be
        // negative and count as below 0x20.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return true;
        }
    }
    return false;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // std::tolower is undefined for negative values other than EOF, hence the detour through
        // unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The scheme of a link ("http", "javascript"), lower case; empty for a relative link.
std::string schemeOf(std::string_view link) {
    for (std::size_t i = 0; i < link.size(); ++i) {
        const auto c = static_cast<unsigned char>(link[i]);
        if (c == ':') {
            return lower(link.substr(0, i));
        }
        // A scheme starts with a letter, and any character outside its alphabet ends the search.
        // "news/a:b.png" therefore stops at "/" and counts as relative, although it has a colon
        // later on.
        const bool allowed = i == 0 ? std::isalpha(c) != 0
                                    : std::isalnum(c) != 0 || c == '+' || c == '-' || c == '.';
        if (!allowed) {
            return {};
        }
    }
    return {};
}

std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK) {
        return std::nullopt;
    }
    // libcurl allocates the text, so it is copied and then released with curl_free. A part that
    // the URL does not have comes back as nothing, the same as a failure.
    std::string out(text);
    curl_free(text);
    return out;
}

// Parses `url`, or resolves it against what `handle` already holds when it is relative.
bool set(CURLU* handle, const std::string& url) {
    return curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
}

// The decoded, normalised local path of a parsed file URL; nothing for a file URL naming
// another host or holding escapes of control characters.
std::optional<fs::path> localPath(CURLU* url) {
    const auto host = part(url, CURLUPART_HOST);
    if (host && !host->empty() && lower(*host) != "localhost") {
        return std::nullopt;
    }
    // Decoding comes before normalising so that "%2e%2e" is seen as "..". The control character
    // test is repeated because "%0A" only becomes one here.
    const auto path = part(url, CURLUPART_PATH, CURLU_URLDECODE);
    if (!path || path->empty() || hasControlCharacters(*path)) {
        return std::nullopt;
    }
    // Works on the text alone, without the disk: "/a/b/../c" becomes "/a/c".
    fs::path normal = fs::path(*path).lexically_normal();
    if (!normal.has_filename() && normal.has_parent_path()) {
        normal = normal.parent_path(); // "/a/b/" names the folder "/a/b"
    }
    return normal;
}

bool isInside(const fs::path& file, const fs::path& folder) {
    // Compares whole path components, not prefixes. Seen from "/a/b", "/a/b/c.png" gives "c.png"
    // and is inside, while "/a/bc" gives "../bc" and is not. The folder itself gives "." and is
    // refused too.
    const fs::path relative = file.lexically_relative(folder);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

zv::Result<std::string> refuse(std::string_view link, const std::string& why) {
    return zv::Failure{"Refusing picture link \"" + zv::Log::printable(link) + "\": " + why};
}

} // namespace

zv::Result<std::string> ContentLinks::ResolvePictureLink(std::string_view baseUrl,
                                                         std::string_view link) {
    std::optional<LocalPicture> local;
    return ResolvePictureLink(baseUrl, link, local);
}

zv::Result<std::string> ContentLinks::ResolvePictureLink(std::string_view baseUrl,
                                                         std::string_view link,
                                                         std::optional<LocalPicture>& local) {
    zv::Result<std::string> resolved = CheckPictureLink(baseUrl, link, local);
    if (!resolved) {
        zv::Log::warning(resolved.error());
    }
    return resolved;
}

zv::Result<std::string> ContentLinks::ReadLocalPicture(const LocalPicture& picture,
                                                       std::size_t maxBytes) {
    return zv::Storage::readFileBeneath(picture.folder, picture.relative, maxBytes);
}

zv::Result<std::string> ContentLinks::CheckPictureLink(std::string_view baseUrl,
                                                       std::string_view link) {
    std::optional<LocalPicture> local;
    return CheckPictureLink(baseUrl, link, local);
}

zv::Result<std::string> ContentLinks::CheckPictureLink(std::string_view baseUrl,
                                                       std::string_view link,
                                                       std::optional<LocalPicture>& local) {
    // Cleared first, so a caller that reuses the variable never keeps an earlier picture after a
    // refusal or a web link.
    local.reset();
    if (link.empty()) {
        return refuse(link, "the link is empty");
    }
    if (hasControlCharacters(link)) {
        return refuse(link, "it contains control characters");
    }
    const std::string scheme = schemeOf(link);
    if (!scheme.empty() && scheme != "http" && scheme != "https" && scheme != "file") {
        return refuse(link, "only http, https and file links are downloaded");
    }

    Url base(curl_url());
    Url resolved(curl_url());
    if (!base || !resolved) {
        return refuse(link, "out of memory");
    }
    // The base URL names a folder: relative links go below it.
    std::string folderUrl(baseUrl);
    if (folderUrl.empty() || folderUrl.back() != '/') {
        folderUrl += '/';
    }
    // Both handles start with the base: `resolved` is then changed by the link, while `base` stays
    // as it is for the folder comparison. A bad base stops only relative links here.
    const bool baseOk = !baseUrl.empty() && !hasControlCharacters(baseUrl) &&
                        set(base.get(), folderUrl) && set(resolved.get(), folderUrl);
    if (scheme.empty() && !baseOk) {
        return refuse(link, "it is relative and the content's base URL \"" +
                                zv::Log::printable(baseUrl) + "\" cannot be read");
    }
    if (!set(resolved.get(), std::string(link))) {
        return refuse(link, "it is not a valid URL");
    }

    const std::string resolvedScheme = lower(part(resolved.get(), CURLUPART_SCHEME).value_or(""));
    if (resolvedScheme == "http" || resolvedScheme == "https") {
        if (auto url = part(resolved.get(), CURLUPART_URL)) {
            return zv::Result<std::string>::success(std::move(*url));
        }
        return refuse(link, "it is not a valid URL");
    }
    // Needed besides the first scheme test, because a relative link takes its scheme from the
    // base: "a.png" below an ftp base gets this far.
    if (resolvedScheme != "file") {
        return refuse(link, "only http, https and file links are downloaded");
    }

    // A file link must stay inside the folder the content itself is read from.
    const bool baseIsFile =
        baseOk && lower(part(base.get(), CURLUPART_SCHEME).value_or("")) == "file";
    // With a web base there is no folder, so content served from the web cannot name files on the
    // device.
    const std::optional<fs::path> folder = baseIsFile ? localPath(base.get()) : std::nullopt;
    if (!folder) {
        return refuse(link, "file links are downloaded only from the content's own folder");
    }
    const std::optional<fs::path> file = localPath(resolved.get());
    if (!file) {
        return refuse(link, "it names no file on this device");
    }
    if (!isInside(*file, *folder)) {
        return refuse(link, "it is not inside the content's folder");
    }
    // Inside by name is not enough: a symbolic link in the folder ("news/evil.png" to
    // /etc/passwd, "news/dir" to /etc) leads out of it. Both are resolved to the paths they
    // really name, as far as they exist, and checked again.
    std::error_code error;
    // The folder is resolved as well, since it may itself be reached through a symbolic link;
    // comparing a resolved file with an unresolved folder would then refuse every picture.
    const fs::path realFolder = fs::weakly_canonical(*folder, error);
    // Skipped after a failure, because a second successful call would clear `error` and hide the
    // first one.
    const fs::path realFile = error ? fs::path() : fs::weakly_canonical(*file, error);
    if (error) {
        return refuse(link, "its path cannot be resolved: " + error.message());
    }
    if (!isInside(realFile, realFolder)) {
        return refuse(link, "it leads out of the content's folder through a symbolic link");
    }
    // Download exactly the path that was checked: resolved, re-encoded, no host or query.
    Url out(curl_url());
    const bool built =
        out && curl_url_set(out.get(), CURLUPART_SCHEME, "file", 0) == CURLUE_OK &&
        curl_url_set(out.get(), CURLUPART_PATH, realFile.c_str(), CURLU_URLENCODE) == CURLUE_OK;
    auto url = built ? part(out.get(), CURLUPART_URL) : std::nullopt;
    if (!url) {
        return refuse(link, "it is not a valid URL");
    }
    // Keeps the names as they stood before symbolic links were followed: folder "/a/b" and file
    // "/a/b/news/x.png" give "news/x.png".
    local = LocalPicture{*folder, file->lexically_relative(*folder)};
    return zv::Result<std::string>::success(std::move(*url));
}

bool ContentLinks::OpenTapThroughLink(std::string_view link) {
    return zv::UrlOpener::open(link);
}

} // namespace zorvik
