// The network fault matrix through the content refresh of DataController: every fault of the
// version or the content request leaves the content on display, the cache file and its version
// as they were, hides the loading screen and logs the failure; the good cases replace the content
// and the cache.
#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "content/DataController.h"
#include "content/SavedDataFile.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/content/RecordFiller.h"
#include "tests/reliability/NetworkFaults.h"
#include "tests/reliability/SavedDataSeries.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace zorvik;
using zorvik::test::Expected;
using zorvik::test::Faulted;
using zorvik::test::FaultServer;

// Used twice: as the client's largest body and as the number of spaces the "over-size" case
// appends. That body is therefore the limit plus the length of the document, over the limit
// however short the fixture is, while the good documents must stay below it.
constexpr std::size_t kBodyLimit = 64 * 1024;

// The listeners keep a pointer to this object, so it has to outlive the controller it listens to.
class ScreenCalls : public AppContext {
public:
    std::vector<std::string> calls;
    std::string codGame() const override { return "MW"; }
    int cwGameMode() const override { return 1; }
    bool isBeta() const override { return false; }
    // What the controller announces: "show" when a refresh starts, "hide" when it ends, "menu"
    // when the content is replaced.
    void listen(DataController& controller) {
        controller.refreshStarted.addListener([this] { calls.push_back("show"); });
        controller.refreshEnded.addListener([this](bool) { calls.push_back("hide"); });
        controller.contentReplaced.addListener([this] { calls.push_back("menu"); });
    }
};

// One start of the app on `dir` against `baseUrl`: Initialize, then frames until it settles.
struct Refresh {
    // Copies taken at the end of the constructor, as the runtime and the log capture are local to
    // it and gone when a test looks at the results.
    std::vector<std::string> log;
    ScreenCalls screens;
    LocalData data;

    Refresh(const zv::test::TempDir& dir, const std::string& baseUrl) {
        auto options = zv::RuntimeOptions::fixed(dir.str(), dir.str());
        // Short limits keep the matrix quick. "stall" falls silent for 60 s and is given up after
        // 1 s, while "trickle" pauses only 60 ms between at most 8 pieces and gets through.
        options.http.stallTimeoutSeconds = 1;
        options.http.connectTimeoutMs = 2000;
        options.http.maxBodyBytes = kBodyLimit;
        // "endless-trickle" sends a byte every 500 ms, so the 1 s stall limit does not catch it;
        // the minimum average rate does, once this grace time is over.
        options.http.rateGraceSeconds = 1;
        zv::Runtime runtime(options);
        zv::test::LogCapture capture;
        AppContext::Installation context(screens);
        auto& controller = runtime.scene().create("DataController").addComponent<DataController>();
        // Must come before Initialize, or a "show" announced during that call would be missed.
        screens.listen(controller);
        controller.baseUrl = baseUrl;
        controller.Initialize();
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        bool settled = false;
        for (int frame = 0; frame < 100000 && !settled; ++frame) {
            runtime.tick();
            // Read before the deadline check, so a refresh that settles in the very last frame
            // still counts as settled.
            settled = runtime.idle();
            if (std::chrono::steady_clock::now() > deadline) {
                break;
            }
            std::this_thread::sleep_for(1ms);
        }
        // An ASSERT cannot be used in a constructor, as it returns from the function; after a
        // timeout the state reached so far is still copied out.
        EXPECT_TRUE(settled) << "the refresh did not end in time";
        data = controller.data;
        log = capture.messages();
    }

    bool logged(const std::string& prefix) const {
        for (const auto& line : log) {
            // Searching backwards from position 0 can match only at the start of the line, so a
            // prefix quoted further inside a message does not count.
            if (line.rfind(prefix, 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

LocalData cachedContent() {
    LocalData data;
    zorvik::test::RecordFiller(1).fill(data);
    data.version.VersionNumber = "1.0";
    return data;
}

// One test per faulted request, so that the two (each waiting out a stalled transfer) can run
// side by side.
void runMatrix(Faulted f) {
    zv::test::TempDir files;
    const auto local = files.write("Version.json", zorvik::test::readFixture("version.json"));
    FaultServer server(kBodyLimit, "file://" + local.string());
    const LocalData before = cachedContent();
    // The expected result combines both documents: the records of the content document under the
    // version of the version document.
    LocalData downloaded = ContentFeed::parseContent(server.goodContent()).value();
    downloaded.version = ContentFeed::parseVersion(server.goodVersion()).value();
    // With equal versions the old and the new content could not be told apart by this field.
    ASSERT_NE(downloaded.version.VersionNumber, before.version.VersionNumber);

    int held = 0;
    for (const auto& c : zorvik::test::faultCases()) {
        {
            SCOPED_TRACE(c.name + ", " + zorvik::test::faultedName(f));
            // A new directory for each case, so that the content stored by "ok" is not what
            // "refused" starts from.
            zv::test::TempDir dir;
            {
                zv::Storage storage(dir.path());
                ASSERT_TRUE(ContentCache::save(storage, before).ok());
                ASSERT_TRUE(SavedDataFile::save(storage, zorvik::test::savedDataNumber(5)).ok());
            }
            // Raw bytes, so even a rewrite of the file that decodes to equal content shows as a
            // change.
            const std::string cacheBefore = dir.read("zorvik_appdata.data");
            const std::string savedBefore = dir.read("saveddata.data");

            // The whole session runs inside this constructor; the files read below are in their
            // final state.
            const Refresh refresh(dir, server.baseUrl(c.name, f));

            // Guards the back() calls below, which are undefined on an empty vector.
            ASSERT_FALSE(refresh.screens.calls.empty());
            EXPECT_EQ(refresh.screens.calls.back(), "hide") << "the loading screen stays";
            EXPECT_EQ(dir.read("saveddata.data"), savedBefore);
            // The EXPECT macros yield no value, so the conditions are repeated here for the tally
            // of cases held.
            bool ok = refresh.screens.calls.back() == "hide";
            if (c.expected == Expected::Updates) {
                EXPECT_EQ(refresh.data, downloaded);
                auto cached = ContentCache::decode(dir.read("zorvik_appdata.data"));
                ASSERT_TRUE(cached.ok());
                EXPECT_EQ(cached.value(), downloaded);
                ok = ok && refresh.data == downloaded && cached.value() == downloaded;
            } else {
                // The line also tells which request failed: a content case that logged a version
                // failure would not pass.
                const char* line = f == Faulted::Version ? "[ZV] [Error] Get Version JSON: "
                                                         : "[ZV] [Error] Get JSON: ";
                EXPECT_TRUE(refresh.logged(line)) << "no line \"" << line << "...\"";
                EXPECT_EQ(refresh.data, before) << "the content on display changed";
                EXPECT_EQ(dir.read("zorvik_appdata.data"), cacheBefore) << "the cache changed";
                ok = ok && refresh.logged(line) && refresh.data == before &&
                     dir.read("zorvik_appdata.data") == cacheBefore;
            }
            held += ok;
        }
    }
    std::printf("network fault cases of the %s held through the content refresh: %d of %zu\n",
                zorvik::test::faultedName(f), held, zorvik::test::faultCases().size());
}

TEST(RefreshFaults, EveryFaultOfTheVersionRequestKeepsTheCachedContent) {
    runMatrix(Faulted::Version);
}

TEST(RefreshFaults, EveryFaultOfTheContentRequestKeepsTheCachedContent) {
    runMatrix(Faulted::Content);
}

} // namespace
