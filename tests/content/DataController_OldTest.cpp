/*
 * Drives a DataController_Old loader frame by frame against a local HTTP server and checks the
 * lists it fills, the cache files it writes, its log lines and the order of its loading-screen
 * events. AppStart ties one data folder, one set of server addresses and one RecordingHost to a
 * runtime, and settle() ticks that runtime until it is idle. LegacyServer answers on server
 * threads while the test thread runs frames, so the two share state through a mutex and an atomic
 * flag. Two tests leave the runtime out and use LocalDataV2File directly on a temporary folder.
 * Using one folder for two AppStart objects in turn stands for a restart of the app.
 */
#include "content/DataController_Old.h"
#include "content/AppContext.h"
#include "content/ContentFeed.h"
#include "content/DataController.h"
#include "content/LocalDataV2File.h"
#include "content/SavedDataFile.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/LocalServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zorvik {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Opened in binary so that the text equals, byte for byte, what the server sends and what the
// cache is expected to hold. The path brings its own leading slash. A file that cannot be opened
// gives an empty string, not an error.
std::string readDemo(std::string_view path) {
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/demo/content" + std::string(path),
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Records what the loader asks of the app, with the frame time of each loading-screen call.
class RecordingHost : public AppContext {
public:
    bool beta = false;
    std::vector<std::string> calls;
    // Runtime seconds at the last "hide"; -1 means that the wait has not ended yet.
    double hiddenAt = -1;

    bool isBeta() const override { return beta; }
    // What the loader announces: "show" when the refresh starts, "hide" when its wait is over,
    // "menu" when the cached lists are read.
    void listen(DataController_Old& loader) {
        // The listeners capture this host by pointer, so it has to outlive the loader. The tests
        // therefore declare the host before the AppStart that uses it.
        loader.refreshStarted.addListener([this] { calls.push_back("show"); });
        loader.refreshWaitOver.addListener([this] {
            calls.push_back("hide");
            hiddenAt = zv::Runtime::current().time().time();
        });
        loader.contentLoaded.addListener([this] { calls.push_back("menu"); });
    }
};

// The nine documents under "/dev" and "/internal" on 127.0.0.1: the demo documents unless a test
// sets a document's answer; one document can be held open until released.
struct LegacyServer {
    struct Answer {
        int status = 200;
        std::string body;
    };
    zv::test::LocalServer server;
    // The handlers take this around answers, requested and held, because they run on the server's
    // threads while a test may call set().
    std::mutex lock;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requested;
    // A path without its prefix, such as "/Trackers.json". While empty it holds nothing, since the
    // route pattern does not match an empty path.
    std::string held;
    // Atomic because the test thread sets it while a handler polls it outside the mutex.
    std::atomic<bool> release{false};

    LegacyServer() {
        // Keys carry no server prefix, so one entry answers both "/dev/Menu.json" and
        // "/internal/Menu.json".
        for (const auto& document : DataController_Old::Documents()) {
            answers[std::string(document.path)] = {200, readDemo(document.path)};
        }
        for (std::string prefix : {"/dev", "/internal"}) {
            // The outer group captures what follows the prefix: "/dev/Menu.json" gives matches[1]
            // = "/Menu.json", which is the key form of answers and held.
            server.http.Get(prefix + R"((/.+\.json))",
                            [this, prefix](const httplib::Request& req, httplib::Response& res) {
                                const std::string path = req.matches[1];
                                bool hold = false;
                                {
                                    // The lock covers just the bookkeeping and is dropped before
                                    // the wait below; holding it there would block set() and other
                                    // requests for as long as the document is held.
                                    std::lock_guard<std::mutex> guard(lock);
                                    requested.push_back(prefix + path);
                                    hold = path == held;
                                }
                                // Bounded: a held document answers after at most 20 s.
                                for (int i = 0; hold && i < 2000 && !release; ++i) {
                                    // When pause() returns false the handler gives up without
                                    // filling in an answer.
                                    if (!server.pause(10)) {
                                        return;
                                    }
                                }
                                // The answer is looked up after the wait, so a set() made while
                                // the document is held still takes effect.
                                std::lock_guard<std::mutex> guard(lock);
                                auto it = answers.find(path);
                                if (it == answers.end()) {
                                    res.status = 404;
                                    return;
                                }
                                res.status = it->second.status;
                                res.set_content(it->second.body, "application/json");
                            });
        }
        // Started last, once the answers and both routes are in place.
        server.start();
    }
    void set(const std::string& path, int status, std::string body) {
        std::lock_guard<std::mutex> guard(lock);
        answers[path] = {status, std::move(body)};
    }
    std::string url(const std::string& prefix) const { return server.url(prefix); }
};

// One start of the app: a runtime on a data folder with a DataController_Old on its scene, its
// first start in the first frame.
class AppStart {
public:
    // Nothing runs here yet: the addresses and listeners are set before the first tick() of the
    // caller. An empty internalUrl falls back to devUrl, so tests that don't care about the beta
    // switch pass one address.
    AppStart(const zv::test::TempDir& dataDir, const std::string& devUrl, RecordingHost& host,
             const std::string& internalUrl = "")
        : m_runtime(options(dataDir)) {
        m_context.emplace(host);
        // The capture starts after m_runtime is built and before the loader exists, so lines()
        // begins with what the loader's start logs.
        m_log.emplace();
        loader = &m_runtime.scene().create("Loader").addComponent<DataController_Old>();
        host.listen(*loader);
        loader->devBaseUrl = devUrl;
        loader->internalBaseUrl = internalUrl.empty() ? devUrl : internalUrl;
    }
    ~AppStart() {
        // Members are destroyed in reverse order of declaration, which would leave m_context until
        // after m_runtime. The explicit resets end the log capture and then the host's
        // installation while the runtime still exists.
        m_log.reset();
        m_context.reset();
    }

    // The app's own ("[ZV] ") log lines since the start, without the prefix.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const std::string& line : m_log->messages()) {
            if (line.starts_with("[ZV] ")) {
                out.push_back(line.substr(5));
            }
        }
        return out;
    }
    // Matches the whole line, not a part of it. Each call filters the captured log again, so the
    // answer follows the latest frame.
    bool finished() const {
        const std::vector<std::string> all = lines();
        return std::find(all.begin(), all.end(), "Data load finished") != all.end();
    }
    // Runs frames until the app has settled (at most 25 s of wall time); `eachFrame` runs after
    // every frame. Frames wait a little for the server only while the download is going.
    void settle(const std::function<void()>& eachFrame = {}) {
        // Both limits are needed: the deadline bounds wall time when a request hangs, and the
        // frame count bounds the loop in any case.
        const auto deadline = std::chrono::steady_clock::now() + 25s;
        for (int frame = 0; frame < 100000; ++frame) {
            m_runtime.tick();
            if (eachFrame) {
                eachFrame();
            }
            // Checked after the tick, so at least one frame runs even if the runtime was idle
            // before the call.
            if (m_runtime.idle()) {
                return;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                break;
            }
            // Before the finish line the sleep gives the server threads time to answer. Afterwards
            // only frame time matters, so the rest of the 3 s loading-screen wait runs through
            // without sleeping.
            if (!finished()) {
                std::this_thread::sleep_for(1ms);
            }
        }
        // Records a failure without leaving the test, so the caller's expectations still run and
        // show how far the loader got.
        ADD_FAILURE() << "the app did not settle in time";
    }

    zv::Runtime& runtime() { return m_runtime; }
    // Belongs to the scene inside m_runtime, so it must not be used after this AppStart is gone.
    DataController_Old* loader = nullptr;

