// Saves that cannot be written (an injected failure of a step, a full disk, a read-only folder)
// report the failure, leave the old file byte for byte as it was and keep the data in memory, so
// that a later save still writes it.
#include "content/ContentCache.h"
#include "content/DataController.h"
#include "content/SavedDataFile.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "tests/content/RecordFiller.h"
#include "tests/reliability/SavedDataSeries.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Step = zv::Storage::Step;
using zorvik::ContentCache;
using zorvik::SavedDataFile;
using zorvik::test::savedDataNumber;

// Fails `step` of every replace while alive.
class InjectedFault {
public:
    // The hook answers true for the step that is to fail and ignores the path. It is set on the
    // class, not on one Storage, so it also reaches storages that a Runtime or Preferences uses.
    // `step` is captured by value because the hook outlives this constructor.
    explicit InjectedFault(Step step) {
        zv::Storage::setFaultHook([step](Step s, const fs::path&) { return s == step; });
    }
    // Clears the hook instead of restoring an earlier one, so two faults must not be nested.
    ~InjectedFault() { zv::Storage::setFaultHook({}); }
};

// Sorted because directory iteration has no fixed order, and the tests compare whole lists.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Binary, so that the comparison is byte for byte. A missing file gives an empty string, not an
// error.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* stepName(Step step) {
    switch (step) {
    case Step::Write:
        return "write";
    case Step::Flush:
        return "flush";
    case Step::Rename:
        return "rename";
    case Step::FolderFlush:
        return "folder flush";
    }
    return "?";
}

// The three files the app writes, each with an old and a new state and a way to write the new.
struct SavedFile {
    const char* name;
    // The old and new states must differ in their bytes; otherwise an unchanged file would prove
    // nothing.
    std::function<zv::Status(const zv::Storage&)> writeOld;
    std::function<zv::Status(const zv::Storage&)> writeNew;
    // Whether the file in the folder holds the new state, read back through the app's reader.
    std::function<bool(const zv::Storage&)> holdsNew;
};

std::vector<SavedFile> savedFiles() {
    // Static, so the lambdas below can use it without capturing it, and it stays valid after this
    // function has returned them.
    static const zorvik::LocalData newContent = [] {
        zorvik::LocalData data;
        zorvik::test::RecordFiller(2).fill(data);
        return data;
    }();
    // Members 3 and 8 of the series differ in shape as well as text: 3 has four loadouts (1 + 3 %
    // 7) and three charts (3 % 4), 8 has two loadouts (1 + 8 % 7) and no chart (8 % 4).
    return {
        {"saveddata.data",
         [](const zv::Storage& s) { return SavedDataFile::save(s, savedDataNumber(3)); },
         [](const zv::Storage& s) { return SavedDataFile::save(s, savedDataNumber(8)); },
         [](const zv::Storage& s) {
             auto bytes = s.read(SavedDataFile::kFileName);
             // Decodes only when the read succeeded; a missing file becomes a failed result, so
             // the check answers false instead of touching a value that is not there.
             auto data = bytes ? SavedDataFile::decode(bytes.value()) : zv::Failure{"missing"};
             return data.ok() && data.value() == savedDataNumber(8);
         }},
        {"zorvik_appdata.data",
         [](const zv::Storage& s) { return ContentCache::save(s, zorvik::LocalData{}); },
         [](const zv::Storage& s) { return ContentCache::save(s, newContent); },
         [](const zv::Storage& s) {
             auto bytes = s.read(ContentCache::kFileName);
             auto data = bytes ? ContentCache::decode(bytes.value()) : zv::Failure{"missing"};
             return data.ok() && data.value() == newContent;
         }},
    };
}

