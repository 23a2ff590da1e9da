// Moving saved data to another device: `zorvik export` and `zorvik import` on real data folders
// (round trip, refused documents, the folder lock of a running app) and the settings screen's
// EXPORT and IMPORT through the driver.

#include "content/DataController.h"
#include "content/DataFile.h"
#include "content/SavedDataFile.h"
#include "content/SavedDataTransfer.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Storage.h"
#include "tests/app/AppHarness.h"
#include "tests/content/RecordFiller.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

using zv::test::ProgramRun;

// The arguments are pasted into a shell command as they are, so a path with a space in it would
// split into two arguments. Error output is merged into the normal output, which lets the tests
// look for reports and refusals in the same string.
ProgramRun zorvik(const std::string& args) {
    return zv::test::runProgram(std::string(ZV_BINARY_DIR) + "/zorvik " + args + " 2>&1");
}

// The assertion needs a void function and leaves only this helper when it fails. The calling test
// is marked as failed but goes on with whatever the folder then holds.
void writeSaved(const std::filesystem::path& folder, const SavedData& data) {
    ASSERT_TRUE(SavedDataFile::save(zv::Storage(folder), data).ok());
}

// Uses non-fatal checks because a fatal one cannot stand in a function that returns a value. An
// unreadable or undecodable file therefore records a failure and yields an empty SavedData, which
// the caller's comparison then works on.
SavedData readSaved(const std::filesystem::path& folder) {
    auto bytes = DataFile::readFile((folder / "saveddata.data").string());
    EXPECT_TRUE(bytes.ok()) << bytes.error();
    if (!bytes) {
        return {};
    }
    auto data = SavedDataFile::decode(bytes.value());
    EXPECT_TRUE(data.ok()) << data.error();
    return data ? data.value() : SavedData{};
}

// The number sets how many records of each kind come out: filled(3) is what the round trip expects
// to be reported as 3 loadouts, 3 stat charts and 3 camo records.
SavedData filled(std::size_t n) {
    SavedData data;
    RecordFiller(n).fill(data);
    return data;
}

// Sets just enough to tell records apart. Import matches loadouts by the ID and not by the name,
// so two calls with the same ID and different names stand for one record edited on two devices.
Loadout loadout(const std::string& id, const std::string& name) {
    Loadout l;
    l.LoadoutID = id;
    l.LoadoutName = name;
    l.WeaponTag = "TALVEK9";
    return l;
}

