/*
 * Writes saved data as a JSON document, reads such a document back, and merges an imported one
 * into the local data. Writing walks the field table of each record, so the tables decide the
 * names and order of the JSON fields. Reading goes in stages (size, format and version, full
 * parse, duplicates, text lengths) and stops at the first failure. Merging works on a copy with
 * indexes built once from the local records; it relies on the import holding no duplicates, which
 * the reading stage has checked. The local data is replaced at the very end.
 */
#include "content/SavedDataTransfer.h"

#include "content/ContentFeed.h"
#include "content/Definitions.h"
#include "content/Games.h"
#include "content/SavedDataDocument.h"
#include "engine/platform/Log.h"
#include "engine/storage/Storage.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace zorvik {

namespace {

// Tells a vector of any element type from the other field types, which a plain is_same test cannot
// do without naming the element.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Writes records as JSON through their field tables.
class JsonOut {
public:
    std::string out;

    // Each table entry holds a pointer to member in a variant; visiting it gives the member its
    // real type, which selects the branch of value(). A field added to a table is therefore
    // written without a change here, as long as value() knows its type.
    template <FieldRecord R>
    void record(const R& r) {
        out += '{';
        bool first = true;
        for (const auto& field : R::fieldTable().fields()) {
            if (!first) {
                out += ',';
            }
            first = false;
            string(field.name);
            out += ':';
            std::visit([&](auto member) { value(r.*member); }, field.member);
        }
        out += '}';
    }

    // A list with one element a line (the lists of the document).
    template <class T>
    void lines(const std::vector<T>& list) {
        out += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Two records give "[", a line break, the first, a comma and line break, the second,
            // then a line break and "]". An empty list gives "[]" on one line.
            out += i == 0 ? "\n" : ",\n";
            value(list[i]);
        }
        out += list.empty() ? "]" : "\n]";
    }

    // The branch is chosen at compile time from the exact type. Records and lists nest by calling
    // back into record() and value(), and a field type with no branch stops the build at the
    // static_assert instead of being written wrongly.
    template <class T>
    void value(const T& v) {
        if constexpr (std::is_same_v<T, Text>) {
            string(v.view());
        } else if constexpr (IsVector<T>::value) {
            out += '[';
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (i > 0) {
                    out += ',';
                }
                value(v[i]);
            }
            out += ']';
        } else if constexpr (FieldRecord<T>) {
            record(v);
        } else if constexpr (std::is_same_v<T, bool>) {
            out += v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, float>) {
            number(v);
        } else {
            static_assert(std::is_same_v<T, std::int32_t>, "field type without a JSON writer");
            out += std::to_string(v);
        }
    }

    void string(std::string_view text) {
        out += '"';
        // The whole text is checked once, so well-formed text skips the slower sequence by
        // sequence copy. Both paths escape what they copy.
        if (simdjson::validate_utf8(text.data(), text.size())) {
            escaped(text);
        } else {
            replacingInvalidUtf8(text);
        }
        out += '"';
    }

