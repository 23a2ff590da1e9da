#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "screens/compare/IWeaponSelect.h"

#include <optional>
#include <string>

namespace zorvik {

class CrossoverStrip;
class Graph;
class WeaponSelect;
class ZVGraphController;

// The time-to-kill graph screen: the weapons chosen in its picker as lines of a damage stat
// over range, the stat and body option chosen on its stat options panel.
class TTKGraphView : public zv::Component, public IWeaponSelect {
public:
    zv::Ref<WeaponSelect> weaponSelect;
    zv::ObjectRef statOptions;
    zv::Ref<Graph> ttkGraph;
    // Who kills fastest at each range, for the graph's weapons and body option.
    zv::Ref<CrossoverStrip> crossoverStrip;
    // Turns the app to landscape while the screen shows.
    zv::Ref<ZVGraphController> graphController;

    void onEnable() override;
    void onDisable() override;

    void Initialize();
    // The entry from a comparison: the picker opens with `compared` marked in their order, so
    // that DONE draws them.
    void InitializeWith(const WeaponList& compared);
    void OnShow(bool isLandscape) override;
    void OnShowStats(bool isLandscape);
    void ShowStats() { OnShowStats(true); }
    // `WEAPONS`: the picker again, with its marks.
    void ShowPicker() { OnShow(true); }
    void OnSelected(std::shared_ptr<WeaponList> loadedWeapons) override;
    // The stat options panel's DONE: redraws with the picker's marks.
    void OnSelected();
    void Redraw() { OnSelected(); }
    void SelectStat(const std::string& statName);
    void SelectBodyOption(const std::string& bodyOption);
    // "LABEL | BODY" of the graph's stat and body option.
    std::string Caption() const;

private:
    void updateCaption();
    void hidePanels();
    // Lays the picker out for the orientation asked for (see OnShow).
    void placePicker(bool isLandscape);
    // The picker's own placement from the layout, kept for the upright cases.
    std::optional<zv::RectTransform> m_pickerPlacement;
};

} // namespace zorvik
