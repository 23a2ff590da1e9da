/*
 * Runs a DataController in a real runtime against a local HTTP server and a temporary data folder,
 * then checks four things: the log lines, the announced events, the files on disk and the content
 * in memory. A typical test sets the server's answers, starts the app, calls Initialize and runs
 * frames until the runtime is idle. The server and the folder can outlive one app start, so
 * several starts in a row act as restarts of the same installation. The recording host has to be
 * declared before the app start, because the controller's listeners point into it.
 */
#include "content/DataController.h"
#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "content/SavedDataFile.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/content/ContentDocument.h"
#include "tests/support/LocalServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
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

// Answers the controller's questions and records what it announces: "show" when a refresh
// starts, "hide" when it ends or its wait is over, "menu" when the content is replaced.
class RecordingHost : public AppContext {
public:
    // The overrides below read these fields at the moment of the call, so a test can switch game
    // or mode in the middle of a run and the controller's next question gets the new answer.
    std::string game = "MW";
    int mode = 1;
    bool beta = false;
    std::vector<std::string> calls;
    // Fractions in the order they were reported, where 0.3 stands for 30 %. Kept apart from
    // `calls` so that a varying number of progress reports does not disturb the exact event
    // sequences the tests compare.
    std::vector<float> progress;
    // Runs at each progress report, e.g. to throw as a screen might.
    std::function<void()> onProgress;
    // What the player was told of failed refreshes.
    std::vector<std::string> failures;

    std::string codGame() const override { return game; }
    int cwGameMode() const override { return mode; }
    bool isBeta() const override { return beta; }

    // The listeners capture `this`, so the host must stay alive and in place for as long as the
    // controller can announce anything.
    void listen(DataController& controller) {
        controller.refreshStarted.addListener([this] { calls.push_back("show"); });
        controller.refreshProgressed.addListener([this](const RefreshProgress& p) {
            // Recorded before the hook runs, so a hook that throws still leaves its report in the
            // list.
            progress.push_back(p.fraction);
            if (onProgress) {
                onProgress();
            }
        });
        controller.refreshEnded.addListener([this](bool) { calls.push_back("hide"); });
        // Writes the same word as the end of a refresh. A timed refresh can therefore leave two
        // "hide" entries, one for the end of the refresh and one for the end of the wait.
        controller.refreshWaitOver.addListener([this] { calls.push_back("hide"); });
        controller.contentReplaced.addListener([this] { calls.push_back("menu"); });
        controller.refreshFailed.addListener(
            [this](std::string_view reason) { failures.emplace_back(reason); });
    }
};

// The weapon and camo lists hold one record each, with a name that tells which list it came from.
// The version text in here differs from the one in Version.json on purpose: the tests expect "2.0"
// after a download, which shows that the version document decides and not this copy.
const char* kContentDocument = R"({
  "version": {"VersionNumber": "inside the document", "PublishDate": "ignored"},
  "MW_Weapons": [{"WeaponTag": "mw1", "WeaponName": "MW One", "DamageStats": [{"GameMode": ""}]}],
  "CW_Weapons": [{"WeaponTag": "cw1"}], "WZ_Weapons": [{"WeaponTag": "wz1"}],
  "Guides": [{"MenuID": "AppUpdates", "ID": "001", "TextArea1": "Note"}],
  "MW_Camos": [{"WeaponName": "MW One"}], "CW_Camos": [{"WeaponName": "CW mp"}],
  "CW_CamosZM": [{"WeaponName": "CW zombies"}],
  "Menu": [], "MapGuides": [], "Trackers": []
})";

// A content server on 127.0.0.1 whose answers each test sets.
struct ContentServer {
    zv::test::LocalServer server;
    // Guards the answer strings and statuses while a handler reads them, since requests are served
    // on the server's own threads. The request counters are atomic instead, so a test can read
    // them without the lock.
    std::mutex lock;
    std::string version = R"({"VersionNumber":"2.0","PublishDate":"Dec 2"})";
    std::string content = kContentDocument;
    int versionStatus = 200;
    int contentStatus = 200;
    std::atomic<int> versionRequests{0};
    std::atomic<int> contentRequests{0};
    // When set, serves the content document through this instead.
    std::function<void(httplib::Response&)> contentProvider;