private:
    std::optional<AppContext::Installation> m_context;
    // Static because the constructor calls it to build m_runtime, before the object is complete.
    static zv::RuntimeOptions options(const zv::test::TempDir& dataDir) {
        auto o = zv::RuntimeOptions::fixed(dataDir.str(), dataDir.str());
        // Keeps one failing connection attempt well below the 25 s limit of settle().
        o.http.connectTimeoutMs = 3000;
        return o;
    }
    zv::Runtime m_runtime;
    std::optional<zv::test::LogCapture> m_log;
};

// A file that does not decode records a failure and yields a default LocalDataV2, whose fields are
// all "[]". The caller goes on, so a comparison with LocalDataV2{} may pass although the test has
// already failed.
LocalDataV2 readRawCache(const zv::test::TempDir& dir) {
    auto data = LocalDataV2File::decode(dir.read("zorvikv2.data"));
    EXPECT_TRUE(data.ok()) << data.error();
    return data.ok() ? data.value() : LocalDataV2{};
}

// The eleven fields in order, as name=text.
std::vector<std::string> fieldsOf(const LocalDataV2& data) {
    std::vector<std::string> out;
    for (const auto& field : LocalDataV2::fieldTable().fields()) {
        out.push_back(std::string(field.name) + "=" +
                      std::string(data[field.name].value_or("<none>")));
    }
    return out;
}