// The lines of a program's output.
std::vector<std::string> lines(const std::string& out) {
    std::vector<std::string> result;
    std::size_t start = 0;
    // A final newline adds no empty entry, while an empty line in the middle is kept: "a\nb\n"
    // gives two entries, as does "a\nb". Empty text gives an empty vector, so check the size
    // before indexing unless a line is certain to be there.
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos) {
            end = out.size();
        }
        result.push_back(out.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

// Follows one document through its whole life: written from the folder "here", imported into
// "there", which does not exist yet, then imported a second time to show that repeating it adds
// nothing. The last part turns to the targets export must refuse, using the same "here" folder, so
// its records have to survive every attempt.
TEST(Transfer, ExportThenImportIntoAnEmptyFolderGivesTheSameRecords) {
    zv::test::TempDir dir;
    const SavedData data = filled(3);
    writeSaved(dir.path() / "here", data);
    const std::string document = dir.str() + "/moved.json";

    ProgramRun exported = zorvik("export " + document + " --data-dir " + dir.str() + "/here");
    ASSERT_EQ(exported.status, 0) << exported.out;
    EXPECT_EQ(exported.out,
              "exported 3 loadouts, 3 stat charts and 3 camo records to " + document + "\n");

    ProgramRun imported = zorvik("import " + document + " --data-dir " + dir.str() + "/there");
    ASSERT_EQ(imported.status, 0) << imported.out;
    EXPECT_TRUE(readSaved(dir.path() / "there") == data);
    const std::vector<std::string> out = lines(imported.out);
    // The nine imported records take up the first nine lines and the summary the last four, so
    // "added" is at index 9 and "saved" at index 12. The size check is fatal because the lines
    // below index that far.
    ASSERT_EQ(out.size(), 9u + 4u) << imported.out;
    EXPECT_EQ(out[9], "added: 3 loadouts, 3 stat charts, 3 camo records");
    EXPECT_EQ(out[12], "saved " + dir.str() + "/there/saveddata.data");

    // Again: everything is kept, and the file is not even rewritten.
    const std::string before = dir.read("there/saveddata.data");
    ProgramRun again = zorvik("import " + document + " --data-dir " + dir.str() + "/there");
    ASSERT_EQ(again.status, 0) << again.out;
    EXPECT_NE(again.out.find("kept: 3 loadouts, 3 stat charts, 3 camo records\n"),
              std::string::npos)
        << again.out;
    EXPECT_NE(again.out.find("nothing new: "), std::string::npos) << again.out;
    EXPECT_EQ(dir.read("there/saveddata.data"), before);

    // Export refuses a folder without saved data, and the saved-data file as its target.
    ProgramRun none = zorvik("export " + document + " --data-dir " + dir.str() + "/nowhere");
    // Status 1 is for a folder that has nothing to export; the refused targets below give status
    // 2, so a caller can tell the two apart.
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.out.find("holds no saved data"), std::string::npos) << none.out;
    // Nor any other file of the data folder, existing or new, however the path is written.
    dir.write("here/zorvik.lock", "");
    // Known contents in the files beside the saved data make an overwrite visible in the checks
    // after the loop.
    dir.write("here/preferences.json", "{}");
    // The list mixes files that exist with ones that do not, such as new.json. The last entry
    // names that same file by a detour: "here/../here/./new.json" comes down to "here/new.json",
    // so comparing the paths as plain text would miss that it lies in the data folder.
    for (const std::string target :
         {"here/saveddata.data", "here/zorvik.lock", "here/zorvik_appdata.data",
          "here/preferences.json", "here/new.json", "here/../here/./new.json"}) {
        ProgramRun onto =
            zorvik("export " + dir.str() + "/" + target + " --data-dir " + dir.str() + "/here");
        EXPECT_EQ(onto.status, 2) << target << ": " << onto.out;
    }
    EXPECT_TRUE(readSaved(dir.path() / "here") == data);
    EXPECT_EQ(dir.read("here/zorvik.lock"), "");
    EXPECT_EQ(dir.read("here/preferences.json"), "{}");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "here" / "new.json"));
}

