#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zv {
class Image;
class Label;
} // namespace zv

namespace zorvik {

class WeaponStatController;

// A stat-group filter toggle: adds or removes `statType` in the stat groups shown on the stat
// card (WeaponStatController::statOptionStats) and saves the settings, whose announcement
// rebuilds the card's stats. Screens also pair two of them as a two-state switch, driven through
// Select.
class FilterButton : public zv::Component {
public:
    zv::Ref<zv::Label> label;
    // A sliced frame whose centre is filled when selected.
    zv::Ref<zv::Image> image;
    // A stat group, e.g. "Damage" or "Firepower".
    std::string statType;

    // Changes only the look (as ZVButton::Select, with the palette's selection colours).
    void Select(bool selected);
    // The tap action on the stat card: removes the first occurrence of `statType` from the
    // stat groups of `settings` (deselected) or appends it at the end (selected) and saves them.
    void toggleSelected(const zv::Ref<WeaponStatController>& settings);
};

} // namespace zorvik
