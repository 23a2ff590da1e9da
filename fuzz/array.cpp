// Bare JSON arrays of records (the per-document content loader). The first byte chooses the
// record type, the rest is the document. It is read both bare and wrapped as the field of an
// object (JsonHelper), and both readers must agree.
#include "content/ContentFeed.h"
#include "content/JsonHelper.h"
#include "fuzz/FuzzSupport.h"

namespace {

template <class R>
void parse(std::string_view json) {
    auto records = zorvik::ContentFeed::parseArray<R>(json);
    zv::fuzz::check(records.ok() || !records.error().empty(), "a refusal says why");
    // The wrapping must not let text after the array be read as more keys of the wrapper.
    auto wrapped = zorvik::JsonHelper::getJsonArray<R>(json);
    zv::fuzz::check(wrapped.ok() || !wrapped.error().empty(), "a wrapped refusal says why");
    zv::fuzz::check(wrapped.ok() == records.ok(), "the wrapped form reads what the bare one does");
    if (wrapped.ok() && records.ok()) {
        zv::fuzz::check(wrapped.value() == records.value(), "both forms read the same records");
    }
    zv::fuzz::check(!records.ok() || records.value().size() <= zorvik::ContentFeed::kMaxRecords,
                    "an accepted list holds no more records than the bound");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvik;
    zv::fuzz::quietLog();
    if (size == 0) {
        return 0;
    }
    const std::string_view json = zv::fuzz::text(data + 1, size - 1);
    switch (data[0] % 9) {
    case 0:
        parse<Weapon>(json);
        break;
    case 1:
        parse<Attachment>(json);
        break;
    case 2:
        parse<DamageStat>(json);
        break;
    case 3:
        parse<Camo>(json);
        break;
    case 4:
        parse<Guide>(json);
        break;
    case 5:
        parse<Menus>(json);
        break;
    case 6:
        parse<MapGuides>(json);
        break;
    case 7:
        parse<Trackers>(json);
        break;
    default:
        parse<Version>(json);
        break;
    }
    return 0;
}
