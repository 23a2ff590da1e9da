/*
 * Turns loadouts of the demo content into short text codes and reads them back, to hold
 * LoadoutCode to its promises. A random loadout goes through Make, Read and Open and must come
 * back as the same weapon, attachments and name. The codes made on the way then feed the tests of
 * length and of typing mistakes. Further tests compare the reasons given for refused text, the
 * cutting of long names, and what Open reports when the content no longer has what the code names.
 * The tests share one parsed copy of the demo content, so a test that alters content works on a
 * copy.
 */
#include "stats/LoadoutCode.h"
#include "cli/StatTool.h"
#include "content/DataAccess.h"
#include "stats/AttachmentSlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace zorvik {
namespace {

// ZV_SOURCE_DIR has to expand to a string literal, because the path is formed by joining adjacent
// literals at compile time.
const std::string kDemo = ZV_SOURCE_DIR "/demo/content/ZorvikV2.json";
const std::string kDemoUpdate = ZV_SOURCE_DIR "/demo/content/update/ZorvikV2.json";

// The document is parsed on the first call and kept for the whole run. Callers get a reference to
// the same object each time, which is what lets the round trip compare weapons by address.
const LocalData& demo() {
    static const LocalData content = StatTool::LoadContent(kDemo).value();
    return content;
}

// A random loadout the card would take: attachments in random slots, up to the game's limit.
AttachmentSlots randomLoadout(const Weapon& weapon, const std::string& game, std::mt19937& random) {
    // The card's own slot logic judges the choices, so the helper needs no copy of the rules about
    // full loadouts or built-in attachments.
    AttachmentSlots slots(weapon, game);
    std::vector<int> numbers;
    for (const auto& [slot, name] : DataAccess::GetAttachmentSlots(weapon)) {
        numbers.push_back(slot);
    }
    // Shuffling first makes the leading `wanted` numbers a random subset of slots. Without it,
    // small loadouts would use just the first slots.
    std::shuffle(numbers.begin(), numbers.end(), random);
    // Both ends of the distribution are included: 0 gives a bare weapon, and numbers.size() tries
    // each slot once.
    const std::size_t wanted =
        std::uniform_int_distribution<std::size_t>(0, numbers.size())(random);
    for (std::size_t i = 0; i < wanted; ++i) {
        std::vector<const Attachment*> offered =
            DataAccess::GetAttachmentsBySlot(weapon, numbers[i]);
        // Needed before the pick below: with an empty list, size() - 1 would wrap to the largest
        // size_t and the index would run past the end.
        if (offered.empty()) {
            continue;
        }
        const Attachment* pick =
            offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(random)];
        // A refusal is expected here, for instance once the loadout is full. It is dropped on
        // purpose, so the result may hold fewer attachments than `wanted`.
        slots.Choose(numbers[i], pick->AttachmentName.str()).ignore();
    }
    return slots;
}

// Maps slot to attachment name so that two loadouts compare without regard to order. The weapon's
// built-in attachment is skipped by its name, since the opened side is expected to list chosen
// attachments alone.
std::map<std::string, std::string> bySlot(const std::vector<Attachment>& attachments,
                                          const Weapon& weapon) {
    std::map<std::string, std::string> out;
    for (const Attachment& a : attachments) {
        if (a.AttachmentName != weapon.AttachmentName) {
            out[a.Slot.str()] = a.AttachmentName.str();
        }
    }
    return out;
}

// The same map for what Open returns, without a filter: a built-in attachment that turned up there
// would be an extra entry and fail the comparison.
std::map<std::string, std::string> bySlot(const std::vector<const Attachment*>& attachments) {
    std::map<std::string, std::string> out;
    for (const Attachment* a : attachments) {
        out[a->Slot.str()] = a->AttachmentName.str();
    }
    return out;
}

// What the later tests need to know about a code: its text, how many chosen attachments it carries
// (a built-in one is not counted) and whether a name is packed in.
struct Made {
    std::string code;
    std::size_t attachments = 0;
    bool named = false;
};