private:
    // The shortest text that reads back as the same float (as the reader reads it: a double,
    // then rounded to float); a number that is not finite as -1.
    void number(float v) {
        // JSON has no notation for infinity or NaN, so such a value would make the whole document
        // unparsable.
        if (!std::isfinite(v)) {
            out += "-1";
            return;
        }
        // The shortest form of a float or a double needs far fewer than 64 characters, which
        // leaves room for the terminator that strtod needs.
        char buffer[64];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        *end = '\0';
        // The shortest float text is only promised to be right when read straight to float; going
        // through double rounds twice and can land on a neighbour. When it does, the text of the
        // exact double is used, which converts back to `v` without loss. For 0.1f the short text
        // "0.1" passes this test.
        if (static_cast<float>(std::strtod(buffer, nullptr)) != v) {
            end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(v)).ptr;
        }
        out.append(buffer, end);
    }

    void escaped(std::string_view text) {
        static constexpr char kHex[] = "0123456789abcdef";
        for (char c : text) {
            // Plain char may be signed, and then the bytes of multi-byte UTF-8 sequences would be
            // negative and pass for control characters in the test against 0x20.
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (c == '\n') {
                out += "\\n";
            } else if (c == '\t') {
                out += "\\t";
            } else if (byte < 0x20) {
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += c;
            }
        }
    }

    // Copies the well-formed UTF-8 sequences and writes U+FFFD for each byte that begins none.
    void replacingInvalidUtf8(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            const std::size_t length = sequenceLength(text.substr(i));
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                // Only one byte is skipped after a failure, so valid text right after a broken
                // sequence is kept. The bytes E2 82 followed by "A" give two replacement
                // characters and then "A".
                ++i;
            } else {
                escaped(text.substr(i, length));
                i += length;
            }
        }
    }

    // The length of the well-formed UTF-8 sequence at the start of `s`, 0 when there is none.
    static std::size_t sequenceLength(std::string_view s) {
        // Needs a non-empty `s`; the loop in replacingInvalidUtf8() calls it only while bytes
        // remain.
        const auto lead = static_cast<unsigned char>(s[0]);
        if (lead < 0x80) {
            return 1;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        std::uint32_t least = 0;
        // The high bits of the lead byte give the length, its low bits start the code point, and
        // `least` is the smallest code point that really needs that length. A continuation byte in
        // lead position matches none of these and yields 0.
        if ((lead >> 5) == 0x6) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if ((lead >> 4) == 0xE) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if ((lead >> 3) == 0x1E) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return 0;
        }
        if (s.size() < length) {
            return 0;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(s[k]);
            if ((byte >> 6) != 0x2) {
                return 0;
            }
            // Each continuation byte adds six bits. E2 82 AC starts with 0x2, becomes 0x82 and
            // ends as 0x20AC, which is above the least value 0x800 and accepted.
            code = (code << 6) | (byte & 0x3F);
        }
        // Right bit patterns are not enough. C0 80 decodes to 0, below 0x80, and is overlong; ED
        // A0 80 decodes to 0xD800, a surrogate; F4 90 80 80 decodes to 0x110000, past the last
        // code point.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return 0;
        }
        return length;
    }
};

// Only a count of exactly 1 takes the singular, so zero reads "0 loadouts".
std::string plural(std::size_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string countsText(const SavedDataTransfer::Counts& counts) {
    return plural(counts.loadouts, "loadout", "loadouts") + ", " +
           plural(counts.statCharts, "stat chart", "stat charts") + ", " +
           plural(counts.camos, "camo record", "camo records");
}

// Texts of a document are shown on a terminal and on screen: printable, quoted.
std::string quoted(std::string_view text) {
    return "\"" + zv::Log::printable(text) + "\"";
}

// The identity of a camo record across devices; its ID is left out on purpose of matching. The
// zero bytes keep neighbouring parts apart, so that "AB" with "C" and "A" with "BC" make different
// keys.
std::string camoKey(const SavedCamo& camo) {
    std::string key(camo.camo.WeaponName.view());
    key += '\0';
    key += camo.codGame.view();
    key += '\0';
    key += std::to_string(camo.nGameMode);
    return key;
}

// "Talvek 9, MW", "Brenna AR, CW multiplayer", "Brenna AR, CW zombies".
std::string camoName(const SavedCamo& camo) {
    std::string game = zv::Log::printable(camo.codGame.view());
    if (Games::IsCW(camo.codGame)) {
        game += camo.nGameMode == 1   ? " multiplayer"
                : camo.nGameMode == 2 ? " zombies"
                                      : " mode " + std::to_string(camo.nGameMode);
    }
    return zv::Log::printable(camo.camo.WeaponName.view()) + ", " + game;
}

std::string idText(std::string_view id) {
    return "(" + zv::Log::printable(id) + ")";
}

// The first record of `list` whose key another record before it has: its index and that one's.
template <class T, class Key>
std::optional<std::pair<std::size_t, std::size_t>> firstDuplicate(const std::vector<T>& list,
                                                                  Key key) {
    std::unordered_map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // emplace leaves an existing entry alone, so `it` then points at the earlier record. Keys
        // a, b, a answer the pair (2, 0). Empty keys are compared like others, so two records
        // without an ID count as duplicates.
        auto [it, added] = seen.emplace(key(list[i]), i);
        if (!added) {
            return std::make_pair(i, it->second);
        }
    }
    return std::nullopt;
}

