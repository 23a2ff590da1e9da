#pragma once

#include "content/Attachment.h"
#include "content/Loadout.h"
#include "content/Weapon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/weapons/CardControllers.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

class LoadoutView;
class Toast;
class WeaponStatAttachmentBox;
class WeaponStatAttachmentsSelection;
class WeaponStatCard;

// The stat card's eight attachment slots and the working loadout behind them: choosing,
// clearing, saving, loading and deleting loadouts. At most five attachments outside the CW game;
// a variant weapon's built-in attachment holds its slot and counts towards the five.
class WeaponStatAttachmentsGroup : public zv::Component {
public:
    static constexpr int kLimit = 5;
    static constexpr const char* kHeading = "ATTACHMENTS";
    static constexpr const char* kHeadingFull = "ATTACHMENTS FULL";
    static constexpr const char* kEmptySlot = "TAP TO ADD";
    static constexpr const char* kDefaultName = "Give me a good name";
    static constexpr const char* kSavedMessage = "Loadout saved. Tap its name to rename it.";

    // slot1Attachment .. slot8Attachment, for slots 1 to 8.
    std::array<zv::Ref<WeaponStatAttachmentBox>, 8> slotAttachments;
    zv::Ref<zv::Button> saveLoadoutsButton;
    zv::Ref<zv::Button> myLoadoutsButton;
    std::map<std::int32_t, std::string> slots;
    zv::Ref<WeaponStatAttachmentsSelection> weaponStatAttachmentsSelection;
    zv::Ref<LoadoutView> loadoutView;
    zv::Ref<WeaponStatCard> weaponStatCard;
    zv::Ref<zv::Label> label;
    // Confirms a save.
    zv::Ref<Toast> toast;

    // The slots of `weapon`, empty; the loadout edits go to the controllers the card read.
    void Initialize(const Weapon& weapon, const CardControllers& controllers);
    // The controllers given at Initialize.
    const CardControllers& controllers() const { return m_controllers; }
    std::string GetSlotName(int slot) const;
    void ShowAttachmentSelection(int slot, WeaponStatAttachmentBox& slotAttachment);
    void ShowAttachmentSelectionFor(int slot);
    // Puts `attachment` into `slot` (nullptr empties it) and rebuilds the card's stats.
    void SelectAttachment(const Attachment* attachment, int slot);
    void Deselect();
    void ClearLoadout();
    void SaveLoadout();
    void ShowLoadouts();
    void LoadLoadout(const Loadout& loadout);
    // Shows the controller's working loadout in the slots (the card rebuilt for new settings).
    void ShowWorkingLoadout();
    // The card shows no saved loadout any more (another weapon opened).
    void ForgetLoadedLoadout();
    // The saved loadout the card shows: its name, with " · changed" once the attachments differ
    // from it; empty when none was loaded.
    std::string LoadedLoadoutCaption() const;
    static constexpr const char* kChanged = " \u00b7 changed";
    // Removes the saved loadouts with `loadout`'s ID and saves; answers each one removed with
    // where it stood, in order, for an undo.
    using Removed = std::vector<std::pair<Loadout, std::size_t>>;
    Removed DeleteLoadout(const Loadout& loadout);
    // Puts deleted loadouts back as they were (their IDs) where they stood, and saves.
    void RestoreLoadouts(const Removed& removed);

private:
    CardControllers m_controllers;
    WeaponStatAttachmentBox* box(int slot) const;
    void setHeading();
    void applyFixedAttachment(const Weapon& weapon);
    void rebuildStats();
    void showLoadedLoadout();

    std::string m_loadedName;
    bool m_loadedChanged = false;
};

} // namespace zorvik
