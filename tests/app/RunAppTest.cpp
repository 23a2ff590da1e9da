#include "engine/storage/FolderLock.h"
#include "tests/content/ContentDocument.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using AppRun = zv::test::ProgramRun;

// Runs the app headless with `args` and the automation script `script`.
AppRun runScript(const zv::test::TempDir& dir, const std::string& args, const std::string& script) {
    const auto scriptFile = dir.write("script.txt", script);
    return zv::test::runProgram(std::string(ZV_BINARY_DIR) + "/zorvik --headless --data-dir " +
                                dir.str() + "/data " + args + " --script " + scriptFile.string());
}

void writeServer(const zv::test::TempDir& dir, const std::string& folder,
                 const std::string& version) {
    dir.write(folder + "/Version.json", R"({"VersionNumber":")" + version + R"("})");
    dir.write(
        folder + "/ZorvikV2.json",
        zorvik::test::contentDocument(
            R"("Guides":[{"MenuID":"AppUpdates","ID":"1","TextArea1":"From )" + folder + R"("}])"));
}

TEST(RunApp, DefaultContentIsTheBundledDemoAndTheDataFolderHoldsTheAppsFiles) {
    zv::test::TempDir dir;
    AppRun r = runScript(dir, "", "settle\nexpect-text \"2026.12.23-demo\"\n");
    EXPECT_EQ(r.status, 0) << r.out;
    for (const char* file : {"zorvik_appdata.data", "saveddata.data", "preferences.json"}) {
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / file)) << file;
    }
}

// --base-url picks the server; --beta switches to --beta-url.
TEST(RunApp, BaseAndBetaUrlsChooseTheContentServer) {
    zv::test::TempDir dir;
    writeServer(dir, "main", "1");
    writeServer(dir, "beta", "2");
    const std::string urls =
        "--base-url file://" + dir.str() + "/main --beta-url file://" + dir.str() + "/beta";

    AppRun plain = runScript(dir, urls, "settle\nexpect-text \"From main\"\n");
    EXPECT_EQ(plain.status, 0) << plain.out;
    AppRun beta = runScript(dir, urls + " --beta", "settle\nexpect-text \"From beta\"\n");
    EXPECT_EQ(beta.status, 0) << beta.out;
}

// The earlier scene carries the per-document loader: it reads the nine documents from
// --legacy-base-url (--legacy-internal-url with --beta) behind the loading screen, which goes
// after 3 seconds, into its own raw cache; the main scene's content cache is never touched.
TEST(RunApp, EarlierSceneLoadsTheNineDocumentsFromItsOwnServers) {
    zv::test::TempDir dir;
    for (const std::string folder : {"dev", "internal"}) {
        dir.write(folder + "/MW-WeaponStatsData.json", R"([{"WeaponTag":"a"},{"WeaponTag":"b"}])");
        dir.write(folder + "/Guides.json", folder == "dev" ? R"([{"Title":"g"}])" : "[{},{},{}]");
    }
    const std::string urls = "--scene V1Scene --legacy-base-url file://" + dir.str() +
                             "/dev --legacy-internal-url file://" + dir.str() + "/internal";
    const std::string script = "frames 2\nexpect-text \"Download Progress: 0%\"\nframes 170\n"
                               "expect-text \"Download Progress: 0%\"\nframes 20\n"
                               "expect-no-text \"Download Progress\"\nexpect-text \"ZORVIK "
                               "CLASSIC\"\n";
    for (bool beta : {false, true}) {
        SCOPED_TRACE(beta);
        std::filesystem::remove_all(dir.path() / "data");
        AppRun r = runScript(
            dir, urls + (beta ? " --beta" : "") + " --log-file " + dir.str() + "/app.log", script);
        EXPECT_EQ(r.status, 0) << r.out;
        const std::string log = dir.read("app.log");
        const std::string loaded = beta ? "[ZV] Loaded 2 WeaponStats and 3 Guides"
                                        : "[ZV] Loaded 2 WeaponStats and 1 Guides";
        EXPECT_NE(log.find("[ZV] Loaded 0 WeaponStats and 0 Guides"), std::string::npos) << log;
        EXPECT_NE(log.find(loaded), std::string::npos) << log;
        EXPECT_NE(log.find("[ZV] Get Menu: "), std::string::npos) << log;
        EXPECT_NE(log.find("[ZV] Data load finished"), std::string::npos) << log;
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "zorvikv2.data"));
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "saveddata.data"));
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "zorvik_appdata.data"));
        std::filesystem::remove(dir.path() / "app.log");
    }
    EXPECT_NE(runScript(dir, "--scene NoSuchScene", "settle\n").status, 0);
}

