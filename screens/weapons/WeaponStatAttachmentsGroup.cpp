/*
 * Edits the working loadout of the stat card and keeps the slot boxes, heading, header caption and
 * stats in step with it. The working loadout lives in WeaponStatController and is shared with the
 * rest of the card; saved loadouts are separate records in DataController. Initialize must run
 * first, since it stores the controllers the other operations read. A tap on a box opens the
 * selection for that slot, and SelectAttachment then changes the loadout before refreshing what is
 * shown. Saving and loading copy attachments between the two places, so edits to one never alter
 * the other.
 */
#include "screens/weapons/WeaponStatAttachmentsGroup.h"

#include "app/WeaponStatController.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "content/Games.h"
#include "engine/platform/Uuid.h"
#include "engine/platform/ZVDebug.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/weapons/LoadoutView.h"
#include "screens/weapons/WeaponStatAttachmentBox.h"
#include "screens/weapons/WeaponStatAttachmentsSelection.h"
#include "screens/weapons/WeaponStatCard.h"
#include "screens/weapons/WeaponStatCardHeader.h"
#include "screens/weapons/WeaponStatsContainer.h"
#include "stats/AttachmentSummary.h"
#include "stats/ZVFormat.h"
#include "widgets/Toast.h"

#include <algorithm>

