#pragma once

#include "content/Loadout.h"
#include "content/StatContext.h"
#include "content/Weapon.h"
#include "engine/platform/Status.h"
#include "stats/AttachmentModifier.h"
#include "stats/CalculatedDamageStat.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace zorvik {

// A weapon together with the loadout it is evaluated with, and its damage profiles evaluated
// for that loadout. The comparison, the weapon picker, the graphs and the stat charts work on
// lists of these.
//
// `weapon` belongs to a content set; built from a shared record (DataController::Share) it keeps
// that set alive, so a content refresh leaves the object valid. `loadout` is shared with whoever
// supplied it (no loadout counts as one without attachments).
struct LoadedWeapon {
    std::shared_ptr<const Weapon> weapon;
    std::shared_ptr<const Loadout> loadout;
    // The user's saved loadouts of this weapon, for the screens that offer them; no calculation
    // reads them.
    std::vector<Loadout> loadouts;
    // The damage profiles of the current mode evaluated for `loadout`, in the order of the
    // weapon's DamageStats; filled by GetCalculatedDamageStats.
    std::vector<CalculatedDamageStat> calculatedDamageStats;

    LoadedWeapon() = default;
    LoadedWeapon(std::shared_ptr<const Weapon> weapon, std::shared_ptr<const Loadout> loadout)
        : weapon(std::move(weapon)), loadout(std::move(loadout)) {}
    // Without a share in the content: for content that outlives the object (tools, tests).
    LoadedWeapon(const Weapon& weapon, std::shared_ptr<const Loadout> loadout)
        : LoadedWeapon(std::shared_ptr<const Weapon>(std::shared_ptr<const Weapon>(), &weapon),
                       std::move(loadout)) {}

    std::span<const Attachment> attachments() const;

    // The attachment modifier of one stat over `loadout`.
    float GetMultiplier(std::string_view statName) const;
    // The weapon's field `statName` read as a number v, returned as v + v * modifier; a name that
    // is no text field of the weapon reads as 0.
    float GetValue(std::string_view statName) const;

    // Rebuilds `calculatedDamageStats` from the weapon's profiles that apply to the context's
    // mode, each taking the context's health, time-to-kill and damage-per-second options. A
    // profile whose damage or range texts are no numbers stops the build with its message (the
    // profiles before it stay in the list).
    zv::Status GetCalculatedDamageStats(const StatContext& context);
    zv::Status GetCalculatedDamageStats();

    // The first evaluated profile whose band holds `range` (both ends inclusive) answers
    // GetStatValue; 0 when no band holds it.
    float GetCalculatedDamageStat(std::string_view statName, std::string_view bodyOption,
                                  float range) const;
    bool HasCalculatedDamageStat(float range) const;
    const CalculatedDamageStat* GetCalculatedDamageStatForRange(float range) const;

    // The value of field `statName` of `weapon` with `attachments` applied (plain modifier), as
    // GetValue computes it; writes the same debug line.
    static float ModifiedWeaponValue(const Weapon& weapon, std::span<const Attachment> attachments,
                                     std::string_view statName);
    // The same for a stat whose fields are resolved: `weaponField` of the weapon and
    // `attachmentField` of the attachments.
    static float ModifiedWeaponValue(const Weapon& weapon, std::span<const Attachment> attachments,
                                     std::string_view statName, const Text Weapon::*weaponField,
                                     AttachmentModifier::Field attachmentField);
};

} // namespace zorvik
