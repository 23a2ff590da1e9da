#pragma once

#include "engine/ui/Node.h"

#include <string>

namespace zv {
class Navigator;
}

namespace zorvik {

// A screen that is not built yet: its top bar and a line saying so. Returns the screen.
zv::GameObject& buildPlaceholder(zv::ui::Node canvas, const zv::ui::Place& place,
                                 const std::string& name, const std::string& title,
                                 zv::Navigator& navigator);

} // namespace zorvik
