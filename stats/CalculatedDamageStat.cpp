/*
 * Computes damage, shots to kill, time to kill and damage per second for one damage profile with
 * the attachments of a loadout. Each constructor ends in readProfile, which parses the texts once
 * and records the first error; the calculations check valid() and give 0 for a broken profile.
 * Damage and SingleShot are the base: BTK divides health by damage, TTK turns the shots into time,
 * DPS multiplies damage by a rate. The Get methods average these over the parts of a body option,
 * and GetStatValue picks one of them by name.
 */
#include "stats/CalculatedDamageStat.h"

#include "content/Loadout.h"
#include "engine/platform/Log.h"
#include "stats/AttachmentModifier.h"
#include "stats/LoadedWeapon.h"
#include "stats/ZVFormat.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace zorvik {

// Converting NaN or a float outside the int range is undefined in C++, so these are settled first:
// NaN gives 0, the others the nearer limit. The rest is cut toward zero, 3.9 to 3 and -3.9 to -3.
int truncateToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // The bound is 2^31 because INT_MAX has no exact float; any float below it fits.
    if (value >= 2147483648.0f) {
        return INT_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

int floorToInt(float value) {
    return truncateToInt(std::floor(value));
}

int ceilToInt(float value) {
    return truncateToInt(std::ceil(value));
}

namespace {

int clampToInt(std::int64_t value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The product of whole numbers, held at the limits of an int instead of overflowing.
int clampedProduct(std::initializer_list<std::int64_t> factors) {
    std::int64_t product = 1;
    for (std::int64_t factor : factors) {
        std::int64_t next = 0;
        if (__builtin_mul_overflow(product, factor, &next)) {
            // On overflow the signs of the two operands tell the sign of the true product, and
            // with it the limit to return.
            return (product < 0) != (factor < 0) ? INT_MIN : INT_MAX;
        }
        product = next;
    }
    return clampToInt(product);
}

const Text& damageText(const DamageStat& profile, BodyPart part) {
    switch (part) {
    case BodyPart::Head:
        return profile.DamageHead;
    case BodyPart::Chest:
        return profile.DamageChest;
    case BodyPart::Stomach:
        return profile.DamageStomach;
    case BodyPart::Limbs:
        // Limbs leaves the switch, so a value outside the enumerators also ends in a valid
        // reference.
        break;
    }
    return profile.DamageLimbs;
}

// The whole-number value of `valueOf` averaged over `parts` in integer division (the remainder
// dropped); 0 for no parts.
template <class ValueOf>
float integerMean(std::span<const BodyPart> parts, ValueOf valueOf) {
    if (parts.empty()) {
        return 0.0f;
    }
    // Values may be as large as INT_MAX, so they are summed in 64 bits.
    std::int64_t sum = 0;
    for (BodyPart part : parts) {
        sum += valueOf(part);
    }
    // Shots of 3, 4 and 6 give 13 / 3 = 4, not 4.33.
    return static_cast<float>(sum / static_cast<std::int64_t>(parts.size()));
}

// The attachment fields of the stats the formulas read, resolved once.
struct FormulaFields {
    AttachmentModifier::Field range = AttachmentModifier::FieldOf("Range");
    AttachmentModifier::Field damage = AttachmentModifier::FieldOf("Damage");
    AttachmentModifier::Field rpm = AttachmentModifier::FieldOf("RPM");
    AttachmentModifier::Field velocity = AttachmentModifier::FieldOf("VelocityMPS");
    AttachmentModifier::Field singleBurst = AttachmentModifier::FieldOf("SingleBurst");
    AttachmentModifier::Field burstBullets = AttachmentModifier::FieldOf("BurstBullets");
};

const FormulaFields& formulaFields() {
    // Built at the first call, so the name lookups happen once and not in every calculation.
    static const FormulaFields fields;
    return fields;
}

std::string profileName(const DamageStat& profile) {
    return "damage profile of " + profile.WeaponTag.str() + " (" + profile.MinRange.str() + "-" +
           profile.MaxRange.str() + ")";
}

} // namespace

// Keeps pointers to the weapon and the profile, so both must outlive this object. Fire rate and
// bullet velocity are read from the context's current weapon if there is one, the option times
// from the weapon passed in.
CalculatedDamageStat::CalculatedDamageStat(const Weapon& weapon, const DamageStat& damageStat,
                                           const StatContext& context)
    : damageStat(&damageStat), weapon(&weapon),
      m_loadedWeapon(context.currentWeapon ? context.currentWeapon : &weapon),
      m_loadout(context.currentLoadout) {
    readProfile();
}

CalculatedDamageStat::CalculatedDamageStat(const Weapon& weapon, const DamageStat& damageStat)
    : CalculatedDamageStat(weapon, damageStat, StatContext::Current()) {}

// Needs no StatContext: one weapon serves for rate, velocity and option times. The pointer may be
// null, which the methods that read the weapon check for.
CalculatedDamageStat::CalculatedDamageStat(const LoadedWeapon& loadedWeapon,
                                           const DamageStat& damageStat)
    : damageStat(&damageStat), weapon(loadedWeapon.weapon.get()),
      m_loadedWeapon(loadedWeapon.weapon.get()), m_loadout(loadedWeapon.loadout) {
    readProfile();
}

void CalculatedDamageStat::readProfile() {
    const DamageStat& profile = *damageStat;
    auto fail = [this, &profile](std::string_view field, const Text& text, const char* what) {
        // Only the first error is kept, so the message names the earliest field that failed in
        // reading order: damages, ranges, burst.
        if (m_error.empty()) {
            m_error = profileName(profile) + ": " + std::string(field) + " \"" + text.str() +
                      "\" is not " + what;
        }
    };
    for (BodyPart part : {BodyPart::Head, BodyPart::Chest, BodyPart::Stomach, BodyPart::Limbs}) {
        const Text& text = damageText(profile, part);
        std::optional<float> v = ZVFormat::ReadFloat(text);
        if (!v) {
            fail("Damage" + std::string(bodyPartName(part)), text, "a number");
        }
        m_damage[static_cast<std::size_t>(part)] = v.value_or(0.0f);
    }
    std::optional<float> lo = ZVFormat::ReadFloat(profile.MinRange);
    std::optional<float> hi = ZVFormat::ReadFloat(profile.MaxRange);
    std::optional<int> burst = ZVFormat::ReadInt(profile.BurstBullets);
    if (!lo) {
        fail("MinRange", profile.MinRange, "a number");
    }
    if (!hi) {
        fail("MaxRange", profile.MaxRange, "a number");
    }
    if (!burst) {
        fail("BurstBullets", profile.BurstBullets, "a whole number");
    }
    m_burstBullets = burst.value_or(0);
    // A profile with any unreadable field counts as a whole as broken. The values that were read
    // are cleared, so no half-filled profile gets into a result.
    if (!valid()) {
        m_damage.fill(0.0f);
        m_burstBullets = 0;
        return;
    }
    // The range ends get their modifier here once, while damage gets its own at each call. With a
    // range modifier of 0.1, an end of 20 becomes 22.
    const float range = AttachmentModifier::Sum(attachments(), formulaFields().range);
    minRange = AttachmentModifier::Apply(*lo, range);
    maxRange = AttachmentModifier::Apply(*hi, range);
}

std::span<const Attachment> CalculatedDamageStat::attachments() const {
    return AttachmentModifier::AttachmentsOf(m_loadout.get());
}

// Returns the summed change and not a factor: attachments of 1.1 and 0.95 give 0.05.
float CalculatedDamageStat::GetMultiplier(std::string_view statName) const {
    return AttachmentModifier::Sum(attachments(), statName);
}

float CalculatedDamageStat::GetMultiplierValue(std::string_view statName, float value) const {
    return AttachmentModifier::Apply(value, GetMultiplier(statName));
}

float CalculatedDamageStat::GetValue(std::string_view statName) const {
    float v = ZVFormat::GetFloat((*damageStat)[statName].value_or(std::string_view{}));
    return AttachmentModifier::Apply(v, GetMultiplier(statName));
}

// Does the work of GetValue with both members already resolved, which spares the formulas the
// lookup by name.
float CalculatedDamageStat::profileValue(const Text DamageStat::*field,
                                         AttachmentModifier::Field attachmentField) const {
    float v = ZVFormat::GetFloat((*damageStat).*field);
    return AttachmentModifier::Apply(v, AttachmentModifier::Sum(attachments(), attachmentField));
}

// Seconds between two shots: 750 rounds a minute are 12.5 a second, so 0.08.
float CalculatedDamageStat::SingleShot() const {
    if (m_loadedWeapon == nullptr) {
        return 0.0f;
    }
    float rpm = LoadedWeapon::ModifiedWeaponValue(*m_loadedWeapon, attachments(), "RPM",
                                                  &Weapon::RPM, formulaFields().rpm);
    return 1.0f / (rpm / 60.0f);
}

int CalculatedDamageStat::ShotsPerSecond() const {
    // Counts the shot at time zero as well: 0.08 seconds a shot give 12 whole intervals and 13
    // shots. The 1 is added in 64 bits because floorToInt may already return INT_MAX.
    return clampToInt(std::int64_t(floorToInt(1.0f / SingleShot())) + 1);
}

float CalculatedDamageStat::Damage(BodyPart part) const {
    if (!valid()) {
        return 0.0f;
    }
    // The result keeps its fraction; rounding is left to the callers, which differ in it.
    return AttachmentModifier::Apply(
        m_damage[static_cast<std::size_t>(part)],
        AttachmentModifier::Sum(attachments(), formulaFields().damage));
}

int CalculatedDamageStat::BTK(BodyPart part, int health) const {
    if (!valid()) {
        return 0;
    }
    float damage = Damage(part);
    // A started shot counts as a whole one: 100 health at 28.6 damage is 3.5 shots, so 4. Zero
    // damage with positive health divides to infinity, which ceilToInt turns into INT_MAX.
    int result = ceilToInt(static_cast<float>(health) / damage);
    ZV_LOG_DEBUG(ZVFormat::Format("[dbg] BTK (bodyPart: {0}, health: {1}, damage: {2}): {3}",
                                  {bodyPartName(part), health, damage, result}));
    return result;
}

// Time from the first shot to the last. Without bursts that is one interval fewer than shots, so 4
// shots at 0.08 take 0.24 seconds.
float CalculatedDamageStat::timeForShots(int shots, float singleShot) const {
    if (IsBurst()) {
        float sb = profileValue(&DamageStat::SingleBurst, formulaFields().singleBurst);
        int bb =
            truncateToInt(profileValue(&DamageStat::BurstBullets, formulaFields().burstBullets));
        // Subtracting 0.01 keeps the final burst out of the count when the shots fill it exactly.
        // With bursts of 3, 9 shots give floor(2.99) = 2 completed bursts before the last one, and
        // 10 shots give 3.
        int c = floorToInt(static_cast<float>(shots) / static_cast<float>(bb) - 0.01f);
        // The shots of the last burst, less its first: 9 - 6 - 1 = 2 intervals for 9 shots, and 10
        // - 9 - 1 = 0 for 10, whose last shot opens a new burst.
        int remaining = clampToInt(std::int64_t(shots) - std::int64_t(bb) * c - 1);
        return sb * static_cast<float>(c) + singleShot * static_cast<float>(remaining);
    }
    return singleShot * static_cast<float>(clampToInt(std::int64_t(shots) - 1));
}

float CalculatedDamageStat::TimeForShots(int shots) const {
    if (!valid()) {
        return 0.0f;
    }
    return timeForShots(shots, SingleShot());
}

float CalculatedDamageStat::TTK(BodyPart part, int health) const {
    if (!valid()) {
        return 0.0f;
    }
    // The shot count is already a whole number here, so TTK moves in steps: a little more damage
    // changes nothing until it saves a shot.
    int b = BTK(part, health);
    float singleShot = SingleShot();
    float result = timeForShots(b, singleShot);
    if (!IsBurst()) {
        ZV_LOG_DEBUG(ZVFormat::Format(
            "[dbg] TTK (bodyPart: {0}, health: {1}, btk: {2}, SingleShot: {3}): {4}",
            {bodyPartName(part), health, b, singleShot, result}));
    }
    return result;
}

int CalculatedDamageStat::DPS(BodyPart part) const {
    if (!valid()) {
        return 0;
    }
    float d = Damage(part);
    if (IsBurst()) {
        std::int64_t bullets =
            truncateToInt(profileValue(&DamageStat::BurstBullets, formulaFields().burstBullets));
        std::int64_t bursts =
            std::int64_t(floorToInt(
                1.0f / profileValue(&DamageStat::SingleBurst, formulaFields().singleBurst))) +
            1;
        // Burst weapons multiply bullets, whole damage and bursts begun in a second. For 3
        // bullets, 30.5 damage and 0.3 seconds a burst that is 3 * 30 * 4 = 360.
        return clampedProduct({bullets, truncateToInt(d), bursts});
    }
    int shotsPerSecond = ShotsPerSecond();
    // Damage is cut to a whole number before the multiplication: 28.6 damage at 13 shots gives 28
    // * 13 = 364.
    int result = clampToInt(std::int64_t(truncateToInt(d)) * shotsPerSecond);
    ZV_LOG_DEBUG(
        ZVFormat::Format("[dbg] DPS (bodyPart: {0}, ShotsPerSecond: {1}, damage: {2}): {3}",
                         {bodyPartName(part), shotsPerSecond, d, result}));
    return result;
}

// Any type other than "STANDARD" uses the unrounded rate and cuts only the final product: 28.6 *
// (12.5 + 1) = 386.1 gives 386, where the standard formula gives 364. This branch does not treat
// bursts separately.
int CalculatedDamageStat::DPS(BodyPart part, std::string_view formulaType) const {
    if (!valid()) {
        return 0;
    }
    if (formulaType == "STANDARD") {
        return DPS(part);
    }
    float d = Damage(part);
    return truncateToInt(d * (1.0f / SingleShot() + 1.0f));
}

float CalculatedDamageStat::GetDamage(std::string_view bodyOption) const {
    if (!valid()) {
        return 0.0f;
    }
    std::span<const BodyPart> parts = bodyOptionParts(bodyOption);
    // A single part is rounded to a whole number, in the default rounding mode with halves to
    // even, so 28.5 shows as 28. Averages keep their fraction, and an unknown option has no parts
    // and gives 0.
    switch (parts.size()) {
    case 1:
        return std::nearbyint(Damage(parts[0]));
    case 2:
        return (Damage(parts[0]) + Damage(parts[1])) * 0.5f;
    case 3:
        return (Damage(parts[0]) + Damage(parts[1]) + Damage(parts[2])) / 3.0f;
    case 4:
        return (Damage(parts[0]) + Damage(parts[1]) + Damage(parts[2]) + Damage(parts[3])) * 0.25f;
    default:
        return 0.0f;
    }
}

float CalculatedDamageStat::GetSTK(std::string_view bodyOption) const {
    if (!valid()) {
        return 0.0f;
    }
    // Averages the whole shot counts in integer division, so the result is a whole number although
    // it is a float.
    return integerMean(bodyOptionParts(bodyOption),
                       [this](BodyPart part) { return BTK(part, currentHealth); });
}

float CalculatedDamageStat::GetDPS(std::string_view bodyOption) const {
    if (!valid()) {
        return 0.0f;
    }
    // dpsOption selects the formula for each part, and the mean is again cut to a whole number.
    return integerMean(bodyOptionParts(bodyOption),
                       [this](BodyPart part) { return DPS(part, dpsOption); });
}

float CalculatedDamageStat::GetTTK(std::string_view bodyOption) const {
    if (!valid()) {
        return 0.0f;
    }
    std::span<const BodyPart> parts = bodyOptionParts(bodyOption);
    float result = 0.0f;
    switch (parts.size()) {
    case 1:
        result = TTK(parts[0], currentHealth);
        break;
    case 2:
        result = (TTK(parts[0], currentHealth) + TTK(parts[1], currentHealth)) * 0.5f;
        break;
    case 3:
        result = (TTK(parts[0], currentHealth) + TTK(parts[1], currentHealth) +
                  TTK(parts[2], currentHealth)) /
                 3.0f;
        break;
    case 4:
        result = (TTK(parts[0], currentHealth) + TTK(parts[1], currentHealth) +
                  TTK(parts[2], currentHealth) + TTK(parts[3], currentHealth)) *
                 0.25f;
        break;
    default:
        break;
    }
    // The option time is added once to the finished average and not to each part.
    return WithOptionTime(result);
}

// Adds the delay chosen by ttkOption, read straight from the weapon without attachment modifiers.
// Any other option leaves the time unchanged.
float CalculatedDamageStat::WithOptionTime(float ttk) const {
    if (weapon == nullptr) {
        return ttk;
    }
    if (ttkOption == "TRIGGER_DELAY") {
        ttk += ZVFormat::GetFloat(weapon->TriggerDelay);
    } else if (ttkOption == "ADS_SPEED") {
        ttk += ZVFormat::GetFloat(weapon->ADSSpeed);
    } else if (ttkOption == "SPRINT_TO_FIRE") {
        ttk += ZVFormat::GetFloat(weapon->SprintToFire);
    }
    return ttk;
}

float CalculatedDamageStat::GetVelocityTTK(std::string_view bodyOption, float currentRange) const {
    if (!valid()) {
        return 0.0f;
    }
    float t = GetTTK(bodyOption);
    float s = GetSTK(bodyOption);
    float v =
        m_loadedWeapon
            ? LoadedWeapon::ModifiedWeaponValue(*m_loadedWeapon, attachments(), "VelocityMPS",
                                                &Weapon::VelocityMPS, formulaFields().velocity)
            : 0.0f;
    // A velocity of 0 would divide by zero below, so the whole stat reads 0 in that case.
    if (v == 0.0f) {
        return 0.0f;
    }
    // The flight time is charged for each shot. At 0.24 seconds, 4 shots, a velocity of 800 and a
    // range of 40, it is 0.24 + 4 * 0.05 = 0.44.
    return t + s * ((1.0f / v) * currentRange);
}

// Names must match exactly, letter case included, and an unknown one gives 0. currentRange matters
// for "VelocityTTK" alone.
float CalculatedDamageStat::GetStatValue(std::string_view statName, std::string_view bodyOption,
                                         float currentRange) const {
    if (statName == "Damage") {
        return GetDamage(bodyOption);
    }
    if (statName == "TTK") {
        return GetTTK(bodyOption);
    }
    if (statName == "BTK") {
        return GetSTK(bodyOption);
    }
    if (statName == "DPS") {
        return GetDPS(bodyOption);
    }
    if (statName == "VelocityTTK") {
        return GetVelocityTTK(bodyOption, currentRange);
    }
    return 0.0f;
}

} // namespace zorvik
