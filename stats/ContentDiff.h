#pragma once

#include "content/LocalData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// Whether a change helps the player (by the stat's good direction), hurts, or says neither.
enum class ChangeDirection { None, Better, Worse };

// One changed number (or text) between two content versions, with the line the screen and the
// command line show for it ("Fire Rate 750 to 800 RPM  +50").
struct DiffLine {
    // The stat tag, the damage-profile field ("DamageChest", "MaxRange") or the attachment stat.
    std::string tag;
    std::string label;
    // The numbers before and after; nothing for a text that is no number (an effect text).
    std::optional<float> oldValue;
    std::optional<float> newValue;
    // newValue - oldValue, rounded as the stat card rounds a change.
    float change = 0;
    ChangeDirection direction = ChangeDirection::None;
    std::string text;
};

// One changed damage band: which band, and its changed values, or that it was added or removed.
struct BandDiff {
    enum class Kind { Changed, Added, Removed };
    Kind kind = Kind::Changed;
    // "0-28.6m", "46.6m+"; with the profile's modes where it names any ("MP CDL 0-28.6m").
    std::string band;
    std::vector<DiffLine> lines;
    // "Band MP CDL 46.6m+ added" for an added or removed band.
    std::string text;
};

// One attachment added, removed or with changed effects.
struct AttachmentDiff {
    enum Kind { Changed, Added, Removed };
    Kind kind = Changed;
    std::string slot;
    std::string name;
    std::vector<DiffLine> modifiers;
    std::string text;
};

// The chest time to kill at one range, before and after.
struct TtkPoint {
    float range = 0;
    std::optional<float> oldTtk;
    std::optional<float> newTtk;
    float change = 0;
    ChangeDirection direction = ChangeDirection::None;
    std::string text;
};

// A line of a changed weapon's block as the screen colours it.
struct ShownLine {
    std::string text;
    ChangeDirection direction = ChangeDirection::None;
};

// A weapon of both versions whose numbers changed.
struct WeaponDiff {
    enum class Verdict { Better, Worse, Mixed };
    std::string tag;
    std::string name;
    std::string weaponClass;
    Verdict verdict = Verdict::Mixed;
    std::vector<DiffLine> stats;
    std::vector<BandDiff> damage;
    std::vector<AttachmentDiff> attachments;
    // Only when some point changed: one point at the start of each band of either version.
    std::vector<TtkPoint> ttk;
    // Renames, class changes and values that are no numbers in one of the versions.
    std::vector<std::string> notes;

    // Every line of the weapon's block below its heading, in order: stats, damage, attachments,
    // time to kill, notes.
    std::vector<std::string> Lines() const;
    // The same lines, each with whether it helps or hurts.
    std::vector<ShownLine> ShownLines() const;
};

// A weapon of one version only.
struct WeaponEntry {
    std::string tag;
    std::string name;
    std::string weaponClass;
};

// What changed in one game's weapons from one content version to the next. Weapons are matched
// by WeaponTag (the first of a tag counts); unchanged weapons are not listed. Added, removed and
// changed weapons keep the order of the version they come from (the new one for changed).
struct ContentDiff {
    std::string game;
    std::string from;
    std::string to;
    std::vector<WeaponEntry> added;
    std::vector<WeaponEntry> removed;
    std::vector<WeaponDiff> changed;

    // The weapons of `game` ("MW", "CW", "WZ") in `older` and `newer`. The chest times to kill are
    // for the game's health (100 in MW, 150 in CW, 250 in WZ), in its first mode, without
    // attachments. Numbers that do not read in one of the versions are named in the weapon's
    // notes, never fatal.
    static ContentDiff Compute(const LocalData& older, const LocalData& newer,
                               std::string_view game);

    // How many weapons were added, removed or changed.
    std::size_t Count() const { return added.size() + removed.size() + changed.size(); }
    // "better", "worse", "mixed".
    static std::string_view VerdictWord(WeaponDiff::Verdict verdict);
    // The health the times to kill are for.
    static int Health(std::string_view game);
    // The lines of the text form: for each changed weapon its heading ("Talvek 9 (Assault
    // Rifle): better") and its lines indented by two blanks, a blank line between blocks; then
    // "Added:" and "Removed:" with one weapon a line. "No weapon of G changed from A to B."
    // when there is nothing.
    std::vector<std::string> TextLines() const;
    // The heading of a changed weapon's block.
    static std::string Heading(const WeaponDiff& weapon);
    // "Talvek 9 (Assault Rifle)".
    static std::string EntryText(const WeaponEntry& weapon);
};

} // namespace zorvik
