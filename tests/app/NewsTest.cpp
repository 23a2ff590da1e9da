// The news page against a local HTTP server: the stories in their order, the main story changed
// by a tap, pictures downloaded while a placeholder shows, and the pictures that must not show
// (missing, slow, not a picture, too large, refused links, a late one of an earlier story).

#include "app/ZorvikController.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "engine/assets/Picture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/RawImage.h"
#include "screens/home/MainMenu.h"
#include "screens/news/NewsPageView.h"
#include "screens/news/NewsPicture.h"
#include "screens/news/NewsView.h"
#include "screens/news/OtherNewsStory.h"
#include "tests/app/AppHarness.h"
#include "tests/content/ContentDocument.h"
#include "tests/support/LocalServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

// Binary mode keeps picture bytes unchanged. A file that cannot be opened gives an empty string,
// not an error, so a wrong path shows up later as a picture or document that does not load.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string demoFile(const std::string& name) {
    return fileText(std::string(ZV_SOURCE_DIR "/demo/content/") + name);
}

// Serves the content documents given, the demo's news pictures, and pictures that misbehave.
struct NewsServer {
    zv::test::LocalServer server;
    std::string version;
    std::string content;
    // The handlers run on the server's threads while the test sets or reads these values, hence
    // the atomics. The delay is in milliseconds and may be changed after the server has started.
    std::atomic<int> slowMs{3000};
    std::atomic<std::size_t> endlessSent{0};
    std::atomic<int> countedNow{0};
    std::atomic<int> countedMost{0};

    // The handlers capture this, so the object has to stay where it was built; the atomic members
    // already rule out copying it. All routes are registered before the server starts.
    NewsServer(std::string versionJson, std::string contentJson)
        : version(std::move(versionJson)), content(std::move(contentJson)) {
        server.http.Get("/Version.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(version, "application/json");
        });
        server.http.Get("/ZorvikV2.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(content, "application/json");
        });
        // The pattern takes one path segment of word characters, dots and hyphens, so a name with
        // a slash does not match. The captured part is the file name in the demo's news folder.
        server.http.Get(
            R"(/news/([\w.-]+))", [](const httplib::Request& req, httplib::Response& res) {
                res.set_content(demoFile("news/" + std::string(req.matches[1])), "image/png");
            });
        // This picture is 512 high while the one from slow.png is 256 high, which lets a test tell
        // from the texture which of them is shown.
        server.http.Get("/square.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(fileText(ZV_SOURCE_DIR "/assets/Maps/Harrowgate.png"), "image/png");
        });
        server.http.Get("/slow.png", [this](const httplib::Request&, httplib::Response& res) {
            server.pause(slowMs);
            res.set_content(demoFile("news/update-6.png"), "image/png");
        });
        // The content type claims a picture, so the mistake shows in the bytes and not in the
        // header.
        server.http.Get("/text.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>not a picture</html>", "image/png");
        });
        // A picture followed by up to 1 GB of spaces, sent as long as the client takes them.
        server.http.Get("/endless.png", [this](const httplib::Request&, httplib::Response& res) {
            // A chunked answer announces no total length, so the client cannot refuse it up front
            // and has to count what it receives. The body begins with a complete picture, so a
            // client that merely cut it off and decoded the start would show something.
            res.set_chunked_content_provider(
                "image/png", [this](std::size_t, httplib::DataSink& sink) {
                    const std::string picture = demoFile("news/update-6.png");
                    if (!sink.write(picture.data(), picture.size())) {
                        return false;
                    }
                    endlessSent += picture.size();
                    const std::string spaces(64 * 1024, ' ');
                    while (endlessSent < (std::size_t{1} << 30)) {
                        // A failed write means the client has closed the connection; returning
                        // false ends the answer. Otherwise the loop runs until 2^30 bytes are
                        // counted.
                        if (!sink.write(spaces.data(), spaces.size())) {
                            return false;
                        }
                        endlessSent += spaces.size();
                    }
                    sink.done();
                    return true;
                });
        });
        // A picture that takes a while, counting the requests served at once.
        server.http.Get("/counted.png", [this](const httplib::Request&, httplib::Response& res) {
            const int now = ++countedNow;
            // Raises the stored maximum to now without a lock. When another request changes it
            // first, the failed exchange loads the new value into seen and the comparison is
            // repeated: with 2 stored and now at 4, a rival's 3 makes the first exchange fail and
            // the second one stores 4.
            for (int seen = countedMost;
                 now > seen && !countedMost.compare_exchange_weak(seen, now);) {
            }
            // The pause keeps requests open long enough to overlap; without it the count might not
            // show how many the client sends together.
            server.pause(150);
            --countedNow;
            res.set_content(demoFile("news/update-6.png"), "image/png");
        });
        // A real picture padded with zeros to 1024 bytes over the limit. Unlike the endless one,
        // it is sent with its length, so it covers a body whose size is known in advance.
        server.http.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
            std::string bytes = demoFile("news/update-6.png");
            bytes.resize(NewsPicture::kMaxPictureBytes + 1024, '\0');
            res.set_content(bytes, "image/png");
        });
        server.start();
    }
};

