/*
 * Reads a weapon's stats with its loadout's attachments applied, and evaluates its damage profiles
 * into bands for lookup by range. A plain stat goes from the weapon's text to a number and is then
 * scaled by the attachments' summed modifier. The range queries only search the list that
 * GetCalculatedDamageStats built last, so that call comes first, and again after a change of
 * weapon, loadout or context.
 */
#include "stats/LoadedWeapon.h"

#include "content/DataAccess.h"
#include "engine/platform/Log.h"
#include "stats/AttachmentModifier.h"
#include "stats/ZVFormat.h"

namespace zorvik {

std::span<const Attachment> LoadedWeapon::attachments() const {
    return AttachmentModifier::AttachmentsOf(loadout.get());
}

float LoadedWeapon::GetMultiplier(std::string_view statName) const {
    return AttachmentModifier::Sum(attachments(), statName);
}

float LoadedWeapon::ModifiedWeaponValue(const Weapon& weapon,
                                        std::span<const Attachment> attachments,
                                        std::string_view statName) {
    ZV_LOG_DEBUG("[ZV] " + weapon.WeaponName.str() + " - " + std::string(statName));
    float v = ZVFormat::GetFloat(weapon[statName].value_or(std::string_view{}));
    // A text of 200 with a summed modifier of 0.15 gives 200 + 200 * 0.15 = 230.
    return AttachmentModifier::Apply(v, AttachmentModifier::Sum(attachments, statName));
}

// Both values are reached through the given fields instead of by name, so `statName` serves the
// debug line alone.
float LoadedWeapon::ModifiedWeaponValue(const Weapon& weapon,
                                        std::span<const Attachment> attachments,
                                        std::string_view statName, const Text Weapon::*weaponField,
                                        AttachmentModifier::Field attachmentField) {
    ZV_LOG_DEBUG("[ZV] " + weapon.WeaponName.str() + " - " + std::string(statName));
    float v = ZVFormat::GetFloat(weapon.*weaponField);
    return AttachmentModifier::Apply(v, AttachmentModifier::Sum(attachments, attachmentField));
}

float LoadedWeapon::GetValue(std::string_view statName) const {
    if (weapon == nullptr) {
        return 0.0f;
    }
    return ModifiedWeaponValue(*weapon, attachments(), statName);
}

zv::Status LoadedWeapon::GetCalculatedDamageStats(const StatContext& context) {
    // Emptied before the null check, so an object without a weapon succeeds with no bands instead
    // of keeping earlier ones. Pointers handed out by GetCalculatedDamageStatForRange end here.
    calculatedDamageStats.clear();
    if (weapon == nullptr) {
        return {};
    }
    for (const DamageStat& profile : weapon->DamageStats) {
        if (!DataAccess::AppliesToMode(profile, context.gameModeCode)) {
            continue;
        }
        CalculatedDamageStat calculated(*this, profile);
        if (!calculated.valid()) {
            return zv::Failure{calculated.error()};
        }
        calculated.currentHealth = context.currentHealth;
        calculated.ttkOption = context.ttkOption;
        calculated.dpsOption = context.dpsOption;
        calculatedDamageStats.push_back(std::move(calculated));
    }
    return {};
}

zv::Status LoadedWeapon::GetCalculatedDamageStats() {
    return GetCalculatedDamageStats(StatContext::Current());
}

// The pointer leads into `calculatedDamageStats` and holds only until that list is rebuilt or
// changed.
const CalculatedDamageStat* LoadedWeapon::GetCalculatedDamageStatForRange(float range) const {
    for (const CalculatedDamageStat& calculated : calculatedDamageStats) {
        if (calculated.HoldsRange(range)) {
            return &calculated;
        }
    }
    return nullptr;
}

bool LoadedWeapon::HasCalculatedDamageStat(float range) const {
    return GetCalculatedDamageStatForRange(range) != nullptr;
}

// Since 0 also stands for a missing band, ask HasCalculatedDamageStat where the difference
// matters.
float LoadedWeapon::GetCalculatedDamageStat(std::string_view statName, std::string_view bodyOption,
                                            float range) const {
    const CalculatedDamageStat* calculated = GetCalculatedDamageStatForRange(range);
    return calculated ? calculated->GetStatValue(statName, bodyOption, range) : 0.0f;
}

} // namespace zorvik
