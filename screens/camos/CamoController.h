#pragma once

#include "content/Camo.h"
#include "content/SavedCamo.h"
#include "content/SavedData.h"
#include "engine/scene/SingleInstance.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zv {
class Preferences;
}

namespace zorvik {

class DataController;

// A saved camo record as a screen holds it. Records are never removed from the saved data and
// new ones are appended, so a record is found again by its position in the list; the handle
// survives the list growing (which moves the records) and reads as nothing once the
// DataController holding the saved data is gone. Handles are taken after the saved data has been
// read at start; reading the file again replaces the list they index.
class SavedCamoRef {
public:
    SavedCamoRef() = default;
    SavedCamoRef(zv::Ref<DataController> owner, std::size_t index)
        : m_owner(std::move(owner)), m_index(index) {}

    SavedCamo* get() const;
    explicit operator bool() const { return get() != nullptr; }
    SavedCamo* operator->() const;
    SavedCamo& operator*() const { return *operator->(); }
    std::size_t index() const { return m_index; }
    // Writes the saved data the record belongs to (after a change of it); false, logged, when
    // it is gone or the file could not be written.
    bool save() const;

private:
    zv::Ref<DataController> m_owner;
    std::size_t m_index = 0;
};

// Finds and creates the camo progress records of the saved user data, and names the camos per
// game and mode. It holds no progress of its own.
class CamoController : public zv::SingleInstance<CamoController> {
public:
    // The progress record of `camo`'s weapon for the game and mode, created (with its first
    // values from the older per-camo preferences) and appended when there is none. "WZ" progress
    // is the "CW" multiplayer record. Does not write the file. Nothing while no saved data is
    // loaded.
    SavedCamoRef Load(const Camo& camo, std::string_view codGame, int nGameMode);
    // The same on explicit saved data and preferences; answers the record's position in
    // `savedCamos`.
    static std::size_t Load(SavedData& savedData, const Camo& camo, std::string_view codGame,
                            int nGameMode, const zv::Preferences& preferences);

    // Writes the whole saved-data file; false (logged) when there is none or it could not be
    // written.
    bool Save();

    // The name under which camo `camoName` shows for the record's game and mode ("MW-Label",
    // "CW-Label" for CW mode 1, "CWZombies-Label" for CW mode 2); empty in any other case.
    static std::string GetCamoLabel(std::string_view camoName, const SavedCamo& savedCamo);
};

} // namespace zorvik
