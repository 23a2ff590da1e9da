#pragma once

#include "engine/graphics/Color.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zv {

class Graphic;

// The state colours of a control: the target graphic is tinted by the colour of the current
// state times the multiplier, fading over `fadeDuration` seconds.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color::rgba8(245, 245, 245);
    Color pressedColor = Color::rgba8(200, 200, 200);
    Color selectedColor = Color::rgba8(245, 245, 245);
    Color disabledColor = Color::rgba8(200, 200, 200, 128);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// Base of the controls a player touches (buttons, sliders, drop-downs, text inputs): the
// interactable switch and the state colours of the target graphic. States: normal,
// highlighted (a mouse over it), pressed, selected (the last control tapped) and disabled.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    ColorBlock colors;
    // The graphic tinted by the state colours; unset: the first graphic on the object.
    Ref<Graphic> targetGraphic;
    // What the control is called when it shows no text of its own (an icon-only control, for
    // example "CLOSE" on a cross): the driver's `tap TEXT` finds the control by it as by a label.
    std::string accessibleName;

    // Replaces the state colours and shows the current state's colour at once.
    void setColors(const ColorBlock& block);

    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);
    // Interactable and active in the hierarchy.
    bool isInteractable() const;
    State currentState() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onPointerEnter(PointerEvent& event) override;
    void onPointerExit(PointerEvent& event) override;
    void onSelect() override;
    void onDeselect() override;

protected:
    void applyState(bool instant);
    bool pressed() const { return m_pressed; }

private:
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hovered = false;
    bool m_selected = false;
};

} // namespace zv
