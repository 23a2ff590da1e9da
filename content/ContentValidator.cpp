/*
 * Checks a content document and collects errors and warnings, each with its place in the document.
 * JSON is read into records through their field tables, which reports wrong types, unknown keys
 * and repeated keys; the checks then work on the records alone. What joins the two steps is a map
 * from each record's address to its path, so records must be read or named before they are checked
 * and must not move in between. The entry point at the end picks the route: the app's binary
 * cache, an object holding a version or a whole content set, or a single list whose kind is told
 * by the file name.
 */
#include "content/ContentValidator.h"

#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "content/ContentLinks.h"
#include "content/Definitions.h"
#include "content/Guide.h"
#include "content/LocalData.h"
#include "engine/graphics/RichText.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/FontLibrary.h"

#include <simdjson.h>

#include <array>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <map>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

namespace zorvik {

namespace {

namespace dom = simdjson::dom;

// Tells checkCamos which label column of the camo definitions applies to the list at hand.
enum class CamoList { MW, CW, CWZombies };

// "Blue1, Red1, ... and MapYellow1": the button styles of the guide entries.
std::string styleNames() {
    std::string names;
    for (std::size_t i = 0; i < Menus::kStyles.size(); ++i) {
        // The test for the first entry comes before the one for the last, so a single style gets
        // no " and " in front of it.
        names += i == 0 ? "" : i + 1 == Menus::kStyles.size() ? " and " : ", ";
        names += Menus::kStyles[i].first;
    }
    return names;
}
// The slot boxes of the stat card.
constexpr int kFirstSlot = 1;
// The message in checkAttachments spells out "slots 1 to 8", so it has to change together with
// these two constants.
constexpr int kLastSlot = 8;
// The largest label size of the screens, in canvas units: a size tag is judged by the size it
// gives text in such a label.
constexpr float kLargestLabelSize = 100.0f;

// Quotes a value for a message. Text of more than 60 bytes is cut to its first 60 and gets "...",
// so a long guide text cannot swamp the report.
std::string inQuotes(std::string_view text) {
    constexpr std::size_t kMax = 60;
    std::string s = "\"";
    s += text.size() > kMax ? std::string(text.substr(0, kMax)) + "..." : std::string(text);
    s += '"';
    return s;
}

// Returns a view into `s`, which has to outlive it. Text made only of blanks needs its own return,
// because substr would throw when given npos as the start.
std::string_view trimmed(std::string_view s) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// Words a JSON value for the "is ..., not ..." messages. Numbers come last as the default because
// simdjson has several element types for them; booleans and numbers also show their value.
std::string describe(dom::element e) {
    switch (e.type()) {
    case dom::element_type::ARRAY:
        return "a list";
    case dom::element_type::OBJECT:
        return "an object";
    case dom::element_type::STRING:
        return "a string";
    case dom::element_type::NULL_VALUE:
        return "null";
    case dom::element_type::BOOL:
        return "a boolean (" + simdjson::minify(e) + ")";
    default:
        return "a number (" + simdjson::minify(e) + ")";
    }
}

// What a record is called in messages.
template <class R>
constexpr const char* recordName() {
    // A type without a branch of its own ends in the last one, which is meant for LocalData. A new
    // record type therefore needs a branch here, or its messages call it the content document.
    if constexpr (std::is_same_v<R, Weapon>) {
        return "a weapon";
    } else if constexpr (std::is_same_v<R, Attachment>) {
        return "an attachment";
    } else if constexpr (std::is_same_v<R, DamageStat>) {
        return "a damage profile";
    } else if constexpr (std::is_same_v<R, Camo>) {
        return "a camo record";
    } else if constexpr (std::is_same_v<R, Guide>) {
        return "a guide";
    } else if constexpr (std::is_same_v<R, Menus>) {
        return "a menu entry";
    } else if constexpr (std::is_same_v<R, MapGuides>) {
        return "a map marker";
    } else if constexpr (std::is_same_v<R, Trackers>) {
        return "a tracker step";
    } else if constexpr (std::is_same_v<R, Version>) {
        return "a version";
    } else {
        return "the content document";
    }
}

// The field whose text names a record in messages (none for damage profiles and versions).
template <class R>
std::string_view identityField() {
    std::string_view name;
    if constexpr (std::is_same_v<R, Weapon>) {
        name = "WeaponTag";
    } else if constexpr (std::is_same_v<R, Attachment>) {
        name = "AttachmentName";
    } else if constexpr (std::is_same_v<R, Camo>) {
        name = "WeaponName";
    } else if constexpr (std::is_same_v<R, Guide> || std::is_same_v<R, Menus>) {
        name = "ID";
    } else if constexpr (std::is_same_v<R, MapGuides>) {
        name = "RelatedMap";
    } else if constexpr (std::is_same_v<R, Trackers>) {
        name = "QuestName";
    }
    if constexpr (FieldRecord<R>) {
        // The names above are plain strings that the compiler cannot match against the tables, so
        // a field renamed in a table shows up here, in builds with assertions on.
        assert(name.empty() || R::fieldTable().indexOf(name) != R::Table::npos);
    }
    return name;
}

template <class T>
struct IsVector : std::false_type {};
// Lets readValue and forEachMember tell list members from single records at compile time.
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Reads the raw document into records, reporting what does not fit the field tables, then
// checks the records. Records are kept where they were read (lists reserve their size first),
// so a record's address finds its place in the document.
class Checker {
public:
    // The base URL is kept as a view, so its text has to outlive the checker.
    Checker(ContentNumberReaders readers, std::string_view baseUrl)
        : m_readers(readers), m_baseUrl(baseUrl) {}

