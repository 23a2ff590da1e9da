// The version document (Version.json).
#include "content/ContentFeed.h"
#include "fuzz/FuzzSupport.h"

#include <simdjson.h>

#include <string>

// Parses the input twice, once through a view of the fuzzer's bytes and once from an owned string,
// and checks that both give the same verdict and the same value. An accepted document is then
// parsed by simdjson on its own to confirm that VersionNumber is present, and a last call checks
// the size limit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zv::fuzz::quietLog();
    const std::string_view json = zv::fuzz::text(data, size);
    auto viewed = zorvik::ContentFeed::parseVersion(json);
    std::string owned(json);
    auto inPlace = zorvik::ContentFeed::parseVersion(owned);
    zv::fuzz::check(viewed.ok() == inPlace.ok(), "both readers accept or refuse alike");
    if (viewed) {
        zv::fuzz::check(viewed.value() == inPlace.value(), "both readers read the same version");
        simdjson::dom::parser parser;
        simdjson::dom::object object;
        zv::fuzz::check(parser.parse(json.data(), json.size()).get_object().get(object) ==
                                simdjson::SUCCESS &&
                            object["VersionNumber"].error() != simdjson::NO_SUCH_FIELD,
                        "an accepted version document has a version text");
    } else {
        zv::fuzz::check(!viewed.error().empty(), "a refusal says why");
    }
    // A small size limit refuses large documents without reading them.
    auto limited = zorvik::ContentFeed::parseVersion(json, 16);
    // The check runs one way: 17 bytes must be refused, while 16 or fewer may still fail for their
    // content.
    zv::fuzz::check(size <= 16 || !limited.ok(), "documents over the limit are refused");
    return 0;
}