// A URL where nothing listens: every request fails at once.
std::string offlineUrl() {
    // The address is read while the server runs and used after it has stopped, so it is well
    // formed but has no listener behind it.
    zv::test::LocalServer closed;
    closed.start();
    std::string url = closed.url("");
    closed.stop();
    return url;
}

// Turns each row of the document table into one string of path, cache fields and log prefix, so
// that a single comparison covers order and content.
TEST(DataController_OldTest, DocumentsInTheirOrderWithTheirFieldsAndLogPrefixes) {
    std::vector<std::string> rows;
    for (const auto& d : DataController_Old::Documents()) {
        const auto& table = LocalDataV2::fieldTable();
        std::string fields;
        for (const auto& field : table.fields()) {
            // The field table stores its members in a variant; std::get throws if a field is of
            // another type than Text, which would fail the test.
            auto member = std::get<Text LocalDataV2::*>(field.member);
            // alsoField is null for documents that fill one field, and a null member pointer
            // equals no real field. The first row matches twice and gives "mw_weapons+wz_weapons",
            // in the order of the field table.
            if (member == d.field || member == d.alsoField) {
                fields += (fields.empty() ? "" : "+") + std::string(field.name);
            }
        }
        rows.push_back(std::string(d.path) + " " + fields + " " + std::string(d.logPrefix));
    }
    EXPECT_THAT(
        rows, ElementsAre(
                  "/MW-WeaponStatsData.json mw_weapons+wz_weapons GetWeapons: ",
                  "/CW-WeaponStatsData.json cw_weapons GetWeapons: ", "/Menu.json menus Get Menu: ",
                  "/MapGuides.json mapguides Get Maps: ", "/Trackers.json trackers Get Trackers: ",
                  "/MW_Camos.json mw_camos Get Camos: ", "/CW_Camos.json cw_camos Get Camos: ",
                  "/CW_Zombies_Camos.json cw_zombies_camos Get Camos: ",
                  "/Guides.json guides Get Guides: "));
}

TEST(DataController_OldTest, RawCacheFileReadsEmptyAndMissingFieldsAsEmptyArrays) {
    zv::test::TempDir dir;
    const zv::Storage storage(dir.path());

    // Missing: eleven "[]" fields, written at once.
    LocalDataV2File::Loaded first = LocalDataV2File::load(storage);
    EXPECT_EQ(first.data, LocalDataV2{});
    EXPECT_EQ(
        fieldsOf(readRawCache(dir)),
        std::vector<std::string>({"weapons=[]", "mw_weapons=[]", "cw_weapons=[]", "wz_weapons=[]",
                                  "guides=[]", "mapguides=[]", "menus=[]", "trackers=[]",
                                  "mw_camos=[]", "cw_camos=[]", "cw_zombies_camos=[]"}));

    // Empty fields read as "[]"; the file is not written back.
    LocalDataV2 stored;
    // The other fields keep the "[]" of a new LocalDataV2, so guides is the one empty text that
    // load() has to replace.
    stored.guides = "";
    stored.menus = R"([{"Game":"MW"}])";
    ASSERT_TRUE(LocalDataV2File::save(storage, stored));
    // Taken before load(), to show that the replacement of the empty text happens in memory and
    // leaves the file as it was.
    const std::string bytes = dir.read("zorvikv2.data");
    LocalDataV2File::Loaded read = LocalDataV2File::load(storage);
    EXPECT_EQ(read.data.guides, "[]");
    EXPECT_EQ(read.data.menus, R"([{"Game":"MW"}])");
    EXPECT_EQ(dir.read("zorvikv2.data"), bytes);
}

