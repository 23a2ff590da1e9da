#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zv {
class Canvas;
}

namespace zorvik {

// Turns the whole app to landscape for the graph screens and back to portrait.
class ZVGraphController : public zv::Component {
public:
    zv::Ref<zv::Canvas> canvas;

    void start() override;
    void Show();
    void Hide();
};

} // namespace zorvik