std::string at(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

zv::Status checkUnique(const SavedDataDocument& doc) {
    if (auto d = firstDuplicate(doc.Loadouts, [](const Loadout& l) { return l.LoadoutID.str(); })) {
        return zv::Failure{at("Loadouts", d->first) + " has the LoadoutID " +
                           quoted(doc.Loadouts[d->first].LoadoutID.view()) + " of " +
                           at("Loadouts", d->second) + ": the document holds duplicate IDs"};
    }
    if (auto d = firstDuplicate(doc.statCharts, [](const StatChart& c) { return c.ID.str(); })) {
        return zv::Failure{at("statCharts", d->first) + " has the ID " +
                           quoted(doc.statCharts[d->first].ID.view()) + " of " +
                           at("statCharts", d->second) + ": the document holds duplicate IDs"};
    }
    if (auto d = firstDuplicate(doc.savedCamos, [](const SavedCamo& c) { return c.ID.str(); })) {
        return zv::Failure{at("savedCamos", d->first) + " has the ID " +
                           quoted(doc.savedCamos[d->first].ID.view()) + " of " +
                           at("savedCamos", d->second) + ": the document holds duplicate IDs"};
    }
    // Distinct IDs do not rule out two records of one weapon, game and mode. mergeInto() looks up
    // one local record per key, so a second one in the import has to be refused here.
    if (auto d = firstDuplicate(doc.savedCamos, camoKey)) {
        return zv::Failure{at("savedCamos", d->first) + " is a second record of " +
                           camoName(doc.savedCamos[d->first]) + " after " +
                           at("savedCamos", d->second) + ": the document holds duplicate records"};
    }
    return {};
}

// The position of `step` on `ladder` (first exact match), -1 when it is no step of it.
int stepIndex(const std::vector<std::string>& ladder, std::string_view step) {
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        if (ladder[i] == step) {
            return static_cast<int>(i);
        }
    }
    // The value -1 sorts below every real step, which lets mergeCamo() compare positions without a
    // special case for unknown steps.
    return -1;
}

// Merges the progress of `imported` into `local`; the line says what changed or why nothing
// did. True when something changed.
bool mergeCamo(SavedCamo& local, const SavedCamo& imported, std::string& line) {
    std::string changes;
    std::string notes;
    for (std::string_view name : Definitions::CamoNames) {
        // Both steps are placed on the local record's ladder, because positions on two different
        // ladders could not be compared. On a ladder of "50", "100", "150", a local "0" is at -1
        // and an imported "100" at 1, so the import wins.
        const std::vector<std::string> ladder = local.camo.getNumbersByName(name);
        const std::string_view mine = *local[name];
        const std::string_view theirs = *imported[name];
        const int mineAt = stepIndex(ladder, mine);
        const int theirsAt = stepIndex(ladder, theirs);
        if (theirsAt > mineAt) {
            // The change is described before set() runs, since `mine` is a view of the text that
            // set() replaces.
            changes += (changes.empty() ? "" : ", ") + std::string(name) + " " + quoted(mine) +
                       " -> " + quoted(theirs);
            local.set(name, theirs);
        } else if (theirsAt < 0 && theirs != mine && theirs != "0") {
            // The local step stays, and the report says why the import's step was not used. Equal
            // texts and "0" lose nothing and get no note.
            notes += "; " + std::string(name) + ": the import's step " + quoted(theirs) +
                     " is no step of the local ladder";
        }
    }
    // The flag is only ever switched on; an import that does not track the weapon leaves local
    // tracking alone.
    if (imported.isFavorite && !local.isFavorite) {
        local.isFavorite = true;
        changes += (changes.empty() ? "" : ", ") + std::string("tracked on the home screen");
    }
    const std::string what = "camo progress of " + camoName(local) + " " + idText(local.ID);
    // Notes alone do not count as a change, so a record with only unknown steps is reported as
    // kept, with its notes attached.
    if (changes.empty()) {
        line = "kept " + what + ": as far or further in every challenge" + notes;
        return false;
    }
    line = "merged " + what + ": " + changes + notes;
    return true;
}