    std::vector<ContentProblem> problems;

    // Adds an error. warn() differs only in setting the third member of ContentProblem, which
    // stays at its default here.
    void add(std::string where, std::string message) {
        problems.push_back({std::move(where), std::move(message)});
    }
    void warn(std::string where, std::string message) {
        problems.push_back({std::move(where), std::move(message), true});
    }

    // --- reading -------------------------------------------------------------------------

    template <FieldRecord R>
    bool readRecord(dom::element element, const std::string& path, R& out) {
        // Returns false only when the element is no object at all. Fields of a wrong type are
        // reported one by one and the record is still kept, with those members left as they were.
        dom::object object;
        if (element.get_object().get(object) != simdjson::SUCCESS) {
            add(path, "is " + describe(element) + ", not " + recordName<R>());
            return false;
        }
        // The path gains the record's identifying text, if there is one: the third entry of
        // Menu.json with the ID "news" becomes "Menu[2](news)", and its fields
        // "Menu[2](news).Prefab". A missing or empty ID leaves the plain "Menu[2]".
        std::string where = path;
        if (std::string_view id = identityField<R>(); !id.empty()) {
            std::string_view text;
            if (object[id].get_string().get(text) == simdjson::SUCCESS && !text.empty()) {
                where += "(" + std::string(text) + ")";
            }
        }
        const auto& table = R::fieldTable();
        // Iterating over a simdjson object yields a repeated key each time it occurs, so repeats
        // are caught by marking the table index of each key met.
        std::vector<bool> seen(table.size(), false);
        for (dom::key_value_pair field : object) {
            std::string fieldPath =
                where.empty() ? std::string(field.key) : where + "." + std::string(field.key);
            std::size_t index = table.indexOf(field.key);
            if (index == R::Table::npos) {
                warn(fieldPath, std::string("key names no field of ") + recordName<R>() +
                                    " (the app ignores it)");
                continue;
            }
            if (seen[index]) {
                add(fieldPath, "key appears twice in one record");
            }
            seen[index] = true;
            // A table entry holds one of several kinds of member pointer. The visit recovers the
            // member's real type, and by that type readValue chooses between text, list and nested
            // record, which may lead back into this function.
            std::visit([&](auto member) { readValue(field.value, fieldPath, out.*member); },
                       table[index].member);
        }
        // Recorded only for elements that were objects, so an item that readList drops again
        // leaves no entry behind.
        m_paths[&out] = where;
        return true;
    }

    template <class R>
    void readList(dom::element element, const std::string& path, std::vector<R>& out) {
        dom::array array;
        if (element.get_array().get(array) != simdjson::SUCCESS) {
            add(path, "is " + describe(element) + ", not a list");
            // Marks the whole list as already reported. Without this, checkDamageStats would go on
            // to complain that the list is empty, when the real trouble is its type.
            m_broken.insert(path);
            return;
        }
        // Growing the vector later would move the records already read and leave their paths in
        // m_paths under old addresses.
        out.reserve(array.size());
        std::size_t i = 0;
        for (dom::element item : array) {
            out.emplace_back();
            // The position advances for dropped items too, so places match the document rather
            // than the vector: in [7, {...}] the object is reported as [1], although it ends up as
            // the first record.
            if (!readRecord(item, path + "[" + std::to_string(i++) + "]", out.back())) {
                out.pop_back();
            }
        }
    }

    template <class V>
    void readValue(dom::element element, const std::string& path, V& out) {
        // Text has to be tested first: the last branch takes whatever is neither text nor a list
        // to be a nested record.
        if constexpr (std::is_same_v<V, Text>) {
            std::string_view text;
            if (element.get_string().get(text) != simdjson::SUCCESS) {
                add(path, "is " + describe(element) + ", not a string");
                m_broken.insert(path);
                return;
            }
            out = text;
        } else if constexpr (IsVector<V>::value) {
            readList(element, path, out);
        } else {
            readRecord(element, path, out);
        }
    }

