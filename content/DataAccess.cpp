/*
 * Answers lookups over game content by scanning its record lists from front to back. A
 * ContentScope fixes which weapon and camo lists, game and mode a query sees; each query with a
 * scope parameter reads only that scope, and the overloads without one take the current scope from
 * AppContext and forward to it. Weapon queries that depend on the mode go through
 * IsAvailableInMode, which asks AppliesToMode about each damage profile. Results that are pointers
 * refer to elements of the content's own vectors, so they dangle once those vectors are changed or
 * destroyed.
 */
#include "content/DataAccess.h"

#include "content/AppContext.h"
#include "content/Definitions.h"
#include "content/Games.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zorvik {

namespace {

// Appends the text unless an equal one is already there, so the list keeps first-occurrence order.
// The linear search is repeated for each added text, which suits short lists such as class names.
void addDistinct(std::vector<std::string>& list, std::string_view text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) {
        list.emplace_back(text);
    }
}

// Turns a null list into an empty one so that callers can loop without a check. The fallback is
// static because a reference is returned; a local vector would be gone by the time the caller used
// it.
const std::vector<Weapon>& weaponsOf(const ContentScope& scope) {
    static const std::vector<Weapon> none;
    return scope.weapons ? *scope.weapons : none;
}

const std::vector<Camo>& camosOf(const ContentScope& scope) {
    static const std::vector<Camo> none;
    return scope.camos ? *scope.camos : none;
}

} // namespace

// The scope stores addresses inside `content` and copies no records, so `content` must outlive the
// scope and what is queried through it. statChartClasses stays empty here, which makes
// GetStatChartWeapons return the weapons of every class until the caller fills it.
ContentScope ContentScope::ForGame(const LocalData& content, std::string_view game,
                                   std::string modeCode, bool zombiesCamos) {
    ContentScope scope;
    scope.content = &content;
    scope.codGame = std::string(game);
    scope.gameModeCode = std::move(modeCode);
    if (Games::IsMW(game)) {
        scope.weapons = &content.MW_Weapons;
        scope.camos = &content.MW_Camos;
    } else if (Games::IsCW(game) || Games::IsWZ(game)) {
        // CW and WZ differ in their weapons but share both camo lists. `zombiesCamos` has an
        // effect only in this branch.
        scope.weapons = Games::IsCW(game) ? &content.CW_Weapons : &content.WZ_Weapons;
        scope.camos = zombiesCamos ? &content.CW_CamosZM : &content.CW_Camos;
    } else {
        // An unknown game code has no weapons, and the multiplayer camos of the CW list.
        scope.camos = &content.CW_Camos;
    }
    return scope;
}

ContentScope DataAccess::CurrentScope() {
    return AppContext::current().contentScope();
}

// The test is a plain substring search: GameMode "MP,CDL" applies to "CDL" and to "MP" but not to
// "WZ". A mode code that is part of a longer code would match that one too, so new codes must not
// contain one another.
bool DataAccess::AppliesToMode(const DamageStat& damageStat, std::string_view modeCode) {
    std::string_view mode = damageStat.GameMode;
    return mode.empty() || mode.find(modeCode) != std::string_view::npos;
}

// A weapon without damage profiles is available in no mode, not even for an empty mode code,
// because any_of over an empty range is false.
bool DataAccess::IsAvailableInMode(const Weapon& weapon, std::string_view modeCode) {
    return std::any_of(weapon.DamageStats.begin(), weapon.DamageStats.end(),
                       [modeCode](const DamageStat& d) { return AppliesToMode(d, modeCode); });
}

// ---- queries over an explicit scope ----

std::vector<std::string> DataAccess::GetWeaponClasses(const ContentScope& scope) {
    // The mode is not checked here, so a class can be listed although GetWeaponNamesByClass finds
    // no weapon of it for the selected mode.
    std::vector<std::string> classes;
    for (const Weapon& weapon : weaponsOf(scope)) {
        addDistinct(classes, weapon.WeaponClass);
    }
    return classes;
}

std::vector<std::string> DataAccess::GetWeaponNamesByClass(const ContentScope& scope,
                                                           std::string_view weaponClass) {
    std::vector<std::string> names;
    for (const Weapon& weapon : weaponsOf(scope)) {
        if (weapon.WeaponClass == weaponClass && IsAvailableInMode(weapon, scope.gameModeCode)) {
            addDistinct(names, weapon.WeaponName);
        }
    }
    return names;
}

std::vector<const Weapon*> DataAccess::GetAllWeapons(const ContentScope& scope) {
    std::vector<const Weapon*> weapons;
    for (const Weapon& weapon : weaponsOf(scope)) {
        if (IsAvailableInMode(weapon, scope.gameModeCode)) {
            // The loop variable must stay a reference: the address of a copy would dangle after
            // the iteration.
            weapons.push_back(&weapon);
        }
    }
    return weapons;
}

// Ignores the mode, so it also finds weapons that GetAllWeapons leaves out. When a name occurs
// twice, the first weapon in the list wins.
const Weapon* DataAccess::GetWeaponByName(const ContentScope& scope, std::string_view weaponName) {
    for (const Weapon& weapon : weaponsOf(scope)) {
        if (weapon.WeaponName == weaponName) {
            return &weapon;
        }
    }
    return nullptr;
}

