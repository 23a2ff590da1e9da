#pragma once

#include "engine/ui/Node.h"

namespace zorvik {

// The home screen ("Home", with MainMenu): header with the content version, the game buttons,
// the latest app-update note, the quick access, and the news page and quick-access detail box
// over it. Returns the screen's object.
zv::GameObject& buildHome(zv::ui::Node canvas, const zv::ui::Place& place);

} // namespace zorvik
