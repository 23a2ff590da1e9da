#pragma once

#include "engine/ui/Node.h"

namespace zv {
class Navigator;
}

namespace zorvik {

// The camo tracker screen (CamosView), hidden until the navigator shows it.
zv::GameObject& buildCamos(zv::ui::Node canvas, const zv::ui::Place& place,
                           zv::Navigator& navigator);

} // namespace zorvik