    // --- checks --------------------------------------------------------------------------

    void checkContent(const LocalData& data) {
        // One call per list, so a tag or name must be unique within its own game but may occur
        // again in another.
        checkWeapons(data.MW_Weapons);
        checkWeapons(data.CW_Weapons);
        checkWeapons(data.WZ_Weapons);
        // The IDs and map names are gathered before the guides are checked, as guides refer to
        // both. The sets hold views into `data` and must not outlive it.
        std::unordered_set<std::string_view> menuIds;
        for (const Menus& m : data.Menu) {
            menuIds.insert(m.ID.view());
        }
        std::unordered_set<std::string_view> markerMaps;
        for (const MapGuides& m : data.MapGuides) {
            markerMaps.insert(m.RelatedMap.view());
        }
        checkGuides(data.Guides, &menuIds, &markerMaps);
        checkMenus(data.Menu);
        checkMarkers(data.MapGuides);
        checkCamos(data.MW_Camos, CamoList::MW);
        checkCamos(data.CW_Camos, CamoList::CW);
        checkCamos(data.CW_CamosZM, CamoList::CWZombies);
        checkLinks(data.Guides);
        checkLinks(data.MapGuides);
        // Starts at the root and descends through every list and nested record, so texts of
        // records with no checks of their own are covered as well.
        walkTexts(data, "");
    }

    // Names every record of a decoded content set as the document would place it, so that
    // the checks can say where.
    template <FieldRecord R>
    void nameRecords(const R& record, const std::string& path) {
        // Builds the same paths as readRecord, but from decoded records, since a cache holds no
        // JSON to take them from. Paths are tied to addresses, so the checks must be given this
        // very object and not a copy.
        std::string where = path;
        if (std::string_view id = identityField<R>(); !id.empty()) {
            if (const Text* text = R::fieldTable().text(record, id); text && !text->empty()) {
                where += "(" + text->str() + ")";
            }
        }
        m_paths[&record] = where;
        forEachMember(record, where, [&](const auto& child, const std::string& childPath) {
            nameRecords(child, childPath);
        });
    }

    // --- warnings ------------------------------------------------------------------------

    template <class R>
    void checkLinks(const std::vector<R>& records) {
        for (const R& r : records) {
            // Without a base URL there is nothing to resolve a relative link against, so it is
            // passed over instead of being reported as refused.
            if (!r.ImageLink.empty() && (!m_baseUrl.empty() || isAbsolute(r.ImageLink.view()))) {
                zv::Result<std::string> link =
                    ContentLinks::CheckPictureLink(m_baseUrl, r.ImageLink.view());
                if (!link) {
                    warnAt(&r, "ImageLink", "the app would not download it: " + link.error());
                }
            }
            if (!r.ImageGoesTo.empty() && !zv::UrlOpener::isWebLink(r.ImageGoesTo.view())) {
                warnAt(&r, "ImageGoesTo",
                       inQuotes(r.ImageGoesTo.view()) +
                           " is no http or https link; the app would not open it");
            }
        }
    }

    // Every text of every record: size tags the font library would clamp.
    template <FieldRecord R>
    void walkTexts(const R& record, const std::string& where) {
        const auto& table = R::fieldTable();
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Picks out the text members; lists and nested records are left to forEachMember
            // below. The double dereference is due to get_if, which returns a pointer to the
            // stored member pointer.
            if (auto* member = std::get_if<Text R::*>(&table[i].member)) {
                checkTextSize(&record, table[i].name, record.**member);
            }
        }
        forEachMember(record, where, [&](const auto& child, const std::string& childPath) {
            walkTexts(child, childPath);
        });
    }

    // The counterpart of walkTexts for documents that hold a single list, where there is no
    // LocalData root to start from.
    template <class R>
    void walkTextsOf(const std::vector<R>& records) {
        for (const R& r : records) {
            walkTexts(r, pathOf(&r));
        }
    }

    void checkTextSize(const void* record, std::string_view field, const Text& text) {
        // A size tag needs a "<", so plain text is let through without being parsed.
        if (text.view().find('<') == std::string_view::npos) {
            return;
        }
        for (const zv::TextRun& run : zv::RichText::parse(text.view())) {
            const float size = run.size.resolve(kLargestLabelSize);
            const int drawn = zv::FontLibrary::clampSize(run.size.bounded(kLargestLabelSize));
            // The drawn size is a whole number, so a difference of up to half a unit counts as
            // rounding: 45.5 against 45 passes, 46 against 45 is reported. Writing the test as a
            // negated "<=" also catches a size that is not a number, because every ordered
            // comparison with NaN is false.
            if (!(std::fabs(size - static_cast<float>(drawn)) <= 0.5f)) {
                char shown[32];
                std::snprintf(shown, sizeof shown, "%g", static_cast<double>(size));
                warnAt(record, field,
                       std::string("a size tag makes text ") + shown + " units tall in a " +
                           "label of " + std::to_string(static_cast<int>(kLargestLabelSize)) +
                           "; the app draws it at " + std::to_string(drawn));
                // One warning per text is enough, even if later runs are out of range as well.
                return;
            }
        }
    }