// Every text carries the ID, so story("2", "") yields "Story 2", "Day 2", "First 2" and "Second
// 2". The first text starts with a small-text tag, which the news page drops and the single story
// view keeps. An empty link selects the layout without a picture. Nothing is escaped, so quotes in
// an argument would break the JSON.
std::string story(const std::string& id, const std::string& link, const std::string& goesTo = "") {
    return R"({"MenuID":"AppUpdates","ID":")" + id + R"(","Title":"Story )" + id +
           R"(","SubTitle":"Day )" + id + R"(","TextArea1":"<size=60%>First )" + id +
           R"(","TextArea2":"Second )" + id + R"(","ImageLink":")" + link + R"(","ImageGoesTo":")" +
           goesTo + R"("})";
}

// A comma goes before each story except the first, so an empty list still gives a valid empty
// array.
std::string contentOf(const std::vector<std::string>& stories) {
    std::string list;
    for (const std::string& s : stories) {
        list += (list.empty() ? "" : ",") + s;
    }
    return test::contentDocument(
        R"("version":{"VersionNumber":"n1","PublishDate":"today"},"Guides":[)" + list + "]");
}

constexpr const char* kVersion = R"({"VersionNumber":"n1","PublishDate":"today"})";

// Needs the home screen in front, since the news box is part of it. The reference belongs to the
// screen and ends with it.
NewsPageView& openNews(AppHarness& app) {
    app.run("tap-path Canvas/Home/Body/NewsBox");
    zv::GameObject* screen = zv::Navigator::current()->currentScreen();
    EXPECT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), "NewsPage");
    return *screen->getComponent<NewsPageView>();
}

// Follows the container's child order, which is the order the stories are listed in. The pointers
// belong to the page's objects.
std::vector<OtherNewsStory*> storiesOf(NewsPageView& page) {
    std::vector<OtherNewsStory*> out;
    for (zv::GameObject* child : page.otherNewsContainer->children()) {
        out.push_back(child->getComponent<OtherNewsStory>());
    }
    return out;
}

// Taps the list story `index` (0-based), scrolling the page down until it is on screen.
void tapStory(AppHarness& app, NewsPageView& page, std::size_t index) {
    // The path is taken once, before scrolling; at() throws for an index beyond the list.
    const std::string path = storiesOf(page).at(index)->otherNewsButton->gameObject().path();
    for (int step = 0; step < 40; ++step) {
        // Goes through the driver because a failed tap is expected while the story is still off
        // screen, and the result tells whether to scroll on. After 40 attempts the test fails with
        // the path.
        if (app.driver().run("tap-path \"" + path + "\"").ok) {
            return;
        }
        app.run("wheel Canvas/NewsPage/Page -3");
        app.run("frames 2");
    }
    ADD_FAILURE() << "never on screen: " << path;
}

