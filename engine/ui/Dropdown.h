#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

namespace zv {

class Label;

// A drop-down of text options. The selected option's text shows in the caption label; tapping
// the control opens a list of the options over the canvas ("Dropdown List", one button per
// option named "Item N: TEXT"); tapping an option selects it and closes the list, tapping
// outside closes it. Setting the index (by code or by the list) runs the change actions only
// when it changes.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    UiEvent<int> onValueChanged;
    Ref<Label> captionText;
    std::vector<std::string> options;

    int value() const { return m_value; }
    void setValue(int index);
    void setValueWithoutNotify(int index);
    void clearOptions();
    void addOptions(const std::vector<std::string>& texts);
    // Shows the selected option's text in the caption.
    void refreshShownValue();

    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(m_list); }
    // The open list's object (nullptr when closed).
    GameObject* listObject() const { return m_list.get(); }

    void onPointerClick(PointerEvent& event) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void set(int index, bool notify);

    int m_value = 0;
    ObjectRef m_list;
    ObjectRef m_blocker;
};

} // namespace zv
