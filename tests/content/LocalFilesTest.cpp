/*
 * Checks the two local files, the content cache and the saved data, through encoding, saving,
 * loading and damage. Records filled by test::RecordFiller go through encode or save and must come
 * back equal from decode or load. For the damage tests, bytes are first written into a fresh
 * temporary directory, and then the loaded data, the files left behind and the captured log are
 * examined. The two files fail differently: an unreadable cache just loads as empty content, while
 * unreadable saved data is kept under another name before an empty file takes its place.
 */
#include "content/ContentCache.h"
#include "content/DataFile.h"
#include "content/RecordCodec.h"
#include "content/SavedDataFile.h"
#include "content/SlotCodec.h"
#include "engine/platform/Log.h"
#include "engine/storage/Storage.h"
#include "tests/content/RecordFiller.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace zorvik {
namespace {

LocalData filledContent() {
    LocalData data;
    test::RecordFiller(3).fill(data);
    return data;
}

SavedData filledSavedData() {
    SavedData data;
    test::RecordFiller(2).fill(data);
    return data;
}

TEST(LocalFilesTest, EveryFieldOfEveryRecordSurvivesBothFiles) {
    LocalData content = filledContent();
    // These guard the test itself: with empty lists, or with equal values in RPM and BPM, a lost
    // or swapped field could pass the comparison below.
    ASSERT_EQ(content.MW_Weapons.size(), 3u);
    ASSERT_EQ(content.MW_Weapons[0].Attachments.size(), 3u);
    ASSERT_NE(content.MW_Weapons[0].RPM, content.MW_Weapons[0].BPM);

    zv::test::TempDir dir;
    zv::Storage storage(dir.path());
    ASSERT_TRUE(ContentCache::save(storage, content));
    LocalData loaded = ContentCache::load(storage);
    EXPECT_EQ(loaded, content);
    // Equal long texts share one block again after reading.
    EXPECT_EQ(ContentCache::decode(ContentCache::encode(content)).value(), content);

    SavedData saved = filledSavedData();
    ASSERT_EQ(saved.savedCamos.size(), 2u);
    ASSERT_TRUE(saved.savedCamos[0].isFavorite);
    ASSERT_EQ(saved.statCharts[0].weaponClasses.size(), 2u);
    ASSERT_TRUE(SavedDataFile::save(storage, saved));
    auto reloaded = SavedDataFile::load(storage);
    EXPECT_EQ(reloaded.data, saved);
    EXPECT_TRUE(reloaded.writable);
    EXPECT_TRUE(reloaded.movedAsideTo.empty());

    // Other tests write these two names directly, so they must be the names that save uses.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "zorvik_appdata.data"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "saveddata.data"));
}

TEST(LocalFilesTest, EqualLongTextsShareStorageAfterReload) {
    LocalData content;
    Weapon w;
    w.WeaponClass = "A Long Weapon Class Name";
    content.MW_Weapons = {w, w, w};
    content.MW_Weapons[1].WeaponClass = std::string("A Long Weapon Class Name"); // equal, unshared
    LocalData loaded = ContentCache::decode(ContentCache::encode(content)).value();
    // Equal addresses prove that the block is shared, which comparing the values would not show.
    EXPECT_EQ(loaded.MW_Weapons[0].WeaponClass.data(), loaded.MW_Weapons[1].WeaponClass.data());
    EXPECT_EQ(loaded.MW_Weapons[0].WeaponClass.data(), loaded.MW_Weapons[2].WeaponClass.data());
}

TEST(LocalFilesTest, MissingFilesAreCreatedEmpty) {
    zv::test::TempDir dir;
    zv::Storage storage(dir.path());
    EXPECT_EQ(ContentCache::load(storage), LocalData{});
    // load has to leave a file behind that decodes as empty, so the file is read here straight
    // from the directory.
    EXPECT_EQ(ContentCache::decode(dir.read("zorvik_appdata.data")).value(), LocalData{});
    auto saved = SavedDataFile::load(storage);
    EXPECT_EQ(saved.data, SavedData{});
    EXPECT_EQ(SavedDataFile::decode(dir.read("saveddata.data")).value(), SavedData{});
}

// Every way a file can be damaged.
std::vector<std::pair<std::string, std::string>> damagedVersionsOf(const std::string& good,
                                                                   const std::string& otherKind) {
    // One bit of the middle byte is flipped while the length stays the same, so a check of the
    // length alone would miss it.
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x20;
    std::string otherVersion = good;
    otherVersion[8] = static_cast<char>(otherVersion[8] + 1);
    // The good file must be longer than 20 bytes, or the entry for the header alone would be the
    // complete file.
    return {
        {"empty", ""},
        {"header only", good.substr(0, 20)},
        {"truncated", good.substr(0, good.size() - 3)},
        {"extra bytes", good + "zz"},
        {"damaged byte", flipped},
        {"other format version", otherVersion},
        {"other kind of file", otherKind},
        {"not ours", "{\"VersionNumber\":\"1\"}"},
    };
}

TEST(LocalFilesTest, UnreadableCacheGivesEmptyContentAndIsLogged) {
    const std::string good = ContentCache::encode(filledContent());
    for (const auto& [name, bytes] :
         damagedVersionsOf(good, SavedDataFile::encode(filledSavedData()))) {
        zv::test::TempDir dir;
        dir.write("zorvik_appdata.data", bytes);
        zv::Storage storage(dir.path());
        // A new capture for each case keeps lines of earlier cases out of the count below.
        zv::test::LogCapture log;
        EXPECT_EQ(ContentCache::load(storage), LocalData{}) << name;
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_THAT(log.messages()[0],
                    testing::StartsWith("[ZV] DataController LoadData: the content "
                                        "cache cannot be read ("))
            << name;
        EXPECT_FALSE(ContentCache::decode(bytes)) << name;
    }
}

TEST(LocalFilesTest, UnreadableSavedDataIsMovedAsideNeverOverwritten) {
    const std::string good = SavedDataFile::encode(filledSavedData());
    for (const auto& [name, bytes] :
         damagedVersionsOf(good, ContentCache::encode(filledContent()))) {
        zv::test::TempDir dir;
        dir.write("saveddata.data", bytes);
        zv::Storage storage(dir.path());
        zv::test::LogCapture log;
        auto loaded = SavedDataFile::load(storage);
        EXPECT_EQ(loaded.data, SavedData{}) << name;
        // Saving may go on because the old bytes now lie under another name, where a save of
        // saveddata.data does not reach them.
        EXPECT_TRUE(loaded.writable) << name;
        EXPECT_TRUE(std::regex_match(loaded.movedAsideTo,
                                     std::regex(R"(saveddata\.data\.unreadable-\d{8}T\d{6}Z)")))
            << name << ": " << loaded.movedAsideTo;
        // The file moved aside must hold the damaged bytes unchanged, so that nothing of the
        // user's data is lost.
        EXPECT_EQ(dir.read(loaded.movedAsideTo), bytes) << name;
        EXPECT_EQ(SavedDataFile::decode(dir.read("saveddata.data")).value(), SavedData{}) << name;
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_THAT(log.messages()[0],
                    testing::HasSubstr("moved it aside as " + loaded.movedAsideTo))
            << name;
    }
}

// A sparse file of 64 GiB takes no disk space but cannot be read into memory: both files past
// the size limit are unreadable, refused before anything is allocated (the saved data moved
// aside as any unreadable file).
TEST(LocalFilesTest, FilesPastTheSizeLimitAreUnreadable) {
    constexpr std::uintmax_t kHuge = std::uintmax_t{64} << 30;
    // The limit is 536870912 bytes, so the first size is 536870913, one byte past it. Converting
    // before the addition keeps the sum in the wide type.
    for (std::uintmax_t size : {std::uintmax_t{zv::Storage::kMaxFileSize} + 1, kHuge}) {
        zv::test::TempDir dir;
        const auto cache = dir.write("zorvik_appdata.data", ContentCache::encode(filledContent()));
        const auto saved = dir.write("saveddata.data", SavedDataFile::encode(filledSavedData()));
        // Growing a file appends zero bytes, so its start is still a good file. Such a file could
        // also be refused for its extra bytes, which is why the log text is checked for the size
        // as the reason.
        std::filesystem::resize_file(cache, size);
        std::filesystem::resize_file(saved, size);
        zv::Storage storage(dir.path());
        zv::test::LogCapture log;
        EXPECT_EQ(ContentCache::load(storage), LocalData{}) << size;
        auto loaded = SavedDataFile::load(storage);
        EXPECT_EQ(loaded.data, SavedData{}) << size;
        EXPECT_TRUE(loaded.writable) << size;
        // Only the size is compared, because reading 64 GiB back would need the very memory the
        // test avoids.
        EXPECT_EQ(std::filesystem::file_size(dir.path() / loaded.movedAsideTo), size);
        EXPECT_EQ(SavedDataFile::decode(dir.read("saveddata.data")).value(), SavedData{});
        // Each of the two loads logs one line.
        ASSERT_EQ(log.lines().size(), 2u) << size;
        for (const std::string& line : log.messages()) {
            EXPECT_THAT(line, testing::HasSubstr("larger than the limit of 536870912 bytes"));
        }
    }
}

TEST(LocalFilesTest, DamagedPayloadsWithValidFramesFailCleanly) {
    // A frame that checks out around a payload that does not: every cut of a real payload.
    const std::string content = SlotCodec::write(filledContent(), DataFile::kHeaderSize);
    RecordCodec::Writer saved;
    RecordCodec::writeTagged(saved, filledSavedData());
    const DataFile::Kind cacheKind = ContentCache::fileKind();
    const DataFile::Kind savedKind{SavedDataFile::kMagic, SavedDataFile::kFormatVersion, 0};
    // Stopping below the size leaves out the complete payload, which would decode. The odd step of
    // 97 lets the cuts fall on varying alignments.
    for (std::size_t cut = 0; cut < content.size(); cut += 97) {
        std::string payload = content.substr(0, cut);
        EXPECT_FALSE(ContentCache::decode(DataFile::wrap(cacheKind, payload))) << cut;
        payload[payload.size() / 2] = '\xff';
        EXPECT_FALSE(ContentCache::decode(DataFile::wrap(cacheKind, payload + "\xff\xff\xff")))
            << cut;
    }
    // The cuts fall at 0, 13, 26 and so on, so an empty payload in a valid frame has to be refused
    // too.
    for (std::size_t cut = 0; cut < saved.bytes.size(); cut += 13) {
        EXPECT_FALSE(SavedDataFile::decode(DataFile::wrap(savedKind, saved.bytes.substr(0, cut))))
            << cut;
    }
}

TEST(LocalFilesTest, SavedDataOfAnotherRecordLayoutStillReads) {
    // A file whose Loadout has a field this version does not know and lacks LoadoutName.
    RecordCodec::Writer w;
    // Two fields follow in the outer record, Loadouts and futureList. Each field is written as its
    // name, a type byte and its value.
    w.varint(2);
    w.lengthPrefixed("Loadouts");
    w.byte(6); // list
    w.varint(1);
    w.byte(5); // of records
    // The one loadout has three fields: WeaponTag, Rating and LoadoutID.
    w.varint(3);
    w.lengthPrefixed("WeaponTag");
    w.byte(1);
    w.lengthPrefixed("iw8_ar_1");
    // Rating is the unknown field. To reach LoadoutID behind it, the reader must tell from type
    // byte 2 that a four-byte value has to be skipped.
    w.lengthPrefixed("Rating");
    w.byte(2);
    w.u32(5);
    w.lengthPrefixed("LoadoutID");
    w.byte(1);
    w.lengthPrefixed("id-1");
    // An unknown list in the outer record must be skipped as well, by its count and the type of
    // its elements.
    w.lengthPrefixed("futureList");
    w.byte(6);
    w.varint(1);
    w.byte(1);
    w.lengthPrefixed("text");
    const DataFile::Kind savedKind{SavedDataFile::kMagic, SavedDataFile::kFormatVersion, 0};
    auto data = SavedDataFile::decode(DataFile::wrap(savedKind, w.bytes));
    ASSERT_TRUE(data) << data.error();
    ASSERT_EQ(data.value().Loadouts.size(), 1u);
    EXPECT_EQ(data.value().Loadouts[0].WeaponTag, "iw8_ar_1");
    EXPECT_EQ(data.value().Loadouts[0].LoadoutID, "id-1");
    // A field that the file lacks keeps its empty default instead of failing the read.
    EXPECT_TRUE(data.value().Loadouts[0].LoadoutName.empty());
    EXPECT_TRUE(data.value().statCharts.empty());
}

} // namespace
} // namespace zorvik