// The pixel of a screenshot at a canvas point.
zv::Color pixelAt(const zv::Picture& shot, zv::Vec2 canvasPoint, float scale) {
    // Canvas y grows upwards and picture rows run downwards, so y is flipped: at scale 2 in a
    // picture 1080 high, canvas y 100 becomes 200 and then row 879. The point must lie inside the
    // picture, as no bounds are checked.
    const int x = static_cast<int>(canvasPoint.x * scale);
    const int y = shot.height() - 1 - static_cast<int>(canvasPoint.y * scale);
    // The pitch is the length of a row in bytes and may exceed four times the width, so rows are
    // stepped by it and not by the width.
    const auto* row = static_cast<const std::uint8_t*>(shot.surface()->pixels) +
                      static_cast<std::ptrdiff_t>(y) * shot.surface()->pitch;
    return zv::Color::rgba8(row[x * 4], row[x * 4 + 1], row[x * 4 + 2]);
}

// Each channel may differ by less than 10 of 255 steps, which allows for small changes from
// scaling and filtering on the way to the screen.
bool near(zv::Color a, zv::Color b) {
    auto close = [](float p, float q) { return std::abs(p - q) < 10.0f / 255.0f; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

TEST(News, TheDemoStoriesShowNewestByTextWithTheirPicturesOnScreen) {
    NewsServer news(demoFile("Version.json"), demoFile("ZorvikV2.json"));
    AppHarness app;
    // Set before the start, because the content is requested while the app starts.
    app.setBaseUrl(news.server.url(""));
    ASSERT_TRUE(app.start());
    NewsPageView& page = openNews(app);
    // IDs compare as text: "9" comes before "12", "11" and "10".
    EXPECT_EQ(page.mainNewsTitle1->text(), "Version 1.9");
    std::vector<std::string> titles;
    for (OtherNewsStory* s : storiesOf(page)) {
        titles.push_back(s->otherNewsTitle1->text());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Version 1.9", "Version 1.8", "Version 1.7",
                                                "Version 1.6", "Version 1.5", "Version 1.12",
                                                "Version 1.11", "Version 1.10"}));
    // Every other story has the alternate background.
    const std::vector<OtherNewsStory*> list = storiesOf(page);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Checks both directions: odd positions must share the second story's colour and even ones
        // must differ from it. A list in a single colour would fail at index 0.
        EXPECT_EQ(list[i]->otherNewsBackground->color == list[1]->otherNewsBackground->color,
                  i % 2 == 1)
            << i;
    }

    app.run("settle 30");
    app.run("frames 2");
    EXPECT_TRUE(page.videoImage->showsPicture());
    for (OtherNewsStory* s : list) {
        // A picture must show exactly where the picture layout is active, so stories without a
        // link are covered too.
        EXPECT_EQ(s->videoImage->showsPicture(), s->otherNewsWithVideo->activeSelf())
            << s->otherNewsTitle1->text();
    }
    // The picture is on screen: a spot of the screenshot has the colour of the same spot of the
    // picture (the green disc at the right).
    app.run("screenshot " + app.dir().str() + "/news.png");
    zv::Result<zv::Picture> shot = zv::Picture::decode(fileText(app.dir().str() + "/news.png"));
    ASSERT_TRUE(shot);
    zv::Result<zv::Picture> source = zv::Picture::decode(demoFile("news/update-9.png"));
    ASSERT_TRUE(source);
    const zv::Rect onCanvas = zv::rectOnCanvas(page.videoImage->gameObject());
    // The spot is given as fractions, 82% from the left and 60% from the bottom, so it is the same
    // place in the source picture whatever size the page draws it at.
    const zv::Vec2 spot{onCanvas.x + onCanvas.width * 0.82f, onCanvas.y + onCanvas.height * 0.6f};
    // The source picture is read at scale 1, since its points are already pixels; the screenshot
    // needs the canvas scale factor.
    const zv::Color expected = pixelAt(
        source.value(), {source.value().width() * 0.82f, source.value().height() * 0.6f}, 1.0f);
    const float scale = zv::Canvas::rootCanvas(page.gameObject())->scaleFactor();
    EXPECT_TRUE(near(pixelAt(shot.value(), spot, scale), expected));
}

