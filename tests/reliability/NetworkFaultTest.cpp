// The network fault matrix at the layer below the content refresh: the HTTP client and the
// document reader. Every fault of either request ends as a failure with a message (network
// error, HTTP error or an unreadable document) within bounded time; the good cases read.
#include "content/ContentFeed.h"
#include "engine/net/HttpClient.h"
#include "tests/reliability/NetworkFaults.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using zorvik::test::Expected;
using zorvik::test::Faulted;
using zorvik::test::FaultServer;

constexpr std::size_t kBodyLimit = 64 * 1024;

const char* expectedName(Expected e) {
    switch (e) {
    case Expected::Updates:
        return "read";
    case Expected::NetworkError:
        return "network error";
    case Expected::HttpError:
        return "HTTP error";
    case Expected::Unreadable:
        return "unreadable document";
    }
    return "?";
}

struct Outcome {
    Expected kind = Expected::NetworkError;
    std::string message;
};

template <class Parse>
Outcome fetch(zv::HttpClient& http, const std::string& url, Parse parse) {
    zv::HttpRequest request = http.get(url);
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (int frame = 0; frame < 100000 && !request.isDone(); ++frame) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "request did not finish in time: " << url;
            return {};
        }
        http.pump();
        std::this_thread::sleep_for(2ms);
    }
    if (request.isNetworkError()) {
        return {Expected::NetworkError, request.error()};
    }
    if (request.isHttpError()) {
        return {Expected::HttpError, request.error()};
    }
    std::string body = request.text();
    auto parsed = parse(body);
    if (!parsed) {
        return {Expected::Unreadable, parsed.error()};
    }
    return {Expected::Updates, ""};
}

Outcome fetchVersion(zv::HttpClient& http, const std::string& base) {
    return fetch(http, base + "/Version.json",
                 [](std::string& b) { return zorvik::ContentFeed::parseVersion(b); });
}

Outcome fetchContent(zv::HttpClient& http, const std::string& base) {
    return fetch(http, base + "/ZorvikV2.json",
                 [](std::string& b) { return zorvik::ContentFeed::parseContent(b); });
}

// One test per faulted request, so that the two (each waiting out a stalled transfer) can run
// side by side.
void runMatrix(Faulted f) {
    zv::test::TempDir dir;
    // The redirect target is a readable, valid document: following it would read it.
    const auto local = dir.write("Version.json", zorvik::test::readFixture("version.json"));
    FaultServer server(kBodyLimit, "file://" + local.string());
    zv::HttpOptions options;
    options.stallTimeoutSeconds = 1;
    options.connectTimeoutMs = 2000;
    options.maxBodyBytes = kBodyLimit;
    options.rateGraceSeconds = 1;
    zv::HttpClient http(options);

    int held = 0;
    for (const auto& c : zorvik::test::faultCases()) {
        {
            SCOPED_TRACE(c.name + ", " + zorvik::test::faultedName(f));
            const std::string base = server.baseUrl(c.name, f);
            const auto start = std::chrono::steady_clock::now();
            Outcome outcome;
            if (f == Faulted::Version) {
                outcome = fetchVersion(http, base);
            } else {
                // As in a refresh: the version first, then the content.
                const Outcome version = fetchVersion(http, base);
                ASSERT_EQ(expectedName(version.kind), expectedName(Expected::Updates))
                    << version.message;
                outcome = fetchContent(http, base);
            }
            EXPECT_EQ(expectedName(outcome.kind), expectedName(c.expected)) << outcome.message;
            if (c.expected != Expected::Updates) {
                EXPECT_NE(outcome.message, "");
            }
            EXPECT_LT(std::chrono::steady_clock::now() - start, 15s);
            held += outcome.kind == c.expected;
        }
    }
    std::printf("network fault cases of the %s held at the client layer: %d of %zu\n",
                zorvik::test::faultedName(f), held, zorvik::test::faultCases().size());
}

TEST(NetworkFaults, EveryFaultOfTheVersionRequestFailsWithAMessage) {
    runMatrix(Faulted::Version);
}

TEST(NetworkFaults, EveryFaultOfTheContentRequestFailsWithAMessage) {
    runMatrix(Faulted::Content);
}

// A body that keeps coming but never ends is given up: a steady one by the deadline, a trickle by
// the minimum average rate once the grace time is over; one that is slow but fast enough arrives.
TEST(NetworkFaults, BodiesThatNeverEndFailByTheDeadlineOrTheMinimumRate) {
    struct Case {
        const char* name;
        std::size_t piece;  // bytes sent every 100 ms
        std::size_t length; // declared body length
        long deadlineSeconds;
        const char* error; // part of the message; empty: the body arrives
    };
    const Case cases[] = {
        {"steady and endless", 4096, std::size_t{200} << 20, 2, "timed out"},
        {"trickle of 2 bytes a second", 0, 1000, 0, "slower than 1024 bytes a second"},
        {"slow but fast enough", 2048, 24 * 1024, 10, ""},
    };
    zv::test::LocalServer server;
    for (const Case& c : cases) {
        server.http.Get("/" + std::to_string(&c - cases), [&server, c](const httplib::Request&,
                                                                       httplib::Response& res) {
            res.set_content_provider(
                c.length, "application/octet-stream",
                [&server, c](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (c.piece == 0) { // two bytes a second
                        return server.pause(500) && sink.write("xx", 1);
                    }
                    const std::string piece(std::min(c.piece, c.length - offset), 'x');
                    return server.pause(100) && sink.write(piece.data(), piece.size());
                });
        });
    }
    server.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zv::HttpOptions options;
        options.deadlineSeconds = c.deadlineSeconds;
        options.rateGraceSeconds = 1;
        zv::HttpClient http(options);
        const auto start = std::chrono::steady_clock::now();
        zv::HttpRequest request = http.get(server.url("/" + std::to_string(&c - cases)));
        while (!request.isDone() && std::chrono::steady_clock::now() - start < 20s) {
            http.pump();
            http.wait(10);
        }
        ASSERT_TRUE(request.isDone());
        EXPECT_LT(std::chrono::steady_clock::now() - start, 6s);
        if (*c.error == '\0') {
            EXPECT_FALSE(request.isNetworkError()) << request.error();
            EXPECT_EQ(request.text().size(), c.length);
        } else {
            EXPECT_TRUE(request.isNetworkError());
            EXPECT_NE(request.error().find(c.error), std::string::npos) << request.error();
        }
    }

    // The defaults let a 50 MB document arrive at 256 kbit/s (32 KB/s), well above the minimum.
    const zv::HttpOptions defaults;
    EXPECT_GE(defaults.deadlineSeconds * 32 * 1024, 50L * 1024 * 1024);
    EXPECT_LT(defaults.minAverageBytesPerSecond, 32u * 1024);
}

} // namespace
