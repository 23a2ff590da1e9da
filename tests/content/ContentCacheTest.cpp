/*
 * Checks that content written as slots by SlotCodec reads back equal, and that damaged bytes are
 * refused with an exact reason. A small fixture of two weapons and four attachments is serialised,
 * one value at a known offset is altered, and the result goes through DataFile::wrap and
 * ContentCache::decode. Other tests call SlotCodec directly on a TextArena, to try the record
 * bound and the field kinds the content lacks. The offsets in Payload mirror the slot layout, so a
 * change of layout or of the fixture's counts must be followed there.
 */
#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "content/DataFile.h"
#include "content/SavedData.h"
#include "content/SlotCodec.h"
#include "content/TextArena.h"
#include "tests/content/RecordFiller.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace zorvik {
namespace {

// Two weapons of two attachments each: one short text (inline) and one long text (in the pool)
// per weapon, the long ones shared.
LocalData smallContent() {
    Attachment attachment;
    attachment.WeaponTag = "AR1";
    attachment.AttachmentName = "A Long Barrel Name";
    Weapon weapon;
    weapon.WeaponTag = "AR1";
    weapon.WeaponName = "A Long Weapon Name";
    weapon.Attachments = {attachment, attachment};
    LocalData data;
    // The list takes a copy, so changing the tag afterwards affects only the CW weapon; both keep
    // the same long name and attachments.
    data.MW_Weapons = {weapon};
    weapon.WeaponTag = "AR2";
    data.CW_Weapons = {weapon};
    return data;
}

// The payload of a cache file with its section table read out, to damage one value at a known
// place.
struct Payload {
    // The header size is passed because these bytes are later wrapped as a DataFile; the tests
    // that read a bare payload pass 0 to both write and read.
    std::string bytes = SlotCodec::write(smallContent(), DataFile::kHeaderSize);

    template <class V>
    V get(std::size_t at) const {
        // Copied out with memcpy because an offset into a string need not be aligned for V.
        // Nothing checks that `at` plus the size of V stays inside the bytes.
        V v;
        std::memcpy(&v, bytes.data() + at, sizeof v);
        return v;
    }
    template <class V>
    void set(std::size_t at, V v) {
        // V decides how many bytes are overwritten, so callers name it when the argument's own
        // type has another width: a plain 2 would replace only half of a 64-bit count.
        std::memcpy(bytes.data() + at, &v, sizeof v);
    }
    // The payload starts with 24 bytes: the section count at 0, the pool's offset at 8 and its
    // size at 16. The section table follows, each entry holding offset, size and count at +0, +8
    // and +16.
    std::size_t sections() const { return get<std::uint32_t>(0); }
    std::size_t poolAt() const { return get<std::uint64_t>(8); }
    // The byte of the section table entry of section `i` that holds its offset, size or count.
    static std::size_t entry(std::size_t i) { return 24 + 24 * i; }
    // The section holding `count` records (the fixture's counts differ).
    std::size_t sectionOf(std::uint64_t count) const {
        for (std::size_t i = 0; i < sections(); ++i) {
            if (get<std::uint64_t>(entry(i) + 16) == count) {
                return i;
            }
        }
        // ADD_FAILURE is used since the fatal assertions need a function returning void; the test
        // goes on with section 0 but is already marked failed.
        ADD_FAILURE() << "no section of " << count << " records";
        return 0;
    }
    // Where weapon `w`'s slot lies: the presence word, WeaponTag, WeaponName, the damage
    // profiles' list and the attachments' list, 8 bytes each.
    std::size_t weapon(std::size_t w) const {
        return get<std::uint64_t>(entry(sectionOf(2))) + 40 * w;
    }
};

TEST(ContentCacheTest, DamagedSlotsAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        std::function<void(Payload&)> damage;
        const char* reason;
    };
    // In the intact payload weapon 0 lists attachments 0 and 1, and weapon 1 lists 2 and 3, as a
    // first index at +32 and a count at +36. For weapon 1, first index 3 skips record 2, first
    // index 0 overlaps weapon 0, count 3 runs past the four records, and count 1 leaves record 3
    // without an owner.
    const std::vector<Case> cases = {
        {"a long text pointing inside its block",
         [](Payload& p) { p.set(p.weapon(0) + 16, p.get<std::uint64_t>(p.weapon(0) + 16) + 8); },
         "a damaged text"},
        {"a long text past the pool",
         [](Payload& p) { p.set<std::uint64_t>(p.weapon(0) + 16, p.get<std::uint64_t>(16)); },
         "a damaged text"},
        {"an inline text of seven bytes", [](Payload& p) { p.bytes[p.weapon(0) + 8] = 15; },
         "a damaged text"},
        {"an inline text with a byte after its end",
         [](Payload& p) { p.bytes[p.weapon(0) + 8 + 5] = 'x'; }, "a damaged text"},
        {"a block with another count word",
         [](Payload& p) {
             const std::size_t block = p.poolAt() + p.get<std::uint64_t>(p.weapon(0) + 16);
             p.set(block, p.get<std::uint32_t>(block) + 1);
         },
         "a damaged text"},
        {"a block without its terminator",
         [](Payload& p) {
             // A block is a count word, a length at +4 and the characters from +8, so the
             // terminator of the 18-character weapon name is at +26.
             const std::size_t block = p.poolAt() + p.get<std::uint64_t>(p.weapon(0) + 16);
             p.bytes[block + 8 + p.get<std::uint32_t>(block + 4)] = 'x';
         },
         "a damaged text"},
        {"a presence bit past the text fields",
         [](Payload& p) { p.bytes[p.weapon(0) + 7] = '\x80'; },
         "a text field the record does not have"},
        {"a list that skips a record",
         [](Payload& p) { p.set<std::uint32_t>(p.weapon(1) + 32, 3); }, "a list out of place"},
        {"two lists over the same records",
         [](Payload& p) { p.set<std::uint32_t>(p.weapon(1) + 32, 0); }, "a list out of place"},
        {"a list longer than its section",
         [](Payload& p) { p.set<std::uint32_t>(p.weapon(1) + 36, 3); }, "a list out of place"},
        {"a record no list holds", [](Payload& p) { p.set<std::uint32_t>(p.weapon(1) + 36, 1); },
         "records that belong to no list"},
        {"more records than the section's bytes",
         [](Payload& p) {
             const std::size_t e = Payload::entry(p.sectionOf(4));
             // One record more than the section has bytes cannot fit, whatever the size of a slot.
             p.set(e + 16, p.get<std::uint64_t>(e + 8) + 1);
         },
         "a list of records lies outside the file"},
        {"a section past the payload",
         [](Payload& p) {
             // The size becomes that of the whole payload; as the section starts after the table,
             // its end falls outside.
             p.set<std::uint64_t>(Payload::entry(p.sectionOf(2)) + 8, p.bytes.size());
         },
         "a list of records lies outside the file"},
        {"two content sets", [](Payload& p) { p.set<std::uint64_t>(Payload::entry(0) + 16, 2); },
         "the file holds no content set"},
        {"a pool past the payload", [](Payload& p) { p.set<std::uint64_t>(16, p.bytes.size()); },
         "the text pool lies outside the file"},
    };
    const Payload intact;
    // The undamaged payload must decode first, or the refusals below would prove nothing about the
    // damage.
    ASSERT_EQ(ContentCache::decode(DataFile::wrap(ContentCache::fileKind(), intact.bytes)).value(),
              smallContent());
    for (const Case& c : cases) {
        Payload damaged;
        c.damage(damaged);
        // Guards against a damage function that happens to write the value already there.
        ASSERT_NE(damaged.bytes, intact.bytes) << c.what;
        auto decoded =
            ContentCache::decode(DataFile::wrap(ContentCache::fileKind(), damaged.bytes));
        ASSERT_FALSE(decoded) << c.what;
        EXPECT_EQ(decoded.error(), c.reason) << c.what;
    }
}

