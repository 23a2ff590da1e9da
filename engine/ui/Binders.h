#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/AnimationFlags.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Node.h"
#include "engine/ui/UiEvent.h"

#include <tuple>
#include <type_traits>
#include <utility>

// Binders: tap actions, change actions and looks that hold references to what they touch and
// drop themselves once it is gone, so that a layout never writes a lambda with a null check.
//
//   ui::onTap(button, menu, &MainMenu::SetCODGame, std::string("MW"));
//   ui::onChange(slider.onValueChanged, view, &StatChartsView::OnRangeChanged);
//   flags.bind("Open", ui::tint(background, palette::accent, palette::surfaceRaised));
namespace zv::ui {

// Calls `owner.method(args...)` on every tap of `button` while `owner` lives.
template <class Owner, class R, class... Params, class... Args>
void onTap(Button& button, Owner& owner, R (Owner::*method)(Params...), Args&&... args) {
    Ref<Owner> ref(&owner);
    button.onClick.addListener(
        ref, [ref, method, bound = std::make_tuple(std::forward<Args>(args)...)]() mutable {
            std::apply([&](auto&... a) { ((*ref).*method)(a...); }, bound);
        });
}
template <class Owner, class R, class... Params, class... Args>
void onTap(const Node& button, Owner& owner, R (Owner::*method)(Params...), Args&&... args) {
    onTap(button.get<Button>(), owner, method, std::forward<Args>(args)...);
}

// Calls `owner.method(value)` on every change of `event` while `owner` lives.
template <class Owner, class Param, class Value>
void onChange(UiEvent<Value>& event, Owner& owner, void (Owner::*method)(Param)) {
    Ref<Owner> ref(&owner);
    event.addListener(ref, [ref, method](Value value) { ((*ref).*method)(value); });
}

// Calls `owner.method()` on every change of `event` while `owner` lives: for a method that reads
// the control itself.
template <class Owner, class... Values>
void onChange(UiEvent<Values...>& event, Owner& owner, void (Owner::*method)()) {
    Ref<Owner> ref(&owner);
    event.addListener(ref, [ref, method](Values...) { ((*ref).*method)(); });
}

// A look binding: the graphic's colour is `on` while the flag is set and `off` otherwise.
inline AnimationFlags::Binding tint(Graphic& graphic, Color on, Color off) {
    Ref<Graphic> ref(&graphic);
    return [ref, on, off](bool set) {
        if (Graphic* g = ref.get()) {
            g->color = set ? on : off;
        }
    };
}

// A look binding: the object is shown while the flag is set.
inline AnimationFlags::Binding shown(GameObject& object) {
    ObjectRef ref(&object);
    return [ref](bool set) {
        if (GameObject* o = ref.get()) {
            o->setActive(set);
        }
    };
}

} // namespace zv::ui