// Codes of random loadouts of every demo weapon of every game, each read back to the same
// loadout on the same content.
std::vector<Made> everyWeaponRoundTrip(const std::vector<unsigned>& seeds) {
    std::vector<Made> made;
    for (unsigned seed : seeds) {
        // A fresh generator for each seed makes the loadouts repeatable, so a failing code can be
        // produced again. The standard fixes the output of mt19937 but not that of shuffle and the
        // distributions, so another standard library may give other loadouts.
        std::mt19937 random(seed);
        for (const char* game : {"MW", "CW", "WZ"}) {
            const ContentScope scope = ContentScope::ForGame(demo(), game, "");
            for (const Weapon* weapon : DataAccess::GetAllWeapons(scope)) {
                AttachmentSlots slots = randomLoadout(*weapon, game, random);
                // Even seeds give codes without a name and odd ones a named code: seed 7 gives
                // "Long range 7", seed 42 an empty name. A list of seeds should mix both if both
                // kinds are to be tested.
                const std::string name = seed % 2 == 0 ? "" : "Long range " + std::to_string(seed);
                zv::Result<std::string> code =
                    LoadoutCode::Make(scope, *weapon, slots.loadout()->Attachments, name);
                // The streamed text is evaluated only when the expectation fails, so error() is
                // asked for on a failed result alone.
                EXPECT_TRUE(code) << weapon->WeaponName.str() << ": " << code.error();
                // EXPECT does not leave the function, and ASSERT cannot be used in one that
                // returns a value, so a failed weapon is skipped by hand and the others still run.
                if (!code) {
                    continue;
                }
                zv::Result<LoadoutCode::Contents> read = LoadoutCode::Read(code.value());
                EXPECT_TRUE(read) << code.value() << ": " << read.error();
                if (!read) {
                    continue;
                }
                EXPECT_EQ(read.value().name, name);
                const LoadoutCode::Opened opened = LoadoutCode::Open(read.value(), demo());
                // Compares addresses, not tags: Open gets the same demo() object that the scope
                // was built on, so it must find the very same Weapon.
                EXPECT_EQ(opened.weapon, weapon) << code.value();
                // Indexing leftOut[0] is fine in the message, because it is evaluated only when
                // the list is not empty.
                EXPECT_TRUE(opened.leftOut.empty()) << code.value() << ": " << opened.leftOut[0];
                EXPECT_EQ(bySlot(opened.attachments), bySlot(slots.loadout()->Attachments, *weapon))
                    << weapon->WeaponName.str() << " " << code.value();
                // The count comes from the map of the opened loadout, so it is the number of
                // distinct slots filled.
                made.push_back({code.value(), bySlot(opened.attachments).size(), !name.empty()});
            }
        }
    }
    return made;
}

TEST(LoadoutCode, EveryDemoWeaponRoundTripsWithRandomLoadouts) {
    const std::vector<Made> made = everyWeaponRoundTrip({1, 2, 7, 42, 1234, 99991});
    // Keeps the loops below from passing on a handful of codes or none, for example if the content
    // had lost its weapons.
    ASSERT_GT(made.size(), 300u);
    // The longest code by number of attachments, without a name and with one of up to 16
    // characters ("Long range 99991").
    std::map<std::pair<bool, std::size_t>, std::size_t> longest;
    for (const Made& m : made) {
        // A key seen for the first time starts at length 0, so the max on the next line needs no
        // special case.
        std::size_t& length = longest[{m.named, m.attachments}];
        length = std::max(length, m.code.size());
        EXPECT_TRUE(m.code.starts_with("ZV1-")) << m.code;
        // The search starts at position 4 because the prefix "ZV1-" itself contains a 1. The
        // payload must avoid the characters that are easily confused in print.
        EXPECT_EQ(m.code.find_first_of("01ILO", 4), std::string::npos) << m.code;
    }
    for (const auto& [key, length] : longest) {
        std::printf("longest code with %zu attachments, %s: %zu characters\n", key.second,
                    key.first ? "named" : "no name", length);
    }
    // Must come before the two limits: operator[] would create a missing entry with length 0, and
    // 0 would pass both of them.
    ASSERT_TRUE(longest.count({false, 5}) && longest.count({true, 5}));
    // The inner parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_LE((longest[{false, 5}]), 40u);
    EXPECT_LT((longest[{true, 5}]), 60u);
}

