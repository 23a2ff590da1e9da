/*
 * Turns taps and slider moves into changes of the shared WeaponStatController, then draws the
 * controls again from what it now holds. Initialize must come first: it fetches the controller
 * into m_settings, and until then every handler that changes a setting returns without effect.
 * Most choices are saved as they are made; the health slider ends in SettingsChanged instead.
 * Sliders are positioned from code without their change action, which keeps a redraw from being
 * taken for a user's choice.
 */
#include "screens/charts/StatOptions.h"

#include "app/WeaponStatController.h"
#include "content/Definitions.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/charts/StatOptionButton.h"
#include "screens/weapons/WeaponStatCard.h"
#include "stats/ZVUIHelper.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string_view>
#include <vector>

namespace zorvik {

namespace {

bool contains(const std::vector<std::string>& list, std::string_view entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

} // namespace

void StatOptions::start() {
    ShowHealth();
}

// With the default table a health of 100 gives 3 and a health of 120 gives -1; of equal entries
// the first one counts.
int StatOptions::HealthPosition(std::int32_t health) const {
    auto it = std::find(healthValues.begin(), healthValues.end(), health);
    return it != healthValues.end() ? static_cast<int>(it - healthValues.begin()) : -1;
}

void StatOptions::ShowHealth() {
    WeaponStatController* settings = m_settings.get();
    if (settings == nullptr) {
        return;
    }
    // Without the change action: a health that is not in the table puts the slider on its
    // lowest position and stays in force until the slider is moved.
    if (zv::Slider* slider = healthSlider.get()) {
        slider->setValueWithoutNotify(static_cast<float>(HealthPosition(settings->currentHealth)));
    }
    if (zv::Label* text = healthText.get()) {
        text->setText(std::to_string(settings->currentHealth));
    }
}

void StatOptions::onSliderRangeChange() {
    WeaponStatController* settings = m_settings.get();
    zv::Slider* slider = healthSlider.get();
    if (settings == nullptr || slider == nullptr) {
        return;
    }
    // Truncating makes a fractional value count as the position below it: 3.7 becomes 3, which is
    // 100 in the default table. The result indexes healthValues directly, so the slider must stay
    // within 0 to 6 for the seven entries.
    const float position = std::trunc(slider->value());
    assert(position >= 0.0f && position < static_cast<float>(healthValues.size()) &&
           "the health slider's range is the positions of healthValues");
    settings->currentHealth = healthValues[static_cast<std::size_t>(position)];
    if (zv::Label* text = healthText.get()) {
        text->setText(std::to_string(settings->currentHealth));
    }
    settings->SettingsChanged();
}

void StatOptions::Initialize(bool) {
    Initialize();
}

// The settings are fetched before the other steps, since each of them reads m_settings and gives
// up when it is empty.
void StatOptions::Initialize() {
    m_settings = WeaponStatController::Instance();
    ShowHealth();
    BuildOptions();
    InitBodyOptions();
    InitTTKOption();
    InitDPSOption();
    InitExpectedOption();
}

void StatOptions::BuildOptions() {
    WeaponStatController* settings = m_settings.get();
    if (!statsContainer1 || !statsContainer2 || settings == nullptr) {
        return;
    }
    // Initialize runs again each time the panel is shown, so the old options go first; otherwise
    // every stat would be listed twice.
    destroyAll(*statsContainer1);
    destroyAll(*statsContainer2);

    // Only the stats that are shown count for the alternation: the first, third, fifth ... go
    // to the first column.
    bool first = true;
    for (const auto& [tag, row] : Definitions::StatDefn) {
        if (Definitions::IsDamageStat(tag)) {
            continue;
        }
        std::string label = ZVUIHelper::GetStatLabel(tag);
        if (label.empty()) {
            continue;
        }
        StatOptionButton& option = AddOptionsButton(first ? *statsContainer1 : *statsContainer2);
        first = !first;
        std::string statName(tag);
        option.gameObject().setName(statName);
        option.label->setText(std::move(label));
        option.Select(contains(settings->selectedStats, statName));
        option.button->onClick.removeAllListeners();
        zv::ui::onTap(*option.button, *this, &StatOptions::ToggleStat, statName,
                      zv::Ref<StatOptionButton>(option));
    }
}

// SelectStat changes the list and the button is then styled from that list, not by flipping its
// last look, so the two cannot drift apart. The setting changes and is saved even when the button
// is gone.
void StatOptions::ToggleStat(const std::string& statName, const zv::Ref<StatOptionButton>& option) {
    WeaponStatController* settings = m_settings.get();
    if (settings == nullptr) {
        return;
    }
    settings->SelectStat(statName);
    if (StatOptionButton* button = option.get()) {
        button->Select(contains(settings->selectedStats, statName));
    }
    settings->Save();
}

StatOptionButton& StatOptions::AddOptionsButton(zv::GameObject& parentGO) {
    StatOptionButton* option = optionButtonTemplate.instantiate<StatOptionButton>(parentGO);
    assert(option != nullptr && option->label && option->button &&
           "the option template builds a StatOptionButton with its label and button");
    return *option;
}

// The template is defined in this source file, so only code here can use it. A container the
// layout leaves unset is skipped.
template <class IsOn>
void StatOptions::SelectIn(const zv::ObjectRef& container, IsOn isOn) {
    if (!container) {
        return;
    }
    for (StatOptionButton* option : container->getComponentsInChildren<StatOptionButton>(true)) {
        option->Select(isOn(option->buttonId));
    }
}

void StatOptions::InitBodyOptions() {
    WeaponStatController* settings = m_settings.get();
    if (settings == nullptr) {
        return;
    }
    // Several body options can be on together, hence a lookup in a list where the next two methods
    // compare with one string.
    auto selected = [settings](const std::string& id) {
        return contains(settings->selectedBodyOptions, id);
    };
    SelectIn(bodyOptionsContainer1, selected);
    SelectIn(bodyOptionsContainer2, selected);
}

void StatOptions::InitTTKOption() {
    WeaponStatController* settings = m_settings.get();
    if (settings == nullptr) {
        return;
    }
    SelectIn(ttkContainer, [settings](const std::string& id) { return settings->ttkOption == id; });
}

void StatOptions::InitDPSOption() {
    WeaponStatController* settings = m_settings.get();
    if (settings == nullptr) {
        return;
    }
    SelectIn(dpsContainer, [settings](const std::string& id) { return settings->dpsOption == id; });
}

std::string StatOptions::ExpectedLabel(std::int32_t percent) {
    return "EXPECTED (HEAD " + std::to_string(percent) + " %)";
}

void StatOptions::InitExpectedOption() {
    WeaponStatController* settings = m_settings.get();
    if (settings == nullptr) {
        return;
    }
    if (StatOptionButton* option = expectedOption.get()) {
        if (option->label) {
            option->label->setText(ExpectedLabel(settings->expectedHeadShare));
        }
        option->Select(settings->expectedShown);
    }
    // Running the change action here would call onExpectedShareChange, which saves and comes back
    // to this method. The division undoes the multiplication by the step made there.
    if (zv::Slider* slider = expectedSlider.get()) {
        slider->setValueWithoutNotify(static_cast<float>(
            settings->expectedHeadShare / WeaponStatController::kExpectedHeadShareStep));
    }
}

void StatOptions::ToggleExpected() {
    WeaponStatController* settings = m_settings.get();
    if (settings == nullptr) {
        return;
    }
    settings->expectedShown = !settings->expectedShown;
    settings->Save();
    InitExpectedOption();
}

void StatOptions::onExpectedShareChange() {
    WeaponStatController* settings = m_settings.get();
    zv::Slider* slider = expectedSlider.get();
    if (settings == nullptr || slider == nullptr) {
        return;
    }
    // Rounds to the nearest whole position before multiplying, so 9.6 counts as 10 steps, and
    // ClampHeadShare has the last word on the result. InitExpectedOption then moves the slider to
    // the position of the stored share.
    settings->expectedHeadShare = WeaponStatController::ClampHeadShare(
        static_cast<std::int32_t>(std::lround(slider->value())) *
        WeaponStatController::kExpectedHeadShareStep);
    settings->Save();
    InitExpectedOption();
}

void StatOptions::SelectBodyOption(const std::string& bodyOption) {
    WeaponStatController* settings = m_settings.get();
    if (settings == nullptr) {
        return;
    }
    settings->SelectBodyOption(bodyOption);
    settings->Save();
    InitBodyOptions();
}

void StatOptions::SelectTTKOption(const std::string& ttkOption) {
    WeaponStatController* settings = m_settings.get();
    if (settings == nullptr) {
        return;
    }
    // Tapping the option that is on clears the setting and tapping another replaces it, so the
    // whole container is restyled: one tap can change two buttons.
    settings->ttkOption = settings->ttkOption == ttkOption ? std::string() : ttkOption;
    settings->Save();
    InitTTKOption();
}

void StatOptions::SelectDPSOption(const std::string& dpsOption) {
    WeaponStatController* settings = m_settings.get();
    if (settings == nullptr) {
        return;
    }
    settings->dpsOption = dpsOption;
    settings->Save();
    InitDPSOption();
}

// Nothing is stored here, since each handler has already put its choice into the controller.
void StatOptions::Close() {
    if (WeaponStatCard* card = weaponStatCard.get()) {
        card->Initialize();
    }
}

// A full Initialize on every showing picks up settings changed elsewhere while the panel was
// closed; start alone would only set the health.
void StatOptions::Show() {
    gameObject().setActive(true);
    Initialize();
}

void StatOptions::Hide() {
    gameObject().setActive(false);
}

void StatOptions::destroyAll(zv::GameObject& parentGO) {
    for (zv::GameObject* child : parentGO.children()) {
        zv::destroy(child);
    }
}

} // namespace zorvik
