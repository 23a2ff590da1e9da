#pragma once

#include "engine/ui/Node.h"

#include <string>

namespace zv {
class Button;
class GameObject;
class InputField;
class Label;
} // namespace zv

namespace zorvik {

// The parts of a saved record's row (a loadout, a stat chart) that every such row has.
struct SavedRecordRow {
    zv::Label* number = nullptr;
    // The tappable face that opens the record: its name first, the caller's details after it.
    zv::GameObject* open = nullptr;
    zv::Button* openButton = nullptr;
    zv::Label* name = nullptr;
    zv::InputField* nameInput = nullptr;
    zv::Button* deleteButton = nullptr;
};

// Makes `row` a saved record's row: its number, the face that opens it with the name, the name
// input (`placeholder` while empty) under it, and DELETE at the right end.
SavedRecordRow buildSavedRecordRow(zv::ui::Node row, const std::string& placeholder);

} // namespace zorvik