    void checkVersion(const Version& v) {
        if (v.VersionNumber.empty() && !isBroken(&v, "VersionNumber")) {
            report(&v, "VersionNumber",
                   "is empty: an app without content has the same (empty) version and would "
                   "never download this set");
        }
    }

    void checkWeapons(const std::vector<Weapon>& weapons) {
        // emplace leaves an existing entry alone, so if three weapons share a tag, the second and
        // the third both point to the first. The keys are views into the weapons' own texts.
        std::map<std::string_view, const Weapon*> tags, names;
        for (const Weapon& w : weapons) {
            if (w.WeaponTag.empty()) {
                report(&w, "WeaponTag",
                       "is empty; attachments, profiles and loadouts refer to "
                       "the weapon by it");
            } else if (auto [it, added] = tags.emplace(w.WeaponTag.view(), &w); !added) {
                report(&w, "WeaponTag",
                       inQuotes(w.WeaponTag) + " is used twice in this game (first at " +
                           pathOf(it->second) + ")");
            }
            if (w.WeaponName.empty()) {
                report(&w, "WeaponName", "is empty; lists and saved camos find weapons by name");
            } else if (auto [it, added] = names.emplace(w.WeaponName.view(), &w); !added) {
                report(&w, "WeaponName",
                       inQuotes(w.WeaponName) + " is used twice in this game (first at " +
                           pathOf(it->second) + "); only the first can be opened");
            }
            checkBuiltInAttachment(w);
            checkWeaponStats(w);
            checkDamageStats(w);
            checkAttachments(w);
        }
    }

    void checkBuiltInAttachment(const Weapon& w) {
        // An empty name means that the weapon has no built-in attachment, and its type is then not
        // looked at.
        if (w.AttachmentName.empty()) {
            return;
        }
        std::string_view type = w.AttachmentType;
        std::size_t dash = type.find('-');
        // Requires exactly one dash, with a number that readInt accepts before it: "3-Barrel" has
        // the right form, "Barrel" has no dash and "3-Barrel-Long" has one too many.
        bool ok = dash != std::string_view::npos &&
                  type.find('-', dash + 1) == std::string_view::npos &&
                  m_readers.readInt(type.substr(0, dash)).has_value();
        if (!ok) {
            report(&w, "AttachmentType",
                   inQuotes(type) + " is not a slot number, \"-\" and a slot name (as in "
                                    "3-Barrel); the built-in attachment is not shown");
        }
    }

    void checkWeaponStats(const Weapon& w) {
        // The fire rate is used only together with damage profiles, so it is not demanded of a
        // weapon that has none; checkDamageStats reports that case.
        if (!w.DamageStats.empty() && !isBroken(&w, "RPM")) {
            auto rpm = m_readers.readFloat(w.RPM);
            if (!rpm || *rpm <= 0) {
                report(&w, "RPM",
                       inQuotes(w.RPM) + " is not a fire rate above 0; times to kill divide by it");
            }
        }
        const auto fields = Weapon::fieldTable().fields();
        // Covers every field from RPM to SlideSpeed in the order of the field table, both
        // included. Moving a field into or out of that stretch of the table changes whether it is
        // checked here.
        for (std::size_t i = fieldIndex<Weapon>("RPM"); i <= fieldIndex<Weapon>("SlideSpeed");
             ++i) {
            std::string_view name = fields[i].name;
            const Text* text = Weapon::fieldTable().text(w, name);
            // An empty stat passes: only text that was filled in has to read as a number.
            if (text && !text->empty() && !m_readers.readFloat(*text)) {
                report(&w, name, inQuotes(*text) + " is not a number; it reads as 0");
            }
        }
    }