namespace zorvik {

namespace {

void setText(const zv::Ref<zv::Label>& label, std::string_view text) {
    if (zv::Label* l = label.get()) {
        l->setText(std::string(text));
    }
}

// Slots are stored as text and compared exactly: slot 3 matches "3" but not "03".
bool inSlot(const Attachment& attachment, int slot) {
    return attachment.Slot == std::to_string(slot);
}

void removeSlot(Loadout& loadout, int slot) {
    std::erase_if(loadout.Attachments, [slot](const Attachment& a) { return inSlot(a, slot); });
}

// At most kLimit attachments outside the CW game.
bool limited(const CardControllers& controllers) {
    return !Games::IsCW(controllers.game);
}

} // namespace

// Slots count from 1 and the array from 0, so slot 8 is element 7. Any other number gives null,
// which callers must check.
WeaponStatAttachmentBox* WeaponStatAttachmentsGroup::box(int slot) const {
    return slot >= 1 && slot <= 8 ? slotAttachments[static_cast<std::size_t>(slot - 1)].get()
                                  : nullptr;
}

void WeaponStatAttachmentsGroup::Initialize(const Weapon& weapon,
                                            const CardControllers& controllers) {
    m_controllers = controllers;
    setText(label, kHeading);
    slots = DataAccess::GetAttachmentSlots(weapon);
    for (int n = 1; n <= 8; ++n) {
        WeaponStatAttachmentBox* slotBox = box(n);
        if (slotBox == nullptr) {
            continue;
        }
        setText(slotBox->attachmentType, GetSlotName(n));
        slotBox->ShowName(kEmptySlot, false);
        slotBox->Select(false);
        if (zv::Button* button = slotBox->button.get()) {
            // Initialize can run again for another weapon; without this, each run would add one
            // more tap handler to the button.
            button->onClick.removeAllListeners();
            zv::ui::onTap(*button, *this, &WeaponStatAttachmentsGroup::ShowAttachmentSelectionFor,
                          n);
            button->setInteractable(true);
        }
    }
    // Must follow the loop, which empties each box and makes its button interactable and would
    // undo the built-in attachment. The heading comes last because the built-in attachment counts
    // towards the limit.
    applyFixedAttachment(weapon);
    setHeading();
}

std::string WeaponStatAttachmentsGroup::GetSlotName(int slot) const {
    auto it = slots.find(slot);
    // A slot the weapon does not have gets an empty name.
    return it != slots.end() ? it->second : std::string();
}

// Shows the weapon's built-in attachment in a box the player cannot change and puts it in the
// working loadout. The type text holds both slot and name: "3-Barrel" gives number "3" and name
// "Barrel" and fills box 3. Text with no dash, or with more than one, is ignored.
void WeaponStatAttachmentsGroup::applyFixedAttachment(const Weapon& weapon) {
    if (weapon.AttachmentName.empty()) {
        return;
    }
    const std::string_view type = weapon.AttachmentType;
    const std::size_t dash = type.find('-');
    if (dash == std::string_view::npos || type.find('-', dash + 1) != std::string_view::npos) {
        return; // not exactly two parts
    }
    const std::string_view number = type.substr(0, dash);
    const std::string_view name = type.substr(dash + 1);
    const std::optional<int> slot = ZVFormat::ReadInt(number);
    // Box 1 serves for slot 1 and also for a number that cannot be read or lies outside 1 to 8, so
    // "9-Barrel" is shown in box 1.
    const int boxNumber = slot && *slot >= 2 && *slot <= 8 ? *slot : 1;
    if (WeaponStatAttachmentBox* fixed = box(boxNumber)) {
        setText(fixed->attachmentType, name);
        fixed->ShowName(weapon.AttachmentName, true);
        if (zv::Button* button = fixed->button.get()) {
            button->onClick.removeAllListeners();
            button->setInteractable(false);
        }
    }
    WeaponStatController* stats = m_controllers.stats.get();
    if (stats == nullptr || !stats->currentLoadout) {
        return;
    }
    Loadout& loadout = *stats->currentLoadout;
    // Whatever holds the slot is removed first, so running this again on the same loadout does not
    // add the built-in attachment twice.
    std::erase_if(loadout.Attachments,
                  [number](const Attachment& a) { return std::string_view(a.Slot) == number; });
    Attachment builtIn;
    builtIn.AttachmentName = weapon.AttachmentName;
    builtIn.AttachmentType = std::string(name);
    builtIn.Slot = std::string(number);
    loadout.Attachments.push_back(std::move(builtIn));
}

void WeaponStatAttachmentsGroup::ShowAttachmentSelectionFor(int slot) {
    if (WeaponStatAttachmentBox* slotBox = box(slot)) {
        ShowAttachmentSelection(slot, *slotBox);
    }
}

void WeaponStatAttachmentsGroup::ShowAttachmentSelection(int slot,
                                                         WeaponStatAttachmentBox& slotAttachment) {
    const WeaponStatController* stats = m_controllers.stats.get();
    if (stats == nullptr || !stats->currentLoadout) {
        return;
    }
    const auto& attachments = stats->currentLoadout->Attachments;
    const bool occupied = std::any_of(attachments.begin(), attachments.end(),
                                      [slot](const Attachment& a) { return inSlot(a, slot); });
    // A full loadout can change an occupied slot, not fill a new one.
    if (limited(m_controllers) && attachments.size() >= kLimit && !occupied) {
        return;
    }
    // Clearing all boxes first leaves just the tapped one marked as open.
    Deselect();
    slotAttachment.Select(true);
    if (weaponStatAttachmentsSelection) {
        weaponStatAttachmentsSelection->Initialize(slot);
    }
}

// Replaces what the slot holds; a null `attachment` empties it. `attachment` must not point into
// the working loadout, because removeSlot erases there before the copy is made. Its own Slot text
// should name the same slot, since later lookups go by that text and not by `slot`.
void WeaponStatAttachmentsGroup::SelectAttachment(const Attachment* attachment, int slot) {
    Deselect();
    WeaponStatController* stats = m_controllers.stats.get();
    if (stats == nullptr || !stats->currentLoadout) {
        return;
    }
    removeSlot(*stats->currentLoadout, slot);
    std::string_view shown = kEmptySlot;
    if (attachment != nullptr) {
        stats->currentLoadout->Attachments.push_back(*attachment);
        shown = AttachmentSummary::ShownName(*attachment);
    }
    if (WeaponStatAttachmentBox* slotBox = box(slot)) {
        slotBox->ShowName(shown, attachment != nullptr);
    }
    // Any choice counts as a change, even the same attachment again, but only while a loaded
    // loadout has a name to mark.
    m_loadedChanged = !m_loadedName.empty();
    showLoadedLoadout();
    setHeading();
    rebuildStats();
}

void WeaponStatAttachmentsGroup::Deselect() {
    for (const auto& slotBox : slotAttachments) {
        if (slotBox) {
            slotBox->Select(false);
        }
    }
}

void WeaponStatAttachmentsGroup::ClearLoadout() {
    Deselect();
    WeaponStatController* stats = m_controllers.stats.get();
    if (stats == nullptr || !stats->currentWeapon) {
        return;
    }
    // A new object replaces the old loadout instead of emptying it, so other holders of the old
    // pointer keep its contents. It must be in place before applyFixedAttachment, which adds the
    // built-in attachment to the current loadout.
    stats->currentLoadout = std::make_shared<Loadout>();
    stats->currentLoadout->WeaponTag = stats->currentWeapon->WeaponTag;
    for (const auto& slotBox : slotAttachments) {
        if (slotBox) {
            slotBox->ShowName(kEmptySlot, false);
        }
    }
    applyFixedAttachment(*stats->currentWeapon);
    setText(label, kHeading);
    ForgetLoadedLoadout();
    rebuildStats();
    if (weaponStatCard) {
        weaponStatCard->ShowStatsContainer();
    }
}

// Each save adds a new record with a new ID, even when the working loadout came from a saved one;
// nothing is overwritten. A loadout without attachments is not saved.
void WeaponStatAttachmentsGroup::SaveLoadout() {
    const WeaponStatController* stats = m_controllers.stats.get();
    DataController* data = m_controllers.data.get();
    if (stats == nullptr || data == nullptr || !stats->currentLoadout || !stats->currentWeapon ||
        stats->currentLoadout->Attachments.empty()) {
        return;
    }
    Loadout saved;
    saved.LoadoutID = zv::Uuid::v4();
    saved.WeaponTag = stats->currentWeapon->WeaponTag;
    saved.LoadoutName = kDefaultName;
    saved.Attachments = stats->currentLoadout->Attachments;
    // Growing the list can move its records, so pointers and references into it from before this
    // line may no longer hold.
    data->savedData.Loadouts.push_back(std::move(saved));
    // A failed save is shown by the scene (DataController::onSaveFailed); the loadout stays in
    // memory and is written by the next save.
    if (data->Save() && toast) {
        toast->Show(kSavedMessage);
    }
    ShowLoadouts();
}

void WeaponStatAttachmentsGroup::ShowLoadouts() {
    if (weaponStatCard) {
        if (zv::GameObject* pane = weaponStatCard->statsScrollView.get()) {
            pane->setActive(false);
        }
        if (zv::GameObject* pane = weaponStatCard->attachmentsScrollView.get()) {
            pane->setActive(false);
        }
        if (zv::GameObject* pane = weaponStatCard->loadoutView.get()) {
            pane->setActive(true);
        }
    }
    if (loadoutView) {
        // Lists anew on every showing, so a loadout saved just before appears.
        loadoutView->Initialize(m_controllers);
    }
}

void WeaponStatAttachmentsGroup::LoadLoadout(const Loadout& loadout) {
    WeaponStatController* stats = m_controllers.stats.get();
    if (stats == nullptr) {
        return;
    }
    // The working copy gets its own ID and the default name, so editing it leaves the saved record
    // alone. It is built apart and replaces the current loadout only once complete.
    auto working = std::make_shared<Loadout>();
    working->LoadoutID = zv::Uuid::v4();
    working->WeaponTag = loadout.WeaponTag;
    working->LoadoutName = kDefaultName;
    Deselect();
    for (const auto& slotBox : slotAttachments) {
        if (slotBox) {
            slotBox->ShowName(kEmptySlot, false);
        }
    }
    for (const Attachment& attachment : loadout.Attachments) {
        // A slot that is no whole number (a damaged record) leaves that attachment out; the
        // saved loadout itself stays as it is.
        const std::optional<int> slot = ZVFormat::ReadInt(attachment.Slot);
        if (!slot) {
            zv::ZVDebug::Log("LoadLoadout: attachment " + std::string(attachment.AttachmentName) +
                             " has no slot number (" + std::string(attachment.Slot) +
                             "); left out");
            continue;
        }
        working->Attachments.push_back(attachment);
        // A slot number outside 1 to 8 has no box, but the attachment still stays in the working
        // loadout.
        if (WeaponStatAttachmentBox* slotBox = box(*slot)) {
            slotBox->ShowName(AttachmentSummary::ShownName(attachment), true);
        }
    }
    stats->currentLoadout = std::move(working);
    m_loadedName = std::string(loadout.LoadoutName);
    m_loadedChanged = false;
    showLoadedLoadout();
    setHeading();
    // Runs after the current loadout is replaced, so the stats are rebuilt with the loaded
    // attachments in place.
    rebuildStats();
}

// Writes the names of the existing working loadout into the boxes without changing it. Run it
// after Initialize, which resets every box name. A button that is not interactable marks the
// built-in attachment, as applyFixedAttachment switches it off.
void WeaponStatAttachmentsGroup::ShowWorkingLoadout() {
    const WeaponStatController* stats = m_controllers.stats.get();
    if (stats == nullptr || !stats->currentLoadout) {
        return;
    }
    for (const Attachment& attachment : stats->currentLoadout->Attachments) {
        const std::optional<int> slot = ZVFormat::ReadInt(attachment.Slot);
        WeaponStatAttachmentBox* slotBox = slot ? box(*slot) : nullptr;
        // A built-in attachment's box shows it already.
        if (slotBox != nullptr && slotBox->button && slotBox->button->isInteractable()) {
            setText(slotBox->attachmentName, AttachmentSummary::ShownName(attachment));
        }
    }
    showLoadedLoadout();
    setHeading();
}

void WeaponStatAttachmentsGroup::ForgetLoadedLoadout() {
    m_loadedName.clear();
    m_loadedChanged = false;
    showLoadedLoadout();
}

// An empty name means that no loadout is loaded, whatever the changed flag says; the header then
// receives an empty text.
std::string WeaponStatAttachmentsGroup::LoadedLoadoutCaption() const {
    if (m_loadedName.empty()) {
        return {};
    }
    return m_loadedChanged ? m_loadedName + kChanged : m_loadedName;
}

void WeaponStatAttachmentsGroup::showLoadedLoadout() {
    WeaponStatCard* card = weaponStatCard.get();
    if (card != nullptr && card->weaponStatCardHeader) {
        card->weaponStatCardHeader->ShowLoadoutName(LoadedLoadoutCaption());
    }
}

WeaponStatAttachmentsGroup::Removed
WeaponStatAttachmentsGroup::DeleteLoadout(const Loadout& loadout) {
    DataController* data = m_controllers.data.get();
    if (data == nullptr) {
        return {};
    }
    // A copy: `loadout` may be one of the records removed.
    const std::string id(loadout.LoadoutID);
    auto& saved = data->savedData.Loadouts;
    Removed removed;
    // Copies are taken with their positions before anything is erased, so each index refers to the
    // full list. If B and D in A, B, C, D share the ID, the result is B at 1 and D at 3, in rising
    // order.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (std::string_view(saved[i].LoadoutID) == id) {
            removed.emplace_back(saved[i], i);
        }
    }
    std::erase_if(saved, [&id](const Loadout& l) { return std::string_view(l.LoadoutID) == id; });
    // A failed save is shown by the scene (DataController::onSaveFailed); the next save writes
    // the list without the loadout.
    data->Save().ignore();
    return removed;
}

