#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/camos/CamoController.h"

#include <string>
#include <string_view>
#include <vector>

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

// One challenge of a saved camo record as a box: the step reached, or "X" with the completed
// fill when the challenge is complete. The tracker's boxes and the home screen's camo cards are
// both such boxes; what a tap opens is theirs.
class CamoStepBox : public zv::Component {
public:
    zv::Ref<zv::Label> camoValue;
    zv::Ref<zv::Button> button;
    zv::ObjectRef completedFill;
    // The value's colour on the box and on the completed fill.
    zv::Color valueColor = zv::Color::white();
    zv::Color completedValueColor = zv::Color::black();

    SavedCamoRef _savedCamo;
    std::string _camoName;
    std::vector<std::string> _camoValues;
    std::string currentValue;
    int currentIndex = -1;
    int lastIndex = -1;
    bool isComplete = false;

    // The stored step text of this camo ("" when the record is gone).
    std::string GetValue() const;
    // Its position in the ladder, -1 when it is no step of it.
    int GetIndex() const;
    // Shows step `newValue` (nothing changes when it is no position of the ladder) and, with
    // `save`, stores its text and writes the saved data.
    void UpdateCamoValue(int newValue, bool save);
    void MarkComplete();

protected:
    // Takes the record's ladder of `camoName` and shows the step it reached.
    void Load(std::string_view camoName, const SavedCamoRef& savedCamo);
};

} // namespace zorvik