    ContentServer() {
        // Registers the same two documents at the root and under /beta. The version handler
        // captures `prefix` by value because it runs long after this loop variable is gone.
        for (std::string prefix : {"", "/beta"}) {
            server.http.Get(prefix + "/Version.json", [this, prefix](const httplib::Request&,
                                                                     httplib::Response& res) {
                ++versionRequests;
                std::lock_guard<std::mutex> guard(lock);
                res.status = versionStatus;
                // The root answers with the text the test has set, /beta with a fixed "beta", so
                // the version an app ends up with shows which of the two addresses it asked.
                res.set_content(prefix.empty() ? version : R"({"VersionNumber":"beta"})",
                                "application/json");
            });
            server.http.Get(prefix + "/ZorvikV2.json",
                            [this](const httplib::Request&, httplib::Response& res) {
                                ++contentRequests;
                                // Tested outside the lock, so a provider has to be in place before
                                // the app sends its first request. With a provider set, `content`
                                // and `contentStatus` are not used.
                                if (contentProvider) {
                                    contentProvider(res);
                                    return;
                                }
                                std::lock_guard<std::mutex> guard(lock);
                                res.status = contentStatus;
                                res.set_content(content, "application/json");
                            });
        }
        // Started last, when the routes are registered, so no request can arrive before its
        // handler exists.
        server.start();
    }
    std::string baseUrl() const { return server.url(""); }
};

// One start of the app: a runtime on a data folder with a DataController on its scene.
class AppStart {
public:
    // The order of the steps matters. The context is installed before the controller is created,
    // the listeners are attached before a test can call Initialize, and the log capture begins
    // last, so lines written while the runtime starts up are not part of lines().
    AppStart(const zv::test::TempDir& dataDir, const std::string& baseUrl, RecordingHost& host,
             long stallSeconds = 30)
        : m_runtime(options(dataDir, stallSeconds)) {
        m_context.emplace(host);
        controller = &m_runtime.scene().create("DataController").addComponent<DataController>();
        host.listen(*controller);
        controller->baseUrl = baseUrl;
        m_log.emplace();
    }
    // Ends the capture and uninstalls the context while the runtime still exists. Left to member
    // destruction, the context would go after the runtime, because it is declared before it.
    ~AppStart() {
        m_log.reset();
        m_context.reset();
    }

    // Runs frames until the app has settled (at most 25 s of wall time); `eachFrame` runs after
    // every frame.
    void settle(const std::function<void()>& eachFrame = {}) {
        const auto deadline = std::chrono::steady_clock::now() + 25s;
        for (int frame = 0; frame < 100000; ++frame) {
            // One frame per pass: tick, then the callback, then the idle test. The callback
            // therefore also sees the state after the last frame, the one that made the runtime
            // idle.
            m_runtime.tick();
            if (eachFrame) {
                eachFrame();
            }
            if (m_runtime.idle()) {
                return;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                break;
            }
            // Gives the server and transfer threads time to work between frames; without it the
            // frame limit could be used up before a reply has arrived.
            std::this_thread::sleep_for(1ms);
        }
        // Reports the failure without leaving the test, so the checks after settle() still run and
        // show how far the app got.
        ADD_FAILURE() << "the app did not settle in time";
    }

    zv::Runtime& runtime() { return m_runtime; }
    // Owned by the scene, so it is valid only while this AppStart lives.
    DataController* controller = nullptr;
    // The app's own ("[ZV] ") log lines since the controller was created, without the prefix.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        // Builds a new list at each call. Tests that index into it first assert its size, as a
        // missing line would otherwise be read past the end.
        for (const std::string& line : m_log->messages()) {
            if (line.starts_with("[ZV] ")) {
                out.push_back(line.substr(5));
            }
        }
        return out;
    }

private:
    // Optional so that it can be filled in the constructor body, after the runtime is up, and
    // emptied before the runtime goes.
    std::optional<AppContext::Installation> m_context;
    static zv::RuntimeOptions options(const zv::test::TempDir& dataDir, long stallSeconds) {
        auto o = zv::RuntimeOptions::fixed(dataDir.str(), dataDir.str());
        // The limit for a transfer that receives nothing more. The default of 30 s is longer than
        // the 25 s settle() allows, so a test about stalling has to pass a shorter one.
        o.http.stallTimeoutSeconds = stallSeconds;
        o.http.connectTimeoutMs = 3000;
        return o;
    }
    zv::Runtime m_runtime;
    std::optional<zv::test::LogCapture> m_log;
};

// The lines of a first download that succeeds. The version line ends in a blank because it prints
// the cached version text, which is empty on a fresh install, not the server's. The "(hide load
// screen)" line is written only once the content has been requested: starts with an unchanged
// version or a failed version request do not have it.
const std::vector<std::string> kDownloadLines = {
    "DataController RefreshData Start", "DataController GetData start",
    "DataController GetData Version ",  "DataController GetData (hide load screen)",
    "DataController GetData finished",
};