// The check: every change of one character to another of the alphabet and every swap of two
// different neighbours of the payload is refused as mistyped; a character dropped or added is
// refused too (measured: the check then misses about 1 in 961, the payload's shape most of the
// rest).
TEST(LoadoutCode, CheckCatchesEverySingleChangeAndNeighbourSwap) {
    const std::vector<Made> made = everyWeaponRoundTrip({5, 6});
    // Changes begin after the prefix. A changed prefix is refused for other reasons, which
    // RefusalsSayWhy covers.
    const std::size_t start = std::string("ZV1-").size();
    std::size_t changes = 0;
    std::size_t swaps = 0;
    std::size_t dropsAndAdds = 0;
    std::size_t acceptedDropsAndAdds = 0;
    for (const Made& m : made) {
        for (std::size_t i = start; i < m.code.size(); ++i) {
            for (char c : LoadoutCode::kAlphabet) {
                // Putting the same character back would leave a valid code, which Read rightly
                // accepts.
                if (c == m.code[i]) {
                    continue;
                }
                std::string changed = m.code;
                changed[i] = c;
                zv::Result<LoadoutCode::Contents> read = LoadoutCode::Read(changed);
                ASSERT_FALSE(read) << m.code << " -> " << changed;
                EXPECT_NE(read.error().find("mistyped"), std::string::npos) << read.error();
                ++changes;
            }
            // The first condition keeps i + 1 inside the code. The second skips equal neighbours,
            // since swapping them gives the same valid code.
            if (i + 1 < m.code.size() && m.code[i] != m.code[i + 1]) {
                std::string swapped = m.code;
                std::swap(swapped[i], swapped[i + 1]);
                zv::Result<LoadoutCode::Contents> read = LoadoutCode::Read(swapped);
                ASSERT_FALSE(read) << m.code << " -> " << swapped;
                EXPECT_NE(read.error().find("mistyped"), std::string::npos) << read.error();
                ++swaps;
            }
            std::string dropped = m.code;
            dropped.erase(i, 1);
            std::string added = m.code;
            // The added character depends on the position, so different letters get tried: at i =
            // 4 it is kAlphabet[4], placed right after the dash.
            added.insert(i, 1, LoadoutCode::kAlphabet[i % LoadoutCode::kAlphabet.size()]);
            for (const std::string& text : {dropped, added}) {
                ++dropsAndAdds;
                // Counted instead of asserted one by one, so the printed line can give the totals
                // before the expectation at the end judges them.
                acceptedDropsAndAdds += LoadoutCode::Read(text) ? 1 : 0;
            }
        }
    }
    // `changes` and `swaps` are printed twice on purpose: each is raised only after its
    // ASSERT_FALSE has passed, so the number refused equals the number tried.
    std::printf("refused %zu of %zu changed characters, %zu of %zu neighbour swaps, %zu of %zu "
                "dropped or added characters\n",
                changes, changes, swaps, swaps, dropsAndAdds - acceptedDropsAndAdds, dropsAndAdds);
    EXPECT_GT(changes, 100000u);
    EXPECT_EQ(acceptedDropsAndAdds, 0u);
}