TEST(News, ATappedStoryBecomesTheMainStoryWithItsLayoutAndTheListStays) {
    NewsServer news(kVersion, contentOf({story("3", "news/update-9.png", "https://example.org/3"),
                                         story("2", ""), story("1", "news/update-8.png")}));
    AppHarness app;
    app.setBaseUrl(news.server.url(""));
    ASSERT_TRUE(app.start());
    NewsPageView& page = openNews(app);
    // With a picture: both texts in the main story, the first one only in the list.
    EXPECT_TRUE(page.mainNewsWithVideo->activeSelf());
    EXPECT_FALSE(page.mainNewsWithoutVideo->activeSelf());
    EXPECT_EQ(page.mainNewsWithVideoTextArea1->text(), "First 3");
    EXPECT_EQ(page.mainNewsWithVideoTextArea2->text(), "Second 3");
    EXPECT_EQ(page.mainNewsDate1->text(), "Day 3");
    // Kept to compare the pointers after two taps: equal pointers mean the same list objects are
    // still there, where a rebuilt list would have new ones.
    const std::vector<OtherNewsStory*> before = storiesOf(page);
    ASSERT_EQ(before.size(), 3u);
    EXPECT_TRUE(before[0]->otherNewsWithVideo->activeSelf());
    EXPECT_EQ(before[0]->otherNewsWithVideoTextArea1->text(), "First 3");
    EXPECT_FALSE(before[1]->otherNewsWithVideo->activeSelf());
    EXPECT_EQ(before[1]->otherNewsTextArea1->text(), "First 2");

    // The second story has no picture: the main story takes the layout without one.
    tapStory(app, page, 1);
    EXPECT_EQ(page.mainNewsTitle2->text(), "Story 2");
    EXPECT_FALSE(page.mainNewsWithVideo->activeSelf());
    EXPECT_TRUE(page.mainNewsWithoutVideo->activeSelf());
    EXPECT_EQ(page.mainNewsTextArea1->text(), "First 2");
    // The third one is main without the list being built again.
    tapStory(app, page, 2);
    EXPECT_EQ(page.mainNewsTitle1->text(), "Story 1");
    EXPECT_TRUE(page.mainNewsWithVideo->activeSelf());
    EXPECT_EQ(storiesOf(page), before);
    app.run("settle 30");
    app.run("frames 2");
    EXPECT_TRUE(page.videoImage->showsPicture());
}

TEST(News, PicturesThatFailLeaveThePlaceholderAndALogLine) {
    NewsServer news(
        kVersion, contentOf({story("6", "missing.png"), story("5", "slow.png"),
                             story("4", "text.png"), story("3", "huge.png"),
                             story("2", "javascript:alert(1)"), story("1", "file:///etc/passwd")}));
    // The server waits 4 seconds and the client gives up after half a second, so slow.png runs
    // into the timeout with a wide margin.
    news.slowMs = 4000;
    // A static setting shared by all displays, so it would carry over into later tests; it is set
    // to 20 seconds again once the downloads have ended.
    NewsPicture::timeoutSeconds = 0.5;
    AppHarness app;
    app.setBaseUrl(news.server.url(""));
    ASSERT_TRUE(app.start());
    // Drops the lines of the start, so the ones searched for below come from opening the page.
    app.clearLog();
    NewsPageView& page = openNews(app);
    app.run("settle 30");
    app.run("frames 2");
    NewsPicture::timeoutSeconds = 20.0;
    EXPECT_FALSE(page.videoImage->showsPicture());
    for (OtherNewsStory* s : storiesOf(page)) {
        // The layout follows from the story having a link, not from the download's outcome, so
        // even a refused link keeps the picture layout with its placeholder.
        EXPECT_TRUE(s->otherNewsWithVideo->activeSelf());
        EXPECT_FALSE(s->videoImage->showsPicture()) << s->otherNewsTitle1->text();
        // The placeholder ground.
        EXPECT_EQ(s->videoImage->videoImage->texture, nullptr);
    }
    // Each link must appear somewhere in the log; the slow one must be reported as a timeout in
    // particular.
    for (const char* word : {"missing.png", "slow.png timed out", "text.png", "huge.png",
                             "javascript:alert(1)", "file:///etc/passwd"}) {
        bool logged = false;
        for (const std::string& line : app.log()) {
            logged = logged || line.find(word) != std::string::npos;
        }
        EXPECT_TRUE(logged) << word;
    }
}