void WeaponStatAttachmentsGroup::RestoreLoadouts(const Removed& removed) {
    DataController* data = m_controllers.data.get();
    if (data == nullptr || removed.empty()) {
        return;
    }
    // In the order they stood: each goes back to its own place.
    auto& saved = data->savedData.Loadouts;
    // Rising order matters, as each insert makes room for the next: into A, C goes B at 1, giving
    // A, B, C, and then D at 3, giving A, B, C, D. If the list has shrunk since, the index is cut
    // to its size and the record goes to the end, because inserting past the end is not allowed.
    for (const auto& [loadout, index] : removed) {
        saved.insert(saved.begin() + static_cast<std::ptrdiff_t>(std::min(index, saved.size())),
                     loadout);
    }
    // As for the delete, a failed save is shown by the scene.
    data->Save().ignore();
}

// Reads the count from the working loadout, so call it after the attachments have changed. In the
// CW game the heading never says full.
void WeaponStatAttachmentsGroup::setHeading() {
    const WeaponStatController* stats = m_controllers.stats.get();
    const bool full = limited(m_controllers) && stats != nullptr && stats->currentLoadout &&
                      stats->currentLoadout->Attachments.size() >= kLimit;
    setText(label, full ? kHeadingFull : kHeading);
}

// Callers change the working loadout first, as the card's stats are to reflect it.
void WeaponStatAttachmentsGroup::rebuildStats() {
    if (weaponStatCard) {
        weaponStatCard->ShowStats();
    }
}

} // namespace zorvik
