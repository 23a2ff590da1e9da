#pragma once

#include "content/Loadout.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zv {
class Button;
class InputField;
class Label;
} // namespace zv

namespace zorvik {

class DataController;
class Toast;

// One saved loadout in the loadouts pane: its number, its name (editable in place) and its
// attachments in two columns.
class LoadoutRow : public zv::Component {
public:
    zv::Ref<zv::Label> loadoutNumber;
    zv::Ref<zv::Label> loadoutName;
    zv::Ref<zv::InputField> loadoutNameInput;
    zv::Ref<zv::Label> attachments1;
    zv::Ref<zv::Label> attachments2;
    zv::Ref<zv::Button> button;
    zv::Ref<zv::Button> deleteButton;
    // Confirms a rename.
    zv::Ref<Toast> toast;
    static constexpr const char* kRenamed = "Loadout renamed.";

    // Shows `loadout`, a record of the saved data of `data`, which a name edit writes.
    void Initialize(Loadout& loadout, const zv::Ref<DataController>& data);
    // The name input's end of edit: the typed name becomes the loadout's, saved at once.
    void UpdateLoadoutName();
    // The end-of-edit action of the name input.
    void OnNameEdited(const std::string&) { UpdateLoadoutName(); }

    // The saved loadout shown, found by its ID in the saved data (nullptr once it is gone).
    Loadout* loadout() const;

private:
    std::string m_loadoutId;
    zv::Ref<DataController> m_data;
};

} // namespace zorvik
