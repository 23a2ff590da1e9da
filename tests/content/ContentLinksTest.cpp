// Picture links and tap-through links from content: what a picture link resolves to (or why it
// is refused), that the bundled news picture is really fetched from its file URL, and that only
// web links reach the browser.
#include "content/ContentLinks.h"
#include "content/DataController.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/platform/UrlOpener.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zorvik {
namespace {

using namespace std::string_literals;

// A base without a trailing slash: joining must add one, or "content" and "news" would run
// together or the last folder would be replaced by the link.
constexpr const char* kWeb = "https://cdn.example/content";
// Nothing in this test creates the folder, so the accepted file cases also show that a link may
// resolve before its file exists.
constexpr const char* kFiles = "file:///srv/zv/content";

// The link is a std::string because one case holds a NUL in the middle: as a C string
// "news/a.png\0.txt" would end at "news/a.png" and be accepted.
struct Case {
    const char* base;
    std::string link;
    const char* expected; // nullptr: refused
};

// Each case is one base and one link. With kFiles, "news/%2e%2e/a%20b.png" counts the escaped dots
// as "..", which cancels "news" and leaves content/a%20b.png with its space still escaped; a
// second "%2e%2e" climbs above the folder and is refused. The "content-other" case shares the
// folder's name as a prefix, so a comparison of plain text without the following slash would let
// it in.
TEST(ContentLinksTest, PictureLinksResolveOnlyToWebUrlsOrFilesOfTheContentFolder) {
    const std::vector<Case> cases = {
        // Relative links go below the base folder, with or without its trailing slash.
        {kWeb, "news/update-6.png", "https://cdn.example/content/news/update-6.png"},
        {"https://cdn.example/content/", "news/a.png", "https://cdn.example/content/news/a.png"},
        {kFiles, "news/update-6.png", "file:///srv/zv/content/news/update-6.png"},
        {kFiles, "./news/../news/a.png", "file:///srv/zv/content/news/a.png"},
        {kFiles, "news/%2e%2e/a%20b.png", "file:///srv/zv/content/a%20b.png"},
        // A web link may point anywhere on the web.
        {kWeb, "../other/a.png", "https://cdn.example/other/a.png"},
        {kFiles, "https://pictures.example/a.png?w=2", "https://pictures.example/a.png?w=2"},
        {kFiles, "HTTP://pictures.example/a.png", "http://pictures.example/a.png"},
        // A file link only inside the content's folder, after "..", escapes and case.
        {kFiles, "file:///srv/zv/content/news/a.png", "file:///srv/zv/content/news/a.png"},
        {kFiles, "FILE://localhost/srv/zv/content/a.png", "file:///srv/zv/content/a.png"},
        {kFiles, "../secret.png", nullptr},
        {kFiles, "news/../../secret.png", nullptr},
        {kFiles, "%2e%2e/secret.png", nullptr},
        {kFiles, "news/%2E%2E/%2e%2e/secret.png", nullptr},
        {kFiles, "%2e%2e%2fsecret.png", nullptr},
        {kFiles, "/etc/passwd", nullptr},
        {kFiles, "file:///etc/passwd", nullptr},
        {kFiles, "file:///srv/zv/content/../secret.png", nullptr},
        {kFiles, "file:///srv/zv/content-other/a.png", nullptr},
        {kFiles, "file:///srv/zv/content", nullptr},
        {kFiles, "file://otherhost/srv/zv/content/a.png", nullptr},
        {kFiles, "//otherhost/srv/zv/content/a.png", nullptr},
        {kWeb, "file:///srv/zv/content/a.png", nullptr},
        // Other schemes, nothing, control characters and escapes of them.
        {kWeb, "javascript:alert(1)", nullptr},
        {kFiles, "JavaScript:alert(1)", nullptr},
        {kWeb, "data:image/png;base64,iVBORw0KGgo=", nullptr},
        {kWeb, "ftp://127.0.0.1/a.png", nullptr},
        {kWeb, "", nullptr},
        {kWeb, "news/a.png\0.txt"s, nullptr},
        {kFiles, "news/a.png\n", nullptr},
        {kFiles, "news/%00.png", nullptr},
        {"", "news/a.png", nullptr},
    };
    // Counted so that the test fails if the table ever loses its refused cases and the log checks
    // below stop running.
    std::size_t refusals = 0;
    zv::test::LogCapture log;
    for (const Case& c : cases) {
        // One capture serves the whole table, so each case compares against the count just before
        // its own call.
        const std::size_t before = log.lines().size();
        const zv::Result<std::string> url = ContentLinks::ResolvePictureLink(c.base, c.link);
        if (c.expected) {
            ASSERT_TRUE(url.ok()) << c.base << " + " << c.link << ": " << url.error();
            EXPECT_EQ(url.value(), c.expected) << c.base << " + " << c.link;
            // An accepted link adds no line to the log.
            EXPECT_EQ(log.lines().size(), before) << c.link;
            continue;
        }
        ++refusals;
        EXPECT_FALSE(url.ok()) << c.base << " + " << c.link << " gave " << url.value();
        // An ASSERT, since the lines below call back() on the log, which needs at least one entry.
        ASSERT_EQ(log.lines().size(), before + 1) << "one warning per refusal: " << c.link;
        // The caller's error and the log line carry the same text; only the level's name is put in
        // front.
        EXPECT_EQ(log.written().back(),
                  zv::Log::levelName(zv::LogLevel::Warning) + ": "s + url.error());
        EXPECT_NE(url.error().find("Refusing picture link"), std::string::npos);
        // Matters for the link "news/a.png\n", whose newline must not reach the log as it is.
        EXPECT_EQ(log.written().back().find('\n'), std::string::npos)
            << "a link breaks no log line";
    }
    EXPECT_GT(refusals, 0u);
}

// Links inside the content folder by name but leading out of it on disk: refused, and the
// one that stays inside resolves to the file it really names.
TEST(ContentLinksTest, SymbolicLinksOutOfTheContentFolderAreRefused) {
    zv::test::TempDir dir;
    // The temporary folder's own path may run through a symbolic link. The expected URLs name real
    // paths, so they are built from the resolved root.
    const std::filesystem::path root = std::filesystem::canonical(dir.path());
    dir.write("content/news/a.png", "png");
    dir.write("outside/secret.png", "secret");
    std::filesystem::create_symlink("/etc/passwd", root / "content/news/evil.png");
    std::filesystem::create_symlink("/etc", root / "content/news/dir");
    std::filesystem::create_symlink(root / "outside", root / "content/out");
    // The only one of the four links whose target lies inside the content folder, so it is the one
    // that resolves.
    std::filesystem::create_symlink(root / "content/news", root / "content/alias");
    const std::string base = "file://" + (root / "content").string();
    // An expected value is the path below root. A missing file is accepted in a real folder
    // ("news/not-there-yet.png") but refused behind a link that leads out
    // ("news/dir/no-such-file").
    const std::vector<std::pair<std::string, const char*>> cases = {
        {"news/evil.png", nullptr},
        {"news/dir/passwd", nullptr},
        {"news/dir/no-such-file", nullptr},
        {"out/secret.png", nullptr},
        {base + "/out/secret.png", nullptr},
        {"alias/a.png", "/content/news/a.png"},
        {"news/not-there-yet.png", "/content/news/not-there-yet.png"},
    };
    zv::test::LogCapture log;
    for (const auto& [link, expected] : cases) {
        const zv::Result<std::string> url = ContentLinks::ResolvePictureLink(base, link);
        if (expected) {
            ASSERT_TRUE(url.ok()) << link << ": " << url.error();
            EXPECT_EQ(url.value(), "file://" + root.string() + expected) << link;
        } else {
            ASSERT_FALSE(url.ok()) << link << " gave " << url.value();
            // Ties the refusal to the place on disk: these links have nothing wrong in their text.
            EXPECT_NE(url.error().find("leads out of the content's folder"), std::string::npos)
                << url.error();
        }
    }
}

// A file link is read once, from a descriptor opened inside the content folder without
// following links: a file or folder swapped for a link after the check leads nowhere.
TEST(ContentLinksTest, APictureFileIsReadFromInsideTheContentFolderOnly) {
    zv::test::TempDir dir;
    const std::filesystem::path root = std::filesystem::canonical(dir.path());
    dir.write("content/news/a.png", "png");
    dir.write("content/news/swap.png", "png");
    dir.write("content/sub/b.png", "png");
    dir.write("outside/swap.png", "secret");
    dir.write("outside/b.png", "secret");
    std::filesystem::create_symlink(root / "content/news", root / "content/alias");
    const std::string base = "file://" + (root / "content").string();
    // Uses EXPECT because ASSERT cannot return from a lambda that yields a value; a failed check
    // then gives an empty LocalPicture instead of reading an empty optional.
    auto locate = [&base](const std::string& link) {
        std::optional<ContentLinks::LocalPicture> local;
        const zv::Result<std::string> url = ContentLinks::CheckPictureLink(base, link, local);
        EXPECT_TRUE(url.ok() && local.has_value()) << link;
        return local.value_or(ContentLinks::LocalPicture{});
    };
    const ContentLinks::LocalPicture plain = locate("news/a.png");
    EXPECT_EQ(ContentLinks::ReadLocalPicture(plain, 100).valueOr(""), "png");
    // The file holds three bytes, so a limit of 2 is one too few.
    EXPECT_FALSE(ContentLinks::ReadLocalPicture(plain, 2)) << "past the limit";
    // All three are checked while the tree still holds real files and folders; the swap has to
    // come after this and before the reads.
    const ContentLinks::LocalPicture swapped = locate("news/swap.png");
    const ContentLinks::LocalPicture throughFolder = locate("sub/b.png");
    const ContentLinks::LocalPicture alias = locate("alias/a.png");
    // The old entry goes first, as create_symlink fails on a name that exists. Both new links lead
    // to files of the same name holding "secret", so a read that followed them would succeed and
    // show it, not fail for a missing file.
    std::filesystem::remove(root / "content/news/swap.png");
    std::filesystem::create_symlink(root / "outside/swap.png", root / "content/news/swap.png");
    std::filesystem::remove_all(root / "content/sub");
    std::filesystem::create_symlink(root / "outside", root / "content/sub");
    // The alias was never swapped and its target is still in place, yet its read fails too: the
    // check accepts a link that stays inside, the read follows none.
    for (const auto* picture : {&swapped, &throughFolder, &alias}) {
        const zv::Result<std::string> read = ContentLinks::ReadLocalPicture(*picture, 100);
        EXPECT_FALSE(read) << picture->relative << " read " << read.valueOr("");
    }
}

TEST(ContentLinksTest, TheBundledNewsPictureIsFetchedFromItsFileUrl) {
    const zv::Result<std::string> url =
        ContentLinks::ResolvePictureLink(DataController::DefaultBaseUrl(), "news/update-6.png");
    ASSERT_TRUE(url.ok()) << url.error();
    std::ifstream file(ZV_SOURCE_DIR "/demo/content/news/update-6.png", std::ios::binary);
    // The empty braces are the end-of-stream iterator, so this reads the whole file.
    const std::string expected{std::istreambuf_iterator<char>(file), {}};
    // A file that failed to open would give an empty string, which an empty response would match.
    ASSERT_FALSE(expected.empty());

    zv::HttpClient http;
    zv::HttpRequest request = http.get(url.value());
    // The loop ends at whichever comes first: the request is done, ten seconds pass or 10000 turns
    // are used. A stuck transfer thus fails at the ASSERT below and does not hang the suite.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int i = 0; i < 10000 && !request.isDone() && std::chrono::steady_clock::now() < deadline;
         ++i) {
        http.pump();
        http.wait(10);
    }
    ASSERT_TRUE(request.isDone());
    EXPECT_FALSE(request.isNetworkError()) << request.error();
    EXPECT_FALSE(request.isHttpError()) << request.error();
    EXPECT_EQ(request.text(), expected);
}

