#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

namespace zv {
class Label;
}

namespace zorvik {

class DamageStatBoxHeaderRow;
struct DamageTable;

// One damage table of the stat card: a header row of range labels and one row per selected body
// option, for one quantity ("DAMAGE", "TTK", "STK", "DPS"), then the expected row when the
// table has one. Its children named "Underline" and "Header Row" stay.
class DamageStatBox : public zv::Component {
public:
    zv::Ref<zv::Label> statNameText;
    zv::Ref<DamageStatBoxHeaderRow> headerRow;
    // One body-option row (DamageStatBoxRow).
    zv::Template statBoxRowTemplate;
    // The expected row of a head share (DamageStatBoxRow); the body-option row when not set.
    zv::Template expectedRowTemplate;

    // Shows one table of the stat card's model.
    void Show(const DamageTable& table);
    void destroyAll();
};

} // namespace zorvik