    void checkDamageStats(const Weapon& w) {
        // A DamageStats value that was no list also leaves the vector empty, but that has been
        // reported during reading.
        if (w.DamageStats.empty() && !isBroken(&w, "DamageStats")) {
            report(&w, "DamageStats", "is empty: a weapon without damage profiles is never listed");
        }
        for (const DamageStat& d : w.DamageStats) {
            checkOwner(d, d.WeaponTag, w);
            std::optional<float> min = readNumber(d, "MinRange", "range");
            std::optional<float> max = readNumber(d, "MaxRange", "range");
            // Compared only when both ends could be read. Equal ends pass, so a range from 10 to
            // 10 is accepted and one from 20 to 10 is not.
            if (min && max && *min > *max) {
                report(&d, "MaxRange", "is below MinRange " + inQuotes(d.MinRange));
            }
            for (std::string_view part :
                 {"DamageHead", "DamageChest", "DamageStomach", "DamageLimbs"}) {
                std::optional<float> damage = readNumber(d, part, "damage");
                // A value that is missing here was either unreadable and reported by readNumber,
                // or of the wrong type and reported during reading, so nothing is added for it.
                if (damage && *damage <= 0) {
                    report(&d, part, "is not above 0; bullets to kill divide by it");
                }
            }
            // The burst rules stand last in the loop, so `continue` skips only them. A rule added
            // further down would be skipped as well.
            if (isBroken(&d, "BurstBullets")) {
                continue;
            }
            // A count of 0 means that the weapon fires no bursts, and SingleBurst is then ignored.
            // With a count of 3, SingleBurst has to hold a time above 0.
            std::optional<int> burst = m_readers.readInt(d.BurstBullets);
            if (!burst) {
                report(&d, "BurstBullets",
                       inQuotes(d.BurstBullets) +
                           " is not a whole number (write 0 for a weapon that does not fire "
                           "bursts)");
            } else if (*burst < 0) {
                report(&d, "BurstBullets", inQuotes(d.BurstBullets) + " is below 0");
            } else if (*burst > 0 && !isBroken(&d, "SingleBurst")) {
                auto time = m_readers.readFloat(d.SingleBurst);
                if (!time || *time <= 0) {
                    report(&d, "SingleBurst",
                           inQuotes(d.SingleBurst) +
                               " is not a burst time above 0; a burst profile needs one");
                }
            }
        }
    }

    void checkAttachments(const Weapon& w) {
        std::map<std::string_view, const Attachment*> names;
        // Remembers the first attachment seen in each slot. Its AttachmentType sets the name that
        // later attachments of the same slot in this weapon have to repeat.
        std::map<int, const Attachment*> slotTypes;
        const auto fields = Attachment::fieldTable().fields();
        for (const Attachment& a : w.Attachments) {
            checkOwner(a, a.WeaponTag, w);
            if (a.AttachmentName.empty()) {
                report(&a, "AttachmentName", "is empty; it identifies the attachment");
            } else if (auto [it, added] = names.emplace(a.AttachmentName.view(), &a); !added) {
                report(&a, "AttachmentName",
                       inQuotes(a.AttachmentName) + " is used twice in this weapon (first at " +
                           pathOf(it->second) + ")");
            }
            if (!isBroken(&a, "Slot")) {
                // Each test relies on the ones before it: the text must read as a whole number, be
                // written in its plain form, lie in the range, and only then is the slot's name
                // compared. The second step turns the number back into text, so where "03" reads
                // as 3 it is still reported, because "3" is a different text. At most one problem
                // is reported per slot.
                std::optional<int> slot = m_readers.readInt(a.Slot);
                if (!slot) {
                    report(&a, "Slot", inQuotes(a.Slot) + " is not a whole number");
                } else if (a.Slot != std::to_string(*slot)) {
                    report(&a, "Slot",
                           inQuotes(a.Slot) + " is not written as " +
                               inQuotes(std::to_string(*slot)) + "; slots are found by that text");
                } else if (*slot < kFirstSlot || *slot > kLastSlot) {
                    report(&a, "Slot",
                           inQuotes(a.Slot) + " is outside the slots 1 to 8 that can be chosen");
                } else if (auto [it, added] = slotTypes.emplace(*slot, &a);
                           !added && it->second->AttachmentType != a.AttachmentType) {
                    report(&a, "AttachmentType",
                           "slot " + a.Slot.str() + " is called " + inQuotes(a.AttachmentType) +
                               " here but " + inQuotes(it->second->AttachmentType) + " at " +
                               pathOf(it->second));
                }
            }
            // As with the weapon stats, the order of the field table decides which fields lie
            // between Range and ADSSpread and are checked.
            for (std::size_t i = fieldIndex<Attachment>("Range");
                 i <= fieldIndex<Attachment>("ADSSpread"); ++i) {
                std::string_view name = fields[i].name;
                const Text* text = Attachment::fieldTable().text(a, name);
                // Empty text and "x" are accepted as they stand and never reach the number reader.
                if (text && !text->empty() && *text != "x" && !m_readers.readFloat(*text)) {
                    report(&a, name,
                           inQuotes(*text) + " is neither a factor nor \"x\"; it reads as 0 and "
                                             "shows as a -100% change");
                }
            }
        }
    }

