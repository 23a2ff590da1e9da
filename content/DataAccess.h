#pragma once

#include "content/Camo.h"
#include "content/DamageStat.h"
#include "content/Guide.h"
#include "content/LocalData.h"
#include "content/MapGuides.h"
#include "content/Menus.h"
#include "content/SavedCamo.h"
#include "content/Weapon.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// What one query reads: the content set in use, the selected game's weapon and camo lists, the
// selected game and mode, and the weapon classes chosen for the stat chart. The lists belong to
// the content set; every pointer may be null (no content yet), which answers like empty lists.
struct ContentScope {
    const LocalData* content = nullptr;
    const std::vector<Weapon>* weapons = nullptr;
    const std::vector<Camo>* camos = nullptr;
    std::string codGame;
    // Mode code of the selected game and mode ("WZ", "MP", "CDL", "ZOMBIES" or empty).
    std::string gameModeCode;
    // Empty: every class.
    std::vector<std::string> statChartClasses;

    // The scope for `game` ("MW", "CW", "WZ") over `content`: its weapon list and, for "CW" and
    // "WZ", the multiplayer camo list (`zombiesCamos` picks the zombies list). Any other game code
    // has no weapon list and the CW multiplayer camo list.
    static ContentScope ForGame(const LocalData& content, std::string_view game,
                                std::string modeCode, bool zombiesCamos = false);
};

// The questions screens ask of the content set. Every query reads the scope at the moment it
// is called (the installed AppContext reads the app's controllers, and the mode code once per call)
// and returns a new list; records are returned as pointers into the content set, valid while it
// is on display (DataController::Share keeps one beyond the call that found it). Text comparisons
// are exact and case-sensitive; distinct lists keep first occurrences in order; results keep
// document order unless a sort is stated (sorts are stable).
class DataAccess {
public:
    // The scope of the installed AppContext (empty while none is installed).
    static ContentScope CurrentScope();

    // A damage profile applies to a mode when its GameMode text is empty or contains the mode
    // code (an empty code is contained in every text).
    static bool AppliesToMode(const DamageStat& damageStat, std::string_view modeCode);
    // A weapon is available in a mode when at least one of its profiles applies.
    static bool IsAvailableInMode(const Weapon& weapon, std::string_view modeCode);

    static std::vector<std::string> GetWeaponClasses();
    static std::vector<std::string> GetWeaponNamesByClass(std::string_view weaponClass);
    static std::vector<const Weapon*> GetAllWeapons();
    // Null when no weapon of the selected game has the name.
    static const Weapon* GetWeaponByName(std::string_view weaponName);
    static const Weapon* GetWeaponByTag(std::string_view weaponTag);
    static std::map<std::int32_t, std::string> GetAttachmentSlots(const Weapon& weapon);
    static std::vector<const Attachment*> GetAttachmentsBySlot(const Weapon& weapon,
                                                               std::int32_t slot);
    static std::vector<std::string> GetGuideCategories();
    static std::vector<const Menus*> GetGuideSubCategories(std::string_view category);
    static std::vector<const Guide*> GetGuidesByMenuId(std::string_view menuId);
    static std::vector<const Guide*> GetGuidesByMenuIdDescending(std::string_view menuId);
    static const Guide* GetLatestAppUpdate(std::string_view menuId);
    static std::vector<const MapGuides*> GetMapGuidesByRelatedMap(std::string_view relatedMap);
    static std::vector<std::string> GetCamoWeaponClasses();
    static std::vector<const Camo*> GetCamosByWeaponClass(std::string_view weaponClass);
    static const Camo* GetCamoBySavedCamo(const SavedCamo& savedCamo);
    static std::vector<const Weapon*> GetStatChartWeapons();

    // The same queries over an explicit scope.
    static std::vector<std::string> GetWeaponClasses(const ContentScope& scope);
    static std::vector<std::string> GetWeaponNamesByClass(const ContentScope& scope,
                                                          std::string_view weaponClass);
    static std::vector<const Weapon*> GetAllWeapons(const ContentScope& scope);
    static const Weapon* GetWeaponByName(const ContentScope& scope, std::string_view weaponName);
    static const Weapon* GetWeaponByTag(const ContentScope& scope, std::string_view weaponTag);
    static std::vector<std::string> GetGuideCategories(const ContentScope& scope);
    static std::vector<const Menus*> GetGuideSubCategories(const ContentScope& scope,
                                                           std::string_view category);
    static std::vector<const Guide*> GetGuidesByMenuId(const ContentScope& scope,
                                                       std::string_view menuId);
    static std::vector<const Guide*> GetGuidesByMenuIdDescending(const ContentScope& scope,
                                                                 std::string_view menuId);
    static const Guide* GetLatestAppUpdate(const ContentScope& scope, std::string_view menuId);
    static std::vector<const MapGuides*> GetMapGuidesByRelatedMap(const ContentScope& scope,
                                                                  std::string_view relatedMap);
    static std::vector<std::string> GetCamoWeaponClasses(const ContentScope& scope);
    static std::vector<const Camo*> GetCamosByWeaponClass(const ContentScope& scope,
                                                          std::string_view weaponClass);
    static const Camo* GetCamoBySavedCamo(const ContentScope& scope, const SavedCamo& savedCamo);
    static std::vector<const Weapon*> GetStatChartWeapons(const ContentScope& scope);
};

} // namespace zorvik
