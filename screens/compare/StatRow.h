#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zv {
class Label;
}

namespace zorvik {

// A header or value cell of a comparison column.
class StatRow : public zv::Component {
public:
    zv::Ref<zv::Label> title;
};

} // namespace zorvik
