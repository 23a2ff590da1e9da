/*
 * Checks on real temporary folders that whole-file saves either replace a file completely or leave
 * the old one, and that the preferences store built on them writes only when something changed.
 * Most tests act through a Storage, then compare its answer with what lies on disk. Failures are
 * staged through one static hook, called with a step and a path, whose true result makes that step
 * fail. The hook is shared by all stores, so it has to be cleared again before a later save is
 * expected to work. Saved preferences are checked by opening a second store on the same folder,
 * which can only know what reached the file.
 */
#include "engine/storage/Storage.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Step = zv::Storage::Step;

// Directory iteration has no defined order, so the names are sorted to compare equal with a fixed
// list. Dot files are included, which is how leftover temporaries show up. A missing folder
// throws.
std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        out.push_back(e.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Clears the process-wide hook on every way out of a test, including the early return of a failed
// ASSERT. Otherwise later tests would meet staged failures, or a hook whose captured locals are
// gone.
struct FaultGuard {
    ~FaultGuard() { zv::Storage::setFaultHook({}); }
};

TEST(Storage, ReplaceAndReadWholeFiles) {
    zv::test::TempDir dir;
    zv::Storage s(dir.path() / "data");
    EXPECT_FALSE(s.exists("/saveddata.data"));
    EXPECT_FALSE(s.read("saveddata.data"));
    // The explicit length 7 (3 + 1 + 3) keeps the zero byte and what follows it; without it the
    // string would end at "one".
    ASSERT_TRUE(s.replace("/saveddata.data", std::string("one\0two", 7)));
    EXPECT_TRUE(s.exists("saveddata.data"));
    ASSERT_TRUE(s.replace("saveddata.data", "second"));
    auto r = s.read("/saveddata.data");
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value(), "second");
    // Two saves leave exactly one entry, so neither left a temporary behind. The leading slash
    // used in some calls names the same file.
    EXPECT_EQ(filesIn(s.folder()), std::vector<std::string>{"saveddata.data"});
}

// Whole-file reads take regular files up to the size limit only: a device, a pipe or a folder
// would be read without end or not at all.
TEST(Storage, ReadsRegularFilesUpToTheLimitOnly) {
    zv::test::TempDir dir;
    const auto file = dir.write("hundred", std::string(100, 'x'));
    // Nothing opens the writing end of this pipe, so an ordinary blocking open for reading would
    // hang the test instead of failing.
    ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
    const struct {
        std::filesystem::path path;
        std::size_t limit;
        const char* error; // part of the message; nullptr: read
    } cases[] = {
        {file, 100, nullptr},
        {file, 99, "100 bytes, larger than the limit of 99 bytes"},
        {"/dev/zero", 1000, "not a regular file"},
        {dir.path() / "fifo", 1000, "not a regular file"},
        {dir.path(), 1000, "not a regular file"},
        {dir.path() / "missing", 1000, "No such file"},
    };
    for (const auto& c : cases) {
        auto read = zv::Storage::readFile(c.path, c.limit);
        if (c.error == nullptr) {
            ASSERT_TRUE(read) << c.path << ": " << read.error();
            EXPECT_EQ(read.value(), std::string(100, 'x'));
        } else {
            ASSERT_FALSE(read) << c.path;
            EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
        }
    }
    zv::Storage storage(dir.path());
    // The file has 100 bytes: a limit of 10 refuses it, while the default limit of the next call
    // lets it through.
    EXPECT_FALSE(storage.read("hundred", 10));
    EXPECT_TRUE(storage.read("hundred"));
}

TEST(Storage, ReplaceRemovesTemporariesOfInterruptedSavesOnly) {
    zv::test::TempDir dir;
    zv::Storage s(dir.path());
    // A save killed before its rename (no such process), and one still being written by a live
    // process (this test's parent), and a file of another name.
    dir.write(".saveddata.data.tmp-2147483646-3", "half");
    const std::string live = ".saveddata.data.tmp-" + std::to_string(::getppid()) + "-0";
    dir.write(live, "in progress");
    dir.write(".other.data.tmp-2147483646-0", "other");
    ASSERT_TRUE(s.replace("saveddata.data", "whole"));
    // Byte order puts the dot files first, and ".other" before ".saveddata". Only the dead
    // process's temporary for this very file is missing from the list.
    EXPECT_EQ(filesIn(s.folder()),
              (std::vector<std::string>{".other.data.tmp-2147483646-0", live, "saveddata.data"}));
}

