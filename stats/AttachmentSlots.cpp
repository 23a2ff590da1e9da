/*
 * Builds a loadout for one weapon slot by slot and keeps the boxes, the heading and the loadout in
 * step. The constructor names the boxes and places a built-in attachment; after that, text from a
 * user goes through SlotOf() to get a slot number and then through Choose() to fill it. The
 * loadout is shared, so whoever holds the pointer sees later choices. Failures carry a full
 * sentence with the possible choices where there are some.
 */
#include "stats/AttachmentSlots.h"

#include "content/DataAccess.h"
#include "content/Games.h"
#include "stats/NameMatch.h"
#include "stats/ZVFormat.h"

#include <algorithm>
#include <vector>

namespace zorvik {

// Keeps a reference to `weapon`, so the weapon must outlive this object. The game text is taken
// over by value.
AttachmentSlots::AttachmentSlots(const Weapon& weapon, std::string codGame)
    : m_weapon(weapon), m_game(std::move(codGame)), m_loadout(std::make_shared<Loadout>()) {
    m_loadout->WeaponTag = weapon.WeaponTag;
    const std::map<std::int32_t, std::string> slots = DataAccess::GetAttachmentSlots(weapon);
    for (int n = 1; n <= kBoxes; ++n) {
        Box& box = m_boxes[n - 1];
        box.slot = n;
        auto slot = slots.find(n);
        box.slotName = slot == slots.end() ? "" : slot->second;
    }
    // The built-in attachment of a variant: AttachmentType "slot-name" with AttachmentName;
    // a type that does not split at "-" into two parts is ignored.
    if (weapon.AttachmentName.empty()) {
        return;
    }
    std::string_view type = weapon.AttachmentType;
    const size_t dash = type.find('-');
    // Exactly one dash is accepted: "2-Barrel" gives slot 2 named "Barrel", while "2-Barrel-Long"
    // is ignored.
    if (dash == std::string_view::npos || type.find('-', dash + 1) != std::string_view::npos) {
        return;
    }
    std::optional<int> slot = ZVFormat::ReadInt(type.substr(0, dash));
    if (!slot) {
        return;
    }
    m_fixedBox = *slot >= 2 && *slot <= kBoxes ? *slot : 1;
    Box& box = m_boxes[*m_fixedBox - 1];
    box.slotName = type.substr(dash + 1);
    box.attachment = weapon.AttachmentName.str();
    box.builtIn = true;
    Attachment fixed;
    fixed.WeaponTag = weapon.WeaponTag;
    fixed.AttachmentName = weapon.AttachmentName;
    fixed.AttachmentType = type.substr(dash + 1);
    // Slot keeps the number as written even when the box falls back to 1: "9-Stock" sits in box 1
    // with Slot "9". The box stays locked through m_fixedBox, not through this text.
    fixed.Slot = type.substr(0, dash);
    m_loadout->Attachments.push_back(fixed);
}

std::string AttachmentSlots::ShownName(const Attachment& attachment) {
    return attachment.Name.empty() ? attachment.AttachmentName.str() : attachment.Name.str();
}

zv::Result<int> AttachmentSlots::SlotOf(std::string_view text) const {
    if (std::optional<int> number = ZVFormat::ReadInt(text)) {
        // The number is not checked against the boxes here; Choose() rejects one out of range.
        return *number;
    }
    std::vector<std::string> names;
    std::vector<int> numbers;
    // `names` and `numbers` run in parallel, so the position of the matched name gives its slot
    // number. Unnamed boxes are left out and cannot be matched.
    for (const Box& box : m_boxes) {
        if (!box.slotName.empty()) {
            names.push_back(box.slotName);
            numbers.push_back(box.slot);
        }
    }
    if (std::optional<std::string> match = NameMatch::Match(text, names)) {
        return numbers[std::find(names.begin(), names.end(), *match) - names.begin()];
    }
    return zv::Failure{"unknown slot \"" + std::string(text) + "\" of " +
                       m_weapon.WeaponName.str() + "; " + SlotList()};
}

// All checks come before the first change, so a failure leaves the loadout, the boxes and the
// heading as they were.
zv::Status AttachmentSlots::Choose(int slot, std::string_view name) {
    const std::string weaponName = m_weapon.WeaponName.str();
    if (slot < 1 || slot > kBoxes) {
        return zv::Failure{"slot " + std::to_string(slot) +
                           " is none of the card's slot boxes (1 to 8)"};
    }
    if (m_fixedBox == slot) {
        return zv::Failure{"slot " + std::to_string(slot) + " of " + weaponName +
                           " holds its built-in attachment " + m_weapon.AttachmentName.str() +
                           ", which cannot change"};
    }
    const std::vector<const Attachment*> offered = DataAccess::GetAttachmentsBySlot(m_weapon, slot);
    if (offered.empty()) {
        return zv::Failure{weaponName + " has no attachments in slot " + std::to_string(slot) +
                           "; " + SlotList()};
    }
    std::vector<std::string> names;
    for (const Attachment* candidate : offered) {
        names.push_back(ShownName(*candidate));
    }
    const Attachment* found = nullptr;
    if (std::optional<std::string> match = NameMatch::Match(name, names)) {
        found = offered[std::find(names.begin(), names.end(), *match) - names.begin()];
    } else {
        // Shown names are tried first. An attachment with a Name hides its AttachmentName from
        // that match, so the latter is compared here, exactly and with letter case.
        for (const Attachment* candidate : offered) {
            if (candidate->AttachmentName == name) {
                found = candidate;
                break;
            }
        }
    }
    if (found == nullptr) {
        return zv::Failure{"unknown attachment \"" + std::string(name) + "\" in slot " +
                           std::to_string(slot) + " (" + m_boxes[slot - 1].slotName + ") of " +
                           weaponName + "; " + NameMatch::Choices(name, names)};
    }
    const std::string slotText = std::to_string(slot);
    const bool occupied =
        std::any_of(m_loadout->Attachments.begin(), m_loadout->Attachments.end(),
                    [&slotText](const Attachment& a) { return a.Slot == slotText; });
    // An occupied slot passes even at the limit, because its attachment is replaced and the count
    // stays at five.
    if (!Games::IsCW(m_game) && !occupied && m_loadout->Attachments.size() >= kLimit) {
        return zv::Failure{"the loadout is full: game " + m_game + " allows at most " +
                           std::to_string(kLimit) + " attachments (a built-in one counts)"};
    }
    // The old attachment of the slot goes before the new one is added, which keeps one entry per
    // slot.
    std::erase_if(m_loadout->Attachments,
                  [&slotText](const Attachment& a) { return a.Slot == slotText; });
    m_loadout->Attachments.push_back(*found);
    m_boxes[slot - 1].attachment = ShownName(*found);
    m_heading =
        !Games::IsCW(m_game) && m_loadout->Attachments.size() >= kLimit ? kHeadingFull : kHeading;
    return zv::Status();
}

std::string AttachmentSlots::SlotList() const {
    std::string out;
    for (const Box& box : m_boxes) {
        // The built-in attachment's box is left out because Choose() would refuse it.
        if (!box.slotName.empty() && !box.builtIn) {
            out += (out.empty() ? "" : ", ") + std::to_string(box.slot) + " " + box.slotName;
        }
    }
    return out.empty() ? "it takes no attachments" : "slots: " + out;
}

} // namespace zorvik
