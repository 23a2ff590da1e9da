#pragma once

#include "content/StatChart.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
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

    // Takes the chart's name (true) for the chart of that ID, when the name changed; set by the
    // screen.
    std::function<bool(const std::string& chartId, const std::string& name)> rename;

    // Shows `statChart`; an edit of the name of the chart shown before ends first.
    void Initialize(const StatChart& statChart);
    // The name input's end of edit: the typed name becomes the chart's, saved at once.
    void UpdateChartName();
    void OnNameEdited(const std::string&) { UpdateChartName(); }
    const std::string& chartId() const { return m_chartId; }

    // The two texts of a chart's description.
    static std::string ClassesText(const StatChart& statChart);
    static std::string OptionsText(const StatChart& statChart);

private:
    // The saved list may grow and move its records: the row keeps the chart's ID.
    std::string m_chartId;
};

} // namespace zorvik
