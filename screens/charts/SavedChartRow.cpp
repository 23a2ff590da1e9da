/*
 * Shows one stored chart as rich text and passes a new name on to the screen through `rename`. The
 * row holds only the chart's ID, so Initialize must run before an edit can reach the right chart,
 * and again whenever the row is to show another one.
 */
#include "screens/charts/SavedChartRow.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "stats/ZVFormat.h"

namespace zorvik {

namespace {

constexpr const char* kLineStart = "<size=80%><font=\"Roboto-Bold SDF\">";
// Each line closes its tags: sizes in percent nest, and the lines below would shrink.
constexpr const char* kLineEnd = "</font></size>\n";

} // namespace

std::string SavedChartRow::ClassesText(const StatChart& statChart) {
    std::string classes;
    for (const Text& weaponClass : statChart.weaponClasses) {
        if (!classes.empty()) {
            classes += " + ";
        }
        classes += weaponClass.view();
    }
    // No stored class means no restriction, so the text says so instead of staying blank.
    if (statChart.weaponClasses.empty()) {
        classes = "ALL WEAPON CLASSES";
    }
    return kLineStart + classes + kLineEnd;
}

std::string SavedChartRow::OptionsText(const StatChart& statChart) {
    std::string text;
    if (!statChart.statName.empty()) {
        text += kLineStart + std::string("Stat: ") + statChart.statName.str() + kLineEnd;
    }
    if (!statChart.bodyOption.empty()) {
        text += kLineStart + std::string("Body Option: ") + statChart.bodyOption.str() + kLineEnd;
    }
    // The range is written even when the stat and body option are empty and their lines are left
    // out.
    text +=
        kLineStart + std::string("Range: ") + ZVFormat::Format("{0}", {statChart.range}) + kLineEnd;
    return text;
}

void SavedChartRow::Initialize(const StatChart& statChart) {
    // Must come before m_chartId changes: an end of edit set off here still has to name the chart
    // that was being edited.
    if (chartNameInput && chartNameInput->isFocused() && m_chartId != statChart.ID.view()) {
        chartNameInput->deactivate();
    }
    m_chartId = statChart.ID.str();
    if (chartName) {
        chartName->setText(statChart.Name.str());
    }
    // The input holds the name, so that ending an edit without typing keeps it.
    if (chartNameInput) {
        chartNameInput->setTextWithoutNotify(statChart.Name.str());
    }
    if (selectedWeaponClasses) {
        selectedWeaponClasses->setText(ClassesText(statChart));
    }
    if (selectedOptions) {
        selectedOptions->setText(OptionsText(statChart));
    }
}

void SavedChartRow::UpdateChartName() {
    if (!chartNameInput || !rename) {
        return;
    }
    const std::string name = chartNameInput->text();
    // The label follows only when `rename` accepts the name; otherwise it keeps the old one.
    if (rename(m_chartId, name) && chartName) {
        chartName->setText(name);
    }
}

} // namespace zorvik
