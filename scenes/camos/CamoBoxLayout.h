#pragma once

#include "engine/ui/Node.h"

#include <string>

namespace zv {
class Label;
}

namespace zorvik {

// The pieces of one camo box: a tappable cell, the completed fill behind its step and the step
// (a dash until a step is reached).
struct CamoBox {
    zv::ui::Node button;
    zv::Label* value;
    zv::GameObject* fill;
};

// A camo box named after its camo, in a grid cell; with a caption, the caption sits above the
// step.
CamoBox camoBox(zv::ui::Node grid, const std::string& camoName, const std::string& caption = {});

} // namespace zorvik
