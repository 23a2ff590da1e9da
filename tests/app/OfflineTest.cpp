// What a player sees when the content cannot be loaded: a clear state with the reason and RETRY
// on a first start, a notice over cached content later, and a loading screen that says what it
// waits for and can be skipped when there is cached content. Against a local server that refuses
// and then serves.

#include "screens/home/MainMenu.h"
#include "tests/app/AppHarness.h"
#include "tests/support/LocalServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>

namespace zorvik::test {
namespace {

std::string demoFile(const std::string& name) {
    std::ifstream in(std::string(ZV_SOURCE_DIR "/demo/content/") + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The demo content over HTTP; `status` other than 200 makes every answer that error, and
// `slowVersionMs` holds the version answer back.
struct ContentServer {
    zv::test::LocalServer server;
    std::atomic<int> status{200};
    std::atomic<int> slowVersionMs{0};

    ContentServer() {
        for (std::string name : {"Version.json", "ZorvikV2.json"}) {
            server.http.Get(
                "/" + name, [this, name](const httplib::Request&, httplib::Response& res) {
                    if (name == "Version.json" && slowVersionMs > 0) {
                        server.pause(slowVersionMs);
                    }
                    res.status = status;
                    res.set_content(status == 200 ? demoFile(name) : "busy", "application/json");
                });
        }
        server.start();
    }
};

bool noticeShown() {
    zv::GameObject* notice = MainMenu::Instance()->contentNotice.get();
    return notice != nullptr && notice->activeInHierarchy();
}

TEST(Offline, AFirstStartWithoutContentSaysWhyAndRetries) {
    ContentServer content;
    content.status = 500;
    AppHarness app;
    app.setBaseUrl(content.server.url(""));
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(noticeShown());
    app.run("expect-text \"CONTENT COULD NOT BE LOADED\"");
    app.run("expect-text \"The content server answered with an error (HTTP 500).\"");
    app.run("expect-no-text DISMISS");

    content.status = 200;
    app.run("tap RETRY");
    app.run("settle");
    EXPECT_FALSE(noticeShown());
    app.run("expect-text 2026.12.23-demo");

    // Later, offline with the cache: the cached content stays, with a notice that goes away.
    app.stop();
    content.server.stop();
    ASSERT_TRUE(app.start());
    app.run("expect-text 2026.12.23-demo");
    app.run("expect-text \"SHOWING SAVED CONTENT\"");
    app.run("expect-text \"No connection to the content server.\"");
    app.run("tap DISMISS");
    EXPECT_FALSE(noticeShown());
}

TEST(Offline, TheLoadingScreenSaysWhatItWaitsForAndCanBeSkippedOverCachedContent) {
    ContentServer content;
    AppHarness app;
    app.setBaseUrl(content.server.url(""));
    ASSERT_TRUE(app.start());
    app.run("expect-text 2026.12.23-demo");
    app.stop();

    // A slow version check on the next start: the status reads what it waits for, and the
    // cached content is there to use at once.
    content.slowVersionMs = 1500;
    ASSERT_TRUE(app.start(0));
    app.run("frames 5");
    app.run("expect-text \"CHECKING FOR UPDATES\"");
    app.run("expect-text \"Download Progress: 0%\"");
    app.run("tap \"USE CACHED CONTENT\"");
    app.run("expect-no-text \"CHECKING FOR UPDATES\"");
    app.run("expect-text 2026.12.23-demo");
    app.run("settle");
    EXPECT_FALSE(noticeShown()) << "the refresh finished behind it";
}

TEST(Offline, AFirstStartOffersNoCachedContent) {
    ContentServer content;
    content.slowVersionMs = 1500;
    AppHarness app;
    app.setBaseUrl(content.server.url(""));
    ASSERT_TRUE(app.start(0));
    app.run("frames 5");
    app.run("expect-text \"CHECKING FOR UPDATES\"");
    app.run("expect-no-text \"USE CACHED CONTENT\"");
    app.run("settle");
}

} // namespace
} // namespace zorvik::test