const Weapon* DataAccess::GetWeaponByTag(const ContentScope& scope, std::string_view weaponTag) {
    for (const Weapon& weapon : weaponsOf(scope)) {
        if (weapon.WeaponTag == weaponTag) {
            return &weapon;
        }
    }
    return nullptr;
}

// Collects the distinct pairs of slot number and type, sorts them by number and lets the map keep
// one type per number. For example (2, Barrel), (1, Muzzle), (2, Barrel), (2, Laser) loses the
// repeated Barrel pair, sorts to Muzzle, Barrel, Laser, and ends as 1 = Muzzle, 2 = Barrel.
std::map<std::int32_t, std::string> DataAccess::GetAttachmentSlots(const Weapon& weapon) {
    std::vector<std::pair<std::int32_t, std::string_view>> pairs;
    for (const Attachment& attachment : weapon.Attachments) {
        std::pair<std::int32_t, std::string_view> pair{attachment.nSlot(),
                                                       attachment.AttachmentType};
        if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) {
            pairs.push_back(pair);
        }
    }
    // Compares numbers only and must be stable: pairs with the same number stay in attachment
    // order, which decides the type that emplace keeps below, since emplace does not replace an
    // existing key.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A slot number that comes with two type names keeps the first.
    std::map<std::int32_t, std::string> slots;
    for (const auto& [slot, type] : pairs) {
        slots.emplace(slot, std::string(type));
    }
    return slots;
}

std::vector<const Attachment*> DataAccess::GetAttachmentsBySlot(const Weapon& weapon,
                                                                std::int32_t slot) {
    // The comparison is made on text, so slot 3 matches a Slot of "3" but not "03" or " 3".
    const std::string slotText = std::to_string(slot);
    std::vector<const Attachment*> attachments;
    for (const Attachment& attachment : weapon.Attachments) {
        if (attachment.Slot == slotText) {
            attachments.push_back(&attachment);
        }
    }
    return attachments;
}

std::vector<std::string> DataAccess::GetGuideCategories(const ContentScope& scope) {
    std::vector<std::string> categories;
    if (scope.content == nullptr) {
        return categories;
    }
    for (const Menus& menu : scope.content->Menu) {
        // Entries marked "ALL" count for whichever game is selected; other entries need an exact
        // match with the scope's game code.
        if (menu.Menu == "Guides" && (menu.Game == scope.codGame || menu.Game == "ALL")) {
            addDistinct(categories, menu.Category);
        }
    }
    return categories;
}

std::vector<const Menus*> DataAccess::GetGuideSubCategories(const ContentScope& scope,
                                                            std::string_view category) {
    std::vector<const Menus*> entries;
    if (scope.content == nullptr) {
        return entries;
    }
    for (const Menus& menu : scope.content->Menu) {
        // Unlike GetGuideCategories, this does not look at the game: entries with the same
        // category text are returned whichever game they name.
        if (menu.Menu == "Guides" && menu.Category == category) {
            entries.push_back(&menu);
        }
    }
    return entries;
}

std::vector<const Guide*> DataAccess::GetGuidesByMenuId(const ContentScope& scope,
                                                        std::string_view menuId) {
    std::vector<const Guide*> guides;
    if (scope.content == nullptr) {
        return guides;
    }
    for (const Guide& guide : scope.content->Guides) {
        if (guide.MenuID == menuId) {
            guides.push_back(&guide);
        }
    }
    return guides;
}

// Sorts the pointers, not the records, so the content set keeps its order. Guides with equal IDs
// stay in document order.
std::vector<const Guide*> DataAccess::GetGuidesByMenuIdDescending(const ContentScope& scope,
                                                                  std::string_view menuId) {
    std::vector<const Guide*> guides = GetGuidesByMenuId(scope, menuId);
    // By ID as text, character by character: "9" before "10" before "1".
    std::stable_sort(guides.begin(), guides.end(),
                     [](const Guide* a, const Guide* b) { return a->ID.view() > b->ID.view(); });
    return guides;
}

// Takes the front of the descending list, that is the greatest ID as text, and the earliest in the
// document among equal IDs. IDs made of the same number of digits compare as their numbers do:
// "100" comes before "099". The result points to the record itself, so it outlives the local
// vector.
const Guide* DataAccess::GetLatestAppUpdate(const ContentScope& scope, std::string_view menuId) {
    std::vector<const Guide*> guides = GetGuidesByMenuIdDescending(scope, menuId);
    return guides.empty() ? nullptr : guides.front();
}

std::vector<const MapGuides*> DataAccess::GetMapGuidesByRelatedMap(const ContentScope& scope,
                                                                   std::string_view relatedMap) {
    std::vector<const MapGuides*> markers;
    if (scope.content == nullptr) {
        return markers;
    }
    for (const MapGuides& marker : scope.content->MapGuides) {
        if (marker.RelatedMap == relatedMap) {
            markers.push_back(&marker);
        }
    }
    return markers;
}

