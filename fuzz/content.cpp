// The content document (ZorvikV2.json) as the server sends it.
#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "fuzz/FuzzSupport.h"

#include <simdjson.h>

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
    // So must the sync's, which reads a document of the usual shape a piece at a time: with the
    // same message when it refuses.
    auto consumed = zorvik::ContentFeed::consumeContent(std::string(json));
    zv::fuzz::check(viewed.ok() == consumed.ok(), "a consumed document is accepted alike");
    if (!viewed) {
        zv::fuzz::check(!viewed.error().empty(), "a refusal says why");
        zv::fuzz::check(consumed.error() == viewed.error(), "a consumed document fails alike");
        return 0;
    }
    zv::fuzz::check(viewed.value() == inPlace.value(), "both readers read the same records");
    zv::fuzz::check(viewed.value() == consumed.value(), "a consumed document reads alike");

    // Only a content set is accepted: an object with every required list, within the bound on
    // records.
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    std::string_view bare = json;
    if (bare.starts_with(zorvik::ContentFeed::kByteOrderMark)) {
        bare.remove_prefix(zorvik::ContentFeed::kByteOrderMark.size());
    }
    zv::fuzz::check(parser.parse(bare.data(), bare.size()).get_object().get(object) ==
                        simdjson::SUCCESS,
                    "an accepted document is a JSON object");
    for (std::string_view key : zorvik::LocalData::kRequiredKeys) {
        zv::fuzz::check(object[key].error() != simdjson::NO_SUCH_FIELD,
                        "an accepted document has every required list");
    }
    const zorvik::LocalData& d = viewed.value();
    std::size_t records = d.Guides.size() + d.Menu.size() + d.MapGuides.size() + d.Trackers.size() +
                          d.MW_Camos.size() + d.CW_Camos.size() + d.CW_CamosZM.size();
    for (const auto* weapons : {&d.MW_Weapons, &d.CW_Weapons, &d.WZ_Weapons}) {
        for (const zorvik::Weapon& w : *weapons) {
            records += 1 + w.DamageStats.size() + w.Attachments.size();
        }
    }
    zv::fuzz::check(records <= zorvik::ContentFeed::kMaxRecords,
                    "an accepted document holds no more records than the bound");

    // Whatever was accepted must survive the content cache unchanged.
    auto cached = zorvik::ContentCache::decode(zorvik::ContentCache::encode(viewed.value()));
    zv::fuzz::check(cached.ok(), "accepted content can be cached");
    zv::fuzz::check(cached.value() == viewed.value(), "the cache keeps the content unchanged");
    return 0;
}
