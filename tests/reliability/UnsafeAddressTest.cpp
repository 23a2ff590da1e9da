// Addresses and links taken from content that would leave their place: asset addresses that
// climb out of the asset folder, and tap-through links that are not web links. Each is refused
// and logged, and nothing outside the asset folder is opened (watched with inotify) and nothing
// reaches the browser.
#include "engine/assets/AssetLoader.h"
#include "engine/platform/Log.h"
#include "engine/platform/UrlOpener.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Counts the opens of files in a folder while alive.
class OpenWatch {
public:
    // Non-blocking, so that opens() can drain the queue and stop when it is empty instead of
    // waiting for an event that should never come.
    explicit OpenWatch(const fs::path& folder) {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0) {
            // The watch covers the folder and its direct entries, not deeper levels, so the
            // picture to guard must lie directly in it. IN_ACCESS adds reads to the opens.
            inotify_add_watch(m_fd, folder.c_str(), IN_OPEN | IN_ACCESS);
        }
    }
    ~OpenWatch() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    bool watching() const { return m_fd >= 0; }
    // Takes the queued events off the descriptor and adds them to a running total, so a second
    // call returns the first call's count plus whatever came since. It counts events, not files:
    // opening and then reading one file can add two.
    int opens() {
        alignas(inotify_event) char buf[4096];
        for (ssize_t n; (n = ::read(m_fd, buf, sizeof buf)) > 0;) {
            for (char* p = buf; p < buf + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                m_opens += (e->mask & (IN_OPEN | IN_ACCESS)) != 0;
                // Records vary in length: a fixed header is followed by `len` bytes of padded
                // name. Stepping by the header alone would land inside the name.
                p += sizeof(inotify_event) + e->len;
            }
        }
        return m_opens;
    }

private:
    int m_fd = -1;
    int m_opens = 0;
};

TEST(UnsafeAddresses, AssetAddressesLeavingTheFolderAreRefusedUnopened) {
    // root/assets is the asset folder; root/outside holds a real picture that no address may
    // reach, also not through the links inside the asset folder that lead to it.
    zv::test::TempDir root;
    const fs::path assets = root.path() / "assets";
    const fs::path outside = root.path() / "outside";
    fs::create_directories(assets / "Weapons");
    fs::create_directories(outside);
    const fs::path picture = fs::path(ZV_SOURCE_DIR) / "assets" / "Weapons" / "ALDER.png";
    fs::copy_file(picture, assets / "Weapons" / "ALDER.png");
    fs::copy_file(picture, outside / "secret.png");
    // The address of this link holds no "..", so checking the text alone would let it through; it
    // has to be resolved to see where it leads.
    fs::create_symlink(outside / "secret.png", assets / "Weapons" / "Link.png");
    fs::create_directory_symlink(outside, assets / "Out");

    const std::string out = outside.string();
    // The `s` suffix keeps the embedded zero bytes. Without it "Weapons/ALDER.png\0../.." would
    // end at the zero byte and become the valid address loaded below. "Out/../Weapons/ALDER.png"
    // is refused although its text, once shortened, names a file inside the folder.
    const std::vector<std::string> refused = {
        "../outside/secret.png",
        "Weapons/../../outside/secret.png",
        "Weapons/..",
        out + "/secret.png",
        std::string("/").append(out.substr(1)).append("/secret.png"),
        "Weapons\\..\\..\\outside\\secret.png",
        "..\\outside\\secret.png",
        "Weapons/ALDER.png\0../../outside/secret.png"s,
        "Weapons/ALDER\0.png"s,
        "Weapons/Link.png",
        "Out/secret.png",
        "Out/../Weapons/ALDER.png",
        "",
    };

    // Created after the copies above, whose own opens in this folder would otherwise be counted.
    OpenWatch watch(outside);
    ASSERT_TRUE(watch.watching());
    zv::AssetLoader loader(assets);
    zv::test::LogCapture log;
    std::vector<zv::AssetLoad> results;
    for (const auto& address : refused) {
        loader.loadSprite(address, [&](const zv::AssetLoad& load) { results.push_back(load); });
    }
    // The control: the same picture under a proper address must load, so the refusals cannot come
    // from a loader that fails at everything.
    loader.loadSprite("Weapons/ALDER.png",
                      [&](const zv::AssetLoad& load) { results.push_back(load); });
    loader.beginFrame();
    loader.pump();

    // Fatal, because the loop below indexes `results`. The 13 refused addresses and the valid one
    // must give 14 results, one call back per request, in the order asked.
    ASSERT_EQ(results.size(), refused.size() + 1);
    for (std::size_t i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE("address \"" + refused[i] + "\"");
        EXPECT_FALSE(results[i].succeeded);
        EXPECT_NE(results[i].error, "");
    }
    EXPECT_TRUE(results.back().succeeded) << results.back().error;
    // Equality also means that the valid load logs nothing.
    EXPECT_EQ(log.lines().size(), refused.size()) << "each refusal is logged once";
    EXPECT_EQ(watch.opens(), 0) << "a file outside the asset folder was opened";
    // The watch does see opens.
    std::ifstream(outside / "secret.png").get();
    // The total was 0 just before, so what is counted here comes from the deliberate read.
    EXPECT_GT(watch.opens(), 0);
}

TEST(UnsafeAddresses, OnlyWebLinksReachTheBrowser) {
    std::vector<std::string> opened;
    // The handler stands in for the browser and records what would reach it.
    zv::UrlOpener::setHandler([&](const std::string& url) { opened.push_back(url); });
    // Covers mixed case, a leading space, links without a scheme or host, and web links with a
    // line break or zero byte hiding a second address.
    const std::vector<std::string> refused = {
        "javascript:alert(1)",
        "JavaScript:alert(1)",
        " javascript:alert(1)",
        "data:text/html;base64,PHNjcmlwdD4=",
        "file:///etc/passwd",
        "FILE:///etc/passwd",
        "vbscript:msgbox",
        "intent://scan#Intent;end",
        "steam://run/1",
        "mailto:someone@example.com",
        "//example.com/news",
        "news/picture.png",
        "http://",
        "https://",
        "http:/example.com",
        "https://example.com/\nfile:///etc/passwd",
        "http://example.com/\0javascript:x"s,
        "",
    };
    const std::vector<std::string> allowed = {"https://example.com/news/1", "HTTP://example.com"};
    {
        zv::test::LogCapture log;
        for (const auto& link : refused) {
            EXPECT_FALSE(zv::UrlOpener::open(link)) << link;
        }
        // Checked before the allowed links are opened, so that nothing they might log is counted.
        EXPECT_EQ(log.lines().size(), refused.size()) << "each refusal is logged";
        for (const auto& link : allowed) {
            EXPECT_TRUE(zv::UrlOpener::open(link)) << link;
        }
    }
    // The handler refers to the local `opened`, so it must be removed before the test returns.
    zv::UrlOpener::setHandler({});
    // Both allowed links arrive unchanged and in order, the upper-case scheme included, and none
    // of the refused ones is among them.
    EXPECT_EQ(opened, allowed);
}

} // namespace
