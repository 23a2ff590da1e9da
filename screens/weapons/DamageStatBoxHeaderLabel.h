#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zv {
class Label;
}

namespace zorvik {

// The range text of one damage-table column ("<size=80%>0-22m", "22m-44m", "44m+"), as the stat
// card's model writes it.
class DamageStatBoxHeaderLabel : public zv::Component {
public:
    zv::Ref<zv::Label> labelText;

    void Show(const std::string& text);
};

} // namespace zorvik
