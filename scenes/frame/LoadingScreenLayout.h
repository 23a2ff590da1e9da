#pragma once

#include "engine/ui/Node.h"

namespace zorvik {

class ZorvikController;

// The loading screen: covers everything while content downloads, with a progress bar and text
// that `zorvik` drives. Hidden at first.
void buildLoadingScreen(zv::ui::Node canvas, ZorvikController& zorvik);

} // namespace zorvik
