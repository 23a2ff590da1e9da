#pragma once

#include "engine/ui/Node.h"

namespace zv {
class GameObject;
class Navigator;
} // namespace zv

namespace zorvik {

// The news page ("NewsPage", with NewsPageView): the main story with or without its picture,
// and the list of every update note. Returns the screen's object.
zv::GameObject& buildNewsPage(zv::ui::Node canvas, zv::Navigator& navigator);

} // namespace zorvik
