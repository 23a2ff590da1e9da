#pragma once

#include "engine/ui/Node.h"

namespace zv {
class GameObject;
class Navigator;
} // namespace zv

namespace zorvik {

class GuidesMenuData;

struct GuidesScreens {
    zv::GameObject& menu;
    GuidesMenuData& menuData;
    // Opened from the menu's entries, over the bottom bar.
    zv::GameObject& listAndGuide;
    zv::GameObject& map;
};

// The guides screen ("Guides", with GuidesMenuData) in `place`, and the list-and-guide and map
// screens it opens.
GuidesScreens buildGuides(zv::ui::Node canvas, const zv::ui::Place& place,
                          zv::Navigator& navigator);

} // namespace zorvik