TEST(DataControllerTest, FirstStartOnlineCreatesBothFilesAndDownloads) {
    ContentServer server;
    zv::test::TempDir dir;
    RecordingHost host;
    AppStart app(dir, server.baseUrl(), host);
    app.controller->Initialize();
    // The files exist (empty) before any frame.
    EXPECT_EQ(SavedDataFile::decode(dir.read("saveddata.data")).value(), SavedData{});
    // Both files are read before the first tick, so Initialize has to create them within the call
    // itself and not in the refresh that runs over later frames.
    EXPECT_EQ(ContentCache::decode(dir.read("zorvik_appdata.data")).value(), LocalData{});
    app.settle();

    EXPECT_EQ(app.lines(), kDownloadLines);
    // The first "menu" comes from Initialize loading the cache, here an empty one; the second
    // comes from the downloaded content replacing it. A refresh that brings nothing new leaves out
    // the second.
    EXPECT_THAT(host.calls, ElementsAre("menu", "show", "menu", "hide"));
    const LocalData& data = app.controller->data;
    EXPECT_EQ(data.version.VersionNumber, "2.0");
    EXPECT_EQ(data.version.PublishDate, "Dec 2");
    ASSERT_EQ(data.MW_Weapons.size(), 1u);
    // What was written to disk must decode to exactly the set in memory, including the version
    // taken from the version document.
    EXPECT_EQ(ContentCache::decode(dir.read("zorvik_appdata.data")).value(), data);
    EXPECT_EQ(server.versionRequests, 1);
    EXPECT_EQ(server.contentRequests, 1);
    ASSERT_FALSE(host.progress.empty());
    EXPECT_FLOAT_EQ(host.progress.front(), 0.0f);
}

// Three starts share one server and one folder, so the request counters add up across them. The
// version is asked for at each start. The content is requested at the first and third only, since
// the second finds "2.0" both in the cache and on the server.
TEST(DataControllerTest, LaterStartsDownloadOnlyWhenTheVersionTextDiffers) {
    ContentServer server;
    zv::test::TempDir dir;
    {
        RecordingHost host;
        AppStart first(dir, server.baseUrl(), host);
        first.controller->Initialize();
        first.settle();
    }
    {
        // Unchanged version: the cache shows at once, no content request.
        RecordingHost host;
        AppStart second(dir, server.baseUrl(), host);
        second.controller->Initialize();
        // Checked before any frame has run: cached content has to be usable straight after
        // Initialize, without waiting for the server.
        EXPECT_EQ(second.controller->data.version.VersionNumber, "2.0");
        EXPECT_EQ(second.controller->Weapons().at(0).WeaponTag, "mw1");
        second.settle();
        EXPECT_THAT(second.lines(),
                    ElementsAre("DataController RefreshData Start", "DataController GetData start",
                                "DataController GetData Version 2.0",
                                "DataController GetData finished"));
        EXPECT_THAT(host.calls, ElementsAre("menu", "show", "hide"));
        EXPECT_EQ(server.versionRequests, 2);
        EXPECT_EQ(server.contentRequests, 1);
    }
    {
        // A version text changed back to an earlier one is new content too.
        server.version = R"({"VersionNumber":"1.9","PublishDate":"Dec 1"})";
        RecordingHost host;
        AppStart third(dir, server.baseUrl(), host);
        third.controller->Initialize();
        third.settle();
        EXPECT_EQ(server.contentRequests, 2);
        EXPECT_EQ(third.controller->data.version.VersionNumber, "1.9");
    }
}