TEST(News, ALatePictureOfAnEarlierMainStoryDoesNotReplaceTheStoryShown) {
    // The newest story's picture comes late (a 512 x 256 one); the one tapped next is square.
    NewsServer news(kVersion, contentOf({story("2", "slow.png"), story("1", "square.png")}));
    // Long enough for the tap below to change the main story while this picture is still being
    // waited for.
    news.slowMs = 1500;
    AppHarness app;
    app.setBaseUrl(news.server.url(""));
    ASSERT_TRUE(app.start());
    NewsPageView& page = openNews(app);
    tapStory(app, page, 1);
    app.run("settle 30");
    app.run("frames 2");
    // Every download is done, the slow one last; the main story shows the square picture.
    ASSERT_TRUE(page.videoImage->showsPicture());
    EXPECT_EQ(page.videoImage->videoImage->texture->height(), 512);
    // The list entry of the earlier story does show the 256 high picture. This proves that the
    // late download arrived, so the check above is not passing merely because nothing came.
    EXPECT_EQ(storiesOf(page)[0]->videoImage->videoImage->texture->height(), 256);
}

TEST(News, TheSingleStoryViewShowsTheStoryWithTheContentVersion) {
    NewsServer news(kVersion,
                    contentOf({story("1", "news/update-8.png", "https://example.org/1")}));
    AppHarness app;
    app.setBaseUrl(news.server.url(""));
    ASSERT_TRUE(app.start());
    // The view is put together by hand from bare objects, and every member it fills is assigned
    // before Initialize is called.
    zv::GameObject& root = zv::Navigator::current()->gameObject().createChild("SingleStory");
    auto& view = root.addComponent<NewsView>();
    auto label = [&](const char* name) {
        return &root.createChild(name).addComponent<zv::Label>();
    };
    view.dateLabel = label("Date");
    view.headline = label("Headline");
    view.textArea = label("Text");
    view.textArea2 = label("Version");
    view.linkButton = &root.createChild("Link").addComponent<zv::Button>();
    zv::GameObject& picture = root.createChild("Picture");
    auto& display = picture.addComponent<NewsPicture>();
    display.videoImage = &picture.addComponent<zv::RawImage>();
    view.videoImage = &display;
    const Guide* latest = DataAccess::GetLatestAppUpdate(kAppUpdatesMenu);
    ASSERT_NE(latest, nullptr);
    view.Initialize(*latest);
    // The story's Title goes to the date label and its SubTitle to the headline, the reverse of
    // what the label names suggest.
    EXPECT_EQ(view.dateLabel->text(), "Story 1");
    EXPECT_EQ(view.headline->text(), "Day 1");
    EXPECT_EQ(view.textArea->text(), "<size=60%>First 1");
    // The second text area shows the content's version behind a fixed prefix, not the story's
    // TextArea2.
    EXPECT_EQ(view.textArea2->text(), "STATS VERSION n1");
    app.run("settle 30");
    app.run("frames 2");
    EXPECT_TRUE(display.showsPicture());
}