    void checkCamos(const std::vector<Camo>& camos, CamoList list) {
        // Only the camos that the list's game and mode label are shown (the CW lists use the
        // first seven).
        std::string_view column = list == CamoList::MW   ? "MW-Label"
                                  : list == CamoList::CW ? "CW-Label"
                                                         : "CWZombies-Label";
        for (const Camo& c : camos) {
            if (c.WeaponName.empty()) {
                report(&c, "WeaponName", "is empty; saved camo progress finds its record by it");
            }
            for (std::string_view camoName : Definitions::CamoNames) {
                std::optional<std::string_view> label = Definitions::CamoValue(camoName, column);
                // The ladder of a camo lies in the field named after it with "Numbers" added, so
                // the names in Definitions::CamoNames and in the Camo field table have to stay in
                // step.
                std::string ladderField = std::string(camoName) + "Numbers";
                const Text* text = Camo::fieldTable().text(c, ladderField);
                // A camo is passed over when this list has no label for it, when the record type
                // has no such field, or when the value's type was already reported.
                if (!label || label->empty() || !text || isBroken(&c, ladderField)) {
                    continue;
                }
                // A ladder is a row of steps divided by "|". "10|20|30" passes, while "|10", "10|"
                // and "10||20" each have a step with nothing in it. Blanks around the whole ladder
                // are dropped first, so a ladder of blanks alone counts as empty.
                std::string_view ladder = trimmed(*text);
                if (ladder.empty()) {
                    report(&c, ladderField,
                           "empty camo ladder: the " + std::string(*label) +
                               " challenge cannot be tracked");
                } else if (ladder.starts_with('|') || ladder.ends_with('|') ||
                           ladder.find("||") != std::string_view::npos) {
                    report(&c, ladderField, inQuotes(ladder) + " has an empty step");
                }
            }
        }
    }

    void checkGuides(const std::vector<Guide>& guides,
                     const std::unordered_set<std::string_view>* menuIds,
                     const std::unordered_set<std::string_view>* markerMaps) {
        // Either set may be null, which turns off the check that needs it. That is the case for a
        // guide list checked alone, where there are no menu entries or markers to compare with.
        for (const Guide& g : guides) {
            // Guides of the app updates menu are exempt: their MenuID does not have to match any
            // menu entry.
            if (menuIds && g.MenuID != kAppUpdatesMenu && !isBroken(&g, "MenuID") &&
                !menuIds->count(g.MenuID.view())) {
                report(&g, "MenuID",
                       "no menu entry has the ID " + inQuotes(g.MenuID) +
                           "; the guide is never "
                           "shown");
            }
            // A guide without a RelatedMap has no markers to look for and passes.
            if (markerMaps && !g.RelatedMap.empty() && !markerMaps->count(g.RelatedMap.view())) {
                report(&g, "RelatedMap", "no map markers belong to " + inQuotes(g.RelatedMap));
            }
        }
    }

    void checkMenus(const std::vector<Menus>& menus) {
        std::map<std::string_view, const Menus*> ids;
        for (const Menus& m : menus) {
            const std::optional<Menus::Style> style = Menus::StyleOf(m.Prefab);
            // If Prefab had the wrong type, this branch is passed over with no style at hand; the
            // test of `style` in the next branch keeps it from being read there.
            if (!style && !isBroken(&m, "Prefab")) {
                report(&m, "Prefab",
                       "unknown button style " + inQuotes(m.Prefab) +
                           " (shown as Yellow1); styles are " + styleNames());
            } else if (style && style->map && m.MapImage.empty()) {
                report(&m, "MapImage", "is empty, but the map style needs a map");
            }
            // Entries without an ID are left out of the comparison, so several of them do not
            // count as duplicates of each other.
            if (!m.ID.empty()) {
                if (auto [it, added] = ids.emplace(m.ID.view(), &m); !added) {
                    report(&m, "ID",
                           inQuotes(m.ID) + " is used twice (first at " + pathOf(it->second) +
                               "); guides of both entries show under each");
                }
            }
        }
    }

    void checkMarkers(const std::vector<MapGuides>& markers) {
        for (const MapGuides& m : markers) {
            for (std::string_view axis : {"X", "Y"}) {
                const Text* text = MapGuides::fieldTable().text(m, axis);
                // X and Y have to remain text fields of the MapGuides table, since the pointer to
                // the text is used here without a test for null.
                if (!isBroken(&m, axis) && !m_readers.readFloat(*text)) {
                    report(&m, axis, inQuotes(*text) + " is not a number; the marker sits at 0");
                }
            }
        }
    }

private:
    template <class R>
    static std::size_t fieldIndex(std::string_view name) {
        // Callers use the result as a loop bound over the field table, so the names they pass have
        // to follow any renaming in the table.
        std::size_t i = R::fieldTable().indexOf(name);
        assert(i != R::Table::npos);
        return i;
    }

