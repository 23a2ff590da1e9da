/*
 * Builds, on first use, the table tying each content document key to its member. A new list needs
 * an entry here, and in `kRequiredKeys` if documents must have it.
 */
#include "content/LocalData.h"

namespace zorvik {

const LocalData::Table& LocalData::fieldTable() {
    static const Table table{
        {"version", &LocalData::version},       {"MW_Weapons", &LocalData::MW_Weapons},
        {"CW_Weapons", &LocalData::CW_Weapons}, {"WZ_Weapons", &LocalData::WZ_Weapons},
        {"Guides", &LocalData::Guides},         {"Menu", &LocalData::Menu},
        {"MapGuides", &LocalData::MapGuides},   {"Trackers", &LocalData::Trackers},
        {"MW_Camos", &LocalData::MW_Camos},     {"CW_Camos", &LocalData::CW_Camos},
        {"CW_CamosZM", &LocalData::CW_CamosZM},
    };
    return table;
}

} // namespace zorvik