TEST(Storage, FailedStepLeavesOldFileUntouchedAndIsReported) {
    FaultGuard guard;
    for (Step failing : {Step::Write, Step::Flush, Step::Rename}) {
        zv::test::TempDir dir;
        zv::Storage s(dir.path());
        ASSERT_TRUE(s.replace("f.data", "old"));
        // Fails just the one step under test; the others get false and go ahead.
        zv::Storage::setFaultHook(
            [failing](Step step, const fs::path&) { return step == failing; });
        zv::Status st = s.replace("f.data", "new");
        // Cleared inside the loop as well, because the next round begins with a save of "old" that
        // must succeed.
        zv::Storage::setFaultHook({});
        EXPECT_FALSE(st) << static_cast<int>(failing);
        EXPECT_FALSE(st.error().empty());
        EXPECT_EQ(s.read("f.data").value(), "old");
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"f.data"}); // no temporary left
    }
    // A failed folder flush comes after the rename: the new file is there, but it is reported.
    zv::test::TempDir dir;
    zv::Storage s(dir.path());
    zv::Storage::setFaultHook([](Step step, const fs::path&) { return step == Step::FolderFlush; });
    EXPECT_FALSE(s.replace("f.data", "new"));
}

TEST(Storage, FolderWithoutWritePermissionFailsWithoutHarm) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    zv::test::TempDir dir;
    zv::Storage s(dir.path());
    ASSERT_TRUE(s.replace("f.data", "old"));
    // Read and execute still allow listing the folder and opening its files, but no entry can be
    // created or renamed in it.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    zv::Status st = s.replace("f.data", "new");
    // Given back before the checks, since entries of a folder without write permission cannot be
    // deleted either.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_FALSE(st);
    EXPECT_NE(st.error().find("f.data"), std::string::npos);
    EXPECT_EQ(s.read("f.data").value(), "old");
}

TEST(Storage, MoveAsideKeepsTheFileUnderATimestampedName) {
    zv::test::TempDir dir;
    zv::Storage s(dir.path());
    ASSERT_TRUE(s.replace("x.data", "bad"));
    // The two moves follow each other at once, so their timestamps may be equal. The names must
    // differ all the same, or the second file would take the place of the first.
    auto first = s.moveAside("x.data");
    ASSERT_TRUE(s.replace("x.data", "bad2"));
    auto second = s.moveAside("/x.data");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(first.value().rfind("x.data.unreadable-", 0), 0u);
    EXPECT_NE(first.value(), second.value());
    EXPECT_FALSE(s.exists("x.data"));
    EXPECT_EQ(s.read(first.value()).value(), "bad");
    EXPECT_EQ(s.read(second.value()).value(), "bad2");
}

// The per-app folder is found without the window library now; it must stay the folder the app
// always used (the window library's preference path), made the same way, for every setting of
// the variables it is read from.
TEST(Storage, PlatformDataFolderIsTheOneTheAppAlwaysUsed) {
    struct Case {
        const char* name;
        std::optional<std::string> xdg; // below the temporary folder; nullopt: unset
        std::optional<std::string> home;
        const char* org;
    };
    const Case cases[] = {
        {"xdg", "xdg", "home", "Zorvik"},
        {"xdg with a slash", "xdg/", "home", "Zorvik"},
        {"home only", std::nullopt, "home", "Zorvik"},
        {"home with a slash", std::nullopt, "home/", "Zorvik"},
        {"no organisation", "xdg", "home", ""},
        {"neither", std::nullopt, std::nullopt, "Zorvik"},
    };
    const auto setOrUnset = [](const char* variable, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(variable, value->c_str(), 1);
        } else {
            ::unsetenv(variable);
        }
    };
    // The pointers from getenv may become invalid once setenv changes the variable, so the values
    // are copied into strings before the loop. An unset variable is kept as nullopt, distinct from
    // an empty one, and is unset again at the end.
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::optional<std::string> keptXdg =
        savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
    const std::optional<std::string> keptHome =
        savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
    for (const Case& c : cases) {
        // Each side gets its own folder. In a shared one the second call would find the path
        // already made, and comparing the modes would prove nothing.
        zv::test::TempDir ours;
        zv::test::TempDir theirs;
        const auto under = [](const zv::test::TempDir& dir, const std::optional<std::string>& v) {
            return v ? std::optional<std::string>(dir.str() + "/" + *v) : std::nullopt;
        };
        setOrUnset("XDG_DATA_HOME", under(ours, c.xdg));
        setOrUnset("HOME", under(ours, c.home));
        const std::string folder = zv::Storage::platformDataFolder(c.org, "App");

        setOrUnset("XDG_DATA_HOME", under(theirs, c.xdg));
        setOrUnset("HOME", under(theirs, c.home));
        // SDL returns null when it finds no folder, which becomes the empty string here. The text
        // belongs to the caller and is released with SDL_free after copying.
        char* sdl = SDL_GetPrefPath(c.org, "App");
        std::string expected = sdl ? sdl : "";
        SDL_free(sdl);

        // The same place relative to each temporary folder, made with the same modes.
        const auto relative = [](const std::string& path, const zv::test::TempDir& dir) {
            // Cuts off the temporary folder's own name, so that "/tmp/a/xdg/" and "/tmp/b/xdg/"
            // both become "/xdg/". A path shorter than that name would make substr throw; only the
            // empty one is let through.
            return path.empty() ? path : path.substr(dir.str().size());
        };
        EXPECT_EQ(relative(folder, ours), relative(expected, theirs)) << c.name;
        if (!folder.empty()) {
            struct stat made {};
            ASSERT_EQ(::stat(folder.c_str(), &made), 0) << c.name;
            struct stat reference {};
            ASSERT_EQ(::stat(expected.c_str(), &reference), 0) << c.name;
            // The mode holds the file type and the permission bits; both folders were made under
            // the same umask, so equal modes mean equal requests.
            EXPECT_EQ(made.st_mode, reference.st_mode) << c.name;
        }
    }
    setOrUnset("XDG_DATA_HOME", keptXdg);
    setOrUnset("HOME", keptHome);
}