// Covers three kinds of damage: a file cut short, one changed bit, and bytes of another format. In
// each case load() has to return defaults, keep the old bytes under a new name and write a fresh
// file.
TEST(DataController_OldTest, UnreadableRawCacheIsMovedAsideAndReplaced) {
    for (const std::string damage : {"truncated", "flipped", "foreign"}) {
        SCOPED_TRACE(damage);
        zv::test::TempDir dir;
        const zv::Storage storage(dir.path());
        LocalDataV2 stored;
        stored.guides = R"([{"Title":"kept"}])";
        std::string bytes = LocalDataV2File::encode(stored);
        if (damage == "truncated") {
            bytes.resize(bytes.size() - 3);
        } else if (damage == "flipped") {
            // Flips one bit of the second-last byte. The length stays the same, so the damage can
            // be noticed only from the content.
            bytes[bytes.size() - 2] ^= 0x20;
        } else {
            bytes = "not a file of ours";
        }
        dir.write("zorvikv2.data", bytes);

        LocalDataV2File::Loaded loaded = LocalDataV2File::load(storage);
        EXPECT_EQ(loaded.data, LocalDataV2{});
        // ASSERT because the name is used to read the file on the next line.
        ASSERT_THAT(loaded.movedAsideTo, StartsWith("zorvikv2.data.unreadable-"));
        EXPECT_EQ(dir.read(loaded.movedAsideTo), bytes);
        EXPECT_EQ(readRawCache(dir), LocalDataV2{});
    }
}

// With an empty folder and no server, the start must still run to its end: both data files get
// written, every request fails with a log line, and the lists stay empty.
TEST(DataController_OldTest, FirstRunOfflineLogsEveryDocumentAndHidesTheLoadingScreenAfter3s) {
    zv::test::TempDir dir;
    RecordingHost host;
    AppStart app(dir, offlineUrl(), host);
    app.settle();

    EXPECT_EQ(readRawCache(dir), LocalDataV2{});
    EXPECT_EQ(SavedDataFile::decode(dir.read("saveddata.data")).value(), SavedData{});
    const std::vector<std::string> lines = app.lines();
    // Two lines from reading the empty cache, nine failed requests and three closing lines: 2 + 9
    // + 3 = 14. The indexes below rely on this, hence ASSERT.
    ASSERT_EQ(lines.size(), 14u) << testing::PrintToString(lines);
    EXPECT_EQ(lines[0], dir.str());
    EXPECT_EQ(lines[1], "Loaded 0 WeaponStats and 0 Guides");
    const std::vector<std::string> prefixes = {
        "GetWeapons: ", "GetWeapons: ", "Get Menu: ",  "Get Maps: ",  "Get Trackers: ",
        "Get Camos: ",  "Get Camos: ",  "Get Camos: ", "Get Guides: "};
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        EXPECT_THAT(lines[2 + i], StartsWith(prefixes[i]));
        // The prefix alone would pass StartsWith; a longer line proves that an error text follows
        // it.
        EXPECT_GT(lines[2 + i].size(), prefixes[i].size()) << "the client's error text";
    }
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 11, lines.end()),
                ElementsAre(dir.str(), "Loaded 0 WeaponStats and 0 Guides", "Data load finished"));

    const DataController_Old& loader = *app.loader;
    EXPECT_TRUE(loader.mw_weapons.empty() && loader.cw_weapons.empty() &&
                loader.wz_weapons.empty() && loader.weapons.empty() && loader.guides.empty() &&
                loader.menus.empty() && loader.mapguides.empty() && loader.trackers.empty() &&
                loader.mw_camos.empty() && loader.cw_camos.empty() &&
                loader.cw_zombies_camos.empty());
    // The lists are read once from the cache and once more after the requests. These fail quickly,
    // so the second "menu" comes before "hide", which still waits its 3 s.
    EXPECT_THAT(host.calls, ElementsAre("menu", "show", "menu", "hide"));
    // The tolerance is one and a half frames at 60 frames a second, 0.025 s.
    EXPECT_NEAR(host.hiddenAt, 3.0, 1.5 / 60);
}