// A second app on a data folder in use says so and exits with status 2, touching nothing; once
// the holder is gone (however it ended) the folder is free again.
TEST(RunApp, ASecondInstanceOnTheSameDataFolderExitsWithStatusTwo) {
    zv::test::TempDir dir;
    {
        const zv::FolderLock holder(dir.path() / "data");
        ASSERT_EQ(holder.state(), zv::FolderLock::State::Held) << holder.error();
        AppRun second = runScript(dir, "", "settle\n");
        EXPECT_EQ(second.status, 2) << second.out;
        EXPECT_NE(second.out.find("zorvik: the data folder " + dir.str() +
                                  "/data is in use by another instance of the app"),
                  std::string::npos)
            << second.out;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "saveddata.data"));
    }
    AppRun later = runScript(dir, "", "settle\n");
    EXPECT_EQ(later.status, 0) << later.out;
    // A holder killed outright (a shell holding the lock on its descriptor 9) leaves the lock
    // file behind, not the lock.
    const auto script = dir.write("settle.txt", "settle\n");
    const std::string app = std::string(ZV_BINARY_DIR) + "/zorvik --headless --data-dir " +
                            dir.str() + "/data --script " + script.string() + " >/dev/null 2>&1";
    zv::test::ProgramRun killed =
        zv::test::runProgram("sh -c 'exec 9>" + dir.str() + "/data/zorvik.lock; flock -n 9 && { " +
                             app + "; echo while held: $?; kill -9 $$; }'");
    EXPECT_NE(killed.out.find("while held: 2"), std::string::npos) << killed.out;
    EXPECT_EQ(runScript(dir, "", "settle\n").status, 0);
}

// Without the lock the app does not start: a lock file that is no regular file of the folder
// (a folder, a link to a file, to a device or to nothing) is refused with the reason and status
// 2, and what a link leads to is left alone. Removing or replacing the lock file under a holder
// does not free the folder.
TEST(RunApp, TheAppStartsOnlyWithTheFoldersLock) {
    zv::test::TempDir dir;
    const std::filesystem::path lock = dir.path() / "data" / zv::FolderLock::kFileName;
    const std::filesystem::path other = dir.write("other.txt", "keep");
    using Setup = void (*)(const std::filesystem::path& lock, const std::filesystem::path& other);
    const std::pair<const char*, Setup> defeats[] = {
        {"a folder", [](const auto& l, const auto&) { std::filesystem::create_directories(l); }},
        {"a link to a file",
         [](const auto& l, const auto& o) { std::filesystem::create_symlink(o, l); }},
        {"a dangling link",
         [](const auto& l, const auto& o) {
             std::filesystem::create_symlink(o.string() + "-gone", l);
         }},
        {"a link to /dev/null",
         [](const auto& l, const auto&) { std::filesystem::create_symlink("/dev/null", l); }},
    };
    for (const auto& [what, setup] : defeats) {
        std::filesystem::remove_all(dir.path() / "data");
        std::filesystem::create_directories(dir.path() / "data");
        setup(lock, other);
        AppRun r = runScript(dir, "", "settle\n");
        EXPECT_EQ(r.status, 2) << what << ": " << r.out;
        EXPECT_NE(r.out.find("lock file"), std::string::npos) << what << ": " << r.out;
        EXPECT_EQ(r.out.find("going on"), std::string::npos) << what << ": " << r.out;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "saveddata.data")) << what;
    }
    EXPECT_EQ(std::filesystem::file_size(other), 4u);
    EXPECT_FALSE(std::filesystem::exists(other.string() + "-gone"));

    std::filesystem::remove_all(dir.path() / "data");
    const zv::FolderLock holder(dir.path() / "data");
    ASSERT_EQ(holder.state(), zv::FolderLock::State::Held) << holder.error();
    std::filesystem::remove(lock);
    EXPECT_EQ(runScript(dir, "", "settle\n").status, 2) << "lock file removed";
    std::filesystem::rename(dir.write("data/new.lock", ""), lock);
    EXPECT_EQ(runScript(dir, "", "settle\n").status, 2) << "lock file renamed over";
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "saveddata.data"));
}

