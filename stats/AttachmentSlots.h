#pragma once

#include "content/Loadout.h"
#include "content/Weapon.h"
#include "engine/platform/Result.h"
#include "engine/platform/Status.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// The stat card's attachment group without its screen: the eight slot boxes with the slot
// names and the chosen attachments' names, the heading, and the working loadout, changed by the
// card's rules. A weapon variant's built-in attachment sits in its box (slots 2 to 8 by number,
// any other number in box 1) and cannot change; outside the CW game a loadout holds at most
// five attachments (a built-in one counts), so a full loadout can change an occupied slot but
// not fill another one. The command-line card builds its loadout with it.
class AttachmentSlots {
public:
    static constexpr int kBoxes = 8;
    static constexpr std::size_t kLimit = 5;
    static constexpr std::string_view kHeading = "ATTACHMENTS";
    static constexpr std::string_view kHeadingFull = "ATTACHMENTS FULL";
    static constexpr std::string_view kEmptySlot = "TAP TO ADD";

    struct Box {
        int slot = 0;
        // The weapon's name of the slot ("" when it has no such slot).
        std::string slotName;
        std::string attachment{kEmptySlot};
        bool builtIn = false;
    };

    AttachmentSlots(const Weapon& weapon, std::string codGame);

    const std::array<Box, kBoxes>& boxes() const { return m_boxes; }
    const std::string& heading() const { return m_heading; }
    std::shared_ptr<Loadout> loadout() const { return m_loadout; }

    // The name an attachment is shown by: its Name, else its AttachmentName.
    static std::string ShownName(const Attachment& attachment);

    // A slot given by number, or by its slot name as the card shows it (letter case ignored);
    // an unknown name is a failure that lists the slots.
    zv::Result<int> SlotOf(std::string_view text) const;
    // Puts the attachment shown as `name` (or with that AttachmentName) into `slot`; a failure
    // says why the card would not take it: no such box, the built-in attachment's box, a slot
    // without attachments, an unknown attachment (with the slot's choices), a full loadout.
    zv::Status Choose(int slot, std::string_view name);
    // "slots: 1 Muzzle, 2 Laser" (the changeable ones), or "it takes no attachments".
    std::string SlotList() const;

private:
    const Weapon& m_weapon;
    std::string m_game;
    // The box of the built-in attachment, when the weapon has one.
    std::optional<int> m_fixedBox;
    std::shared_ptr<Loadout> m_loadout;
    std::array<Box, kBoxes> m_boxes;
    std::string m_heading{kHeading};
};

} // namespace zorvik