TEST(ContentCacheTest, RecordsPastTheBoundAreRefusedBeforeAnyIsBuilt) {
    const std::string payload = SlotCodec::write(smallContent(), 0); // 2 weapons, 4 attachments
    // Two weapons and four attachments make six, so 6 is accepted and 5 refused; the content set's
    // own record is not counted.
    for (std::size_t bound : {5u, 6u}) {
        TextArena arena = TextArena::copyOf(payload);
        LocalData data;
        zv::Status read = SlotCodec::read(arena, 0, payload.size(), bound, data);
        EXPECT_EQ(read.ok(), bound == 6) << bound;
        if (!read) {
            EXPECT_EQ(read.error(), "more records than a content set may hold");
            // An empty list after the refusal shows that the count was checked before records were
            // filled in.
            EXPECT_TRUE(data.MW_Weapons.empty());
        }
    }
}

TEST(ContentCacheTest, TextsCopiedOutOutliveTheContentSetOnAnyThread) {
    Text name;
    std::vector<Attachment> attachments;
    {
        LocalData loaded = ContentCache::decode(ContentCache::encode(smallContent())).value();
        name = loaded.MW_Weapons[0].WeaponName;
        attachments = loaded.CW_Weapons[0].Attachments;
        // The name must be a long text in a shared block, or outliving the content set would prove
        // nothing.
        ASSERT_TRUE(name.isShared());
        // Equal long texts share one block of the arena.
        EXPECT_EQ(attachments[0].AttachmentName.data(),
                  loaded.MW_Weapons[0].Attachments[1].AttachmentName.data());
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Capturing by value gives each thread its own vector, while the long texts in all of them
        // still refer to the same block, which the threads then copy and drop concurrently.
        threads.emplace_back([attachments] {
            for (int i = 0; i < 2000; ++i) {
                std::vector<Attachment> copy = attachments;
                Text one = copy[1].AttachmentName;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Read after all the threads have dropped their copies: the blocks must still be there for the
    // two holders left in this test.
    EXPECT_EQ(name, "A Long Weapon Name");
    EXPECT_EQ(attachments[1].AttachmentName, "A Long Barrel Name");
}

TEST(ContentCacheTest, NumbersFlagsRecordsInPlaceAndListsOfTextsSurviveTheSlots) {
    // The saved data has every kind of field the slots know; the content only texts and lists.
    SavedData saved;
    test::RecordFiller(3).fill(saved);
    // With an empty list here, the comparison below would pass without trying a list's contents.
    ASSERT_FALSE(saved.statCharts[0].weaponClasses.empty());
    const std::string payload = SlotCodec::write(saved, 0);
    TextArena arena = TextArena::copyOf(payload);
    SavedData read;
    ASSERT_TRUE(SlotCodec::read(arena, 0, payload.size(), 1000, read));
    EXPECT_EQ(read, saved);
}

} // namespace
} // namespace zorvik