// The cache holds version "1.0" and the server offers "2.0", so each case starts out as a real
// update. Whatever breaks, the set in memory and the bytes of the cache file have to stay as they
// were, and the loading screen has to be hidden again.
TEST(DataControllerTest, FailedRequestsKeepTheCachedContent) {
    struct Case {
        const char* name;
        std::function<void(ContentServer&)> breakIt;
        std::string errorLine;
        // Zero when the version request already fails, since the refresh then stops before asking
        // for the content; one when the failure lies in the content itself, which also shows that
        // it is not requested again.
        int contentRequests;
    };
    // An expected line that ends after the colon stands for a parser message whose wording is not
    // fixed here. The truncated document is cut after 80 characters, inside its version object, so
    // its braces are never closed.
    const std::vector<Case> cases = {
        {"500 on the version", [](ContentServer& s) { s.versionStatus = 500; },
         "[Error] Get Version JSON: HTTP/1.1 500 Internal Server Error", 0},
        {"version not JSON", [](ContentServer& s) { s.version = "<html>"; },
         "[Error] Get Version JSON: ", 0},
        {"404 on the content", [](ContentServer& s) { s.contentStatus = 404; },
         "[Error] Get JSON: HTTP/1.1 404 Not Found", 1},
        {"malformed content",
         [](ContentServer& s) { s.content = R"({"MW_Weapons":[{"RPM":750}]})"; },
         "[Error] Get JSON: MW_Weapons[0].RPM: expected a string", 1},
        {"truncated content",
         [](ContentServer& s) { s.content = std::string(kContentDocument).substr(0, 80); },
         "[Error] Get JSON: ", 1},
        // Valid JSON of another shape, served with status 200.
        {"error object as the version",
         [](ContentServer& s) { s.version = R"({"error":"rate limited","status":429})"; },
         "[Error] Get Version JSON: the document has no \"VersionNumber\" key", 0},
        {"error object as the content",
         [](ContentServer& s) { s.content = R"({"error":"rate limited","status":429})"; },
         "[Error] Get JSON: the document has no \"MW_Weapons\" key", 1},
        {"empty object as the content", [](ContentServer& s) { s.content = "{}"; },
         "[Error] Get JSON: the document has no \"MW_Weapons\" key", 1},
        {"content without its camo lists",
         [](ContentServer& s) {
             // More than one camo list is absent, and the error names MW_Camos.
             s.content = R"({"MW_Weapons":[],"CW_Weapons":[],"WZ_Weapons":[],"Guides":[],)"
                         R"("Menu":[],"MapGuides":[],"Trackers":[]})";
         },
         "[Error] Get JSON: the document has no \"MW_Camos\" key", 1},
        // 1.5 MB of empty records would take about 200 MB as records.
        {"records past the bound",
         [](ContentServer& s) {
             // Begins with one record and adds kMaxRecords more, so there is exactly one too many.
             // With a bound of 500000 the last record has index 500000, which is the index the
             // error has to name.
             std::string guides = "{}";
             for (std::size_t i = 0; i < ContentFeed::kMaxRecords; ++i) {
                 guides += ",{}";
             }
             s.content = test::contentDocument("\"Guides\":[" + guides + "]");
         },
         "[Error] Get JSON: Guides[500000]: more than 500000 records", 1},
    };
    for (const Case& c : cases) {
        ContentServer server;
        zv::test::TempDir dir;
        LocalData cached;
        cached.version.VersionNumber = "1.0";
        cached.MW_Weapons.emplace_back().WeaponTag = "cached";
        ASSERT_TRUE(ContentCache::save(zv::Storage(dir.path()), cached));
        const std::string cacheBytes = dir.read("zorvik_appdata.data");
        // Applied after the cache was saved and before the app starts, so the whole refresh meets
        // the broken answer.
        c.breakIt(server);

        RecordingHost host;
        AppStart app(dir, server.baseUrl(), host);
        app.controller->Initialize();
        app.settle();
        EXPECT_EQ(app.controller->data, cached) << c.name;
        EXPECT_EQ(dir.read("zorvik_appdata.data"), cacheBytes) << c.name;
        EXPECT_EQ(server.contentRequests, c.contentRequests) << c.name;
        ASSERT_GE(app.lines().size(), 4u) << c.name;
        // Index 3 is the place right after the two start lines and the version line. An error
        // there means that nothing else was logged between reading the cached version and the
        // failure.
        EXPECT_THAT(app.lines()[3], testing::StartsWith(c.errorLine)) << c.name;
        // For the truncated content the expected start is only the prefix, so this asks for a
        // reason to follow it.
        EXPECT_GT(app.lines()[3].size(), std::string("[Error] Get JSON: ").size()) << c.name;
        EXPECT_EQ(app.lines().back(), "DataController GetData finished") << c.name;
        EXPECT_EQ(host.calls.back(), "hide") << c.name;
        // The single "menu" is the cache being shown by Initialize. A second one would mean that
        // the failed refresh had announced new content.
        EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "menu"), 1) << c.name;
    }
}

// On a fresh install the cached version text is empty: a version document without one must not
// count as "the same version" (nothing downloaded, nothing logged).
TEST(DataControllerTest, VersionDocumentWithoutItsTextFailsAlsoOnAFreshInstall) {
    for (const char* version : {"{}", R"({"PublishDate":"Dec 2"})"}) {
        ContentServer server;
        server.version = version;
        zv::test::TempDir dir;
        RecordingHost host;
        AppStart app(dir, server.baseUrl(), host);
        app.controller->Initialize();
        app.settle();
        // The two start lines, the version line, the error and the finished line. Taking the empty
        // text for an unchanged version would give four lines and no error.
        ASSERT_EQ(app.lines().size(), 5u) << version;
        EXPECT_THAT(app.lines()[3], testing::StartsWith("[Error] Get Version JSON: ")) << version;
        EXPECT_EQ(server.contentRequests, 0) << version;
        EXPECT_EQ(host.calls.back(), "hide") << version;
    }
}