// The first text field of `record` longer than its bound: names kMaxNameBytes, every other
// text kMaxTextBytes.
template <class R>
std::optional<std::string> overLongText(const R& record) {
    const auto& table = R::fieldTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // get_if passes over members that are not Text. It yields a pointer to the pointer to
        // member, hence the double star in the next statement.
        if (auto* member = std::get_if<Text R::*>(&table[i].member)) {
            const Text* text = &(record.**member);
            const bool name = table[i].name == "LoadoutName" || table[i].name == "Name";
            const std::size_t bound =
                name ? SavedDataTransfer::kMaxNameBytes : SavedDataTransfer::kMaxTextBytes;
            // The bound itself is allowed: a name of 1000 bytes passes and one of 1001 is refused.
            // Sizes are in bytes, not characters.
            if (text->size() > bound) {
                return std::string(table[i].name) + " of " + std::to_string(text->size()) +
                       " bytes, longer than the limit of " + std::to_string(bound) + " bytes";
            }
        }
    }
    return std::nullopt;
}

template <class List>
zv::Status checkTexts(std::string_view list, const List& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (std::optional<std::string> tooLong = overLongText(records[i])) {
            return zv::Failure{at(list, i) + " has a " + *tooLong};
        }
        // overLongText() looks at a record's own Text fields and does not descend into lists, so
        // the attachments of a loadout need a pass of their own. The condition is resolved at
        // compile time, so this loop is built for the loadout list alone.
        if constexpr (std::is_same_v<typename List::value_type, Loadout>) {
            for (const Attachment& attachment : records[i].Attachments) {
                if (std::optional<std::string> tooLong = overLongText(attachment)) {
                    return zv::Failure{at(list, i) + " has an attachment with a " + *tooLong};
                }
            }
        }
    }
    return {};
}

// Maps keys to positions rather than pointers, because positions stay valid when records are
// appended and the vector moves its storage.
template <class T, class Id>
std::unordered_map<std::string, std::size_t> indexBy(const std::vector<T>& list, Id id) {
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < list.size(); ++i) {
        index.emplace(id(list[i]), i); // the first of equal keys, as the screens find them
    }
    return index;
}

} // namespace

zv::Result<std::string> SavedDataTransfer::write(const SavedData& data) {
    JsonOut json;
    json.out += "{\n";
    json.string("format");
    json.out += ": ";
    json.string(kFormat);
    json.out += ",\n";
    json.string("version");
    json.out += ": " + std::to_string(kVersion) + ",\n";
    json.string("Loadouts");
    json.out += ": ";
    json.lines(data.Loadouts);
    json.out += ",\n";
    json.string("statCharts");
    json.out += ": ";
    json.lines(data.statCharts);
    json.out += ",\n";
    json.string("savedCamos");
    json.out += ": ";
    json.lines(data.savedCamos);
    json.out += "\n}\n";
    // The size is known only once the text is complete. The limit is the same one that read()
    // applies, so a document that passes here is not refused for its size on import.
    if (json.out.size() > kMaxDocumentSize) {
        return zv::Failure{"the saved data makes a document of " + std::to_string(json.out.size()) +
                           " bytes, larger than the limit of " + std::to_string(kMaxDocumentSize) +
                           " bytes that import reads"};
    }
    return zv::Result<std::string>::success(std::move(json.out));
}