TEST(WriteFailure, InjectedFaultOfEachStepKeepsTheOldFile) {
    for (const SavedFile& file : savedFiles()) {
        // FolderFlush is left out: by then the rename has already replaced the old file, so this
        // test's promise does not hold for it. The next test covers that step.
        for (Step step : {Step::Write, Step::Flush, Step::Rename}) {
            SCOPED_TRACE(std::string(file.name) + ", failing step: " + stepName(step));
            // A fresh folder for each combination, so nothing left by one failing step can show up
            // in the listing of the next.
            zv::test::TempDir dir;
            zv::Storage storage(dir.path());
            ASSERT_TRUE(file.writeOld(storage).ok());
            const std::string before = bytesOf(dir.path() / file.name);
            const auto namesBefore = filesIn(dir.path());
            {
                // Limited to this block, so that the repeated save further down runs without the
                // fault.
                InjectedFault fault(step);
                const zv::Status status = file.writeNew(storage);
                EXPECT_FALSE(status.ok());
                EXPECT_NE(status.error(), "");
            }
            EXPECT_EQ(bytesOf(dir.path() / file.name), before) << "the old file changed";
            EXPECT_EQ(filesIn(dir.path()), namesBefore) << "a temporary file was left behind";
            // The data is still in memory: the next save writes it.
            ASSERT_TRUE(file.writeNew(storage).ok());
            EXPECT_TRUE(file.holdsNew(storage));
        }
    }
}

TEST(WriteFailure, FailedFolderFlushReportsAndLeavesTheWholeNewFile) {
    // The rename has happened when the folder flush fails: the new file is in place and whole,
    // and the save still says that it may not be on disk.
    for (const SavedFile& file : savedFiles()) {
        SCOPED_TRACE(file.name);
        zv::test::TempDir dir;
        zv::Storage storage(dir.path());
        ASSERT_TRUE(file.writeOld(storage).ok());
        // Set after the old state is written, which must succeed. It can stay in place during
        // holdsNew(), which reads and replaces nothing.
        InjectedFault fault(Step::FolderFlush);
        EXPECT_FALSE(file.writeNew(storage).ok());
        EXPECT_TRUE(file.holdsNew(storage));
    }
}

TEST(WriteFailure, PreferencesLogTheFailureAndKeepTheirValues) {
    for (Step step : {Step::Write, Step::Flush, Step::Rename}) {
        SCOPED_TRACE(stepName(step));
        zv::test::TempDir dir;
        zv::Storage storage(dir.path());
        {
            zv::Preferences prefs(storage);
            prefs.setString("CODGame", "MW");
            ASSERT_TRUE(prefs.save().ok());
        }
        const std::string before = bytesOf(dir.path() / zv::Preferences::kFileName);
        // A second object over the same storage makes the change, while the file still holds "MW"
        // from the first.
        zv::Preferences prefs(storage);
        prefs.setString("CODGame", "CW");
        {
            zv::test::LogCapture log;
            InjectedFault fault(step);
            EXPECT_FALSE(prefs.save().ok());
            EXPECT_TRUE(log.contains(zv::Preferences::kFileName)) << "the failure was not logged";
        }
        EXPECT_EQ(bytesOf(dir.path() / zv::Preferences::kFileName), before);
        EXPECT_EQ(prefs.getString("CODGame"), "CW");
        // A failed save must leave the change marked as unsaved, or the preferences would look as
        // if they were already on disk.
        EXPECT_TRUE(prefs.changed());
        ASSERT_TRUE(prefs.save().ok());
        // Read through a new object, so the value comes from the file and not from the memory of
        // `prefs`.
        EXPECT_EQ(zv::Preferences(storage).getString("CODGame"), "CW");
    }
}

TEST(WriteFailure, DataControllerLogsAFailedSaveAndKeepsItsDataInMemory) {
    zv::test::TempDir dir;
    zv::Runtime runtime(zv::RuntimeOptions::fixed(dir.str(), dir.str()));
    auto& controller =
        runtime.scene().create("DataController").addComponent<zorvik::DataController>();
    controller.Load();
    controller.LoadData();
    controller.savedData = savedDataNumber(3);
    ASSERT_TRUE(controller.Save().ok());
    const std::string savedBefore = bytesOf(dir.path() / "saveddata.data");
    // If no cache file exists at this point, this is an empty string, and the later comparison
    // then shows that the failed SaveData() put no content there.
    const std::string cacheBefore = bytesOf(dir.path() / "zorvik_appdata.data");

    // Both kinds of data change in memory before the fault, so each of the two failing saves has
    // something new to lose.
    controller.savedData = savedDataNumber(8);
    controller.data.version.VersionNumber = "2.0";
    {
        zv::test::LogCapture log;
        InjectedFault fault(Step::Write);
        EXPECT_FALSE(controller.Save().ok());
        EXPECT_FALSE(controller.SaveData().ok());
        // The two messages carry different prefixes, so one logged failure cannot stand for both.
        EXPECT_TRUE(log.contains("[ZV] DataController Save: "));
        EXPECT_TRUE(log.contains("[ZV] DataController SaveData: "));
    }
    EXPECT_EQ(bytesOf(dir.path() / "saveddata.data"), savedBefore);
    EXPECT_EQ(bytesOf(dir.path() / "zorvik_appdata.data"), cacheBefore);
    runtime.tick(); // the app goes on
    EXPECT_EQ(controller.savedData, savedDataNumber(8));
    EXPECT_EQ(controller.data.version.VersionNumber, "2.0");
    // The fault has ended with its block, so this save writes what the controller kept. Only the
    // saved data is written again here, not the content cache.
    ASSERT_TRUE(controller.Save().ok());
    EXPECT_EQ(SavedDataFile::decode(bytesOf(dir.path() / "saveddata.data")).value(),
              savedDataNumber(8));
}

