#include "app/ZorvikController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/app/AppHarness.h"
#include "tests/content/ContentDocument.h"
#include "tests/support/LocalServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace zorvik::test {
namespace {

// A content document of a known size with one update note, padded so that it arrives in parts.
std::string contentDocument() {
    std::string padding(4000, 'x');
    std::string document = zorvik::test::contentDocument(
        R"("version":{"VersionNumber":"9"},"Guides":[{"MenuID":"AppUpdates","ID":"1",)"
        R"("TextArea1":"Fresh stats","TextArea2":")" +
        padding + R"("}])");
    // An even length, so that its first half is exactly 50 %.
    return document.size() % 2 == 0 ? document : document + " ";
}

// The content refresh at start runs behind the loading screen: it covers the home screen (taps
// do not reach the game buttons), shows the download's progress, and goes away when the new
// content is on screen.
TEST(StartupRefresh, LoadingScreenCoversTheHomeScreenWhileContentDownloads) {
    zv::test::LocalServer server;
    const std::string body = contentDocument();
    const std::size_t half = body.size() / 2;
    std::atomic<bool> release{false};
    server.http.Get("/Version.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"VersionNumber":"9","PublishDate":"May 1"})", "application/json");
    });
    server.http.Get("/ZorvikV2.json", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(body.size(), "application/json",
                                 [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset < half) {
                                         sink.write(body.data(), half);
                                         return true;
                                     }
                                     // Hold the second half until the test has looked at the screen
                                     // (bounded).
                                     for (int i = 0; i < 1000 && !release; ++i) {
                                         if (!server.pause(10)) {
                                             return false;
                                         }
                                     }
                                     sink.write(body.data() + offset, body.size() - offset);
                                     return true;
                                 });
    });
    server.start();

    AppHarness app;
    app.setBaseUrl(server.url(""));
    ASSERT_TRUE(app.start(0));
    ZorvikController* zorvik = ZorvikController::Instance();
    ASSERT_NE(zorvik, nullptr);

    // Frames until half of the document has arrived (bounded by frames and wall-clock time).
    bool halfShown = false;
    for (int frame = 0; frame < 600 && !halfShown; ++frame) {
        app.run("frames 1");
        halfShown = zorvik->loadingScreenProgressText->text() == "Download Progress: 50%";
        if (!halfShown) {
            server.pause(5);
        }
    }
    ASSERT_TRUE(halfShown) << zorvik->loadingScreenProgressText->text();
    EXPECT_TRUE(zorvik->loadingScreen->activeSelf());
    EXPECT_FLOAT_EQ(zorvik->loadingScreenProgressBar->fillAmount(), 0.5f);
    app.run("expect-text \"Download Progress: 50%\"");
    EXPECT_FALSE(app.driver().run("tap \"COLD WAR\"").ok);

    release = true;
    app.run("settle 10");
    EXPECT_FALSE(zorvik->loadingScreen->activeSelf());
    app.run("expect-text \"May 1\\n9\"");
    app.run("expect-text \"Fresh stats\"");
    app.run("tap \"COLD WAR\"");
}

} // namespace
} // namespace zorvik::test
