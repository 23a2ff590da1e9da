#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <array>
#include <cstdint>
#include <string>

namespace zv {
class Label;
class Slider;
} // namespace zv

namespace zorvik {

class StatOptionButton;
class WeaponStatCard;
class WeaponStatController;

// The stat options panel of the weapon stat card: which non-damage stats the card lists, which
// body options its damage tables show, the time-to-kill and damage-per-second options and the
// target's health. Every choice goes at once into WeaponStatController's settings and, except
// the health, into the preference store; Close() rebuilds the card with them.
//
// The stat options are built from optionButtonTemplate into two columns on every Initialize;
// the body option, time-to-kill and damage-per-second buttons are placed by the layout, each
// with its setting value as buttonId, and only restyled here.
class StatOptions : public zv::Component {
public:
    // Whole-number positions into healthValues.
    zv::Ref<zv::Slider> healthSlider;
    std::array<std::int32_t, 7> healthValues{0, 30, 50, 100, 150, 200, 250};
    zv::Ref<WeaponStatCard> weaponStatCard;
    // One stat option; carries a StatOptionButton.
    zv::Template optionButtonTemplate;
    zv::ObjectRef statsContainer1;
    zv::ObjectRef statsContainer2;
    zv::ObjectRef bodyOptionsContainer1;
    zv::ObjectRef bodyOptionsContainer2;
    zv::ObjectRef ttkContainer;
    zv::ObjectRef dpsContainer;
    // Shows the health in force next to the slider.
    zv::Ref<zv::Label> healthText;
    // The expected row of the TTK and SHOTS tables: its switch (labelled with the share) and
    // the share's slider, whole-number positions of kExpectedHeadShareStep percent.
    zv::Ref<StatOptionButton> expectedOption;
    zv::Ref<zv::Slider> expectedSlider;

    // Puts the slider on the position of the settings' health.
    void start() override;

    // The slider's change action: the health of the settings becomes the entry of healthValues
    // at the slider's position. Not stored in the preferences: it lasts for the app's run.
    void onSliderRangeChange();

    void Initialize(bool fromUI);
    // Reads the stat settings, rebuilds the stat options and restyles the layout's buttons
    // from them.
    void Initialize();
    void BuildOptions();
    // A new option from optionButtonTemplate as the last child of `parentGO`.
    StatOptionButton& AddOptionsButton(zv::GameObject& parentGO);
    void InitBodyOptions();
    void InitTTKOption();
    void InitDPSOption();
    // Restyles the expected row's switch and puts its slider on the settings' share.
    void InitExpectedOption();

    // Toggles the body option in the settings and saves them.
    void SelectBodyOption(const std::string& bodyOption);
    // Turns the time-to-kill option on, or off when it is the one on (at most one is on).
    void SelectTTKOption(const std::string& ttkOption);
    // Turns the damage-per-second option on; the one on stays on when tapped again.
    void SelectDPSOption(const std::string& dpsOption);
    // Turns the expected row on or off and saves.
    void ToggleExpected();
    // The share slider's change action: the settings' share becomes the slider's position
    // times the step, saved; the switch's label follows.
    void onExpectedShareChange();
    // "EXPECTED (HEAD 50 %)".
    static std::string ExpectedLabel(std::int32_t percent);
    // Rebuilds the stat card with the new settings.
    void Close();
    // Shows the panel with the settings as they are now (the card's OPTIONS).
    void Show();
    // Hides the panel.
    void Hide();

    void destroyAll(zv::GameObject& parentGO);

    // The position of `health` in healthValues, or -1 when it is not there.
    int HealthPosition(std::int32_t health) const;

private:
    // Puts the slider (without running its change action) and the health text on the
    // settings' health.
    void ShowHealth();
    // The stat option's tap: toggles the stat in the settings, restyles it and saves.
    void ToggleStat(const std::string& statName, const zv::Ref<StatOptionButton>& option);
    // Every option of `container` on exactly when `isOn(buttonId)`.
    template <class IsOn>
    void SelectIn(const zv::ObjectRef& container, IsOn isOn);
    // The settings the panel shows and changes, read at Initialize.
    zv::Ref<WeaponStatController> m_settings;
};

} // namespace zorvik