TEST(Preferences, TextsAndIntegersWithDefaults) {
    zv::test::TempDir dir;
    zv::Storage s(dir.path());
    zv::Preferences p(s);
    EXPECT_EQ(p.getString("CODGame", "MW"), "MW");
    // Reading with a default must not store that default.
    EXPECT_FALSE(p.hasKey("CODGame"));
    p.setString("CODGame", "CW");
    p.setInt("STAT_TTK_OPTION", -3);
    EXPECT_TRUE(p.hasKey("CODGame"));
    EXPECT_EQ(p.getString("CODGame", "MW"), "CW");
    EXPECT_EQ(p.getInt("STAT_TTK_OPTION", 0), -3);
    // Asking for the other kind gives the default.
    EXPECT_EQ(p.getInt("CODGame", 7), 7);
    EXPECT_EQ(p.getString("STAT_TTK_OPTION", "d"), "d");
    p.deleteKey("STAT_TTK_OPTION");
    EXPECT_FALSE(p.hasKey("STAT_TTK_OPTION"));
}

TEST(Preferences, WrittenAtEndOfChangingFramesAndAtExit) {
    zv::test::TempDir dir;
    FaultGuard guard;
    int writes = 0;
    zv::Storage::setFaultHook([&](Step step, const fs::path&) {
        // Adds 1 for a write step and 0 for the others. Returning false lets each step proceed, so
        // the saves are real.
        writes += step == Step::Write;
        return false;
    });
    {
        zv::Runtime rt(zv::RuntimeOptions::fixed(dir.str(), dir.str()));
        rt.prefs().setString("CODGame", "WZ");
        rt.prefs().setInt("n", 5);
        rt.tick();
        // Two changes within one frame are saved together, in one write.
        EXPECT_EQ(writes, 1);
        rt.run(3);
        rt.prefs().setString("CODGame", "WZ"); // same value: nothing changed
        rt.tick();
        EXPECT_EQ(writes, 1);
        rt.prefs().setInt("n", 6);
        // A change alone writes nothing. With no further tick, this one is saved when the runtime
        // is destroyed at the end of the block, bringing the count to 2.
        EXPECT_EQ(writes, 1);
    }
    EXPECT_EQ(writes, 2); // at exit
    zv::Storage s(dir.path());
    zv::Preferences again(s);
    EXPECT_EQ(again.getString("CODGame"), "WZ");
    EXPECT_EQ(again.getInt("n"), 6);
}

TEST(Preferences, FailedWriteIsLoggedAndKeptForLater) {
    zv::test::TempDir dir;
    FaultGuard guard;
    zv::Storage s(dir.path());
    zv::Preferences p(s);
    p.setInt("k", 1);
    zv::test::LogCapture log;
    zv::Storage::setFaultHook([](Step step, const fs::path&) { return step == Step::Flush; });
    EXPECT_FALSE(p.save());
    // The failed save leaves the store marked as changed, so a later save tries again.
    EXPECT_TRUE(p.changed());
    EXPECT_TRUE(log.contains("Saving preferences failed"));
    zv::Storage::setFaultHook({});
    EXPECT_TRUE(p.save());
    // A new store reads the file, so this shows that the value reached the disk and not just p's
    // memory.
    EXPECT_EQ(zv::Preferences(s).getInt("k"), 1);
}

TEST(Preferences, UnreadableFileIsMovedAsideAndStoreStartsEmpty) {
    // In turn: broken JSON, valid JSON that is no object, a number that is no integer, and a list
    // as a value.
    for (const std::string bad : {"{not json", "[1,2]", "{\"a\": 1.5}", "{\"a\": [\"x\"]}"}) {
        zv::test::TempDir dir;
        dir.write(zv::Preferences::kFileName, bad);
        zv::Storage s(dir.path());
        // Capturing has to start before the store is made, because its constructor reads the file
        // and logs the problem.
        zv::test::LogCapture log;
        zv::Preferences p(s);
        EXPECT_FALSE(p.hasKey("a")) << bad;
        EXPECT_TRUE(log.contains("moved aside")) << bad;
        auto files = filesIn(dir.path());
        // A single entry shows that the file was renamed rather than copied, and that no empty
        // replacement was written yet.
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].rfind(std::string(zv::Preferences::kFileName) + ".unreadable-", 0), 0u);
        EXPECT_EQ(dir.read(files[0]), bad);
        p.setString("a", "fresh");
        ASSERT_TRUE(p.save());
        EXPECT_EQ(zv::Preferences(s).getString("a"), "fresh");
    }
}

} // namespace
