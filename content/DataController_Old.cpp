/*
 * Fills typed lists from a cache of raw JSON texts and refreshes that cache from a content server.
 * At start the cached texts are parsed first, then a routine walks a fixed document table, checks
 * each download and puts the accepted texts into its own copy of the cache record. The copy is
 * written to storage and the lists are parsed again from there, so the cache file is the only way
 * from the network to the lists. A second routine times the loading screen independently of the
 * downloads.
 */
#include "content/DataController_Old.h"

#include "content/AppContext.h"
#include "content/DataController.h"
#include "content/JsonHelper.h"
#include "content/LocalDataV2File.h"
#include "content/SavedDataFile.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/ZVDebug.h"
#include "engine/runtime/Runtime.h"

#include <array>

namespace zorvik {

namespace {

void log(const std::string& line) {
    zv::ZVDebug::Log(line);
}

// Parses the whole text and drops the records, keeping only success or the error. Each
// instantiation has the same signature, so rows with different record types can share one function
// pointer type.
template <FieldRecord R>
zv::Status checkArray(std::string_view json) {
    auto records = JsonHelper::getJsonArray<R>(json);
    return records ? zv::Status::success() : zv::Failure{records.error()};
}

using Old = DataController_Old;
using V2 = LocalDataV2;

// The first document fills two fields, so the WZ weapons come from the MW file. Keep the array
// size equal to the number of rows: a size of 10 with nine rows would add an entry whose check
// pointer is null, and GetData would call it.
const std::array<Old::Document, 9> kDocuments{{
    {"/MW-WeaponStatsData.json", &V2::mw_weapons, &V2::wz_weapons,
     "GetWeapons: ", checkArray<Weapon>},
    {"/CW-WeaponStatsData.json", &V2::cw_weapons, nullptr, "GetWeapons: ", checkArray<Weapon>},
    {"/Menu.json", &V2::menus, nullptr, "Get Menu: ", checkArray<Menus>},
    {"/MapGuides.json", &V2::mapguides, nullptr, "Get Maps: ", checkArray<MapGuides>},
    {"/Trackers.json", &V2::trackers, nullptr, "Get Trackers: ", checkArray<Trackers>},
    {"/MW_Camos.json", &V2::mw_camos, nullptr, "Get Camos: ", checkArray<Camo>},
    {"/CW_Camos.json", &V2::cw_camos, nullptr, "Get Camos: ", checkArray<Camo>},
    {"/CW_Zombies_Camos.json", &V2::cw_zombies_camos, nullptr, "Get Camos: ", checkArray<Camo>},
    {"/Guides.json", &V2::guides, nullptr, "Get Guides: ", checkArray<Guide>},
}};

// The records of one cached text; a text that is not an array of them gives none (logged).
template <FieldRecord R>
std::vector<R> parseCached(const Text& json, std::string_view field) {
    auto records = JsonHelper::getJsonList<R>(json);
    if (!records) {
        log("DataController_Old LoadAppData: " + std::string(field) + ": " + records.error());
        return {};
    }
    // Moving the result makes value() hand over the vector instead of copying every record.
    return std::move(records).value();
}

} // namespace

std::span<const DataController_Old::Document> DataController_Old::Documents() {
    return kDocuments;
}

// baseUrl copies internalBaseUrl, which works because the class declares internalBaseUrl first and
// members are initialized in declaration order.
DataController_Old::DataController_Old()
    : devBaseUrl(DataController::DefaultBaseUrl()),
      internalBaseUrl(DataController::DefaultBaseUrl()), baseUrl(internalBaseUrl) {}

void DataController_Old::start() {
    // Set before RefreshData, because GetData builds each request's address from baseUrl.
    baseUrl = AppContext::current().isBeta() ? internalBaseUrl : devBaseUrl;
    Load();
    LoadAppData();
    RefreshData();
}

SavedData& DataController_Old::Load() {
    SavedDataFile::Loaded loaded = SavedDataFile::load(zv::Runtime::current().storage());
    savedData = std::move(loaded.data);
    m_savedDataWritable = loaded.writable;
    // Only picks the wording of Save's refusal; m_savedDataWritable alone decides whether a save
    // is refused.
    m_savedDataRead = true;
    return savedData;
}

zv::Status DataController_Old::Save() {
    if (!m_savedDataWritable) {
        zv::Status refused = zv::Failure{
            m_savedDataRead
                ? "the saved-data file could not be read nor moved aside; it is left untouched"
                : "the saved data has not been read yet; the file is left untouched"};
        log("DataController_Old Save: " + refused.error());
        return refused;
    }
    zv::Status saved = SavedDataFile::save(zv::Runtime::current().storage(), savedData);
    if (!saved) {
        log("DataController_Old Save: " + saved.error());
    }
    return saved;
}

LocalDataV2 DataController_Old::LoadData() {
    return LocalDataV2File::load(zv::Runtime::current().storage()).data;
}

zv::Status DataController_Old::SaveData(const LocalDataV2& localData) {
    zv::Status saved = LocalDataV2File::save(zv::Runtime::current().storage(), localData);
    if (!saved) {
        log("DataController_Old SaveData: " + saved.error());
    }
    return saved;
}

void DataController_Old::LoadAppData() {
    log(zv::Runtime::current().storage().folder().string());
    const LocalDataV2 localData = LoadData();
    mw_weapons = parseCached<Weapon>(localData.mw_weapons, "mw_weapons");
    cw_weapons = parseCached<Weapon>(localData.cw_weapons, "cw_weapons");
    wz_weapons = parseCached<Weapon>(localData.wz_weapons, "wz_weapons");
    // A separate copy, so it must follow the parse of mw_weapons and does not see later changes to
    // that list.
    weapons = mw_weapons;
    guides = parseCached<Guide>(localData.guides, "guides");
    menus = parseCached<Menus>(localData.menus, "menus");
    mapguides = parseCached<MapGuides>(localData.mapguides, "mapguides");
    trackers = parseCached<Trackers>(localData.trackers, "trackers");
    mw_camos = parseCached<Camo>(localData.mw_camos, "mw_camos");
    cw_camos = parseCached<Camo>(localData.cw_camos, "cw_camos");
    cw_zombies_camos = parseCached<Camo>(localData.cw_zombies_camos, "cw_zombies_camos");

    // Announced after the last list is assigned, so listeners never see old and new lists mixed.
    contentLoaded.invoke();
    log("Loaded " + std::to_string(mw_weapons.size()) + " WeaponStats and " +
        std::to_string(guides.size()) + " Guides");
}

zv::RoutineHandle DataController_Old::RefreshData() {
    refreshStarted.invoke();
    // The handle is that of the timed routine: with downloads taking 10 seconds, it still reaches
    // refreshWaitOver after 3.
    return startRoutine(TimedRefresh());
}

zv::Routine DataController_Old::TimedRefresh() {
    startRoutine(GetData());
    co_await zv::seconds(3);
    refreshWaitOver.invoke();
}

zv::Routine DataController_Old::GetData() {
    // Starting from the cached texts lets a failed document keep its old one: if one of nine
    // fails, the other eight are still updated.
    LocalDataV2 localData = LoadData();
    zv::HttpClient& http = zv::Runtime::current().http();
    for (const Document& document : kDocuments) {
        zv::HttpRequest request = http.get(baseUrl + std::string(document.path));
        co_await request;
        if (request.isNetworkError() || request.isHttpError()) {
            log(std::string(document.logPrefix) + request.error());
            continue;
        }
        // Only an array of the document's records replaces the cached text: a document that
        // does not read keeps the text of the last one that did.
        if (zv::Status valid = document.check(request.text()); !valid) {
            log(std::string(document.logPrefix) + valid.error());
            continue;
        }
        const Text text(request.text());
        localData.*document.field = text;
        if (document.alsoField != nullptr) {
            localData.*document.alsoField = text;
        }
    }
    // SaveData logs a failure; the downloaded content is loaded all the same.
    SaveData(localData).ignore();
    // Reads the cache file back, not localData, so it has to come after SaveData; contentLoaded is
    // announced again here.
    LoadAppData();
    log("Data load finished");
}

} // namespace zorvik
