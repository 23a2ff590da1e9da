#pragma once

#include "engine/ui/Node.h"

namespace zorvik {

class Toast;

// The message band over the foot of every screen (see Toast): built last but the loading
// screen, so that it shows over the screens and their panels.
Toast& buildToast(zv::ui::Node canvas);

} // namespace zorvik