std::vector<std::string> DataAccess::GetCamoWeaponClasses(const ContentScope& scope) {
    std::vector<std::string> classes;
    for (const Camo& camo : camosOf(scope)) {
        addDistinct(classes, camo.WeaponClass);
    }
    return classes;
}

std::vector<const Camo*> DataAccess::GetCamosByWeaponClass(const ContentScope& scope,
                                                           std::string_view weaponClass) {
    std::vector<const Camo*> camos;
    for (const Camo& camo : camosOf(scope)) {
        if (camo.WeaponClass == weaponClass) {
            camos.push_back(&camo);
        }
    }
    return camos;
}

// Matches on the weapon name alone and returns the content's own record instead of the copy inside
// the saved camo. The search covers only the scope's camo list, so a name found only in another
// game's list gives null.
const Camo* DataAccess::GetCamoBySavedCamo(const ContentScope& scope, const SavedCamo& savedCamo) {
    for (const Camo& camo : camosOf(scope)) {
        if (camo.WeaponName == savedCamo.camo.WeaponName) {
            return &camo;
        }
    }
    return nullptr;
}

// With no classes chosen this equals GetAllWeapons. Otherwise the chosen classes act as a filter
// only: the result follows the weapon list, not the order of choice, and the mode must still
// apply.
std::vector<const Weapon*> DataAccess::GetStatChartWeapons(const ContentScope& scope) {
    if (scope.statChartClasses.empty()) {
        return GetAllWeapons(scope);
    }
    // The two spellings of the submachine-gun class name one class.
    std::vector<std::string> accepted;
    for (const std::string& weaponClass : scope.statChartClasses) {
        addDistinct(accepted, weaponClass);
        // An empty view means the class has no second spelling. Going through addDistinct keeps
        // the list free of repeats when both spellings were chosen.
        if (std::string_view other = Definitions::OtherClassSpelling(weaponClass); !other.empty()) {
            addDistinct(accepted, std::string(other));
        }
    }
    std::vector<const Weapon*> weapons;
    for (const Weapon& weapon : weaponsOf(scope)) {
        if (std::find(accepted.begin(), accepted.end(), weapon.WeaponClass.view()) !=
                accepted.end() &&
            IsAvailableInMode(weapon, scope.gameModeCode)) {
            weapons.push_back(&weapon);
        }
    }
    return weapons;
}

// ---- queries over the app's current scope (read once per call) ----

std::vector<std::string> DataAccess::GetWeaponClasses() {
    // The temporary scope lives until the call returns. In this and the following overloads that
    // is long enough, because results are copied strings or pointers into the content lists, never
    // into the scope.
    return GetWeaponClasses(CurrentScope());
}
std::vector<std::string> DataAccess::GetWeaponNamesByClass(std::string_view weaponClass) {
    return GetWeaponNamesByClass(CurrentScope(), weaponClass);
}
std::vector<const Weapon*> DataAccess::GetAllWeapons() {
    return GetAllWeapons(CurrentScope());
}
const Weapon* DataAccess::GetWeaponByName(std::string_view weaponName) {
    return GetWeaponByName(CurrentScope(), weaponName);
}
const Weapon* DataAccess::GetWeaponByTag(std::string_view weaponTag) {
    return GetWeaponByTag(CurrentScope(), weaponTag);
}
std::vector<std::string> DataAccess::GetGuideCategories() {
    return GetGuideCategories(CurrentScope());
}
std::vector<const Menus*> DataAccess::GetGuideSubCategories(std::string_view category) {
    return GetGuideSubCategories(CurrentScope(), category);
}
std::vector<const Guide*> DataAccess::GetGuidesByMenuId(std::string_view menuId) {
    return GetGuidesByMenuId(CurrentScope(), menuId);
}
std::vector<const Guide*> DataAccess::GetGuidesByMenuIdDescending(std::string_view menuId) {
    return GetGuidesByMenuIdDescending(CurrentScope(), menuId);
}
// The scope is read here once and handed down through the sorting and filtering queries, so all
// steps work on the same content set.
const Guide* DataAccess::GetLatestAppUpdate(std::string_view menuId) {
    return GetLatestAppUpdate(CurrentScope(), menuId);
}
std::vector<const MapGuides*> DataAccess::GetMapGuidesByRelatedMap(std::string_view relatedMap) {
    return GetMapGuidesByRelatedMap(CurrentScope(), relatedMap);
}
std::vector<std::string> DataAccess::GetCamoWeaponClasses() {
    return GetCamoWeaponClasses(CurrentScope());
}
std::vector<const Camo*> DataAccess::GetCamosByWeaponClass(std::string_view weaponClass) {
    return GetCamosByWeaponClass(CurrentScope(), weaponClass);
}
const Camo* DataAccess::GetCamoBySavedCamo(const SavedCamo& savedCamo) {
    return GetCamoBySavedCamo(CurrentScope(), savedCamo);
}
std::vector<const Weapon*> DataAccess::GetStatChartWeapons() {
    return GetStatChartWeapons(CurrentScope());
}

} // namespace zorvik
