// The version document (Version.json).
#include "content/ContentFeed.h"
#include "fuzz/FuzzSupport.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zv::fuzz::quietLog();
    const std::string_view json = zv::fuzz::text(data, size);
    auto viewed = zorvik::ContentFeed::parseVersion(json);
    std::string owned(json);
    auto inPlace = zorvik::ContentFeed::parseVersion(owned);
    zv::fuzz::check(viewed.ok() == inPlace.ok(), "both readers accept or refuse alike");
    if (viewed) {
        zv::fuzz::check(viewed.value() == inPlace.value(), "both readers read the same version");
        zv::fuzz::check(!viewed.value().VersionNumber.empty(),
                        "an accepted version document has a version text");
    } else {
        zv::fuzz::check(!viewed.error().empty(), "a refusal says why");
    }
    // A small size limit refuses large documents without reading them.
    auto limited = zorvik::ContentFeed::parseVersion(json, 16);
    zv::fuzz::check(size <= 16 || !limited.ok(), "documents over the limit are refused");
    return 0;
}
