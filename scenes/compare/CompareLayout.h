#pragma once

#include "engine/ui/Node.h"

namespace zv {
class Navigator;
}

namespace zorvik {

// The comparison screen ("Compare", with CompareWeaponsView): top bar, `MAIN WEAPON` and
// `ADD WEAPONS`, the stat mode switch, the range slider, the table (scrolling both ways), and the
// weapon picker over it. Returns the screen.
zv::GameObject& buildCompare(zv::ui::Node canvas, const zv::ui::Place& place,
                             zv::Navigator& navigator);

} // namespace zorvik
