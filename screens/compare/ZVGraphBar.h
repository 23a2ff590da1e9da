#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace zorvik {

// A stacked bar of four segments at 20, 40, 80 and 100 percent of its width.
class ZVGraphBar : public zv::Component {
public:
    static constexpr float kBoundaries[] = {20.0f, 40.0f, 80.0f, 100.0f};

    zv::Template elementTemplate;
    std::vector<zv::Color> elementColors{zv::Color(0, 1, 0, 1), zv::Color(0, 0, 1, 1),
                                         zv::Color(1, 0.92156863f, 0.015686275f, 1),
                                         zv::Color(1, 0, 0, 1)};

    void start() override;
    void Initialize();
};

} // namespace zorvik
