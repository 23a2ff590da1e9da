#pragma once

#include "engine/ui/Node.h"

namespace zv {
class Button;
class Navigator;
} // namespace zv

namespace zorvik {

class WeaponStatCard;

// What the scene wires after building the stat card.
struct WeaponStatCardScreen {
    zv::GameObject& screen;
    WeaponStatCard& card;
    // `OPTIONS` in the top bar: opens the stat options panel.
    zv::Button& options;
};

// The stat card screen ("WeaponStatCard", with WeaponStatCard): top bar with `OPTIONS`, the
// header, the attachment slots, the filter row of stat groups and the three panes (stats,
// attachments, loadouts). Fills the canvas; hidden at first.
WeaponStatCardScreen buildWeaponStatCard(zv::ui::Node canvas, zv::Navigator& navigator);

} // namespace zorvik
