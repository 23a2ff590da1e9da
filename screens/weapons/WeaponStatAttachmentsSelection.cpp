/*
 * Fills the attachments pane for one slot and carries the player's pick back to the attachments
 * group. Initialize clears the old rows, reads the current weapon and working loadout through the
 * group's controllers, and makes a row for each offered attachment. Each row's tap carries only an
 * index into the offered list; choose turns it back into an attachment, passes it to
 * SelectAttachment and closes the pane. This works as long as GetAttachmentsBySlot gives the same
 * list in the same order at both times.
 */
#include "screens/weapons/WeaponStatAttachmentsSelection.h"

#include "app/WeaponStatController.h"
#include "content/DataAccess.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/weapons/AttachmentSelectionRow.h"
#include "screens/weapons/WeaponStatAttachmentsGroup.h"
#include "screens/weapons/WeaponStatCard.h"

namespace zorvik {

zv::GameObject& WeaponStatAttachmentsSelection::rows() const {
    zv::GameObject* container = rowContainer.get();
    return container != nullptr ? *container : gameObject();
}

// The children to keep are told apart by name alone, so renaming one of them in the layout without
// its constant would remove it along with the old rows.
void WeaponStatAttachmentsSelection::destroyAll() {
    for (zv::GameObject* child : rows().children()) {
        if (child->name() != kTitleChild && child->name() != kNoAttachmentChild) {
            zv::destroy(child);
        }
    }
}

void WeaponStatAttachmentsSelection::Initialize(int slot) {
    destroyAll();
    // A slot's list opens at its top.
    rows().rect.anchoredPosition = {0, 0};
    WeaponStatAttachmentsGroup* group = weaponStatAttachmentsGroup.get();
    WeaponStatController* stats = group != nullptr ? group->controllers().stats.get() : nullptr;
    // Returning here leaves the pane without attachment rows and the card on the pane it was
    // showing, since the switch comes further down.
    if (stats == nullptr || group == nullptr || !stats->currentWeapon) {
        return;
    }
    const Attachment* current = nullptr;
    if (stats->currentLoadout) {
        for (const Attachment& a : stats->currentLoadout->Attachments) {
            // The loadout keeps slots as text, so slot 3 matches "3". With no match, current stays
            // null and the fixed row is the one marked.
            if (a.Slot == std::to_string(slot)) {
                current = &a;
                break;
            }
        }
    }
    if (AttachmentSelectionRow* none = noAtttachmentRow.get(); none != nullptr && none->button) {
        // This row outlives destroyAll, so without the removal it would gather a listener at each
        // opening and a tap would also empty slots shown earlier. The index -1 is what choose
        // turns into nullptr.
        none->button->onClick.removeAllListeners();
        zv::ui::onTap(*none->button, *this, &WeaponStatAttachmentsSelection::choose, -1, slot);
        none->Select(current == nullptr);
    }
    if (attachmentSlotTitleText) {
        attachmentSlotTitleText->setText(group->GetSlotName(slot));
    }
    // Close reverses this switch through ShowStatsContainer.
    if (WeaponStatCard* card = group->weaponStatCard.get()) {
        for (auto [pane, shown] :
             {std::pair{card->attachmentsScrollView, true}, std::pair{card->statsScrollView, false},
              std::pair{card->loadoutView, false}}) {
            if (zv::GameObject* o = pane.get()) {
                o->setActive(shown);
            }
        }
    }
    const std::vector<const Attachment*> offered =
        DataAccess::GetAttachmentsBySlot(*stats->currentWeapon, slot);
    const std::string& game = group->controllers().game;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        auto* row = attachmentRowTemplate.instantiate<AttachmentSelectionRow>(rows());
        if (row == nullptr) {
            // A skipped row does not shift the others: if the second cannot be made, the third
            // still passes index 2.
            continue;
        }
        row->Initialize(*offered[i], game);
        if (row->button) {
            zv::ui::onTap(*row->button, *this, &WeaponStatAttachmentsSelection::choose,
                          static_cast<int>(i), slot);
        }
        // Names are compared, not pointers, because current points into the loadout's own
        // attachments and the offered ones come from the content.
        row->Select(current != nullptr && current->AttachmentName == offered[i]->AttachmentName);
    }
}

void WeaponStatAttachmentsSelection::choose(int attachmentIndex, int slot) {
    WeaponStatAttachmentsGroup* group = weaponStatAttachmentsGroup.get();
    WeaponStatController* stats = group != nullptr ? group->controllers().stats.get() : nullptr;
    if (stats == nullptr || group == nullptr || !stats->currentWeapon) {
        return;
    }
    // The attachment is looked up again: the list is the weapon's, which the card keeps alive.
    const std::vector<const Attachment*> offered =
        DataAccess::GetAttachmentsBySlot(*stats->currentWeapon, slot);
    // With four attachments offered, 0 to 3 pick one; -1 or 4 gives nullptr, which empties the
    // slot. The sign is tested before the cast, which would turn -1 into a huge number.
    const Attachment* chosen =
        attachmentIndex >= 0 && static_cast<std::size_t>(attachmentIndex) < offered.size()
            ? offered[static_cast<std::size_t>(attachmentIndex)]
            : nullptr;
    group->SelectAttachment(chosen, slot);
    Close();
}

void WeaponStatAttachmentsSelection::Close() {
    WeaponStatAttachmentsGroup* group = weaponStatAttachmentsGroup.get();
    if (group != nullptr) {
        group->Deselect();
        if (WeaponStatCard* card = group->weaponStatCard.get()) {
            card->ShowStatsContainer();
        }
    }
}

} // namespace zorvik
