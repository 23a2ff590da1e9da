#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// One problem in a content document: where it is (the list, the record's position and key,
// the field) and what is wrong, e.g.
//   MW_Weapons[3](TALVEK9).DamageStats[2].DamageHead: "3O" is not a number ...
struct ContentProblem {
    std::string where;
    std::string message;
    // Something the app copes with but an author would want to know: a key that names no field
    // (perhaps a field of a newer app), a link the app refuses, a text size it clamps.
    bool warning = false;

    std::string line() const { return where.empty() ? message : where + ": " + message; }
};

// The strict number readers of the damage calculation: nothing when the text holds no number.
// They live with the calculation (which builds on the content records), so the caller passes
// them in.
struct ContentNumberReaders {
    std::optional<float> (*readFloat)(std::string_view);
    std::optional<int> (*readInt)(std::string_view);
};

// Finds the mistakes a content author can make in a content document, reading the raw JSON
// itself so that it also sees what the loader skips or refuses:
//  - required top-level keys that are missing (LocalData::kRequiredKeys, the list the app's
//    reader refuses a document by);
//  - values that are not strings, lists that are not arrays, records that are not objects,
//    keys that name no field (and keys given twice);
//  - damage, range, slot and burst texts the damage calculation cannot read, RPMs and damages
//    it would divide by zero, stat and effect texts that read as 0;
//  - weapon tags or names used twice within a game, attachments and damage profiles whose
//    WeaponTag differs from their weapon's, malformed built-in attachments, weapons without
//    damage profiles, slot numbers named twice or outside the eight slot boxes;
//  - empty camo ladders and empty ladder steps of the camos a list shows;
//  - guides whose MenuID no menu entry has, guides whose RelatedMap has no markers, menu
//    entries with an unknown Prefab or a map style without a map, marker positions that are
//    not numbers.
// Warnings (ContentProblem::warning): keys that name no field; picture links the app would
// refuse to download (ContentLinks) and tap-through links it would not open; size tags that
// make text larger or smaller than the font library draws, so that it is clamped.
// The app's content cache is recognised by its header: a warning says so, and the records it
// decodes to are checked (without places in a document, since it has none).
// Problems of the document's shape come first, in document order; then the others, list by
// list in document order.
class ContentValidator {
public:
    explicit ContentValidator(ContentNumberReaders readers) : m_readers(readers) {}

    // The base URL the document is served from (e.g. the file URL of its folder), against which
    // relative picture links are checked; without one, relative links are not checked.
    void setContentBaseUrl(std::string baseUrl) { m_baseUrl = std::move(baseUrl); }

    // Checks one document. The content document and the version document are recognised by
    // their shape; a bare array of records (the per-document feed) by `fileName`, e.g.
    // "MW-WeaponStatsData.json" or "Guides.json". A document that is not JSON, or an array
    // whose records cannot be told, gives one problem without a place.
    std::vector<ContentProblem> validate(std::string_view json, std::string_view fileName) const;

private:
    ContentNumberReaders m_readers;
    std::string m_baseUrl;
};

} // namespace zorvik
