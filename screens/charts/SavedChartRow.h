#pragma once

#include "content/StatChart.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zv {
class Button;
class InputField;
class Label;
} // namespace zv

namespace zorvik {

// One saved stat chart in the list of saved charts: its number, its name (renamed in place),
// its classes and what it ranks by.
class SavedChartRow : public zv::Component {
public:
    zv::Ref<zv::Label> chartNumber;
    zv::Ref<zv::Label> chartName;
    zv::Ref<zv::InputField> chartNameInput;
    zv::Ref<zv::Label> selectedWeaponClasses;
    zv::Ref<zv::Label> selectedOptions;
    zv::Ref<zv::Button> button;
    zv::Ref<zv::Button> deleteButton;

    void Initialize(const StatChart& statChart);
    // The name input's end of edit: the typed name becomes the chart's, saved at once.
    void UpdateChartName();
    void OnNameEdited(const std::string&) { UpdateChartName(); }

    // The saved chart shown, found by its ID in the saved data (nullptr once it is gone).
    StatChart* statChart() const;

    // The two texts of a chart's description.
    static std::string ClassesText(const StatChart& statChart);
    static std::string OptionsText(const StatChart& statChart);

private:
    // The saved list may grow and move its records: the row keeps the chart's ID.
    std::string m_chartId;
};

} // namespace zorvik