// Every refused document leaves the saved-data file byte for byte as it was.
TEST(Transfer, RefusedDocumentsChangeNothing) {
    zv::test::TempDir dir;
    const std::filesystem::path folder = dir.path() / "data";
    writeSaved(folder, filled(2));
    const std::string before = dir.read("data/saveddata.data");
    // A valid document with one loadout the folder lacks. Its shortened copies in the table would
    // add a record if import took what it could read before the break.
    SavedData good;
    good.Loadouts = {loadout("L-NEW", "new")};
    const std::string document = SavedDataTransfer::write(good).value();
    // An opening that is valid by itself, left without its closing brace. Each case using it adds
    // one list and the brace, so the only thing wrong is the fault the case names.
    const std::string head = R"({"format": "zorvik-saved-data", "version": 1, )";
    const std::string demoVersion =
        zv::Storage::readFile(ZV_SOURCE_DIR "/demo/content/Version.json").value();

    // One refused document with the exit status and a part of the message it must give. The text
    // in `what` only labels a failure.
    struct Case {
        const char* what;
        std::string contents; // written to the file (unless `size` is set)
        std::uintmax_t size;  // a sparse file of this size instead
        int status;
        const char* message;
    };
    // Limits are tested one step beyond: 1001 bytes against 1000 for names, and 64 * 1024 + 1 =
    // 65537 for an attachment text. The oversized file has 100000000 bytes against 67108864 and is
    // the one case here with status 2. The newer version also has Loadouts as an object, yet the
    // message must be about the version, so the version has to be judged before the shape of the
    // lists.
    const std::vector<Case> cases = {
        {"the content's version document", demoVersion, 0, 1,
         "not a saved-data document: its \"format\" is missing, not \"zorvik-saved-data\""},
        {"another format", R"({"format": "other-app", "version": 1})", 0, 1,
         "its \"format\" is \"other-app\""},
        {"not JSON", "hello", 0, 1, "not a readable saved-data document: "},
        {"an array", "[1, 2]", 0, 1, "not a readable saved-data document: expected an object"},
        {"a newer version with a new shape",
         R"({"format": "zorvik-saved-data", "version": 2, "Loadouts": {"by": "weapon"}})", 0, 1,
         "the document has version 2, newer than this app reads (version 1)"},
        {"no version", R"({"format": "zorvik-saved-data"})", 0, 1,
         "it has no \"version\" from 1 to 1"},
        {"truncated", document.substr(0, document.size() / 2), 0, 1,
         "not a readable saved-data document: "},
        {"cut after the last record", document.substr(0, document.size() - 3), 0, 1,
         "not a readable saved-data document: "},
        {"100 MB", "", std::uintmax_t{100} * 1000 * 1000, 2,
         "100000000 bytes, larger than the limit of 67108864 bytes"},
        {"duplicate loadout IDs",
         head + R"("Loadouts": [{"LoadoutID": "A"}, {"LoadoutID": "B"}, {"LoadoutID": "A"}]})", 0,
         1, "Loadouts[2] has the LoadoutID \"A\" of Loadouts[0]: the document holds duplicate IDs"},
        {"duplicate chart IDs", head + R"("statCharts": [{"ID": "A"}, {"ID": "A"}]})", 0, 1,
         "statCharts[1] has the ID \"A\" of statCharts[0]"},
        {"two records of one weapon, game and mode",
         head + R"("savedCamos": [{"ID": "A", "codGame": "MW", "nGameMode": -1,
                                   "camo": {"WeaponName": "W"}},
                                  {"ID": "B", "codGame": "MW", "nGameMode": -1,
                                   "camo": {"WeaponName": "W"}}]})",
         0, 1, "savedCamos[1] is a second record of W, MW after savedCamos[0]"},
        {"a list of the wrong shape", head + R"("Loadouts": {}})", 0, 1,
         "Loadouts: expected an array"},
        {"a number where a text belongs", head + R"("Loadouts": [{"LoadoutName": 5}]})", 0, 1,
         "Loadouts[0].LoadoutName: expected a string"},
        {"a loadout name past its bound",
         head + R"("Loadouts": [{"LoadoutID": "A", "LoadoutName": ")" + std::string(1001, 'n') +
             R"("}]})",
         0, 1, "Loadouts[0] has a LoadoutName of 1001 bytes, longer than the limit of 1000 bytes"},
        {"a chart name past its bound",
         head + R"("statCharts": [{"ID": "A", "Name": ")" + std::string(1001, 'n') + R"("}]})", 0,
         1, "statCharts[0] has a Name of 1001 bytes"},
        {"an attachment text past its bound",
         head + R"("Loadouts": [{"LoadoutID": "A", "Attachments": [{"AttachmentName": ")" +
             std::string(64 * 1024 + 1, 'a') + R"("}]}]})",
         0, 1, "Loadouts[0] has an attachment with a AttachmentName of 65537 bytes"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = dir.write("import.json", c.contents);
        // Growing the empty file gives it its full length without writing 100 MB of data. The zero
        // bytes never matter, since the refusal has to be about the size.
        if (c.size > 0) {
            std::filesystem::resize_file(file, c.size);
        }
        ProgramRun run = zorvik("import " + file.string() + " --data-dir " + folder.string());
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.what << ": " << run.out;
        EXPECT_NE(run.out.find("nothing imported"), std::string::npos) << c.what << ": " << run.out;
        // Compared after each case and not once at the end, so a failure names the document that
        // changed the file.
        EXPECT_EQ(dir.read("data/saveddata.data"), before) << c.what;
    }
    // A folder, and a file that is not there.
    for (const std::string& path : {dir.str(), dir.str() + "/missing.json"}) {
        ProgramRun run = zorvik("import " + path + " --data-dir " + folder.string());
        // A path that cannot be read as a file gives status 2, unlike a file whose contents are
        // refused, which gives 1.
        EXPECT_EQ(run.status, 2) << run.out;
        EXPECT_EQ(dir.read("data/saveddata.data"), before) << path;
    }
}

