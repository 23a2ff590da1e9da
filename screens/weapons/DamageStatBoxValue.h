#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zv {
class Label;
}

namespace zorvik {

// One cell of a damage table: a quantity for one band and body option, as the stat card's model
// writes it.
class DamageStatBoxValue : public zv::Component {
public:
    zv::Ref<zv::Label> statValueText;

    void Show(const std::string& text);
};

} // namespace zorvik
