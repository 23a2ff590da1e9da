#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "screens/compare/IWeaponSelect.h"

#include <string>

namespace zv {
class Label;
class Slider;
} // namespace zv

namespace zorvik {

class CompareWeaponsController;
class FilterButton;
class WeaponSelect;

// The comparison screen: a main weapon against up to ten others in a table of weapon names and
// stat columns, each compared weapon's cells with the signed, coloured difference from the main
// weapon; non-damage or damage stats; the damage stats at the slider's range. The player picks
// the weapons with the screen's weapon picker.
class CompareWeaponsView : public zv::Component, public IWeaponSelect {
public:
    zv::ObjectRef weaponColumns;
    zv::ObjectRef statsColumns;
    zv::Template weaponRowTemplate;
    zv::Template statColumnTemplate;
    zv::Template statRowTemplate;
    zv::Template statHeaderRowTemplate;
    zv::Ref<FilterButton> nonDamageStatsButton;
    zv::Ref<FilterButton> damageStatsButton;
    zv::Ref<zv::Slider> rangeSlider;
    zv::Ref<zv::Label> rangeText;
    zv::Ref<zv::Label> rangeLabel;
    zv::Ref<WeaponSelect> weaponSelect;
    bool isSelectMain = true;
    // Says what to do while there is no main weapon, or only the main weapon.
    zv::Ref<zv::Label> emptyState;

    static constexpr const char* kNoMainWeapon =
        "No comparison yet. Tap MAIN WEAPON to choose the weapon to compare others with.";
    // `FROM MY LOADOUTS`: the navigation to the comparison's weapon list.
    static constexpr const char* kFromLoadoutsCategory = "Compare";
    static constexpr const char* kFromLoadoutsName = "FromLoadouts";
    static constexpr const char* kOnlyMainWeapon =
        "Tap ADD WEAPONS or FROM MY LOADOUTS to compare other weapons with the main weapon.";

    // `NEW COMPARISON`: a new comparison, the picker open for the main weapon.
    void InitializeFromUI();
    // The screen's entry from the bottom bar: the comparison as the player left it when there
    // is one of the selected game, else a new one.
    void InitializeFromMenu();
    // The entry from the stat card and the loadout picker: the comparison as they set it up.
    void InitializeWithComparison();
    void OnShowMain(bool isLandscape);
    void OnShowOther(bool isLandscape);
    // `MAIN WEAPON` and `ADD WEAPONS` (portrait).
    void ShowMainPicker() { OnShowMain(false); }
    void ShowOtherPicker() { OnShowOther(false); }
    void OnShow(bool isLandscape) override;
    void OnSelected(std::shared_ptr<WeaponList> loadedWeapons) override;
    void Initialize();
    void SetStatModeButtons(const std::string& statMode);
    void SetStatMode(const std::string& statMode);
    float GetRangeValue() const;
    // The range slider was let go: the comparison's range becomes the slider's and the table
    // is rebuilt.
    void OnRangeChosen();
    void SetRangeValue(float rangeValue);
    void onSliderRangeChange();
    void destroyAll();

private:
    // What the screen shows and changes, read at each entry.
    struct AppState {
        std::string game;
        zv::Ref<CompareWeaponsController> compare;
    };

    void readApp();
    // A new comparison of the game read, the picker open for the main weapon.
    void startNew();
    void hidePicker();
    // Sets the picker up for the selected game (the owner does so whenever its screen is set up).
    void setUpPicker();

    AppState m_app;
};

} // namespace zorvik