// The app holds the data folder's lock while it runs: import refuses it and changes nothing. The
// lock goes with its holder, also when the holder is killed.
TEST(Transfer, ImportRefusesAFolderInUseByARunningApp) {
    zv::test::TempDir dir;
    const std::filesystem::path folder = dir.path() / "data";
    writeSaved(folder, filled(1));
    const std::string before = dir.read("data/saveddata.data");
    SavedData moved;
    moved.Loadouts = {loadout("L-NEW", "new")};
    const std::string document = dir.write("moved.json", SavedDataTransfer::write(moved).value());
    // The same command is run three times: under a lock held by this process, under one held by a
    // shell, and with no holder. Only the last may succeed, so the difference comes from the lock
    // alone.
    const std::string import = "import " + document + " --data-dir " + folder.string();

    ProgramRun help = zorvik("import --help");
    EXPECT_NE(help.out.find("Import while the app runs is not supported"), std::string::npos);
    {
        // Stands in for the running app. The block ends its life before the shell below asks for
        // the same lock; if it were still held, flock -n would fail at once and the import inside
        // the braces would not run.
        const zv::FolderLock app(folder);
        ASSERT_EQ(app.state(), zv::FolderLock::State::Held) << app.error();
        ProgramRun refused = zorvik(import);
        EXPECT_EQ(refused.status, 2) << refused.out;
        EXPECT_NE(refused.out.find("the data folder " + folder.string() +
                                   " is in use by a running app; close the app first"),
                  std::string::npos)
            << refused.out;
        EXPECT_EQ(dir.read("data/saveddata.data"), before);
    }
    // A holder killed outright (a shell holding the lock on its descriptor 9).
    ProgramRun killed =
        zv::test::runProgram("sh -c 'exec 9>" + folder.string() +
                             "/zorvik.lock; flock -n 9 && { " ZV_BINARY_DIR "/zorvik " + import +
                             " >/dev/null 2>&1; echo while held: $?; kill -9 $$; }'");
    // The shell opens the lock file on descriptor 9, takes the lock, runs the import, prints its
    // exit status and then kills itself with a signal it cannot catch. Seeing "while held: 2"
    // proves both that the lock was taken and that import refused it.
    EXPECT_NE(killed.out.find("while held: 2"), std::string::npos) << killed.out;
    EXPECT_EQ(dir.read("data/saveddata.data"), before);

    // The system drops the lock when the killed shell's descriptor is closed, so what counts is
    // whether a process holds the lock, not whether the lock file exists.
    ProgramRun after = zorvik(import);
    EXPECT_EQ(after.status, 0) << after.out;
    // Imported records are added behind the folder's own, so the new loadout is the last one.
    EXPECT_EQ(readSaved(folder).Loadouts.back().LoadoutID.str(), "L-NEW");
}

