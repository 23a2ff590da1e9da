#include "screens/weapons/LoadoutRow.h"

#include "widgets/Toast.h"

#include "content/DataController.h"
#include "engine/platform/Log.h"
#include "engine/platform/ZVDebug.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "stats/AttachmentSummary.h"

namespace zorvik {

Loadout* LoadoutRow::loadout() const {
    DataController* data = m_data.get();
    if (data == nullptr) {
        return nullptr;
    }
    for (Loadout& l : data->savedData.Loadouts) {
        if (std::string_view(l.LoadoutID) == m_loadoutId) {
            return &l;
        }
    }
    return nullptr;
}

void LoadoutRow::Initialize(Loadout& loadout, const zv::Ref<DataController>& data) {
    m_data = data;
    // A row shown again for another loadout ends the edit of the name of the one before.
    if (loadoutNameInput && loadoutNameInput->isFocused() &&
        m_loadoutId != std::string_view(loadout.LoadoutID)) {
        loadoutNameInput->deactivate();
    }
    // The row refers to its loadout by ID: the saved list may grow and move its records.
    m_loadoutId = std::string(loadout.LoadoutID);
    if (loadoutName) {
        loadoutName->setText(std::string(loadout.LoadoutName));
    }
    if (loadoutNameInput) {
        loadoutNameInput->setTextWithoutNotify(std::string(loadout.LoadoutName));
    }
    std::string columns[2];
    for (std::size_t i = 0; i < loadout.Attachments.size(); ++i) {
        const Attachment& a = loadout.Attachments[i];
        columns[i % 2] += "<size=80%><font=\"Roboto-Bold SDF\">" + std::string(a.AttachmentType) +
                          " </font><size=100%>" + std::string(AttachmentSummary::ShownName(a)) +
                          "\n";
    }
    if (attachments1) {
        attachments1->setText(columns[0]);
    }
    if (attachments2) {
        attachments2->setText(columns[1]);
    }
}

void LoadoutRow::UpdateLoadoutName() {
    Loadout* saved = loadout();
    if (saved == nullptr || !loadoutNameInput) {
        return;
    }
    const std::string name = loadoutNameInput->text();
    const bool renamed = name != saved->LoadoutName.str();
    saved->LoadoutName = name;
    if (loadoutName) {
        loadoutName->setText(name);
    }
    if (DataController* data = m_data.get()) {
        // A failed save is shown by the scene (DataController::onSaveFailed); the next save
        // writes the new name.
        if (data->Save() && renamed && toast) {
            toast->Show(kRenamed);
        }
    }
    zv::Log::debug([&] { return "[ZV] " + name; });
}

} // namespace zorvik