TEST(ContentLinksTest, OnlyWebTapThroughLinksReachTheBrowser) {
    std::vector<std::string> opened;
    // The handler replaces the real browser and holds a reference to the local list above.
    zv::UrlOpener::setHandler([&](const std::string& link) { opened.push_back(link); });
    {
        zv::test::LogCapture log;
        // A relative link is refused here although it is a valid picture link, as no base is given
        // to resolve it. The last one starts as a web link but holds a NUL.
        for (const std::string& link :
             {"javascript:alert(1)"s, "data:text/html,x"s, "file:///etc/passwd"s,
              "news/update-6.png"s, ""s, "https://zorvik.example/\0x"s}) {
            EXPECT_FALSE(ContentLinks::OpenTapThroughLink(link)) << link;
        }
        EXPECT_TRUE(ContentLinks::OpenTapThroughLink("https://zorvik.example/notes/6"));
        // Six links refused, six lines: the accepted one adds none.
        EXPECT_EQ(log.lines().size(), 6u) << "each refusal is logged";
    }
    // The handler is static and would outlive the list it refers to, so it is cleared before the
    // test ends. The checks above are all EXPECTs, which do not return early and skip this.
    zv::UrlOpener::setHandler({});
    // Compares the whole list, so a refused link that was opened all the same would show up here.
    EXPECT_EQ(opened, std::vector<std::string>{"https://zorvik.example/notes/6"});
}

} // namespace
} // namespace zorvik