TEST(LoadoutCode, RefusalsSayWhy) {
    const ContentScope scope = ContentScope::ForGame(demo(), "MW", "");
    const Weapon& weapon = *DataAccess::GetAllWeapons(scope).front();
    const std::string code = LoadoutCode::Make(scope, weapon, {}, "Mine").value();
    // Drops the four characters of "ZV1-", so the cases can put other prefixes in front of a
    // payload that is valid in itself.
    const std::string payload = code.substr(4);
    struct Case {
        std::string text;
        std::string reason;
    };
    // Each text breaks one thing, and the reason must name that thing. In the case with "0", four
    // prefix characters and three of the payload come first, so the bad one is character 8,
    // counted from 1.
    const std::vector<Case> cases = {
        {"", "no code"},
        {"   ", "no code"},
        {"hello there", "not a loadout code"},
        {"ZV-" + payload, "not a loadout code"},
        {"ZV1" + payload, "not a loadout code"},
        {"ZV2-" + payload, "newer version"},
        {"ZV0-" + payload, "unknown code version"},
        {"ZV1-", "too short"},
        {"ZV1-A", "too short"},
        {"ZV1-" + payload.substr(0, 3) + "0" + payload.substr(4), "\"0\" at character 8"},
        {"ZV1-" + payload + "!", "\"!\""},
        {"ZV1-" + std::string(200, 'A'), "too long"},
    };
    for (const Case& c : cases) {
        zv::Result<LoadoutCode::Contents> read = LoadoutCode::Read(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_NE(read.error().find(c.reason), std::string::npos) << c.text << ": " << read.error();
    }
    // As typed or pasted: letter case, blanks around, spaces and dashes inside.
    std::string spaced = "  zv1-";
    // Spreads separators through the payload: a blank after the second character of each four and
    // a dash after the fourth. ABCDEFGH becomes "ab cd-ef gh-", so a dash may also stand at the
    // end.
    for (std::size_t i = 0; i < payload.size(); ++i) {
        // The cast to unsigned char is required: std::tolower is undefined for negative values
        // other than EOF.
        spaced += static_cast<char>(std::tolower(static_cast<unsigned char>(payload[i])));
        spaced += i % 4 == 3 ? "-" : (i % 4 == 1 ? " " : "");
    }
    zv::Result<LoadoutCode::Contents> read = LoadoutCode::Read(spaced + "\n");
    ASSERT_TRUE(read) << spaced << ": " << read.error();
    // Writing the contents again must give the original code, which covers weapon and name
    // together: lower-case typing must not alter the "Mine" packed inside.
    EXPECT_EQ(LoadoutCode::Write(read.value()), code);
}

TEST(LoadoutCode, NamesKeepTheirTextAndLongOnesAreCut) {
    const ContentScope scope = ContentScope::ForGame(demo(), "CW", "");
    const Weapon& weapon = *DataAccess::GetAllWeapons(scope).front();
    // Punctuation, characters of several UTF-8 bytes, and the empty name, which must come back
    // empty.
    for (const std::string& name : {std::string("Sniper support #2 (ranked)"),
                                    std::string("Zwölf – überall ✓"), std::string("")}) {
        const std::string code = LoadoutCode::Make(scope, weapon, {}, name).value();
        EXPECT_EQ(LoadoutCode::Read(code).value().name, name);
    }
    // 38 letters and two é of two bytes each make 42 bytes. The result keeps 38 + 2 = 40 bytes, so
    // the second é is dropped whole and not split in its middle.
    const std::string longName = std::string(38, 'x') + "éé";
    const std::string cut =
        LoadoutCode::Read(LoadoutCode::Make(scope, weapon, {}, longName).value()).value().name;
    EXPECT_EQ(cut, std::string(38, 'x') + "é");
    // A control character is refused, not removed. The next line does the same for text that ends
    // in the first byte of a two-byte UTF-8 character.
    EXPECT_FALSE(LoadoutCode::Make(scope, weapon, {}, "bad\x01name"));
    EXPECT_FALSE(LoadoutCode::Make(scope, weapon, {}, "cut \xC3"));
}

// Read on content that changed: what is still there loads, and what is not is named.
TEST(LoadoutCode, OpenedOnChangedContentLoadsTheRestAndSaysWhatIsLeftOut) {
    // A copy, because demo() is shared with the other tests. `weapon` and `scope` below still
    // refer to the unchanged content the code is made from.
    LocalData changed = demo();
    const ContentScope scope = ContentScope::ForGame(demo(), "MW", "");
    const Weapon& weapon = *DataAccess::GetWeaponByName(scope, "Brenna AR");
    AttachmentSlots slots(weapon, "MW");
    ASSERT_TRUE(slots.Choose(1, "Flash Guard"));
    ASSERT_TRUE(slots.Choose(2, DataAccess::GetAttachmentsBySlot(weapon, 2)[0]->AttachmentName));
    const std::string secondName =
        DataAccess::GetAttachmentsBySlot(weapon, 2)[0]->AttachmentName.str();
    const std::string code =
        LoadoutCode::Make(scope, weapon, slots.loadout()->Attachments, "").value();
    const LoadoutCode::Contents contents = LoadoutCode::Read(code).value();

    // The Flash Guard is taken out of the Brenna's muzzles (other weapons still have it).
    for (Weapon& w : changed.MW_Weapons) {
        // Matched by tag within the MW list, and the erase asks for slot 1 as well, so nothing but
        // this weapon's muzzle goes.
        if (w.WeaponTag == weapon.WeaponTag) {
            std::erase_if(w.Attachments, [](const Attachment& a) {
                return a.Slot == "1" && a.AttachmentName == "Flash Guard";
            });
        }
    }
    // The result points into `changed`, so the weapon is compared by tag here and not by address
    // as in the round trip.
    LoadoutCode::Opened opened = LoadoutCode::Open(contents, changed);
    ASSERT_NE(opened.weapon, nullptr);
    EXPECT_EQ(opened.weapon->WeaponTag, weapon.WeaponTag);
    ASSERT_EQ(opened.attachments.size(), 1u);
    EXPECT_EQ(opened.attachments[0]->AttachmentName, secondName);
    ASSERT_EQ(opened.leftOut.size(), 1u);
    EXPECT_EQ(opened.leftOut[0], "Flash Guard (slot 1 (Muzzle)): no longer offered for Brenna AR");

    // A name no weapon has any more: said by its slot.
    for (std::vector<Weapon>* list :
         {&changed.MW_Weapons, &changed.CW_Weapons, &changed.WZ_Weapons}) {
        for (Weapon& w : *list) {
            std::erase_if(w.Attachments,
                          [](const Attachment& a) { return a.AttachmentName == "Flash Guard"; });
        }
    }
    // Opened again after the edit, since erasing from `changed` can move the attachments that the
    // earlier result pointed to.
    opened = LoadoutCode::Open(contents, changed);
    ASSERT_EQ(opened.leftOut.size(), 1u);
    EXPECT_EQ(opened.leftOut[0],
              "an attachment of slot 1 (Muzzle): no longer offered for Brenna AR");

    // Another game's weapon, and a weapon the next demo version removed.
    opened = LoadoutCode::Open(contents, demo(), "CW");
    EXPECT_EQ(opened.weapon, nullptr);
    ASSERT_EQ(opened.leftOut.size(), 1u);
    EXPECT_EQ(opened.leftOut[0], "the code is for a MW weapon that CW does not have");

    const Weapon& moravel = *DataAccess::GetWeaponByName(scope, "Moravel");
    const LocalData update = StatTool::LoadContent(kDemoUpdate).value();
    // The code is made on the demo content and opened on the update, as when a code is older than
    // the content of the reader. No weapon means no attachments to report, so one line is the
    // whole list.
    opened = LoadoutCode::Open(
        LoadoutCode::Read(LoadoutCode::Make(scope, moravel, {}, "").value()).value(), update);
    EXPECT_EQ(opened.weapon, nullptr);
    EXPECT_EQ(opened.leftOut,
              std::vector<std::string>{"the weapon of the code is no longer in the MW content"});
}

} // namespace
} // namespace zorvik
