/*
 * Exercises the platform helpers, which are reached through static calls: the logger with its
 * debug switch and its two kinds of file, the generator of random identifiers, and the opener of
 * web links. A LogCapture in scope collects the lines logged meanwhile, and a TempDir holds the
 * files that are read back for comparison. The link handler stays set between calls, so the test
 * that sets it also takes it away.
 */
#include "engine/platform/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Uuid.h"
#include "engine/platform/ZVDebug.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(Log, DebugLinesAreNotBuiltWhileDebugIsOff) {
    zv::test::LogCapture c;
    int built = 0;
    auto make = [&] {
        ++built;
        return std::string("expensive");
    };
    zv::Log::setDebugEnabled(false);
    // Both forms defer the work: debug() receives the callable itself, and the macro must not
    // evaluate its argument while debug is off. Once debug is on, each builds its text once, so
    // the count goes from 0 to 2.
    zv::Log::debug(make);
    ZV_LOG_DEBUG(make());
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(c.lines().empty());
    zv::Log::setDebugEnabled(true);
    zv::Log::debug(make);
    ZV_LOG_DEBUG(make());
    EXPECT_EQ(built, 2);
    ASSERT_EQ(c.lines().size(), 2u);
    EXPECT_EQ(c.lines()[0].level, zv::LogLevel::Debug);
}

TEST(Log, ZVDebugWritesPrefixedInformationLinesAlsoToTheLogFile) {
    zv::test::TempDir dir;
    zv::test::LogCapture c;
    ASSERT_TRUE(zv::Log::openFile(dir.str() + "/app.log"));
    zv::ZVDebug::Log("DataController GetData start");
    zv::Log::warning("careful");
    // The file is closed before it is read back, so the comparison doesn't depend on buffered
    // output.
    zv::Log::closeFile();
    ASSERT_EQ(c.lines().size(), 2u);
    EXPECT_EQ(c.lines()[0].level, zv::LogLevel::Information);
    EXPECT_EQ(c.lines()[0].message, "[ZV] DataController GetData start");
    EXPECT_EQ(dir.read("app.log"), "info: [ZV] DataController GetData start\nwarning: careful\n");
}

// The data log stays under its bound: a full log moves to ".1" (replacing the older one), at
// opening as well as while writing, and no line is split between the two.
TEST(Log, DataLogKeepsToItsSizeAndKeepsThePreviousOne) {
    zv::test::TempDir dir;
    zv::test::LogCapture c;
    const std::string path = dir.str() + "/zorvik.log";
    const std::string line(99, 'x'); // 106 bytes with "info: " and the newline
    dir.write("zorvik.log.1", "oldest\n");
    dir.write("zorvik.log", std::string(1000, 'o'));
    // The existing file holds exactly 1000 bytes, which already counts as full for a limit of
    // 1000. Opening therefore moves it over the "oldest" file and begins an empty log.
    ASSERT_TRUE(zv::Log::openDataLog(path, 1000));
    EXPECT_EQ(dir.read("zorvik.log.1"), std::string(1000, 'o'));
    EXPECT_EQ(dir.read("zorvik.log"), "");
    for (int i = 0; i < 25; ++i) {
        zv::Log::info(line);
    }
    zv::Log::debug("not written while debug is off");
    zv::Log::closeDataLog();
    zv::Log::info("after closing");
    const std::string current = dir.read("zorvik.log");
    const std::string previous = dir.read("zorvik.log.1");
    // The slack of one line allows the check for a full log to come before or after a write: nine
    // lines make 954 bytes, ten make 1060.
    EXPECT_LE(current.size(), 1000u + 106u);
    EXPECT_LE(previous.size(), 1000u + 106u);
    // Whole lines leave no remainder. If the 1000 old bytes were still in one of the files, 46
    // would remain.
    EXPECT_EQ((current.size() + previous.size()) % 106, 0u);
    EXPECT_EQ(previous.rfind("info: " + line + "\n", 0), 0u);
    EXPECT_EQ(current.find("debug"), std::string::npos);
    EXPECT_EQ(current.find("after closing"), std::string::npos);
}

TEST(Uuid, RandomVersion4InLowerCaseForm) {
    // The third group must begin with the version digit 4, and the fourth with 8, 9, a or b, which
    // encodes the variant bits.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        std::string id = zv::Uuid::v4();
        ASSERT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(UrlOpener, OnlyWebLinksAreOpened) {
    std::vector<std::string> opened;
    zv::UrlOpener::setHandler([&](const std::string& u) { opened.push_back(u); });
    zv::test::LogCapture c;
    struct Case {
        const char* url;
        bool opens;
    };
    for (Case k : {Case{"https://example.org/news?id=1", true}, Case{"HTTP://example.org", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"mailto:a@b.c", false}, Case{"", false}, Case{"https://", false},
                   Case{"https://x.org/\nrm", false}}) {
        EXPECT_EQ(zv::UrlOpener::open(k.url), k.opens) << k.url;
    }
    // The handler refers to the local vector, so it is removed before that vector goes out of
    // scope.
    zv::UrlOpener::setHandler({});
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.org/news?id=1", "HTTP://example.org"}));
    // Two of the eight links open without a log line; the six refused ones log one line each,
    // including the empty link.
    ASSERT_EQ(c.lines().size(), 6u);
    // A refused link cannot break its log line.
    EXPECT_NE(c.lines().back().message.find("https://x.org/\\x0Arm"), std::string::npos);
    EXPECT_EQ(c.lines().back().message.find('\n'), std::string::npos);
}

} // namespace