TEST(DataController_OldTest, DemoDocumentsFillTheListsAndTheRawCache) {
    LegacyServer server;
    zv::test::TempDir dir;
    SavedData saved;
    // Written before the start, to check that the loader picks up an existing saved-data file as
    // well.
    saved.Loadouts.emplace_back().LoadoutName = "shared with the other loader";
    ASSERT_TRUE(SavedDataFile::save(zv::Storage(dir.path()), saved));

    // The expected lists come from the same parser on the same files, so the comparisons below
    // test which document lands in which list, not the parsing.
    const auto mw = ContentFeed::parseArray<Weapon>(readDemo("/MW-WeaponStatsData.json")).value();
    const auto cw = ContentFeed::parseArray<Weapon>(readDemo("/CW-WeaponStatsData.json")).value();
    const auto guides = ContentFeed::parseArray<Guide>(readDemo("/Guides.json")).value();
    LocalDataV2 raw;
    {
        // The inner scope ends the first app before the second one opens the same folder; raw
        // lives outside it for the last comparison.
        RecordingHost host;
        AppStart app(dir, server.url("/dev"), host);
        app.settle();

        const DataController_Old& loader = *app.loader;
        EXPECT_EQ(loader.mw_weapons, mw);
        EXPECT_EQ(loader.wz_weapons, mw) << "the WZ list comes from the MW document";
        // The loader's weapons list holds the MW records, although the cache field of the same
        // name stays "[]" as checked below.
        EXPECT_EQ(loader.weapons, mw);
        EXPECT_EQ(loader.cw_weapons, cw);
        EXPECT_EQ(loader.guides, guides);
        EXPECT_EQ(loader.menus, ContentFeed::parseArray<Menus>(readDemo("/Menu.json")).value());
        EXPECT_EQ(loader.mapguides,
                  ContentFeed::parseArray<MapGuides>(readDemo("/MapGuides.json")).value());
        EXPECT_EQ(loader.trackers,
                  ContentFeed::parseArray<Trackers>(readDemo("/Trackers.json")).value());
        EXPECT_EQ(loader.mw_camos,
                  ContentFeed::parseArray<Camo>(readDemo("/MW_Camos.json")).value());
        EXPECT_EQ(loader.cw_camos,
                  ContentFeed::parseArray<Camo>(readDemo("/CW_Camos.json")).value());
        EXPECT_EQ(loader.cw_zombies_camos,
                  ContentFeed::parseArray<Camo>(readDemo("/CW_Zombies_Camos.json")).value());
        ASSERT_EQ(loader.savedData.Loadouts.size(), 1u);
        EXPECT_EQ(loader.savedData.Loadouts[0].LoadoutName, "shared with the other loader");

        raw = readRawCache(dir);
        EXPECT_EQ(raw.weapons, "[]");
        EXPECT_EQ(raw.mw_weapons, readDemo("/MW-WeaponStatsData.json"));
        EXPECT_EQ(raw.wz_weapons, raw.mw_weapons);
        EXPECT_EQ(raw.guides, readDemo("/Guides.json"));

        EXPECT_EQ(app.lines().back(), "Data load finished");
        // The count in this line is that of the MW list alone; CW records are not added.
        EXPECT_EQ(app.lines()[app.lines().size() - 2],
                  "Loaded " + std::to_string(mw.size()) + " WeaponStats and " +
                      std::to_string(guides.size()) + " Guides");
        // One request after the other, in the table's order, all at the development server.
        std::vector<std::string> expected;
        for (const auto& d : DataController_Old::Documents()) {
            expected.push_back("/dev" + std::string(d.path));
        }
        EXPECT_EQ(server.requested, expected);
    }

    // The next start shows the cached lists before anything downloads.
    RecordingHost again;
    AppStart second(dir, offlineUrl(), again);
    // A single frame, with an address that cannot deliver anything, so these lists can come only
    // from the cache file.
    second.runtime().tick();
    EXPECT_EQ(second.loader->mw_weapons, mw);
    EXPECT_EQ(second.loader->guides, guides);
    second.settle();
    EXPECT_EQ(second.loader->mw_weapons, mw) << "failed requests keep the cached texts";
    // The second start ran through nine failed requests, and the cache must still equal what the
    // first one left.
    EXPECT_EQ(readRawCache(dir), raw);
}

