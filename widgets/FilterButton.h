#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zv {
class Image;
class Label;
} // namespace zv

namespace zorvik {

class WeaponStatsContainer;

// A stat-group filter toggle of the stat card: adds or removes its group in the stat settings'
// shown groups and rebuilds the card's stats.
class FilterButton : public zv::Component {
public:
    zv::Ref<zv::Label> label;
    zv::Ref<zv::Image> image;
    std::string statType;

    void Select(bool selected);
    void toggleSelected(WeaponStatsContainer& weaponStatsContainer);
};

} // namespace zorvik