// A picture's body is refused as soon as it passes the picture limit, not at the client's
// generic one; at most a few pictures download at once, and every one asked for still shows.
TEST(News, PicturesAreBoundedWhileReceivingAndAFewDownloadAtOnce) {
    NewsServer news(kVersion, contentOf({story("1", "news/update-8.png")}));
    AppHarness app;
    app.setBaseUrl(news.server.url(""));
    ASSERT_TRUE(app.start());
    zv::GameObject& root = zv::Navigator::current()->gameObject().createChild("Pictures");
    std::vector<NewsPicture*> displays;
    // The short picture names below are resolved against the content's base URL, which is this
    // test's server.
    const PictureSource source{DataController::Instance()->baseUrl,
                               zv::Ref<zv::Component>(ZorvikController::Instance())};
    // One endless picture and twelve counted ones are requested in a row, with no frame run in
    // between.
    for (int i = 0; i < 13; ++i) {
        zv::GameObject& object = root.createChild("Picture" + std::to_string(i));
        auto& display = object.addComponent<NewsPicture>();
        display.videoImage = &object.addComponent<zv::RawImage>();
        display.Show(i == 0 ? "endless.png" : "counted.png", source);
        displays.push_back(&display);
    }
    // Checked before any frame has run, so the limit has to hold while the requests are being
    // made, with the rest left waiting for their turn.
    EXPECT_LE(NewsPicture::downloadsInFlight(), NewsPicture::kMaxDownloadsInFlight);
    app.run("settle 60");
    app.run("frames 2");
    EXPECT_FALSE(displays[0]->showsPicture());
    // The server counts what it has written, which includes bytes still in transit when the client
    // stops, so twice the limit is allowed. Without a limit while receiving, the count would climb
    // towards 1 GB.
    EXPECT_LT(news.endlessSent.load(), 2 * NewsPicture::kMaxPictureBytes);
    for (std::size_t i = 1; i < displays.size(); ++i) {
        EXPECT_TRUE(displays[i]->showsPicture()) << i;
    }
    // At least one shows that the counting handler ran at all; otherwise the upper bound below
    // would hold for an unused server.
    EXPECT_GE(news.countedMost.load(), 1);
    EXPECT_LE(news.countedMost.load(), static_cast<int>(NewsPicture::kMaxDownloadsInFlight));
    // The refused download must give its slot back just like the finished ones.
    EXPECT_EQ(NewsPicture::downloadsInFlight(), 0u);
}

// Pictures decoded on the picture decoder's workers show; displays destroyed, and a page closed
// and destroyed, before their pictures arrive are left alone when the pictures do.
TEST(News, PicturesDecodedOffTheMainThreadShowAndSkipDisplaysGoneMeanwhile) {
    NewsServer news(kVersion, contentOf({story("2", "slow.png"), story("1", "news/update-8.png")}));
    // Delays the slow pictures so that the objects destroyed below are gone before their answers
    // come.
    news.slowMs = 300;
    AppHarness app;
    app.setBaseUrl(news.server.url(""));
    ASSERT_TRUE(app.start());
    // Without a worker thread the decoding would not happen off the main thread and the test would
    // prove nothing about it.
    ASSERT_GE(zv::Runtime::current().pictures().threads(), 1u);
    zv::GameObject& root = zv::Navigator::current()->gameObject().createChild("Pictures");
    std::vector<NewsPicture*> kept;
    const PictureSource source{DataController::Instance()->baseUrl,
                               zv::Ref<zv::Component>(ZorvikController::Instance())};
    for (int i = 0; i < 6; ++i) {
        zv::GameObject& object = root.createChild("Picture" + std::to_string(i));
        auto& display = object.addComponent<NewsPicture>();
        display.videoImage = &object.addComponent<zv::RawImage>();
        // Displays 0 to 2 are destroyed and 3 to 5 are kept. As even ones are slow and odd ones
        // quick, both groups contain both kinds.
        display.Show(i % 2 == 0 ? "slow.png" : "news/update-8.png", source);
        if (i < 3) {
            zv::destroy(object);
        } else {
            kept.push_back(&display);
        }
    }
    // The news page opened, closed at once and destroyed while its pictures are on their way.
    NewsPageView& page = openNews(app);
    app.run("tap BACK");
    // The page object still exists after BACK, which is why it is destroyed explicitly here.
    zv::destroy(page.gameObject());
    app.run("frames 2");
    app.run("settle 30");
    app.run("frames 2");
    for (NewsPicture* display : kept) {
        EXPECT_TRUE(display->showsPicture());
    }
    // The first display kept is number 3, an odd one, so it shows update-8.png, which is 256 high.
    EXPECT_EQ(kept[0]->videoImage->texture->height(), 256);
    // Home still works.
    EXPECT_EQ(zv::Navigator::current()->currentScreen()->name(), "Home");
}

} // namespace
} // namespace zorvik::test