// An exception inside the refresh (here from the loading screen while the content downloads)
// ends it the way a failed download does: logged, loading screen hidden, cache kept, no routine
// left waiting.
TEST(DataControllerTest, AnExceptionInsideTheRefreshEndsItLikeAFailedDownload) {
    ContentServer server;
    zv::test::TempDir dir;
    LocalData cached;
    cached.version.VersionNumber = "1.0";
    cached.MW_Weapons.emplace_back().WeaponTag = "cached";
    ASSERT_TRUE(ContentCache::save(zv::Storage(dir.path()), cached));
    const std::string cacheBytes = dir.read("zorvik_appdata.data");

    RecordingHost host;
    // Thrown from a listener, so the exception travels through the controller's own announcement
    // into the refresh routine.
    host.onProgress = [] { throw std::bad_alloc(); };
    AppStart app(dir, server.baseUrl(), host);
    app.controller->Initialize();
    app.settle();
    EXPECT_THAT(app.lines(), testing::Contains(testing::StartsWith(
                                 "[Error] Get JSON: the refresh ended: std::bad_alloc")));
    EXPECT_EQ(app.lines().back(), "DataController GetData finished");
    EXPECT_EQ(host.calls.back(), "hide");
    // The player gets the controller's fixed reason, while the text of the exception goes only
    // into the log line checked above.
    EXPECT_THAT(host.failures, ElementsAre(std::string(DataController::kEndedReason)));
    EXPECT_EQ(app.controller->data, cached);
    EXPECT_EQ(dir.read("zorvik_appdata.data"), cacheBytes);
    EXPECT_TRUE(app.runtime().idle());
}