TEST(DataController_OldTest, BetaSwitchReadsTheInternalServer) {
    for (bool beta : {false, true}) {
        SCOPED_TRACE(beta);
        LegacyServer server;
        zv::test::TempDir dir;
        RecordingHost host;
        // Set before the app starts, because the server is chosen from it during the run.
        host.beta = beta;
        AppStart app(dir, server.url("/dev"), host, server.url("/internal"));
        app.settle();
        EXPECT_EQ(app.loader->baseUrl, server.url(beta ? "/internal" : "/dev"));
        // Nine requests in total, each with the expected prefix, shows that the other server got
        // none.
        ASSERT_EQ(server.requested.size(), 9u);
        for (const std::string& path : server.requested) {
            EXPECT_THAT(path, StartsWith(beta ? "/internal/" : "/dev/"));
        }
    }
}

TEST(DataController_OldTest, LoadingScreenGoesAfter3sWhileADocumentIsStillDownloading) {
    LegacyServer server;
    // The fifth document in the table. Requests go out one after the other, so this one also keeps
    // back the four behind it.
    server.held = "/Trackers.json";
    zv::test::TempDir dir;
    RecordingHost host;
    AppStart app(dir, server.url("/dev"), host);
    // 3 s of frames and a little more.
    for (int frame = 0; frame < 185; ++frame) {
        app.runtime().tick();
        std::this_thread::sleep_for(1ms);
    }
    // The second "menu" is absent because the lists are read again only when the last request is
    // over.
    EXPECT_THAT(host.calls, ElementsAre("menu", "show", "hide"));
    EXPECT_NEAR(host.hiddenAt, 3.0, 1.5 / 60);
    EXPECT_FALSE(app.finished());
    server.release = true;
    app.settle();
    EXPECT_TRUE(app.finished());
    // Here "hide" precedes the second "menu", the reverse of the offline run: the wait and the
    // download end independently.
    EXPECT_THAT(host.calls, ElementsAre("menu", "show", "hide", "menu"));
    EXPECT_FALSE(app.loader->trackers.empty());
}

