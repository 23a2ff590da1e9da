#pragma once

#include "engine/ui/Node.h"

namespace zorvik {

class ZorvikController;

// The earlier layout's only screen: the app's name and the way back to the new home screen.
void buildClassicHome(zv::ui::Node canvas, ZorvikController& zorvik);

} // namespace zorvik