zv::Result<SavedData> SavedDataTransfer::read(std::string& json) {
    if (json.size() > kMaxDocumentSize) {
        return zv::Failure{"the document is " + std::to_string(json.size()) +
                           " bytes, larger than the limit of " + std::to_string(kMaxDocumentSize) +
                           " bytes"};
    }
    const std::string notReadable = "not a readable saved-data document: ";
    // The text is parsed twice. This first pass looks at the format and version alone, so a newer
    // document gets the advice to update rather than an error about the shape of its lists.
    auto head = ContentFeed::parseRecord<SavedDataDocument::Head>(json, kMaxDocumentSize);
    if (!head) {
        return zv::Failure{notReadable + head.error()};
    }
    if (head.value().format != kFormat) {
        return zv::Failure{
            "not a saved-data document: its \"format\" is " +
            (head.value().format.empty() ? std::string("missing") : quoted(head.value().format)) +
            ", not \"" + std::string(kFormat) + "\""};
    }
    const std::int32_t version = head.value().version;
    if (version > kVersion) {
        return zv::Failure{"the document has version " + std::to_string(version) +
                           ", newer than this app reads (version " + std::to_string(kVersion) +
                           "): update the app on this device first"};
    }
    // A new Head holds version 0, so zero and negative numbers are answered as not being a
    // saved-data document at all.
    if (version < 1) {
        return zv::Failure{"not a saved-data document: it has no \"version\" from 1 to " +
                           std::to_string(kVersion)};
    }
    auto doc = ContentFeed::parseRecord<SavedDataDocument>(json, kMaxDocumentSize);
    if (!doc) {
        return zv::Failure{notReadable + doc.error()};
    }
    // Everything is checked before the lists are moved out, so a caller gets either a complete
    // SavedData or a reason, not a part of one.
    ZV_TRY(checkUnique(doc.value()));
    ZV_TRY(checkTexts("Loadouts", doc.value().Loadouts));
    ZV_TRY(checkTexts("statCharts", doc.value().statCharts));
    ZV_TRY(checkTexts("savedCamos", doc.value().savedCamos));
    SavedData data;
    data.Loadouts = std::move(doc.value().Loadouts);
    data.statCharts = std::move(doc.value().statCharts);
    data.savedCamos = std::move(doc.value().savedCamos);
    return zv::Result<SavedData>::success(std::move(data));
}

zv::Result<SavedData> SavedDataTransfer::readFile(const std::filesystem::path& path) {
    ZV_TRY_ASSIGN(std::string bytes, ContentFeed::readDocument(path.string(), kMaxDocumentSize));
    // `bytes` is a modifiable string, which selects the overload that reads in place; the
    // string_view overload would first copy a document of up to 64 MiB.
    return read(bytes);
}

zv::Result<std::string> SavedDataTransfer::exportTo(const SavedData& data,
                                                    const std::filesystem::path& path) {
    // The document is built in full before the file is touched, so data too large to export leaves
    // a file already at `path` as it was.
    ZV_TRY_ASSIGN(const std::string document, write(data));
    ZV_TRY(zv::Storage::replaceFile(path, document));
    return zv::Result<std::string>::success("exported " + describe(data) + " to " +
                                            zv::Log::printable(path.string()));
}

std::vector<std::string> SavedDataTransfer::Report::summary() const {
    // Loadouts and stat charts are only added or kept, so the merged line counts camo records
    // alone.
    return {"added: " + countsText(added), "kept: " + countsText(kept),
            "merged: " + plural(merged.camos, "camo record", "camo records")};
}

std::string SavedDataTransfer::describe(const SavedData& data) {
    return plural(data.Loadouts.size(), "loadout", "loadouts") + ", " +
           plural(data.statCharts.size(), "stat chart", "stat charts") + " and " +
           plural(data.savedCamos.size(), "camo record", "camo records");
}

zv::Result<SavedDataTransfer::Report> SavedDataTransfer::merge(SavedData& local,
                                                               const SavedData& imported) {
    // Merged on a copy: a result that export (and so a later import) could not read back is
    // refused and changes nothing.
    SavedData result = local;
    ZV_TRY_ASSIGN(Report report, mergeInto(result, imported));
    // When nothing was added or merged, the result equals the local data and there is no need to
    // build a document. Otherwise the document is built just to learn whether it fits, and its
    // text is dropped.
    if (report.changed()) {
        if (zv::Result<std::string> document = write(result); !document) {
            return zv::Failure{"the merged saved data would be too large: " + document.error()};
        }
    }
    // The only assignment to `local`; the failures above return before it.
    local = std::move(result);
    return zv::Result<Report>::success(std::move(report));
}

