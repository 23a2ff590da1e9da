// zv_demo_gen DIR: writes the demo content set into DIR: the version document Version.json,
// the content document ZorvikV2.json and the nine array documents of the per-document loader,
// all with the same data; and into DIR/update the next version of the same content (its
// Version.json and ZorvikV2.json), which a sync from that folder brings. The checked-in
// demo/content is its output; running it again gives the same bytes.

#include "demo/tools/ContentGenerator.h"
#include "demo/tools/DocumentFiles.h"
#include "demo/tools/JsonWriter.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

template <class V>
std::string readable(const V& value) {
    zorvik::JsonWriter writer(true);
    if constexpr (zorvik::FieldRecord<V>) {
        writer.writeRecord(value);
    } else {
        writer.writeArray(value);
    }
    return writer.take();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zv_demo_gen DIR\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    zorvik::LocalData data = zorvik::ContentGenerator().generate();
    using zorvik::DocumentFiles;
    bool ok =
        DocumentFiles::write(dir / "Version.json", readable(zorvik::ContentGenerator::version()));
    ok = DocumentFiles::write(dir / "ZorvikV2.json", readable(data)) && ok;
    ok = DocumentFiles::write(dir / "MW-WeaponStatsData.json", readable(data.MW_Weapons)) && ok;
    ok = DocumentFiles::write(dir / "CW-WeaponStatsData.json", readable(data.CW_Weapons)) && ok;
    ok = DocumentFiles::write(dir / "Menu.json", readable(data.Menu)) && ok;
    ok = DocumentFiles::write(dir / "MapGuides.json", readable(data.MapGuides)) && ok;
    ok = DocumentFiles::write(dir / "Trackers.json", readable(data.Trackers)) && ok;
    ok = DocumentFiles::write(dir / "MW_Camos.json", readable(data.MW_Camos)) && ok;
    ok = DocumentFiles::write(dir / "CW_Camos.json", readable(data.CW_Camos)) && ok;
    ok = DocumentFiles::write(dir / "CW_Zombies_Camos.json", readable(data.CW_CamosZM)) && ok;
    ok = DocumentFiles::write(dir / "Guides.json", readable(data.Guides)) && ok;
    ok = DocumentFiles::write(dir / "update" / "Version.json",
                              readable(zorvik::ContentGenerator::updateVersion())) &&
         ok;
    ok = DocumentFiles::write(dir / "update" / "ZorvikV2.json",
                              readable(zorvik::ContentGenerator::update(data))) &&
         ok;
    if (!ok) {
        return 1;
    }
    std::printf("%zu MW, %zu CW, %zu WZ weapons, %zu guides, %zu menu entries, %zu markers\n",
                data.MW_Weapons.size(), data.CW_Weapons.size(), data.WZ_Weapons.size(),
                data.Guides.size(), data.Menu.size(), data.MapGuides.size());
    return 0;
}
