#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

// One ranked weapon of a stat chart: its place, its name and its value. A tap opens the
// weapon's stat card; the row of the weapon open on the card is marked.
class StatChartRow : public zv::Component {
public:
    zv::Ref<zv::Label> orderNumber;
    zv::Ref<zv::Label> weaponName;
    zv::Ref<zv::Label> stat;
    zv::Ref<zv::Button> button;
    // Shown while the row's weapon is the one open on the stat card.
    zv::ObjectRef highlight;

    void Initialize(const std::string& number, const std::string& name, const std::string& value);
    void Highlight(bool highlighted);
    // The weapon's name as shown.
    const std::string& weapon() const { return m_weapon; }

private:
    std::string m_weapon;
};

} // namespace zorvik
