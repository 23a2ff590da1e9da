#pragma once

#include "engine/ui/Node.h"

namespace zv {
class Navigator;
}

namespace zorvik {

// The settings screen (with SettingsView), opened by the home header's SETTINGS: EXPORT and
// IMPORT of the saved data, the app's and the content's versions, the data folder. Returns the
// screen's object, hidden.
zv::GameObject& buildSettings(zv::ui::Node canvas, zv::Navigator& navigator);

} // namespace zorvik