// Each document failing alone, with the other eight intact: the failed one is logged with its
// row's prefix and keeps the text cached before; the others take the new text.
TEST(DataController_OldTest, EachDocumentFailingAloneKeepsItsPreviousText) {
    // A text field of each document's records, for a record with a number in it.
    const std::map<std::string, std::string> textField = {
        {"/MW-WeaponStatsData.json", "WeaponTag"},
        {"/CW-WeaponStatsData.json", "WeaponTag"},
        {"/Menu.json", "Game"},
        {"/MapGuides.json", "RelatedMap"},
        {"/Trackers.json", "MenuID"},
        {"/MW_Camos.json", "WeaponName"},
        {"/CW_Camos.json", "WeaponName"},
        {"/CW_Zombies_Camos.json", "WeaponName"},
        {"/Guides.json", "MenuID"},
    };
    // One way for a document to go wrong. The body is built from a field name, so that the
    // wrong-type case can fit the record type of each document.
    struct Fault {
        const char* name;
        int status;
        std::function<std::string(const std::string& field)> body;
        std::string logged; // after the prefix
    };
    // The 404 and 500 answers carry "[{}]", which would parse, so keeping the old text proves that
    // the status is looked at. In the wrong-type case the first record is good and the second is
    // not, for example [{}, {"MenuID": 5}], hence index 1 in the logged path.
    const std::vector<Fault> faults = {
        {"404", 404, [](const std::string&) { return "[{}]"; }, "HTTP/1.1 404 Not Found"},
        {"500", 500, [](const std::string&) { return "[{}]"; },
         "HTTP/1.1 500 Internal Server Error"},
        {"not an array", 200, [](const std::string&) { return R"({"array":[{}]})"; },
         "array: expected an array"},
        {"a record with a wrong type", 200,
         [](const std::string& field) { return "[{}, {\"" + field + "\": 5}]"; },
         "array[1]." /* then the field */},
    };
    // Before: two records in every list; served now: one.
    const std::string before = "[{}, {}]";
    // The differing record counts let a list's size tell which text it was parsed from.
    const std::string now = "[{}]";

    // Nine documents times four faults give 36 runs, each with its own folder, server and app, so
    // no cached text carries over.
    for (const auto& document : DataController_Old::Documents()) {
        for (const Fault& fault : faults) {
            const std::string path(document.path);
            SCOPED_TRACE(path + ": " + fault.name);
            zv::test::TempDir dir;
            LocalDataV2 cached;
            for (const auto& d : DataController_Old::Documents()) {
                cached.*d.field = before;
                // Null for documents that fill one field; using it as a member pointer without
                // this check would be undefined behaviour.
                if (d.alsoField) {
                    cached.*d.alsoField = before;
                }
            }
            ASSERT_TRUE(LocalDataV2File::save(zv::Storage(dir.path()), cached));
            LegacyServer server;
            for (const auto& d : DataController_Old::Documents()) {
                server.set(std::string(d.path), 200, now);
            }
            // Has to come after the loop, which gives every path, this one included, an intact
            // answer.
            server.set(path, fault.status, fault.body(textField.at(path)));

            RecordingHost host;
            AppStart app(dir, server.url("/dev"), host);
            app.settle();

            const LocalDataV2 raw = readRawCache(dir);
            for (const auto& d : DataController_Old::Documents()) {
                const std::string expected = d.path == document.path ? before : now;
                EXPECT_EQ(raw.*d.field, expected) << d.path;
                if (d.alsoField) {
                    EXPECT_EQ(raw.*d.alsoField, expected) << d.path;
                }
            }
            EXPECT_EQ(raw.weapons, "[]");
            // Every list parsed from what was kept: two records for the failed document.
            const DataController_Old& l = *app.loader;
            const std::map<std::string, std::size_t> sizes = {
                {"/MW-WeaponStatsData.json", l.mw_weapons.size()},
                {"/CW-WeaponStatsData.json", l.cw_weapons.size()},
                {"/Menu.json", l.menus.size()},
                {"/MapGuides.json", l.mapguides.size()},
                {"/Trackers.json", l.trackers.size()},
                {"/MW_Camos.json", l.mw_camos.size()},
                {"/CW_Camos.json", l.cw_camos.size()},
                {"/CW_Zombies_Camos.json", l.cw_zombies_camos.size()},
                {"/Guides.json", l.guides.size()},
            };
            for (const auto& [p, size] : sizes) {
                EXPECT_EQ(size, p == path ? 2u : 1u) << p;
            }
            // The WZ list has no document of its own and so no row in the map; it must follow the
            // MW list, whether that was kept or replaced.
            EXPECT_EQ(l.wz_weapons.size(), l.mw_weapons.size());

            std::vector<std::string> errors;
            for (const std::string& line : app.lines()) {
                // A failure line is recognised by the ": " that ends each log prefix; the line
                // with the counts is left out explicitly.
                if (line.find(": ") != std::string::npos && line.rfind("Loaded ", 0) != 0) {
                    errors.push_back(line);
                }
            }
            ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(app.lines());
            // A prefix match, since the wrong-type message goes on after "array[1]." with text
            // that depends on the document.
            EXPECT_THAT(errors[0], StartsWith(std::string(document.logPrefix) + fault.logged));
            EXPECT_EQ(app.lines().back(), "Data load finished");
        }
    }
}

} // namespace
} // namespace zorvik