// A small tmpfs at `folder`, in a mount namespace of this process alone, so that nothing outside
// sees it and it goes away with the process even if a test fails half-way. Needs the right to
// mount (root in a container that allows it); otherwise the tests using it are skipped.
class SmallDisk {
public:
    // A failure does not fail the test but is kept in problem(); callers must ask mounted() before
    // relying on the folder.
    SmallDisk(const fs::path& folder, const char* size) : m_folder(folder) {
        // Done once per process and shared by all later disks. Marking every mount private matters
        // as much as the new namespace: mounts that are still shared would pass the tmpfs on to
        // the namespace this one was copied from.
        static const bool privateNamespace = [] {
            return ::unshare(CLONE_NEWNS) == 0 &&
                   ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        }();
        if (!privateNamespace) {
            m_problem = std::string("no private mount namespace: ") + std::strerror(errno);
            return;
        }
        const std::string options = std::string("size=") + size + ",mode=0755";
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            m_problem = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk() {
        // Detaching works even while something still has a file open there. Without the flag a
        // busy mount would stay in place.
        if (m_mounted) {
            ::umount2(m_folder.c_str(), MNT_DETACH);
        }
    }
    bool mounted() const { return m_mounted; }
    const std::string& problem() const { return m_problem; }
    // Remounting changes the mode of the mounted tmpfs and keeps the files already written to it.
    bool makeReadOnly() {
        return ::mount(nullptr, m_folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills the free space with one file.
    void fill() const {
        std::ofstream out(m_folder / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        // Ends when a write fails and the stream turns false: a "256k" disk takes at most 64
        // blocks of 4096 bytes. The count is just a ceiling, 4 GiB, against a folder that never
        // fills.
        for (int i = 0; i < 1 << 20 && out; ++i) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            // Flushed per block so that the full disk shows at once and not when the stream's
            // buffer happens to be written out.
            out.flush();
        }
    }

private:
    fs::path m_folder;
    bool m_mounted = false;
    std::string m_problem;
};

TEST(WriteFailure, FullDiskKeepsTheOldFile) {
    for (const SavedFile& file : savedFiles()) {
        SCOPED_TRACE(file.name);
        zv::test::TempDir dir;
        // Mounted before anything is written, since the mount hides what the folder held before.
        // Declared after `dir`, so it is unmounted before the temporary folder is cleaned up.
        SmallDisk disk(dir.path(), "256k");
        if (!disk.mounted()) {
            GTEST_SKIP() << disk.problem();
        }
        zv::Storage storage(dir.path());
        ASSERT_TRUE(file.writeOld(storage).ok());
        const std::string before = bytesOf(dir.path() / file.name);
        disk.fill();
        const zv::Status status = file.writeNew(storage);
        EXPECT_FALSE(status.ok());
        // The message must carry the system's reason, which shows that the full disk and not
        // something else stopped the save.
        EXPECT_NE(status.error().find(std::strerror(ENOSPC)), std::string::npos) << status.error();
        EXPECT_EQ(bytesOf(dir.path() / file.name), before);
        // Removed first for two reasons: the listing below can then show that the failed save left
        // no temporary file, and the repeated save has room again.
        fs::remove(dir.path() / "filler");
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{file.name});
        ASSERT_TRUE(file.writeNew(storage).ok());
        EXPECT_TRUE(file.holdsNew(storage));
    }
}

// A folder that refuses writes: permission bits for an ordinary user; root ignores those, so
// for root a read-only tmpfs.
class ReadOnlyFolder {
public:
    // Prepares the folder without locking it yet, so that a test can still write its old files.
    // For an ordinary user nothing is needed here, and `m_disk` stays null, which the other
    // methods take as the sign to use permission bits.
    explicit ReadOnlyFolder(const fs::path& folder) : m_folder(folder) {
        if (::geteuid() != 0) {
            return;
        }
        m_disk = std::make_unique<SmallDisk>(folder, "1m");
    }
    ~ReadOnlyFolder() {
        // Gives the write permission back so that the temporary folder can be emptied and deleted.
        // With a disk, its own destructor unmounts it instead.
        if (!m_disk) {
            ::chmod(m_folder.c_str(), 0755);
        }
    }
    // Empty when the folder could be prepared.
    std::string problem() const { return m_disk && !m_disk->mounted() ? m_disk->problem() : ""; }
    bool makeReadOnly() {
        // 0555 keeps reading and searching allowed, so the tests can still list and compare the
        // files, but no entry can be created, renamed or removed.
        return m_disk ? m_disk->makeReadOnly() : ::chmod(m_folder.c_str(), 0555) == 0;
    }

private:
    fs::path m_folder;
    std::unique_ptr<SmallDisk> m_disk;
};

TEST(WriteFailure, ReadOnlyFolderKeepsTheOldFiles) {
    zv::test::TempDir dir;
    // Must come before the first write: for root it mounts a tmpfs that would hide files already
    // in the folder.
    ReadOnlyFolder folder(dir.path());
    if (!folder.problem().empty()) {
        GTEST_SKIP() << folder.problem();
    }
    zv::Storage storage(dir.path());
    const auto files = savedFiles();
    for (const SavedFile& file : files) {
        ASSERT_TRUE(file.writeOld(storage).ok());
    }
    {
        zv::Preferences prefs(storage);
        prefs.setString("CODGame", "MW");
        ASSERT_TRUE(prefs.save().ok());
    }
    // Taken after all the old files are written, the preferences included, and just before the
    // folder is locked. `before` follows the order of `names`, so the same index belongs to the
    // same file.
    const auto names = filesIn(dir.path());
    std::vector<std::string> before;
    for (const auto& name : names) {
        before.push_back(bytesOf(dir.path() / name));
    }
    ASSERT_TRUE(folder.makeReadOnly());

    for (const SavedFile& file : files) {
        SCOPED_TRACE(file.name);
        EXPECT_FALSE(file.writeNew(storage).ok());
    }
    zv::Preferences prefs(storage);
    prefs.setString("CODGame", "CW");
    // Starts after the failing saves above, so the message found below comes from the preferences.
    zv::test::LogCapture log;
    EXPECT_FALSE(prefs.save().ok());
    EXPECT_TRUE(log.contains(zv::Preferences::kFileName));
    EXPECT_EQ(prefs.getString("CODGame"), "CW");

    // The same names before and after mean that no temporary file was added and no old file went
    // missing.
    EXPECT_EQ(filesIn(dir.path()), names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(bytesOf(dir.path() / names[i]), before[i]) << names[i];
    }
}

TEST(WriteFailure, UnreadableSavedDataInReadOnlyFolderIsNeverOverwritten) {
    // It cannot be moved aside either: the app goes on with empty saved data and must not write.
    zv::test::TempDir dir;
    ReadOnlyFolder folder(dir.path());
    if (!folder.problem().empty()) {
        GTEST_SKIP() << folder.problem();
    }
    // The space after \x1a also ends the escape, which would otherwise take in any hex digits that
    // follow.
    const std::string damaged = "ZVSAVED\x1a not a whole file";
    { std::ofstream(dir.path() / "saveddata.data", std::ios::binary) << damaged; }
    // Locked after the damaged file is in place but before load(), which must find that it can
    // neither read the file nor move it away.
    ASSERT_TRUE(folder.makeReadOnly());
    zv::Storage storage(dir.path());
    zv::test::LogCapture log;
    const auto loaded = SavedDataFile::load(storage);
    // This flag is how load() tells its caller not to save; the empty data alone would look the
    // same as a fresh folder.
    EXPECT_FALSE(loaded.writable);
    EXPECT_EQ(loaded.data, zorvik::SavedData{});
    EXPECT_FALSE(log.lines().empty());
    EXPECT_EQ(bytesOf(dir.path() / "saveddata.data"), damaged);
    // No renamed copy appears either: the damaged file stays under its own name.
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"saveddata.data"});
}

} // namespace