// SETTINGS on the home header opens the screen; EXPORT writes the saved data to the data folder's
// document, IMPORT merges the one found there, and both say what `zorvik export` and
// `zorvik import` say for the same folders.
TEST(Transfer, TheSettingsScreenExportsAndImports) {
    AppHarness app;
    SavedData mine;
    mine.Loadouts = {loadout("L-MINE", "mine")};
    // The records are on disk before the app starts, so the app has them as its own when EXPORT is
    // tapped.
    writeSaved(app.dataDir(), mine);
    app.setBaseUrl("file://" ZV_SOURCE_DIR "/demo/content");
    ASSERT_TRUE(app.start());

    app.run("tap SETTINGS");
    app.run("settle");
    // The screen shows the folder as an absolute path, so the expected texts are built from that
    // form too.
    const std::string folder = std::filesystem::absolute(app.dataDir()).string();
    const std::string file = folder + "/zorvik-saved-data.json";
    app.run("expect-text \"SETTINGS\"");
    app.run("expect-text \"" ZV_VERSION "\"");
    app.run("expect-text \"2026.12.23-demo\"");
    app.run("expect-text \"" + folder + "\"");
    const std::string status = "Canvas/Settings/Page/Content/SavedData/Status";

    // Nothing to import yet: where the file goes.
    app.run("tap IMPORT");
    EXPECT_EQ(app.labelText(status),
              "There is no zorvik-saved-data.json to import. Put the file that EXPORT wrote on "
              "the other device into this device's data folder,\n" +
                  folder + "\nand tap IMPORT again.");

    app.run("tap EXPORT");
    app.run("expect-text \"Saved data exported.\"");
    auto exported = SavedDataTransfer::readFile(file);
    ASSERT_TRUE(exported.ok()) << exported.error();
    EXPECT_TRUE(exported.value() == mine);
    zv::test::TempDir other;
    // The target is in a separate folder because export refuses to write into the data folder it
    // reads. Export runs here while the app is up, which import would not allow.
    ProgramRun cli = zorvik("export " + other.str() + "/cli.json --data-dir " + folder);
    EXPECT_EQ(
        lines(app.labelText(status)),
        (std::vector<std::string>{"Exported 1 loadout, 0 stat charts and 0 camo records to", file,
                                  "Copy that file into the data folder of the other "
                                  "device and tap IMPORT there."}));
    EXPECT_EQ(lines(cli.out)[0], "exported 1 loadout, 0 stat charts and 0 camo records to " +
                                     other.str() + "/cli.json");

    // The other device's document, put in the data folder; the CLI imports it into a copy of
    // the folder as it is now.
    SavedData theirs;
    // One loadout shares its ID with the app's own under another name and one is new, so a single
    // import must both keep and add.
    theirs.Loadouts = {loadout("L-MINE", "renamed there"), loadout("L-THEIRS", "theirs")};
    ASSERT_TRUE(zv::Storage::replaceFile(file, SavedDataTransfer::write(theirs).value()).ok());
    std::filesystem::create_directories(other.path() / "copy");
    // The tool cannot import into the folder of the running app, so it gets a copy. Taking the
    // copy before IMPORT is tapped gives both sides the same starting point.
    std::filesystem::copy_file(folder + "/saveddata.data", other.str() + "/copy/saveddata.data");
    ProgramRun cliImport = zorvik("import " + file + " --data-dir " + other.str() + "/copy");
    ASSERT_EQ(cliImport.status, 0) << cliImport.out;

    app.run("tap IMPORT");
    app.run("expect-text \"Saved data imported.\"");
    const std::vector<std::string> shown = lines(app.labelText(status));
    const std::vector<std::string> printed = lines(cliImport.out);
    // The screen shows a heading, three lines of counts and a closing line. The tool prints one
    // line for each of the two loadouts, then three lines of counts and the saved path. The counts
    // are therefore at indexes 1 to 3 here and 2 to 4 there.
    ASSERT_EQ(shown.size(), 5u) << app.labelText(status);
    ASSERT_EQ(printed.size(), 6u) << cliImport.out;
    EXPECT_EQ(shown[0], "From zorvik-saved-data.json:");
    // The counts as the tool gives them.
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 1, shown.begin() + 4),
              std::vector<std::string>(printed.begin() + 2, printed.begin() + 5));
    EXPECT_EQ(shown[1], "added: 1 loadout, 0 stat charts, 0 camo records");
    EXPECT_EQ(shown[2], "kept: 1 loadout, 0 stat charts, 0 camo records");
    EXPECT_EQ(shown[4], "Your saved data now holds them: saved in " + folder + "/saveddata.data.");
    const SavedData merged = readSaved(app.dataDir());
    ASSERT_EQ(merged.Loadouts.size(), 2u);
    // On a shared ID the device's own record wins: the name stays "mine" and "renamed there" is
    // dropped.
    EXPECT_EQ(merged.Loadouts[0].LoadoutName.str(), "mine");
    EXPECT_EQ(merged.Loadouts[1].LoadoutID.str(), "L-THEIRS");
    // The records in memory must match the file as well; otherwise the running app would go on
    // with the list from before the import.
    EXPECT_TRUE(DataController::Instance()->savedData == merged);
    EXPECT_TRUE(readSaved(other.path() / "copy") == merged);

    // A refused document is said so, and changes nothing.
    ASSERT_TRUE(zv::Storage::replaceFile(file, "[]").ok());
    app.run("tap IMPORT");
    EXPECT_EQ(app.labelText(status),
              "Nothing was imported: zorvik-saved-data.json is not saved data this app can read "
              "(not a readable saved-data document: expected an object).");
    EXPECT_TRUE(readSaved(app.dataDir()) == merged);

    app.run("tap BACK");
    app.run("settle");
    app.run("expect-text \"SELECT GAME\"");
}

} // namespace
} // namespace zorvik::test
