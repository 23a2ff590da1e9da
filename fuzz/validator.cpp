// The content validator (zorvik --validate-content FILE) on any document. The first byte picks
// the file name it is checked under (content document, version document, or one of the array
// documents), the rest is the document.
#include "content/ContentValidator.h"
#include "fuzz/FuzzSupport.h"
#include "stats/ZVFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const names[] = {
        "ZorvikV2.json",        "Version.json",  "MW-WeaponStatsData.json",
        "CW_Camos.json",        "Guides.json",   "Menu.json",
        "MapGuides.json",       "Trackers.json", "unknown.json",
        "CW_Zombies_Camos.json"};
    zv::fuzz::quietLog();
    if (size == 0) {
        return 0;
    }
    const zorvik::ContentValidator validator(
        {&zorvik::ZVFormat::ReadFloat, &zorvik::ZVFormat::ReadInt});
    const auto problems =
        validator.validate(zv::fuzz::text(data + 1, size - 1), names[data[0] % std::size(names)]);
    for (const auto& problem : problems) {
        zv::fuzz::check(!problem.message.empty(), "a problem says what is wrong");
    }
    return 0;
}
