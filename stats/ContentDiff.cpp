/*
 * Compares the weapons of one game in two content versions and turns the differences into display
 * lines with a good, bad or neutral direction. Weapons are paired by tag; each changed pair passes
 * through the comparisons of base stats, damage bands, time to kill and attachments, which append
 * to one shared result. The verdict is counted from that result, so it has to come last. Values
 * are compared as text first and as numbers second, and a changed text that is no number becomes a
 * note instead of a line. The remaining functions put the result into plain text.
 */
#include "stats/ContentDiff.h"

#include "content/DataAccess.h"
#include "content/Definitions.h"
#include "content/Games.h"
#include "stats/BodyPart.h"
#include "stats/CalculatedDamageStat.h"
#include "stats/ZVFormat.h"
#include "stats/ZVUIHelper.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace zorvik {

namespace {

// Between a value before and after ("775 to 800"); the app's font has no arrow.
constexpr std::string_view kArrow = " to ";

const std::vector<Weapon>& weaponsOf(const LocalData& data, std::string_view game) {
    // The empty list is static because a reference to it is returned. An unknown game thus
    // compares two empty lists and shows no change.
    static const std::vector<Weapon> none;
    if (Games::IsMW(game)) {
        return data.MW_Weapons;
    }
    if (Games::IsCW(game)) {
        return data.CW_Weapons;
    }
    if (Games::IsWZ(game)) {
        return data.WZ_Weapons;
    }
    return none;
}

// The change as the stat card rounds it: to three decimals.
float roundedChange(float oldValue, float newValue) {
    // From 0.3 to 0.257 the scaled difference is about -43, which gives -0.043. A change smaller
    // than 0.0005 becomes 0.
    return std::nearbyint((newValue - oldValue) * 1000.0f) / 1000.0f;
}

// The minus sign comes from the number format, so only the plus is added by hand: "+25", "-0.043",
// and 0 without a sign.
std::string signedText(std::string_view format, float change) {
    std::string text = ZVFormat::FormatFloat(format, change);
    return change > 0.0f ? "+" + text : text;
}

// For a stat where lower is good, a drop makes both sides of the comparison false, hence equal,
// hence Better. The same drop with `higherIsGood` set is Worse.
ChangeDirection directionOf(float change, bool higherIsGood) {
    if (change == 0.0f) {
        return ChangeDirection::None;
    }
    return (change > 0.0f) == higherIsGood ? ChangeDirection::Better : ChangeDirection::Worse;
}

// A content number as the card reads it: the empty text is 0; nothing for a text that is no
// number.
std::optional<float> readNumber(std::string_view text) {
    if (text.empty()) {
        return 0.0f;
    }
    return ZVFormat::ReadFloat(text);
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A note for a value that changed but does not read as a number in one of the versions.
std::string unreadableNote(std::string_view what, std::string_view oldText,
                           std::string_view newText, bool oldReads) {
    // Callers come here when at least one text failed to read; if both failed, the old value is
    // the one named. kArrow.data() is usable as a C string because the view covers a whole
    // literal, which ends in a null character.
    return std::string(what) + " " + quoted(oldText) + kArrow.data() + quoted(newText) + ": " +
           (oldReads ? "the new" : "the old") + " value is no number";
}

// A changed number: label, old and new in `format` (the unit after the new value) and the
// signed change.
DiffLine numberLine(std::string tag, std::string label, float oldValue, float newValue,
                    std::string_view format, std::string_view unit, bool higherIsGood) {
    DiffLine line;
    line.tag = std::move(tag);
    line.label = std::move(label);
    line.oldValue = oldValue;
    line.newValue = newValue;
    line.change = roundedChange(oldValue, newValue);
    // The direction uses the unrounded difference, so a change too small for three decimals still
    // counts as better or worse although its rounded change is 0.
    line.direction = directionOf(newValue - oldValue, higherIsGood);
    line.text = line.label + " " + ZVFormat::FormatFloat(format, oldValue) + kArrow.data() +
                ZVFormat::FormatFloat(format, newValue) +
                (unit.empty() ? "" : " " + std::string(unit)) + "  " +
                signedText(format, line.change);
    return line;
}

// --- Base stats -------------------------------------------------------------------------------

struct StatField {
    // The texts are views, not copies: what they point to must live as long as the static table
    // that holds these entries.
    std::string_view tag;
    const Text Weapon::*member;
    std::string_view format;
    std::string_view unit;
    bool higherIsGood;
};

// The base stats of the definition table that are weapon fields, in table order.
const std::vector<StatField>& statFields() {
    // Built on first use and then kept, so the definition table and the weapon's field table are
    // searched once and not for each weapon.
    static const std::vector<StatField> fields = [] {
        std::vector<StatField> out;
        for (const auto& entry : Definitions::StatDefn) {
            // Damage stats belong to the damage profiles, which diffDamage() compares.
            if (Definitions::IsDamageStat(entry.first)) {
                continue;
            }
            std::size_t index = Weapon::fieldTable().indexOf(entry.first);
            if (index == Weapon::Table::npos) {
                continue;
            }
            auto* member = std::get_if<Text Weapon::*>(&Weapon::fieldTable()[index].member);
            if (member == nullptr) {
                continue;
            }
            // A stat without a "PositiveIs" entry counts as lower-is-good here, whereas
            // diffAttachment() takes a missing entry as "GOOD".
            out.push_back({entry.first, *member, entry.second.get("Format").value_or("{0}"),
                           entry.second.get("Unit").value_or(""),
                           entry.second.get("PositiveIs").value_or("") == "GOOD"});
        }
        return out;
    }();
    return fields;
}

// Appends one line per base stat whose number changed. The text comparison comes first because it
// settles most fields without any parsing, and a stat without a label in this game is dropped
// before its texts are read, so it cannot produce a note either.
void diffStats(const Weapon& older, const Weapon& newer, std::string_view game, WeaponDiff& out) {
    for (const StatField& field : statFields()) {
        const Text& oldText = older.*field.member;
        const Text& newText = newer.*field.member;
        if (oldText == newText) {
            continue;
        }
        std::string label = ZVUIHelper::GetStatLabel(field.tag, game);
        if (label.empty()) {
            continue; // the game does not show the stat
        }
        std::optional<float> oldValue = readNumber(oldText);
        std::optional<float> newValue = readNumber(newText);
        if (!oldValue || !newValue) {
            // The two optionals say which version failed to read; the stat then gets a note and no
            // line, and so has no part in the verdict.
            out.notes.push_back(unreadableNote(label, oldText, newText, oldValue.has_value()));
            continue;
        }
        if (*oldValue == *newValue) {
            continue; // "0.50" and "0.5"
        }
        out.stats.push_back(numberLine(std::string(field.tag), std::move(label), *oldValue,
                                       *newValue, field.format, field.unit, field.higherIsGood));
    }
}

// --- Damage profiles --------------------------------------------------------------------------

struct DamageField {
    // The tag ends up in the line for the caller, the label in its visible text.
    std::string_view tag;
    const Text DamageStat::*member;
    std::string_view label;
};

// The order of this table is the order of the lines within a band.
constexpr DamageField kDamageFields[] = {
    {"MinRange", &DamageStat::MinRange, "Band start"},
    {"MaxRange", &DamageStat::MaxRange, "Band end"},
    {"DamageHead", &DamageStat::DamageHead, "Head damage"},
    {"DamageChest", &DamageStat::DamageChest, "Chest damage"},
    {"DamageStomach", &DamageStat::DamageStomach, "Stomach damage"},
    {"DamageLimbs", &DamageStat::DamageLimbs, "Limbs damage"},
    {"CDLDamageHead", &DamageStat::CDLDamageHead, "CDL head damage"},
    {"WZDamageHead", &DamageStat::WZDamageHead, "WZ head damage"},
    {"BurstBullets", &DamageStat::BurstBullets, "Burst bullets"},
};

// "0-28.6m", "46.6m+" or "28.6m-46.6m"; the texts as they are when they are no numbers.
std::string rangeText(const DamageStat& band) {
    std::optional<float> lo = ZVFormat::ReadFloat(band.MinRange);
    std::optional<float> hi = ZVFormat::ReadFloat(band.MaxRange);
    if (!lo || !hi) {
        // Happens when either bound is empty or no number, as ReadFloat() is used directly here
        // and not readNumber().
        return band.MinRange.str() + "-" + band.MaxRange.str();
    }
    std::string from = ZVFormat::FormatFloat("{0:0.#}", *lo);
    if (*lo == 0.0f) {
        return "0-" + ZVFormat::FormatFloat("{0:0.#}", *hi) + "m";
    }
    // An upper bound of 1000 or more reads as open-ended. The test for a start at 0 comes first,
    // so a band from 0 to 1000 is named "0-1000m".
    if (*hi >= 1000.0f) {
        return from + "m+";
    }
    return from + "m-" + ZVFormat::FormatFloat("{0:0.#}", *hi) + "m";
}

std::string bandName(const DamageStat& band) {
    std::string range = rangeText(band);
    return band.GameMode.empty() ? range : band.GameMode.str() + " " + range;
}

// Bands are matched by their modes and Variation, and by their order among bands of the same
// two texts.
std::vector<std::string> bandKeys(const std::vector<DamageStat>& bands) {
    std::vector<std::string> keys;
    keys.reserve(bands.size());
    std::unordered_map<std::string, int> seen;
    for (const DamageStat& band : bands) {
        // The separator keeps the two texts apart: without it, "A" with "BC" and "AB" with "C"
        // would give the same key.
        std::string key = band.GameMode.str() + '\x1f' + band.Variation.str();
        // A new key starts at 0, since operator[] creates the counter zeroed. Three old and four
        // new bands with the same two texts pair up as 0 to 2, and number 3 is reported as added.
        // The number at the end also makes each key in the list unique.
        int ordinal = seen[key]++;
        keys.push_back(key + '\x1f' + std::to_string(ordinal));
    }
    return keys;
}

// Used only to see which of two bands hits harder; an unreadable damage counts as 0 there.
float chestOf(const DamageStat& band) {
    return ZVFormat::ReadFloat(band.DamageChest).value_or(0.0f);
}

// The neighbouring band of the same modes in `bands` (the one before or after `index`).
const DamageStat* neighbour(const std::vector<DamageStat>& bands, std::size_t index, bool after) {
    const Text& mode = bands[index].GameMode;
    // Nearness is by position in the list, not by the range values, and Variation is not looked
    // at.
    if (after) {
        for (std::size_t i = index + 1; i < bands.size(); ++i) {
            if (bands[i].GameMode == mode) {
                return &bands[i];
            }
        }
        return nullptr;
    }
    // Decrementing inside the condition lets the unsigned index stop after 0 without wrapping; for
    // `index` 0 the body does not run.
    for (std::size_t i = index; i-- > 0;) {
        if (bands[i].GameMode == mode) {
            return &bands[i];
        }
    }
    return nullptr;
}

// Compares two paired bands field by field. The whole new list is passed because judging a moved
// bound needs the band next to it. The heading uses the old range, so a band whose bounds moved is
// still named by what the reader knew.
void diffBand(const DamageStat& older, const std::vector<DamageStat>& newBands,
              std::size_t newIndex, WeaponDiff& out) {
    const DamageStat& newer = newBands[newIndex];
    BandDiff band;
    band.band = bandName(older);
    for (const DamageField& field : kDamageFields) {
        const Text& oldText = older.*field.member;
        const Text& newText = newer.*field.member;
        if (oldText == newText) {
            continue;
        }
        std::optional<float> oldValue = readNumber(oldText);
        std::optional<float> newValue = readNumber(newText);
        if (!oldValue || !newValue) {
            out.notes.push_back(
                band.band + ": " +
                unreadableNote(field.label, oldText, newText, oldValue.has_value()));
            continue;
        }
        if (*oldValue == *newValue) {
            continue;
        }
        const bool bound =
            field.member == &DamageStat::MinRange || field.member == &DamageStat::MaxRange;
        bool higherIsGood = true;
        bool directed = true;
        // Example: 34 chest damage up to 28.6 m and 28 beyond it. Moving the end to 30 m extends
        // the stronger band, so near 34 > far 28 makes the higher value good. If the next band hit
        // harder, the same move would be worse.
        if (bound) {
            // A bound moved out is better when the band on its near side hits harder than the
            // one on its far side.
            const bool end = field.member == &DamageStat::MaxRange;
            const DamageStat* other = neighbour(newBands, newIndex, end);
            const float near = end ? chestOf(newer) : (other ? chestOf(*other) : 0.0f);
            const float far = end ? (other ? chestOf(*other) : 0.0f) : chestOf(newer);
            // With no neighbour, or with equal chest damage on both sides, moving the bound has no
            // judged effect; the line is kept but its direction is cleared below.
            directed = other != nullptr && near != far;
            higherIsGood = near > far;
        }
        DiffLine line = numberLine(std::string(field.tag), std::string(field.label), *oldValue,
                                   *newValue, "{0:0.#}", bound ? "m" : "", higherIsGood);
        if (!directed) {
            line.direction = ChangeDirection::None;
        }
        line.text = band.band + ": " + line.text;
        band.lines.push_back(std::move(line));
    }
    // A band whose changes were all notes or equal numbers, such as "30" and "30.0", gets no
    // entry.
    if (!band.lines.empty()) {
        out.damage.push_back(std::move(band));
    }
}

// Pairs the bands of both versions by key. Changed and removed bands are listed in the old order,
// then added ones in the new order.
void diffDamage(const Weapon& older, const Weapon& newer, WeaponDiff& out) {
    const std::vector<std::string> oldKeys = bandKeys(older.DamageStats);
    const std::vector<std::string> newKeys = bandKeys(newer.DamageStats);
    // The map's keys are views into `newKeys`, which therefore must not change while the map is in
    // use.
    std::unordered_map<std::string_view, std::size_t> newIndex;
    for (std::size_t i = 0; i < newKeys.size(); ++i) {
        newIndex.emplace(newKeys[i], i);
    }
    // Marks the new bands that found an old partner; those still unmarked after the loop are the
    // added ones.
    std::vector<bool> matched(newKeys.size(), false);
    for (std::size_t i = 0; i < oldKeys.size(); ++i) {
        auto it = newIndex.find(oldKeys[i]);
        if (it == newIndex.end()) {
            BandDiff band{BandDiff::Kind::Removed, bandName(older.DamageStats[i]), {}, {}};
            band.text = "Band " + band.band + " removed";
            out.damage.push_back(std::move(band));
            continue;
        }
        matched[it->second] = true;
        if (!(older.DamageStats[i] == newer.DamageStats[it->second])) {
            diffBand(older.DamageStats[i], newer.DamageStats, it->second, out);
        }
    }
    for (std::size_t i = 0; i < newKeys.size(); ++i) {
        if (!matched[i]) {
            BandDiff band{BandDiff::Kind::Added, bandName(newer.DamageStats[i]), {}, {}};
            band.text = "Band " + band.band + " added";
            out.damage.push_back(std::move(band));
        }
    }
}

// --- Attachments ------------------------------------------------------------------------------

struct ModifierField {
    // An attachment member that can alter the weapon, with a flag for those that hold words
    // instead of a factor.
    std::string_view tag;
    const Text Attachment::*member;
    bool effectText;
};

// The attachment fields that change the weapon: the stat factors and the effect texts.
const std::vector<ModifierField>& modifierFields() {
    static const std::vector<ModifierField> fields = [] {
        std::vector<ModifierField> out;
        for (const auto& field : Attachment::fieldTable().fields()) {
            auto* member = std::get_if<Text Attachment::*>(&field.member);
            // These fields say which attachment it is, not what it does. An attachment that
            // differs only in them produces no modifier line, and diffAttachment() then leaves it
            // out.
            if (member == nullptr || field.name == "WeaponTag" || field.name == "AttachmentType" ||
                field.name == "AttachmentName" || field.name == "Slot" || field.name == "Name") {
                continue;
            }
            // Effect texts are listed by name in the definitions. They are shown as quoted text,
            // since reading them as factors would turn each change into a "no number" note.
            bool effect = std::find(Definitions::SpecialStringStats.begin(),
                                    Definitions::SpecialStringStats.end(),
                                    field.name) != Definitions::SpecialStringStats.end();
            out.push_back({field.name, *member, effect});
        }
        return out;
    }();
    return fields;
}

// An attachment factor as the percentage it adds: "" and "x" add nothing, as do 0 and below;
// nothing for any other text that is no number.
std::optional<float> factorPercent(std::string_view text) {
    if (text.empty() || text == "x") {
        return 0.0f;
    }
    std::optional<float> factor = ZVFormat::ReadFloat(text);
    if (!factor) {
        return std::nullopt;
    }
    // 1.1 gives +10 and 0.95 gives -5. A factor of 0 means "no change" and must not come out as
    // -100.
    return *factor > 0.0f ? (*factor - 1.0f) * 100.0f : 0.0f;
}

std::string attachmentName(const Attachment& attachment) {
    return attachment.AttachmentType.empty()
               ? attachment.AttachmentName.str()
               : attachment.AttachmentType.str() + " " + attachment.AttachmentName.str();
}

// Compares two paired attachments and records an entry only if at least one modifier changed.
// Notes go straight to the weapon, so they survive even when no entry is made.
void diffAttachment(const Attachment& older, const Attachment& newer, std::string_view game,
                    WeaponDiff& out) {
    AttachmentDiff diff;
    diff.slot = newer.Slot.str();
    diff.name = attachmentName(newer);
    for (const ModifierField& field : modifierFields()) {
        const Text& oldText = older.*field.member;
        const Text& newText = newer.*field.member;
        if (oldText == newText) {
            continue;
        }
        if (field.effectText) {
            DiffLine line;
            line.tag = std::string(field.tag);
            line.label = "Effect";
            line.text = diff.name + ": effect " + quoted(oldText) + kArrow.data() + quoted(newText);
            diff.modifiers.push_back(std::move(line));
            continue;
        }
        std::string label = ZVUIHelper::GetStatLabel(field.tag, game);
        // Unlike a base stat, a modifier without a label in this game is still reported, under its
        // field name.
        if (label.empty()) {
            label = std::string(field.tag);
        }
        std::optional<float> oldPercent = factorPercent(oldText);
        std::optional<float> newPercent = factorPercent(newText);
        if (!oldPercent || !newPercent) {
            out.notes.push_back(diff.name + ": " +
                                unreadableNote(label, oldText, newText, oldPercent.has_value()));
            continue;
        }
        // Different texts can mean the same modifier: "", "x", "0" and "1" all add 0 %.
        if (*oldPercent == *newPercent) {
            continue;
        }
        const bool higherIsGood =
            Definitions::StatValue(field.tag, "PositiveIs").value_or("GOOD") == "GOOD";
        // numberLine() supplies the tag, the values and the direction. Its change and text are
        // replaced below, because percentages carry a sign and "%" on both values and are rounded
        // to two decimals: 1.1 to 1.15 reads "+10% to +15%  +5%".
        DiffLine line = numberLine(std::string(field.tag), label, *oldPercent, *newPercent,
                                   "{0:0.##}", "", higherIsGood);
        auto percent = [](float value) { return signedText("{0:0.##}", value) + "%"; };
        line.change = std::nearbyint((*newPercent - *oldPercent) * 100.0f) / 100.0f;
        line.text = diff.name + ": " + label + " " + percent(*oldPercent) + kArrow.data() +
                    percent(*newPercent) + "  " + percent(line.change);
        diff.modifiers.push_back(std::move(line));
    }
    if (!diff.modifiers.empty()) {
        diff.text = diff.name + " changed";
        out.attachments.push_back(std::move(diff));
    }
}

void diffAttachments(const Weapon& older, const Weapon& newer, std::string_view game,
                     WeaponDiff& out) {
    // The slot is part of the key, so an attachment moved to another slot shows as one removed and
    // one added.
    auto key = [](const Attachment& a) { return a.Slot.str() + '\x1f' + a.AttachmentName.str(); };
    std::unordered_map<std::string, std::size_t> newIndex;
    for (std::size_t i = 0; i < newer.Attachments.size(); ++i) {
        // emplace() keeps the first entry, so of several new attachments with the same key only
        // the first takes part.
        newIndex.emplace(key(newer.Attachments[i]), i);
    }
    std::vector<bool> matched(newer.Attachments.size(), false);
    // Set once a new attachment has been compared. A second old attachment with the same key is
    // then skipped rather than compared again or reported as removed.
    std::vector<bool> seen(newer.Attachments.size(), false);
    for (const Attachment& attachment : older.Attachments) {
        auto it = newIndex.find(key(attachment));
        if (it == newIndex.end() || seen[it->second]) {
            if (it == newIndex.end()) {
                AttachmentDiff removed{AttachmentDiff::Removed,
                                       attachment.Slot.str(),
                                       attachmentName(attachment),
                                       {},
                                       {}};
                removed.text = removed.name + " removed";
                out.attachments.push_back(std::move(removed));
            }
            continue;
        }
        seen[it->second] = true;
        matched[it->second] = true;
        if (!(attachment == newer.Attachments[it->second])) {
            diffAttachment(attachment, newer.Attachments[it->second], game, out);
        }
    }
    for (std::size_t i = 0; i < newer.Attachments.size(); ++i) {
        // Comparing the index leaves out later duplicates of a key. The lookup inserts nothing,
        // because the first loop entered every new attachment's key.
        if (!matched[i] && newIndex[key(newer.Attachments[i])] == i) {
            AttachmentDiff added{AttachmentDiff::Added,
                                 newer.Attachments[i].Slot.str(),
                                 attachmentName(newer.Attachments[i]),
                                 {},
                                 {}};
            added.text = added.name + " added";
            out.attachments.push_back(std::move(added));
        }
    }
}

// --- Time to kill -----------------------------------------------------------------------------

// The evaluated bands of the weapon's first mode, without attachments; bands that cannot be
// evaluated are left out.
std::vector<CalculatedDamageStat> evaluatedBands(const Weapon& weapon, const StatContext& context) {
    // Each evaluated band refers to the weapon and its profile without copying them, so `weapon`
    // must outlive the returned list.
    std::vector<CalculatedDamageStat> bands;
    for (const DamageStat& profile : weapon.DamageStats) {
        if (!DataAccess::AppliesToMode(profile, context.gameModeCode)) {
            continue;
        }
        CalculatedDamageStat band(weapon, profile, context);
        // An invalid band would answer 0 to every query and look like an instant kill, so it is
        // dropped.
        if (band.valid()) {
            band.currentHealth = context.currentHealth;
            bands.push_back(std::move(band));
        }
    }
    return bands;
}

// The chest time to kill of the band in effect just past `range`: the band that starts there
// (bands hold both their ends, so the one before also holds it), else the first that holds it.
// Nothing where no band holds the range, or where the weapon does not fire (no fire rate, no
// damage).
std::optional<float> ttkAt(const std::vector<CalculatedDamageStat>& bands, float range,
                           int health) {
    const CalculatedDamageStat* found = nullptr;
    for (const CalculatedDamageStat& band : bands) {
        // The end is excluded in this pass. With bands 0-28.6 and 28.6-46.6, a range of 28.6 picks
        // the second, whose damage applies from there on.
        if (band.minRange <= range && range < band.maxRange) {
            found = &band;
            break;
        }
    }
    // Reached with nothing found when the range is the far end of the last band, or when a band
    // starts and ends at the same range.
    for (const CalculatedDamageStat& band : bands) {
        if (found == nullptr && band.HoldsRange(range)) {
            found = &band;
        }
    }
    // The negated comparisons also turn away NaN, which a plain "<= 0" would let through. The
    // finite check covers an infinite time between shots.
    if (found == nullptr || !(found->Damage(BodyPart::Chest) > 0.0f) ||
        !(found->SingleShot() > 0.0f) || !std::isfinite(found->SingleShot())) {
        return std::nullopt;
    }
    return found->TTK(BodyPart::Chest, health);
}

// Compares the chest time to kill at the start of every evaluated band of either version. Within a
// band the time does not depend on the range, so these are the places where it can step: old
// starts 0 and 28.6 with new starts 0 and 30 give points at 0, 28.6 and 30.
void diffTtk(const Weapon& older, const Weapon& newer, std::string_view game, WeaponDiff& out) {
    StatContext context;
    context.codGame = std::string(game);
    context.gameModeCode = Games::IsWZ(game) ? "" : "MP";
    context.currentHealth = ContentDiff::Health(game);
    const std::vector<CalculatedDamageStat> oldBands = evaluatedBands(older, context);
    const std::vector<CalculatedDamageStat> newBands = evaluatedBands(newer, context);
    std::vector<float> starts;
    for (const auto* bands : {&oldBands, &newBands}) {
        for (const CalculatedDamageStat& band : *bands) {
            starts.push_back(band.minRange);
        }
    }
    // unique() removes only adjacent equal values, so the starts must be sorted first.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    std::vector<TtkPoint> points;
    bool changed = false;
    const std::string health = std::to_string(context.currentHealth);
    for (float range : starts) {
        TtkPoint point;
        point.range = range;
        point.oldTtk = ttkAt(oldBands, range, context.currentHealth);
        point.newTtk = ttkAt(newBands, range, context.currentHealth);
        // "0.300 to 0.257 s"; "0.300 s to none" where a version has no time.
        const bool both = point.oldTtk && point.newTtk;
        auto text = [both](const std::optional<float>& ttk, bool last) {
            if (!ttk) {
                return std::string("none");
            }
            return ZVFormat::FormatFloat("{0:0.000}", *ttk) + (both && !last ? "" : " s");
        };
        point.text = "Chest TTK at " + ZVFormat::FormatFloat("{0:0.#}", range) + " m (" + health +
                     " health) " + text(point.oldTtk, false) + kArrow.data() +
                     text(point.newTtk, true);
        if (point.oldTtk && point.newTtk) {
            point.change = roundedChange(*point.oldTtk, *point.newTtk);
            // A shorter time is better, hence `false` for higher-is-good. The direction follows
            // the exact difference; the signed change is left out of the text when it rounds to 0.
            point.direction = directionOf(*point.newTtk - *point.oldTtk, false);
            if (point.change != 0.0f) {
                point.text += "  " + signedText("{0:0.000}", point.change);
            }
        }
        // Differs when only one version has a time, or when both have one and the times are
        // unequal.
        changed = changed || point.oldTtk.has_value() != point.newTtk.has_value() ||
                  (point.oldTtk && *point.oldTtk != *point.newTtk);
        points.push_back(std::move(point));
    }
    // One differing point keeps the whole list, unchanged points included, so the reader sees the
    // times over all ranges; otherwise nothing is stored.
    if (changed) {
        out.ttk = std::move(points);
    }
}

// --- The weapon -------------------------------------------------------------------------------

WeaponDiff::Verdict verdictOf(const WeaponDiff& weapon) {
    // Counts the directed lines of stats, bands and attachments. Time-to-kill points, notes, and
    // bands or attachments that were added or removed have no vote. Any mix of better and worse
    // gives Mixed, whatever the numbers, and so does a weapon without directed lines.
    int better = 0;
    int worse = 0;
    auto count = [&](const DiffLine& line) {
        better += line.direction == ChangeDirection::Better ? 1 : 0;
        worse += line.direction == ChangeDirection::Worse ? 1 : 0;
    };
    for (const DiffLine& line : weapon.stats) {
        count(line);
    }
    for (const BandDiff& band : weapon.damage) {
        for (const DiffLine& line : band.lines) {
            count(line);
        }
    }
    for (const AttachmentDiff& attachment : weapon.attachments) {
        for (const DiffLine& line : attachment.modifiers) {
            count(line);
        }
    }
    if (better > 0 && worse == 0) {
        return WeaponDiff::Verdict::Better;
    }
    if (worse > 0 && better == 0) {
        return WeaponDiff::Verdict::Worse;
    }
    return WeaponDiff::Verdict::Mixed;
}

// Collects all differences of one weapon pair; the tag, name and class shown are the new ones.
// Returns nothing when the weapons are unequal but no comparison found something to show.
std::optional<WeaponDiff> diffWeapon(const Weapon& older, const Weapon& newer,
                                     std::string_view game) {
    WeaponDiff diff;
    diff.tag = newer.WeaponTag.str();
    diff.name = newer.WeaponName.str();
    diff.weaponClass = newer.WeaponClass.str();
    if (older.WeaponName != newer.WeaponName) {
        diff.notes.push_back("Renamed from " + quoted(older.WeaponName));
    }
    if (older.WeaponClass != newer.WeaponClass) {
        diff.notes.push_back("Class " + quoted(older.WeaponClass) + kArrow.data() +
                             quoted(newer.WeaponClass));
    }
    diffStats(older, newer, game, diff);
    const bool bandsChanged = older.DamageStats != newer.DamageStats;
    if (bandsChanged) {
        diffDamage(older, newer, diff);
    }
    // Without attachments, the times rest on the damage profiles and the fire rate, so they are
    // evaluated only when one of these changed.
    if (bandsChanged || older.RPM != newer.RPM) {
        diffTtk(older, newer, game, diff);
    }
    if (older.Attachments != newer.Attachments) {
        diffAttachments(older, newer, game, diff);
    }
    if (diff.stats.empty() && diff.damage.empty() && diff.attachments.empty() && diff.ttk.empty() &&
        diff.notes.empty()) {
        return std::nullopt; // only texts no screen shows (its order) changed
    }
    diff.verdict = verdictOf(diff);
    return diff;
}

WeaponEntry entryOf(const Weapon& weapon) {
    return {weapon.WeaponTag.str(), weapon.WeaponName.str(), weapon.WeaponClass.str()};
}

} // namespace

// Flattens the result in a fixed order: stats, damage, attachments, times, notes. The lines of a
// changed band or attachment already begin with its name, so only added and removed ones show
// their own text.
std::vector<ShownLine> WeaponDiff::ShownLines() const {
    std::vector<ShownLine> lines;
    auto add = [&lines](const std::string& text, ChangeDirection direction) {
        lines.push_back({text, direction});
    };
    for (const DiffLine& line : stats) {
        add(line.text, line.direction);
    }
    for (const BandDiff& band : damage) {
        if (band.kind != BandDiff::Kind::Changed) {
            add(band.text, ChangeDirection::None);
        }
        for (const DiffLine& line : band.lines) {
            add(line.text, line.direction);
        }
    }
    for (const AttachmentDiff& attachment : attachments) {
        if (attachment.kind != AttachmentDiff::Changed) {
            add(attachment.text, ChangeDirection::None);
        }
        for (const DiffLine& line : attachment.modifiers) {
            add(line.text, line.direction);
        }
    }
    for (const TtkPoint& point : ttk) {
        add(point.text, point.direction);
    }
    for (const std::string& note : notes) {
        add(note, ChangeDirection::None);
    }
    return lines;
}

std::vector<std::string> WeaponDiff::Lines() const {
    std::vector<std::string> lines;
    // The loop keeps the temporary list alive until it ends, so the texts can be moved out of it
    // instead of copied.
    for (ShownLine& line : ShownLines()) {
        lines.push_back(std::move(line.text));
    }
    return lines;
}

int ContentDiff::Health(std::string_view game) {
    // The CW test comes first, then WZ; any other game gets 100.
    return Games::IsCW(game) ? 150 : Games::IsWZ(game) ? 250 : 100;
}

std::string_view ContentDiff::VerdictWord(WeaponDiff::Verdict verdict) {
    switch (verdict) {
    case WeaponDiff::Verdict::Better:
        return "better";
    case WeaponDiff::Verdict::Worse:
        return "worse";
    case WeaponDiff::Verdict::Mixed:
        // Leaves the switch for the shared return below, which also gives a value outside the
        // enumerators a word.
        break;
    }
    return "mixed";
}

std::string ContentDiff::EntryText(const WeaponEntry& weapon) {
    return weapon.weaponClass.empty() ? weapon.name : weapon.name + " (" + weapon.weaponClass + ")";
}

std::string ContentDiff::Heading(const WeaponDiff& weapon) {
    return EntryText({weapon.tag, weapon.name, weapon.weaponClass}) + ": " +
           std::string(VerdictWord(weapon.verdict));
}

// Writes the report as one block per changed weapon, then the added and the removed list. A blank
// line goes before each block except the first, which is what the checks for an empty `lines` are
// for.
std::vector<std::string> ContentDiff::TextLines() const {
    std::vector<std::string> lines;
    if (Count() == 0) {
        lines.push_back("No weapon of " + game + " changed from " + from + " to " + to + ".");
        return lines;
    }
    for (const WeaponDiff& weapon : changed) {
        if (!lines.empty()) {
            lines.emplace_back();
        }
        lines.push_back(Heading(weapon));
        for (const std::string& line : weapon.Lines()) {
            lines.push_back("  " + line);
        }
    }
    // The pairs hold pointers to the two lists, so neither is copied, and an empty list is skipped
    // along with its title.
    for (const auto& [title, list] : {std::pair{"Added:", &added}, {"Removed:", &removed}}) {
        if (list->empty()) {
            continue;
        }
        if (!lines.empty()) {
            lines.emplace_back();
        }
        lines.emplace_back(title);
        for (const WeaponEntry& weapon : *list) {
            lines.push_back("  " + EntryText(weapon));
        }
    }
    return lines;
}

// Pairs the weapons of both versions by WeaponTag, with the first weapon of a tag standing for it
// in each list. Changed and added weapons come out in the new order, removed ones in the old
// order.
ContentDiff ContentDiff::Compute(const LocalData& older, const LocalData& newer,
                                 std::string_view game) {
    ContentDiff diff;
    diff.game = std::string(game);
    diff.from = older.version.VersionNumber.str();
    diff.to = newer.version.VersionNumber.str();
    const std::vector<Weapon>& oldWeapons = weaponsOf(older, game);
    const std::vector<Weapon>& newWeapons = weaponsOf(newer, game);

    // Both maps use views of the tags as keys and point into the given data, which must stay
    // unmodified during the call.
    std::unordered_map<std::string_view, const Weapon*> oldByTag;
    oldByTag.reserve(oldWeapons.size());
    for (const Weapon& weapon : oldWeapons) {
        oldByTag.emplace(weapon.WeaponTag.view(), &weapon);
    }
    std::unordered_map<std::string_view, bool> newTags;
    newTags.reserve(newWeapons.size());
    for (std::size_t i = 0; i < newWeapons.size(); ++i) {
        const Weapon& weapon = newWeapons[i];
        if (!newTags.emplace(weapon.WeaponTag.view(), true).second) {
            continue; // a later weapon of a tag already seen
        }
        // Lists mostly keep their order: the weapon at the same place is tried first.
        const Weapon* before = nullptr;
        // The map lookup confirms that the weapon at this place is the first with its tag, the
        // same one the search below would return. It runs after the tags compared equal, so the
        // key exists and operator[] adds no null entry.
        if (i < oldWeapons.size() && oldWeapons[i].WeaponTag == weapon.WeaponTag &&
            oldByTag[weapon.WeaponTag.view()] == &oldWeapons[i]) {
            before = &oldWeapons[i];
        } else if (auto it = oldByTag.find(weapon.WeaponTag.view()); it != oldByTag.end()) {
            before = it->second;
        }
        if (before == nullptr) {
            diff.added.push_back(entryOf(weapon));
            continue;
        }
        // Equal weapons, usually the bulk of the list, are done here without running the detailed
        // comparisons.
        if (*before == weapon) {
            continue;
        }
        if (std::optional<WeaponDiff> changed = diffWeapon(*before, weapon, game)) {
            diff.changed.push_back(std::move(*changed));
        }
    }
    for (const Weapon& weapon : oldWeapons) {
        // The pointer check reports a removed tag once, for its first weapon, even if the old list
        // repeats it.
        if (!newTags.contains(weapon.WeaponTag.view()) &&
            oldByTag[weapon.WeaponTag.view()] == &weapon) {
            diff.removed.push_back(entryOf(weapon));
        }
    }
    return diff;
}

} // namespace zorvik