    // Puts together the text that readValue stored: a numeric Prefab in the record "Menu[2](news)"
    // is found as "Menu[2](news).Prefab". Checks ask this first so that one mistake does not bring
    // a second message about the empty value it left behind.
    bool isBroken(const void* record, std::string_view field) const {
        return m_broken.count(pathOf(record) + "." + std::string(field)) > 0;
    }

    // An unknown address gives an empty path instead of an error. The root record has an empty
    // path too, so the two look alike in a message.
    std::string pathOf(const void* record) const {
        auto it = m_paths.find(record);
        return it == m_paths.end() ? std::string() : it->second;
    }

    // The root record has no path, so its fields are named without a leading dot; an empty `field`
    // names the record itself.
    std::string placeOf(const void* record, std::string_view field) const {
        std::string where = pathOf(record);
        if (!field.empty()) {
            where += where.empty() ? std::string(field) : "." + std::string(field);
        }
        return where;
    }

    // `record` has to be the address under which the record was read or named. A copy made on the
    // way would lose its place in the message.
    void report(const void* record, std::string_view field, std::string message) {
        add(placeOf(record, field), std::move(message));
    }

    void warnAt(const void* record, std::string_view field, std::string message) {
        warn(placeOf(record, field), std::move(message));
    }

    static bool isAbsolute(std::string_view link) {
        return link.find(':') != std::string_view::npos;
    }

    // Calls `visit(child, path)` for every record held by a member of `record`: each record of
    // its lists and each record field.
    template <FieldRecord R, class Visit>
    static void forEachMember(const R& record, const std::string& where, Visit&& visit) {
        // Goes one level down only; nameRecords and walkTexts reach deeper records by calling it
        // again from their visitors. Members are taken from the field table, so one that is not in
        // the table is not visited.
        const auto& table = R::fieldTable();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const std::string name(table[i].name);
            const std::string at = where.empty() ? name : where + "." + name;
            std::visit(
                [&](auto member) {
                    using V = std::remove_cvref_t<decltype(record.*member)>;
                    if constexpr (IsVector<V>::value) {
                        const V& list = record.*member;
                        for (std::size_t k = 0; k < list.size(); ++k) {
                            visit(list[k], at + "[" + std::to_string(k) + "]");
                        }
                    } else if constexpr (!std::is_same_v<V, Text>) {
                        // Text members are passed over, which leaves a single nested record. Its
                        // path has no index, unlike those of list items.
                        visit(record.*member, at);
                    }
                },
                table[i].member);
        }
    }

    template <class R>
    void checkOwner(const R& record, const Text& tag, const Weapon& w) {
        // Attachments and damage profiles repeat the tag of the weapon that holds them, and the
        // two texts have to be equal. If both are empty, nothing is reported here, since
        // checkWeapons reports the weapon's own empty tag.
        if (tag != w.WeaponTag && !isBroken(&record, "WeaponTag")) {
            report(&record, "WeaponTag",
                   inQuotes(tag) + " differs from its weapon's " + inQuotes(w.WeaponTag));
        }
    }

    // A range or damage text, read as the damage calculation reads it (no fallback).
    std::optional<float> readNumber(const DamageStat& d, std::string_view field, const char* what) {
        // Nothing is returned both for a value reported during reading and for one reported below.
        // Callers can therefore leave out their own rule without adding a message.
        if (isBroken(&d, field)) {
            return std::nullopt;
        }
        const Text* text = DamageStat::fieldTable().text(d, field);
        std::optional<float> value = m_readers.readFloat(*text);
        if (!value) {
            report(&d, field, inQuotes(*text) + " is not a number; the " + what + " must be one");
        }
        return value;
    }

    // Numbers are read by the functions the caller supplies, so whether a text counts as a number
    // is their decision, not this class's.
    ContentNumberReaders m_readers;
    std::string_view m_baseUrl;
    // Keyed by address and filled while records are read or named. The entries hold only as long
    // as the records stay where they are.
    std::unordered_map<const void*, std::string> m_paths;
    // Places whose value had the wrong JSON type (already reported).
    std::unordered_set<std::string> m_broken;
};

// Takes both kinds of slash as separators: "data/Menu.json" and "data\Menu.json" both give
// "Menu.json". A path without a slash is returned whole.
std::string_view baseName(std::string_view path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

template <class R>
void readArrayDocument(Checker& checker, dom::element root, std::string_view list,
                       std::vector<R>& out) {
    // The list's name serves as the root path, so places read like "Menu[2]". A root that is no
    // list is reported by readList and leaves `out` empty.
    checker.readList(root, std::string(list), out);
}

} // namespace

