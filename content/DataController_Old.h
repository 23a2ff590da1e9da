#pragma once

#include "content/Camo.h"
#include "content/Guide.h"
#include "content/LocalDataV2.h"
#include "content/MapGuides.h"
#include "content/Menus.h"
#include "content/SavedData.h"
#include "content/Trackers.h"
#include "content/Weapon.h"
#include "engine/platform/Status.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "engine/ui/UiEvent.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The earlier way of getting content, kept beside DataController for the scenes that carry it:
// nine separate JSON array documents, fetched one after the other on every start, kept as the
// raw texts in a cache file of its own ("/zorvikv2.data") and parsed into its own lists. It
// shares the saved-data file with DataController. Nothing else reads its lists; what shows is
// the loading screen (hidden 3 seconds after the refresh starts, whatever the downloads do),
// the home screen's Initialize and its log lines. One per running app
// (`DataController_Old::Instance()`).
class DataController_Old : public zv::SingleInstance<DataController_Old> {
public:
    // One of the nine documents: where it is fetched from (baseUrl + path), the cache field(s)
    // its text goes to, the prefix of its error lines, and the check that its text is an array
    // of its records.
    struct Document {
        std::string_view path;
        Text LocalDataV2::*field;
        Text LocalDataV2::*alsoField; // nullptr, or a second field that takes the same text
        std::string_view logPrefix;
        zv::Status (*check)(std::string_view json);
    };
    // The nine documents in the order they are fetched.
    static std::span<const Document> Documents();

    // What the loader announces; the scene binds the screens that show it. The cached lists
    // were read; a refresh began (the loading screen goes up); its 3 seconds are over (the
    // loading screen goes, the downloads go on).
    zv::UiEvent<> contentLoaded;
    zv::UiEvent<> refreshStarted;
    zv::UiEvent<> refreshWaitOver;

    // Base URLs of the development and the internal content server; the first start picks the
    // internal one when ZorvikController's beta switch is on, the development one otherwise.
    std::string devBaseUrl;
    std::string internalBaseUrl;
    // The base URL in use (the internal one until the first start).
    std::string baseUrl;

    std::vector<Weapon> mw_weapons;
    std::vector<Weapon> cw_weapons;
    std::vector<Weapon> wz_weapons;
    // The "MW" list.
    std::vector<Weapon> weapons;
    std::vector<Guide> guides;
    std::vector<Menus> menus;
    std::vector<MapGuides> mapguides;
    std::vector<Trackers> trackers;
    std::vector<Camo> mw_camos;
    std::vector<Camo> cw_camos;
    std::vector<Camo> cw_zombies_camos;
    SavedData savedData;

    DataController_Old();

    // Picks the base URL, loads the saved data, shows the cached lists and starts the refresh.
    void start() override;

    // The saved-data file, as DataController::Load and Save: a missing file is created empty;
    // an unreadable one is moved aside and never overwritten; Save is refused before Load.
    SavedData& Load();
    zv::Status Save();
    // The raw cache (see LocalDataV2File::load), and writing it.
    LocalDataV2 LoadData();
    zv::Status SaveData(const LocalDataV2& localData);
    // Parses the cached texts into the lists, then announces contentLoaded, then logs
    // "Loaded {0} WeaponStats and {1} Guides". A cached text that is not an array of its
    // records leaves its list empty (logged).
    void LoadAppData();
    // Announces refreshStarted, starts the download of the nine documents and announces
    // refreshWaitOver 3 seconds later, whether or not the download has finished.
    zv::RoutineHandle RefreshData();

private:
    zv::Routine TimedRefresh();
    zv::Routine GetData();

    bool m_savedDataWritable = false;
    bool m_savedDataRead = false;
};

} // namespace zorvik
