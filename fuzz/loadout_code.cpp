// Loadout codes as typed or pasted, and read against the demo content.
#include "content/ContentFeed.h"
#include "fuzz/FuzzSupport.h"
#include "stats/LoadoutCode.h"

#include <string>

namespace {

// Read and parsed once, on the first call, then shared by every later input, so the reference
// stays valid for the whole run. The demo document has to exist under ZV_SOURCE_DIR and parse.
const zorvik::LocalData& demo() {
    static const zorvik::LocalData content = [] {
        auto read = zorvik::ContentFeed::readDocument(ZV_SOURCE_DIR "/demo/content/ZorvikV2.json");
        auto parsed = zorvik::ContentFeed::parseContent(read.value());
        return std::move(parsed).value();
    }();
    return content;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zv::fuzz::quietLog();
    const std::string_view text = zv::fuzz::text(data, size);
    auto read = zorvik::LoadoutCode::Read(text);
    if (!read) {
        zv::fuzz::check(!read.error().empty(), "a refusal says why");
        return 0;
    }
    const std::string written = zorvik::LoadoutCode::Write(read.value());
    auto again = zorvik::LoadoutCode::Read(written);
    // Compared as loadouts, not against the input text, so a code may be typed in a form that
    // Write would not produce.
    zv::fuzz::check(again.ok() && again.value() == read.value(),
                    "an accepted code reads back the same after it is written again");
    zv::fuzz::check(zorvik::LoadoutCode::Write(again.value()) == written, "a loadout has one code");
    const zorvik::LoadoutCode::Opened opened = zorvik::LoadoutCode::Open(read.value(), demo());
    zv::fuzz::check(opened.weapon != nullptr || !opened.leftOut.empty(),
                    "a weapon that cannot be loaded is said");
    // At least, not exactly, because leftOut also carries the reason for a missing weapon. With
    // five choices and three attachments loaded, two or more reasons must be given.
    zv::fuzz::check(opened.attachments.size() + opened.leftOut.size() >=
                        read.value().choices.size(),
                    "every attachment is loaded or said to be left out");
    // Blank entries would satisfy the counts above.
    for (const std::string& reason : opened.leftOut) {
        zv::fuzz::check(!reason.empty(), "what is left out is said");
    }
    return 0;
}