std::vector<ContentProblem> ContentValidator::validate(std::string_view json,
                                                       std::string_view fileName) const {
    Checker checker(m_readers, m_baseUrl);
    // Tested before any parsing, because a cache has its own format and is decoded by
    // ContentCache.
    if (json.starts_with(ContentCache::kMagic)) {
        checker.warn("", "this is the app's content cache, not a content document; the records "
                         "it holds are checked as decoded");
        zv::Result<LocalData> decoded = ContentCache::decode(json);
        if (!decoded) {
            checker.add("", "the content cache cannot be decoded: " + decoded.error());
            // The vector is a member of a local object, which a plain return would copy; the
            // explicit move avoids that.
            return std::move(checker.problems);
        }
        const LocalData& data = decoded.value();
        // Has to come before the checks, which would otherwise report every problem without the
        // path of its record.
        checker.nameRecords(data, "");
        checker.checkVersion(data.version);
        checker.checkContent(data);
        return std::move(checker.problems);
    }
    if (json.starts_with(ContentFeed::kByteOrderMark)) {
        // Shortens only the local view; the caller's text is untouched and the rest is checked as
        // usual.
        json.remove_prefix(ContentFeed::kByteOrderMark.size());
        checker.warn("", "the document starts with a UTF-8 byte order mark; it is skipped");
    }
    // `root` and the strings read from it lie in the parser's memory, so the parser has to live
    // until the last check. The padded copy is made because simdjson reads a little past the end
    // of its input.
    dom::parser parser;
    simdjson::padded_string padded(json);
    dom::element root;
    if (auto error = parser.parse(padded).get(root); error != simdjson::SUCCESS) {
        checker.add("", std::string("not a JSON document: ") + simdjson::error_message(error));
        return std::move(checker.problems);
    }

    if (dom::object object; root.get_object().get(object) == simdjson::SUCCESS) {
        // Tells a version document from a content document by its keys. One with VersionNumber
        // alone is a version; as soon as a key of the content table occurs, it is content. An
        // object with no known key, even an empty one, is taken as content, so its missing keys
        // are reported.
        bool content = false, version = false;
        for (dom::key_value_pair field : object) {
            content =
                content || LocalData::fieldTable().indexOf(field.key) != LocalData::Table::npos;
            version = version || Version::fieldTable().indexOf(field.key) != Version::Table::npos;
        }
        if (version && !content) {
            Version v;
            checker.readRecord(root, "", v);
            checker.checkVersion(v);
        } else {
            for (std::string_view key : LocalData::kRequiredKeys) {
                // Only an absent key counts as missing. One that is there with the wrong type is
                // reported by readRecord below.
                if (object[key].error() == simdjson::NO_SUCH_FIELD) {
                    checker.add(std::string(key),
                                "is missing: the app refuses a content document without it");
                }
            }
            LocalData data;
            checker.readRecord(root, "", data);
            checker.checkContent(data);
        }
        return std::move(checker.problems);
    }

    std::string_view name = baseName(fileName);
    // The name without its extension becomes the root of all paths: "MW_Camos.json" gives
    // "MW_Camos[0]" for its first record. Names are compared exactly, including upper and lower
    // case.
    std::string_view list = name.substr(0, name.rfind('.'));
    if (name == "MW-WeaponStatsData.json" || name == "CW-WeaponStatsData.json") {
        std::vector<Weapon> weapons;
        readArrayDocument(checker, root, list, weapons);
        checker.checkWeapons(weapons);
    } else if (name == "Menu.json") {
        std::vector<Menus> menus;
        readArrayDocument(checker, root, list, menus);
        checker.checkMenus(menus);
    } else if (name == "MapGuides.json") {
        std::vector<MapGuides> markers;
        readArrayDocument(checker, root, list, markers);
        checker.checkMarkers(markers);
        checker.checkLinks(markers);
        checker.walkTextsOf(markers);
    } else if (name == "Trackers.json") {
        // Trackers have no rules beyond their field table, so reading them is the whole check.
        std::vector<Trackers> trackers;
        readArrayDocument(checker, root, list, trackers);
    } else if (name == "MW_Camos.json" || name == "CW_Camos.json" ||
               name == "CW_Zombies_Camos.json") {
        std::vector<Camo> camos;
        readArrayDocument(checker, root, list, camos);
        // The file name also settles the label column, because the records of the camo lists share
        // one type and do not tell which list they belong to.
        checker.checkCamos(camos, name == "MW_Camos.json"   ? CamoList::MW
                                  : name == "CW_Camos.json" ? CamoList::CW
                                                            : CamoList::CWZombies);
    } else if (name == "Guides.json") {
        // Menu entries and markers live in other documents: only the records are checked.
        std::vector<Guide> guides;
        readArrayDocument(checker, root, list, guides);
        checker.checkGuides(guides, nullptr, nullptr);
        checker.checkLinks(guides);
        checker.walkTextsOf(guides);
    } else {
        checker.add("", "a list of records, but the file name " + inQuotes(name) +
                            " does not tell which records it holds");
    }
    return std::move(checker.problems);
}

} // namespace zorvik