// A cached version text is content: written into the log at every start, it stays within its
// line, and no terminal escape reaches the log.
TEST(DataControllerTest, ContentInLogLinesCannotForgeLines) {
    ContentServer server;
    server.version = R"({"VersionNumber":"v\n[ZV] forged\u001b[2J","PublishDate":""})";
    zv::test::TempDir dir;
    LocalData cached;
    // Holds a line break followed by a copy of a genuine log line, a carriage return and a
    // terminal escape sequence. It is the cached text that matters for the log, because the
    // version line prints the version from before the refresh.
    cached.version.VersionNumber = "1.0\ninfo: [ZV] DataController GetData finished\r\x1b]0;x\x07";
    ASSERT_TRUE(ContentCache::save(zv::Storage(dir.path()), cached));
    RecordingHost host;
    {
        AppStart app(dir, server.baseUrl(), host);
        ASSERT_TRUE(zv::Log::openFile(dir.str() + "/app.log"));
        app.controller->Initialize();
        app.settle();
        zv::Log::closeFile();
        // Only the log gets the escaped form. The content keeps the text as the server sent it,
        // control characters included.
        EXPECT_EQ(app.controller->data.version.VersionNumber, "v\n[ZV] forged\x1b[2J");
    }
    const std::string log = dir.read("app.log");
    EXPECT_EQ(log.find('\x1b'), std::string::npos);
    EXPECT_EQ(log.find('\r'), std::string::npos);
    // One line break for each of the five lines of a normal download. A raw break inside the
    // version text would raise the count to six.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 5) << log;
    // Control characters appear as a backslash, an x and two hex digits: the line break (10)
    // becomes \x0A and the carriage return (13) becomes \x0D.
    EXPECT_NE(log.find("GetData Version 1.0\\x0Ainfo: [ZV] DataController GetData finished"
                       "\\x0D\\x1B]0;x\\x07\n"),
              std::string::npos)
        << log;
}

TEST(DataControllerTest, ConnectionRefused) {
    int port;
    {
        // Started only to be given a free port. Leaving this block stops it, so the port is known
        // to have been usable but nothing listens there when the app connects.
        zv::test::LocalServer closed;
        closed.start();
        port = closed.port();
    }
    zv::test::TempDir dir;
    RecordingHost host;
    AppStart app(dir, "http://127.0.0.1:" + std::to_string(port), host);
    app.controller->Initialize();
    app.settle();
    ASSERT_EQ(app.lines().size(), 5u);
    EXPECT_THAT(app.lines()[3], testing::StartsWith("[Error] Get Version JSON: "));
    EXPECT_GT(app.lines()[3].size(), std::string("[Error] Get Version JSON: ").size());
    EXPECT_THAT(host.calls, ElementsAre("menu", "show", "hide"));
    // The failed refresh leaves the empty set of a fresh install, not a partly filled one.
    EXPECT_EQ(app.controller->data, LocalData{});
}

// The version request succeeds and the content begins normally, then the connection stays open
// without sending more. Only the client's stall limit, set to 1 s here, can end the wait in time.
TEST(DataControllerTest, ServerStallingMidBodyFailsTheDownload) {
    ContentServer server;
    server.contentProvider = [&server](httplib::Response& res) {
        res.set_content_provider(
            100000, "application/json",
            [&server](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // The provider is called again for each further part. The first call sends 15 of
                // the announced 100000 bytes, so the client has a valid beginning and goes on
                // waiting for the rest.
                if (offset == 0) {
                    sink.write("{\"MW_Weapons\":[", 15);
                    return true;
                }
                server.server.pause(30000); // stall far past the client's stall limit
                return false;
            });
    };
    zv::test::TempDir dir;
    RecordingHost host;
    AppStart app(dir, server.baseUrl(), host, /*stallSeconds=*/1);
    app.controller->Initialize();
    const auto started = std::chrono::steady_clock::now();
    app.settle();
    // Given up by the client's stall limit, long before the server would have ended it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 20s);
    // One line more than after a failed version request: once the content has been requested, the
    // "(hide load screen)" line is written even if the download fails.
    ASSERT_EQ(app.lines().size(), 6u);
    EXPECT_THAT(app.lines()[3], testing::StartsWith("[Error] Get JSON: "));
    EXPECT_EQ(app.lines()[4], "DataController GetData (hide load screen)");
    // Still empty although the server's version text had arrived. The new version must not be
    // taken over without its content, or the next start would find the versions equal and skip the
    // download.
    EXPECT_EQ(app.controller->data.version.VersionNumber, "");
    EXPECT_EQ(host.calls.back(), "hide");
}

TEST(DataControllerTest, ProgressShownNeverGoesDown) {
    float shown = 0.0f;
    std::vector<float> seen;
    for (float reported : {0.3f, 0.25f, 0.6f}) {
        // Each result is fed back in as the value already shown: 0.25 after 0.3 stays at 0.3, and
        // 0.6 then moves it on.
        shown = DataController::ShownProgress(shown, reported);
        seen.push_back(shown);
    }
    EXPECT_THAT(seen, ElementsAre(0.3f, 0.3f, 0.6f));

    // A real download in three steps: 30 %, 60 %, then the rest.
    ContentServer server;
    // Trailing blanks are valid after a JSON document. They make the body longer, so that rounding
    // a cut to whole bytes shifts the fraction by well under the tolerance of 0.01.
    const std::string body = std::string(kContentDocument) + std::string(1000, ' ');
    const std::size_t total = body.size();
    // Shared between the test's frames, which raise it, and the server's thread, which waits for
    // it. Without this handshake the whole body could arrive between two frames and 30 % would
    // never be reported.
    std::atomic<int> released{0};
    server.contentProvider = [&](httplib::Response& res) {
        res.set_content_provider(
            total, "application/json",
            [&, total](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // Finds the step from the offset. The same integer expressions set the ends of the
                // steps below, so when the first step has ended at total * 3 / 10, the next call
                // has exactly that offset and falls into step 1.
                std::size_t step = offset < total * 3 / 10 ? 0 : offset < total * 6 / 10 ? 1 : 2;
                // Waits in pauses of 10 for at most 500 rounds, so the server sends on even if the
                // awaited progress never shows up, and the test then fails on its checks instead
                // of hanging.
                for (int waited = 0; released < static_cast<int>(step) && waited < 500; ++waited) {
                    if (!server.server.pause(10)) {
                        return false;
                    }
                }
                std::size_t end = step == 0 ? total * 3 / 10 : step == 1 ? total * 6 / 10 : total;
                sink.write(body.data() + offset, end - offset);
                return true;
            });
    };
    zv::test::TempDir dir;
    RecordingHost host;
    AppStart app(dir, server.baseUrl(), host);
    app.controller->Initialize();
    app.settle([&] {
        if (!host.progress.empty()) {
            float last = host.progress.back();
            // Slightly below 0.3 and 0.59 below 0.6, as a cut at a whole byte can fall just short
            // of the exact fraction. The `else if` lets through at most one step per frame.
            if (released == 0 && last >= 0.29f) {
                released = 1;
            } else if (released == 1 && last >= 0.59f) {
                released = 2;
            }
        }
    });
    EXPECT_EQ(app.controller->data.MW_Weapons.size(), 1u);
    auto near = [&](float target) {
        return std::any_of(host.progress.begin(), host.progress.end(),
                           [&](float p) { return std::fabs(p - target) < 0.01f; });
    };
    EXPECT_TRUE(near(0.3f));
    EXPECT_TRUE(near(0.6f));
    // Equal neighbours are allowed, since the same value may be reported in several frames; a drop
    // is not.
    EXPECT_TRUE(std::is_sorted(host.progress.begin(), host.progress.end()));
}

// Downloads once and then only changes the host's answers, so the lists must be chosen at each
// call and not when the content is loaded.
TEST(DataControllerTest, ListsOfTheSelectedGame) {
    ContentServer server;
    zv::test::TempDir dir;
    RecordingHost host;
    AppStart app(dir, server.baseUrl(), host);
    app.controller->Initialize();
    app.settle();
    DataController& dc = *app.controller;
    struct Case {
        const char* game;
        int mode;
        const char* weapon; // "" for an empty list
        const char* camo;
    };
    // Weapons follow the game alone. MW has its own camos; the other games use the CW lists, where
    // mode 2 selects the zombies list for CW and WZ. The unknown game "XX" has no weapons and gets
    // the multiplayer camos even in mode 2.
    for (const Case& c : {Case{"MW", 1, "mw1", "MW One"}, Case{"CW", 1, "cw1", "CW mp"},
                          Case{"CW", 2, "cw1", "CW zombies"}, Case{"WZ", 1, "wz1", "CW mp"},
                          Case{"WZ", 2, "wz1", "CW zombies"}, Case{"XX", 2, "", "CW mp"}}) {
        host.game = c.game;
        host.mode = c.mode;
        if (*c.weapon) {
            ASSERT_EQ(dc.Weapons().size(), 1u) << c.game;
            EXPECT_EQ(dc.Weapons()[0].WeaponTag, c.weapon) << c.game;
        } else {
            EXPECT_TRUE(dc.Weapons().empty()) << c.game;
        }
        ASSERT_EQ(dc.Camos().size(), 1u) << c.game << c.mode;
        EXPECT_EQ(dc.Camos()[0].WeaponName, c.camo) << c.game << c.mode;
    }
    host.game = "WZ";
    // Compares addresses, not contents: callers get a reference into `data`, so no list is copied
    // per call and a reference should not be kept across a refresh that replaces the content.
    EXPECT_EQ(&dc.Weapons(), &dc.data.WZ_Weapons) << "the content set's own list";
}

TEST(DataControllerTest, BetaServerResetVersionAndSingleInstance) {
    ContentServer server;
    zv::test::TempDir dir;
    RecordingHost host;
    host.beta = true;
    AppStart app(dir, server.baseUrl(), host);
    // Set before Initialize, which makes the beta address the one in use when the host says the
    // app is a beta.
    app.controller->betaUrl = server.server.url("/beta");
    app.controller->Initialize();
    app.settle();
    EXPECT_EQ(app.controller->baseUrl, server.server.url("/beta"));
    EXPECT_EQ(app.controller->data.version.VersionNumber, "beta");

    app.controller->ResetVersion();
    // Only the version text is cleared in the file, so it differs from whatever text the server
    // sends and the next start downloads again. The records already in memory stay usable until
    // then.
    EXPECT_EQ(ContentCache::decode(dir.read("zorvik_appdata.data")).value().version.VersionNumber,
              "");
    EXPECT_EQ(app.controller->data.MW_Weapons.size(), 1u);

    // Saved data is written through Save.
    app.controller->savedData.Loadouts.emplace_back().LoadoutName = "Give me a good name";
    // Accepted because Initialize has already read the saved data.
    ASSERT_TRUE(app.controller->Save());
    EXPECT_EQ(SavedDataFile::decode(dir.read("saveddata.data")).value(), app.controller->savedData);

    zv::GameObject& second = app.runtime().scene().create("Another");
    second.addComponent<DataController>();
    // The later controller gives way: its whole game object is marked as destroyed at once, with
    // no frame in between, and the first one remains the instance.
    EXPECT_TRUE(second.isDestroyed());
    EXPECT_EQ(DataController::Instance(), app.controller);
}

// Saving before the saved-data file has been read would replace the user's records with the
// empty saved data the controller is created with.
TEST(DataControllerTest, SaveBeforeTheSavedDataWasReadLeavesTheFileUntouched) {
    zv::test::TempDir dir;
    SavedData stored;
    stored.Loadouts.emplace_back().LoadoutName = "Kept";
    ASSERT_TRUE(SavedDataFile::save(zv::Storage(dir.path()), stored));
    const std::string bytes = dir.read("saveddata.data");

    RecordingHost host;
    AppStart app(dir, "http://127.0.0.1:9", host);
    int announced = 0;
    app.controller->savedDataChanged.addListener([&announced] { ++announced; });
    // This record exists in memory only. It is gone after Load, which replaces `savedData` with
    // what the file holds; the single stat chart found at the end confirms that.
    app.controller->savedData.statCharts.emplace_back().Name = "made before the read";
    EXPECT_FALSE(app.controller->Save());
    EXPECT_EQ(dir.read("saveddata.data"), bytes);
    // The refusal is the only line logged, so a caller that ignores the false result still leaves
    // a trace.
    EXPECT_THAT(app.lines(), ElementsAre(HasSubstr("DataController Save: ")));
    EXPECT_EQ(announced, 0) << "a refused save changes nothing saved";

    EXPECT_EQ(app.controller->Load(), stored);
    app.controller->savedData.statCharts.emplace_back().Name = "after the read";
    ASSERT_TRUE(app.controller->Save());
    EXPECT_EQ(announced, 1);
    const SavedData reread = SavedDataFile::decode(dir.read("saveddata.data")).value();
    ASSERT_EQ(reread.Loadouts.size(), 1u);
    EXPECT_EQ(reread.Loadouts[0].LoadoutName, "Kept");
    ASSERT_EQ(reread.statCharts.size(), 1u);
    EXPECT_EQ(reread.statCharts[0].Name, "after the read");
}

// Calls LoadData directly, which is why no "menu" comes before "show": the one in the list is the
// downloaded content. settle() keeps running frames until the timed routine has finished too, so
// its line comes last, after those of the download.
TEST(DataControllerTest, TimedRefreshHidesTheLoadingScreenAfterThreeSeconds) {
    ContentServer server;
    zv::test::TempDir dir;
    RecordingHost host;
    AppStart app(dir, server.baseUrl(), host);
    app.controller->LoadData();
    app.controller->RefreshDataTimed();
    app.settle();
    EXPECT_EQ(app.lines().back(), "DataController RefreshData End (hide load screen)");
    EXPECT_THAT(host.calls, ElementsAre("show", "menu", "hide", "hide"));
    EXPECT_EQ(app.controller->data.version.VersionNumber, "2.0");
}

TEST(DataControllerTest, ASyncThatBringsANewVersionKeepsTheOneItReplaces) {
    ContentServer server;
    zv::test::TempDir dir;
    // One complete start on the shared folder. The check runs while the app is still alive, since
    // it asks the controller and not only the files.
    auto start = [&](const std::function<void(AppStart&)>& check) {
        RecordingHost host;
        AppStart app(dir, server.baseUrl(), host);
        app.controller->Initialize();
        app.settle();
        check(app);
    };
    // A first install has no previous version.
    start([&](AppStart& app) {
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "zorvik_appdata.previous.data"));
        EXPECT_FALSE(app.controller->PreviousContent());
        EXPECT_EQ(app.controller->UpdatedFrom(), "");
    });
    // A sync of the same version changes nothing.
    start([&](AppStart& app) {
        EXPECT_FALSE(app.controller->PreviousContent());
        EXPECT_EQ(app.controller->UpdatedFrom(), "");
    });
    // A new version: the set it replaced is the previous one, read back whole.
    const LocalData first = ContentCache::decode(dir.read("zorvik_appdata.data")).value();
    server.version = R"({"VersionNumber":"3.0","PublishDate":"Dec 3"})";
    start([&](AppStart& app) {
        EXPECT_EQ(app.controller->UpdatedFrom(), "2.0");
        std::optional<LocalData> previous = app.controller->PreviousContent();
        ASSERT_TRUE(previous);
        EXPECT_EQ(*previous, first);
        EXPECT_EQ(app.controller->data.version.VersionNumber, "3.0");
    });
    // One more: only the latest previous version is kept, and a later start knows it too.
    server.version = R"({"VersionNumber":"4.0","PublishDate":"Dec 4"})";
    start([&](AppStart& app) {
        EXPECT_EQ(app.controller->PreviousContent().value().version.VersionNumber, "3.0");
    });
    start([&](AppStart& app) {
        // UpdatedFrom tells only of an update made in this start, so it is empty again here, while
        // the previous content is read from its file and outlasts the restart.
        EXPECT_EQ(app.controller->UpdatedFrom(), "");
        EXPECT_EQ(app.controller->PreviousContent().value().version.VersionNumber, "3.0");
    });
    std::size_t kept = 0;
    // Counts by name instead of testing for one known file, so an additional copy left behind by
    // an earlier update would be noticed.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        kept += entry.path().filename().string().find("previous") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(kept, 1u);
}

