#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

namespace zv {
class Label;
}

namespace zorvik {

struct DamageTable;

// The first row of a damage table: the table's title and one range label per band. Its child
// named "Title" stays.
class DamageStatBoxHeaderRow : public zv::Component {
public:
    static constexpr const char* kFixedChild = "Title";

    zv::Ref<zv::Label> statNameText;
    // One range label (DamageStatBoxHeaderLabel).
    zv::Template headerLabelTemplate;

    // The title and the range headers of `table`.
    void Show(const DamageTable& table);
    void destroyAll();
};

} // namespace zorvik