zv::Result<SavedDataTransfer::Report> SavedDataTransfer::mergeInto(SavedData& local,
                                                                   const SavedData& imported) {
    // These indexes describe the local records as they were before the merge. Appending at the end
    // does not shift them, and records added below are not entered, so two imported records with
    // the same ID would both be added.
    const auto loadoutIds =
        indexBy(local.Loadouts, [](const Loadout& l) { return l.LoadoutID.str(); });
    const auto chartIds = indexBy(local.statCharts, [](const StatChart& c) { return c.ID.str(); });
    const auto camoKeys = indexBy(local.savedCamos, camoKey);
    const auto camoIds = indexBy(local.savedCamos, [](const SavedCamo& c) { return c.ID.str(); });
    // Checked before anything changes.
    for (std::size_t i = 0; i < imported.savedCamos.size(); ++i) {
        const SavedCamo& camo = imported.savedCamos[i];
        // A record whose weapon, game and mode exist locally is merged into the local one, which
        // keeps its own ID, so its imported ID cannot clash. Only records that will be appended
        // need the ID check.
        if (camoKeys.contains(camoKey(camo))) {
            continue;
        }
        if (auto it = camoIds.find(camo.ID.str()); it != camoIds.end()) {
            return zv::Failure{at("savedCamos", i) + " (" + camoName(camo) + ") has the ID " +
                               quoted(camo.ID.view()) + " of the local camo record of " +
                               camoName(local.savedCamos[it->second])};
        }
    }

    Report report;
    for (const Loadout& loadout : imported.Loadouts) {
        const std::string what = "loadout " + quoted(loadout.LoadoutName.view()) + " of " +
                                 zv::Log::printable(loadout.WeaponTag.view()) + " " +
                                 idText(loadout.LoadoutID);
        auto it = loadoutIds.find(loadout.LoadoutID.str());
        if (it == loadoutIds.end()) {
            local.Loadouts.push_back(loadout);
            ++report.added.loadouts;
            report.lines.push_back("added " + what);
            continue;
        }
        // The reference is taken anew for each record, because a push_back in an earlier round may
        // have moved the elements.
        const Loadout& mine = local.Loadouts[it->second];
        ++report.kept.loadouts;
        // Equal or not, the local loadout stays unchanged. The comparison only picks the wording,
        // so that the user learns when an imported version was left out.
        report.lines.push_back(mine == loadout
                                   ? "kept local " + what + ": the same as the import"
                                   : "kept local loadout " + quoted(mine.LoadoutName.view()) +
                                         " of " + zv::Log::printable(mine.WeaponTag.view()) + " " +
                                         idText(mine.LoadoutID) +
                                         ": the import's differs and is left out");
    }
    for (const StatChart& chart : imported.statCharts) {
        auto it = chartIds.find(chart.ID.str());
        if (it == chartIds.end()) {
            local.statCharts.push_back(chart);
            ++report.added.statCharts;
            report.lines.push_back("added stat chart " + quoted(chart.Name.view()) + " " +
                                   idText(chart.ID));
            continue;
        }
        // Stat charts follow the rule of loadouts: the local chart stays, and a difference shows
        // up in the report line alone.
        const StatChart& mine = local.statCharts[it->second];
        ++report.kept.statCharts;
        report.lines.push_back("kept local stat chart " + quoted(mine.Name.view()) + " " +
                               idText(mine.ID) +
                               (mine == chart ? ": the same as the import"
                                              : ": the import's differs and is left out"));
    }
    for (const SavedCamo& camo : imported.savedCamos) {
        // Looked up by weapon, game and mode, not by ID, so progress from another device finds its
        // local counterpart even though the IDs differ.
        auto it = camoKeys.find(camoKey(camo));
        if (it == camoKeys.end()) {
            local.savedCamos.push_back(camo);
            ++report.added.camos;
            report.lines.push_back("added camo progress of " + camoName(camo) + " " +
                                   idText(camo.ID));
            continue;
        }
        std::string line;
        // mergeCamo() changes the local record in place, writes the report line in both cases, and
        // its answer decides which counter goes up. Report::changed() depends on that counter, so
        // a merge that altered nothing must count as kept.
        if (mergeCamo(local.savedCamos[it->second], camo, line)) {
            ++report.merged.camos;
        } else {
            ++report.kept.camos;
        }
        report.lines.push_back(std::move(line));
    }
    return zv::Result<Report>::success(std::move(report));
}

} // namespace zorvik
