// The content document (ZorvikV2.json) as the server sends it.
#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "fuzz/FuzzSupport.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zv::fuzz::quietLog();
    const std::string_view json = zv::fuzz::text(data, size);
    auto viewed = zorvik::ContentFeed::parseContent(json);

    // The in-place reader (the one the app uses on downloaded bodies) must agree with the copying
    // one.
    std::string owned(json);
    auto inPlace = zorvik::ContentFeed::parseContent(owned);
    zv::fuzz::check(viewed.ok() == inPlace.ok(), "both readers accept or refuse alike");
    if (!viewed) {
        zv::fuzz::check(!viewed.error().empty(), "a refusal says why");
        return 0;
    }
    zv::fuzz::check(viewed.value() == inPlace.value(), "both readers read the same records");

    // Whatever was accepted must survive the content cache unchanged.
    auto cached = zorvik::ContentCache::decode(zorvik::ContentCache::encode(viewed.value()));
    zv::fuzz::check(cached.ok(), "accepted content can be cached");
    zv::fuzz::check(cached.value() == viewed.value(), "the cache keeps the content unchanged");
    return 0;
}