// Sparse files of 64 GiB in place of both data files: the start completes (content from the
// server, saved data moved aside and started empty) instead of dying in the home screen's start.
TEST(RunApp, DataFilesTooLargeToReadDoNotStopTheStart) {
    zv::test::TempDir dir;
    for (const char* file : {"data/zorvik_appdata.data", "data/saveddata.data"}) {
        std::filesystem::resize_file(dir.write(file, ""), std::uintmax_t{64} << 30);
    }
    AppRun r = runScript(dir, "--verbose", "settle\nexpect-text \"2026.12.23-demo\"\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("larger than the limit"), std::string::npos) << r.out;
    int movedAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "data")) {
        movedAside += entry.path().filename().string().starts_with("saveddata.data.unreadable-");
    }
    EXPECT_EQ(movedAside, 1);
    EXPECT_LT(std::filesystem::file_size(dir.path() / "data" / "saveddata.data"), 1000u);
}

TEST(RunApp, LogFileReceivesTheLog) {
    zv::test::TempDir dir;
    AppRun r = runScript(dir, "--log-file " + dir.str() + "/app.log", "settle\n");
    EXPECT_EQ(r.status, 0) << r.out;
    const std::string log = dir.read("app.log");
    EXPECT_NE(log.find("Canvas width:1080 canvas height:1920 "), std::string::npos) << log;
    EXPECT_NE(log.find("[ZV] DataController GetData finished"), std::string::npos) << log;
}

// Standard error stays quiet on a clean start; information lines go to the data folder's log,
// and --verbose shows them (and debug lines) on standard error too.
TEST(RunApp, InformationLinesGoToTheDataLogUnlessVerbose) {
    zv::test::TempDir dir;
    AppRun quiet = runScript(dir, "", "settle\n");
    EXPECT_EQ(quiet.status, 0) << quiet.out;
    EXPECT_EQ(quiet.out.find("info:"), std::string::npos) << quiet.out;
    const std::string log = dir.read("data/zorvik.log");
    EXPECT_NE(log.find("info: [ZV] DataController GetData finished"), std::string::npos) << log;

    AppRun verbose = runScript(dir, "--verbose", "settle\n");
    EXPECT_EQ(verbose.status, 0) << verbose.out;
    EXPECT_NE(verbose.out.find("info: [ZV] DataController GetData finished"), std::string::npos)
        << verbose.out;
    EXPECT_NE(verbose.out.find("debug: "), std::string::npos) << verbose.out;
}

// A data folder the app cannot keep its files in stops the start with status 2 and a reason.
TEST(RunApp, UnusableDataFolderStopsTheStart) {
    zv::test::TempDir dir;
    dir.write("plain-file", "x");
    for (const std::string& folder : {dir.str() + "/plain-file", dir.str() + "/plain-file/sub"}) {
        AppRun r = zv::test::runProgram(std::string(ZV_BINARY_DIR) +
                                        "/zorvik --headless --data-dir " + folder);
        EXPECT_EQ(r.status, 2) << folder << "\n" << r.out;
        EXPECT_NE(r.out.find("zorvik: unusable data folder: "), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("ok "), std::string::npos) << r.out;
    }
}

TEST(RunApp, FailedScriptCommandFailsTheRun) {
    zv::test::TempDir dir;
    AppRun r = runScript(dir, "", "settle\nexpect-text \"no such text anywhere\"\n");
    EXPECT_NE(r.status, 0);
}

} // namespace