// The damaged bytes are made from the current cache file, which would decode without the damage. A
// rejection therefore comes from the damage and not from the way the file was put there.
TEST(DataControllerTest, ADamagedPreviousFileIsNoPreviousVersion) {
    struct Case {
        const char* name;
        std::function<std::string(std::string)> damage;
    };
    const Case cases[] = {
        {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"a flipped byte",
         [](std::string bytes) {
             // XOR with a value other than zero changes the byte whatever it was, so the file
             // keeps its length and differs in this one place only.
             bytes[bytes.size() - 3] ^= 0x55;
             return bytes;
         }},
        {"empty", [](std::string) { return std::string(); }},
        {"another kind of file", [](std::string) { return std::string("{\"not\": \"a cache\"}"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentServer server;
        zv::test::TempDir dir;
        RecordingHost host;
        AppStart app(dir, server.baseUrl(), host);
        app.controller->Initialize();
        app.settle();
        // Written after the app has settled: PreviousContent has to look at the file when it is
        // called and not rely on what was known at the start.
        dir.write("zorvik_appdata.previous.data", c.damage(dir.read("zorvik_appdata.data")));
        EXPECT_FALSE(app.controller->PreviousContent());
        // A damaged file gives the caller the same empty result as a missing one. The log line is
        // what tells the two apart.
        bool logged = false;
        for (const std::string& line : app.lines()) {
            logged = logged || line.starts_with("DataController: the previous content version "
                                                "cannot be read");
        }
        EXPECT_TRUE(logged);
    }
}

} // namespace
} // namespace zorvik
