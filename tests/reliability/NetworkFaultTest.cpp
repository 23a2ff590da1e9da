// The network fault matrix at the layer below the content refresh: the HTTP client and the
// document reader. Every fault of either request ends as a failure with a message (network
// error, HTTP error or an unreadable document) within bounded time; the good cases read.
#include "content/ContentFeed.h"
#include "engine/net/HttpClient.h"
#include "tests/reliability/NetworkFaults.h"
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

} // namespace
