/*
 * Finds, creates and saves the camo progress records kept in the DataController's saved data. A
 * record is identified by weapon name, game and mode, and a screen holds it as a SavedCamoRef,
 * which looks the record up again by position on every use. Loading changes only memory; writing
 * is a separate step that saves all of the data, not one record.
 */
#include "screens/camos/CamoController.h"

#include "content/DataController.h"
#include "content/Definitions.h"
#include "content/Games.h"
#include "engine/platform/ZVDebug.h"
#include "engine/runtime/Runtime.h"
#include "screens/camos/SavedCamoProgress.h"

#include <cassert>

namespace zorvik {

// Use the pointer at once and do not keep it: a later Load may append a record and move the
// others. A position past the end gives null, so index 5 in a list of 5 finds nothing.
SavedCamo* SavedCamoRef::get() const {
    DataController* owner = m_owner.get();
    if (owner == nullptr || m_index >= owner->savedData.savedCamos.size()) {
        return nullptr;
    }
    return &owner->savedData.savedCamos[m_index];
}

// Test the handle before using it; the assert is absent from builds with NDEBUG.
SavedCamo* SavedCamoRef::operator->() const {
    SavedCamo* savedCamo = get();
    assert(savedCamo != nullptr && "using a saved camo record that is gone");
    return savedCamo;
}

bool SavedCamoRef::save() const {
    DataController* owner = m_owner.get();
    if (owner == nullptr) {
        zv::ZVDebug::Log("Camo progress not saved: no saved data");
        return false;
    }
    zv::Status status = owner->Save();
    if (!status) {
        zv::ZVDebug::Log("Camo progress not saved: " + status.error());
    }
    return status.ok();
}

std::size_t CamoController::Load(SavedData& savedData, const Camo& camo, std::string_view codGame,
                                 int nGameMode, const zv::Preferences& preferences) {
    // "WZ" shares the "CW" multiplayer progress.
    if (Games::IsWZ(codGame)) {
        // Replaced before the search, so it decides both which record is found and how a new one
        // is created: "WZ" with mode 3 ends at "CW" mode 1.
        codGame = "CW";
        nGameMode = 1;
    }
    std::vector<SavedCamo>& savedCamos = savedData.savedCamos;
    for (std::size_t i = 0; i < savedCamos.size(); ++i) {
        SavedCamo& savedCamo = savedCamos[i];
        if (savedCamo.camo.WeaponName == camo.WeaponName && savedCamo.codGame == codGame &&
            savedCamo.nGameMode == nGameMode) {
            // Refreshes the stored camo, so boxes that read their steps from the record follow the
            // one passed in.
            savedCamo.camo = camo;
            return i;
        }
    }
    SavedCamo created = SavedCamoProgress::Create(camo, codGame, nGameMode);
    // Only a new record takes values from the preferences; an existing one keeps its progress.
    SavedCamoProgress::InitFromPreferences(created, preferences);
    savedCamos.push_back(std::move(created));
    return savedCamos.size() - 1;
}

SavedCamoRef CamoController::Load(const Camo& camo, std::string_view codGame, int nGameMode) {
    DataController* data = DataController::Instance();
    zv::Runtime* runtime = zv::Runtime::currentOrNull();
    if (data == nullptr || runtime == nullptr) {
        return {};
    }
    std::size_t index = Load(data->savedData, camo, codGame, nGameMode, runtime->prefs());
    return SavedCamoRef(zv::Ref<DataController>(data), index);
}

bool CamoController::Save() {
    DataController* data = DataController::Instance();
    if (data == nullptr) {
        zv::ZVDebug::Log("Camo progress not saved: no saved data");
        return false;
    }
    zv::Status status = data->Save();
    if (!status) {
        zv::ZVDebug::Log("Camo progress not saved: " + status.error());
    }
    return status.ok();
}

std::string CamoController::GetCamoLabel(std::string_view camoName, const SavedCamo& savedCamo) {
    std::string_view column;
    if (Games::IsMW(savedCamo.codGame)) {
        column = "MW-Label";
    } else if (Games::IsCW(savedCamo.codGame) && savedCamo.nGameMode == 1) {
        column = "CW-Label";
    } else if (Games::IsCW(savedCamo.codGame) && savedCamo.nGameMode == 2) {
        column = "CWZombies-Label";
    } else {
        return {};
    }
    return std::string(Definitions::CamoValue(camoName, column).value_or(""));
}

} // namespace zorvik
