#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace zv {
class Label;
}

namespace zorvik {

// One row of a damage table: a body option (or the expected row) and one cell per band. Its
// child named "Title" stays.
class DamageStatBoxRow : public zv::Component {
public:
    static constexpr const char* kFixedChild = "Title";

    zv::Ref<zv::Label> statNameText;
    // One cell (DamageStatBoxValue).
    zv::Template valueTemplate;
    // Where the cells go: the row itself when not set. Its child named "Indent" stays.
    zv::ObjectRef cellsContainer;

    // The row's label and one cell per text.
    void InitializeTexts(const std::string& label, const std::vector<std::string>& cells);
    void destroyAll();
};

} // namespace zorvik
