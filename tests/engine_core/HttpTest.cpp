/*
 * Tests the HTTP client against a server run by the test itself, with one route for each
 * behaviour: errors, slow, stalled, compressed and oversized bodies, and redirects. Requests
 * advance only when the client is pumped, either directly by a helper loop or by a runtime's
 * frames. The later tests cover coroutines waiting on a request, the limit on starts in one pass,
 * and the frame loop's own use of network time.
 */
#include "engine/net/HttpClient.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A fixture that cannot be opened reads as an empty string.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(ZV_TEST_DIR) + "/fixtures/" + name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Pumps once per simulated frame until the request is done; at most `limit` of wall time.
// Returns the progress values seen along the way.
std::vector<float> pumpUntilDone(zv::HttpClient& http, const zv::HttpRequest& req,
                                 std::chrono::milliseconds limit = 10s) {
    std::vector<float> seen;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // At 2 ms of sleep per round, 100000 rounds take at least 200 s, so with the default limit of
    // 10 s the clock ends the loop first. A request already done gives an empty list.
    for (int frame = 0; frame < 100000 && !req.isDone(); ++frame) {
        if (std::chrono::steady_clock::now() > deadline) {
            // Not fatal: the caller goes on with an unfinished request, and its own checks then
            // report further failures.
            ADD_FAILURE() << "request did not finish in time: " << req.url();
            break;
        }
        http.pump();
        // Taken after the pump, so the last value can belong to a request that has just completed.
        seen.push_back(req.downloadProgress());
        std::this_thread::sleep_for(2ms);
    }
    return seen;
}

// Every test gets its own server. Handlers that need to wait capture the fixture and use the
// server's pause, and a false result from it ends their response early.
class HttpTest : public ::testing::Test {
protected:
    zv::test::LocalServer server;
    void SetUp() override {
        auto& s = server.http;
        s.Get("/Version.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"VersionNumber\":\"1.2\"}", "application/json");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        s.Get("/slow-sized", [this](const httplib::Request&, httplib::Response& res) {
            // Announces 4000 bytes and sends them as eight parts of 500, about 40 ms apart. The
            // letter follows from the offset: 0 gives 'a', and 3500 / 500 = 7 gives 'h'.
            res.set_content_provider(
                4000, "text/plain",
                [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (!server.pause(40)) {
                        return false;
                    }
                    std::string part(500, static_cast<char>('a' + offset / 500));
                    sink.write(part.data(), part.size());
                    return true;
                });
        });
        s.Get("/slow-chunked", [this](const httplib::Request&, httplib::Response& res) {
            // No length is announced here. The counter lives in the lambda, which is why it is
            // mutable: calls one to five send "chunk", and the sixth ends the body.
            res.set_chunked_content_provider(
                "text/plain", [this, n = 0](std::size_t, httplib::DataSink& sink) mutable {
                    if (!server.pause(30)) {
                        return false;
                    }
                    if (++n > 5) {
                        sink.done();
                        return true;
                    }
                    sink.write("chunk", 5);
                    return true;
                });
        });
        s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // Promises 10000 bytes but delivers 10, so the client is left waiting for the rest.
            res.set_content_provider(
                10000, "text/plain",
                [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset == 0) {
                        sink.write("0123456789", 10);
                        return true;
                    }
                    server.pause(20000); // stops sending until the test ends
                    return false;
                });
        });
        s.Get("/gzip", [](const httplib::Request&, httplib::Response& res) {
            // The fixture is already compressed; the header tells the client to decode it.
            res.set_header("Content-Encoding", "gzip");
            res.set_content(fixture("body.txt.gz"), "text/plain");
        });
        s.Get("/deflate", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "deflate");
            res.set_content(fixture("body.txt.zz"), "text/plain");
        });
        s.Get("/big-sized", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain",
                                             [n = 0](std::size_t, httplib::DataSink& sink) mutable {
                                                 // Ten parts of 1000 bytes without an announced
                                                 // length, so a limit of 4096 is passed only while
                                                 // the fifth part arrives.
                                                 if (++n > 10) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 std::string part(1000, 'y');
                                                 sink.write(part.data(), part.size());
                                                 return true;
                                             });
        });
        s.Get("/gzip-bomb", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(fixture("body.txt.gz"), "text/plain"); // 69 bytes, 4200 decoded
        });
        s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            // Tries to lead a client from HTTP to a local file.
            res.set_redirect("file:///etc/hostname");
        });
        s.Get("/to-version", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/Version.json");
        });
        // Started last, when all the routes are in place.
        server.start();
    }
};

TEST_F(HttpTest, SuccessAndHttpErrors) {
    zv::HttpClient http;
    zv::HttpRequest ok = http.get(server.url("/Version.json"));
    zv::HttpRequest redirected = http.get(server.url("/to-version"));
    zv::HttpRequest missing = http.get(server.url("/missing"));
    zv::HttpRequest broken = http.get(server.url("/broken"));
    // Requests count as in flight from the moment they are made, before any pump.
    EXPECT_EQ(http.inFlight(), 4u);
    EXPECT_FALSE(ok.isDone());
    // All four share one client, so pumping for the first also advances the others, and the later
    // calls may return at once.
    for (auto* r : {&ok, &redirected, &missing, &broken}) {
        pumpUntilDone(http, *r);
    }
    EXPECT_EQ(http.inFlight(), 0u);
    for (auto* r : {&ok, &redirected}) {
        EXPECT_FALSE(r->isNetworkError());
        EXPECT_FALSE(r->isHttpError());
        EXPECT_EQ(r->responseCode(), 200);
        EXPECT_EQ(r->text(), "{\"VersionNumber\":\"1.2\"}");
        EXPECT_EQ(r->bytes().size(), r->text().size());
        EXPECT_FLOAT_EQ(r->downloadProgress(), 1.0f);
    }
    // A 404 is a completed exchange: it counts as an HTTP error but not as a network error, and
    // its body can still be read.
    EXPECT_TRUE(missing.isHttpError());
    EXPECT_FALSE(missing.isNetworkError());
    EXPECT_EQ(missing.responseCode(), 404);
    EXPECT_EQ(missing.error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing.text(), "nope");
    EXPECT_TRUE(broken.isHttpError());
    EXPECT_EQ(broken.error(), "HTTP/1.1 500 Internal Server Error");
}

TEST_F(HttpTest, RefusedConnectionIsANetworkError) {
    zv::test::LocalServer closed;
    closed.start();
    // The address is taken while the server runs and used after it has stopped, so it names a port
    // where nothing is expected to listen.
    const std::string url = closed.url("/");
    closed.stop();
    zv::HttpClient http;
    zv::HttpRequest r = http.get(url);
    pumpUntilDone(http, r);
    EXPECT_TRUE(r.isNetworkError());
    EXPECT_FALSE(r.isHttpError());
    EXPECT_FALSE(r.error().empty());
    EXPECT_TRUE(r.text().empty());
}

TEST_F(HttpTest, ProgressRisesWhenSizeIsKnownAndStaysZeroOtherwise) {
    zv::HttpClient http;
    zv::HttpRequest sized = http.get(server.url("/slow-sized"));
    auto seen = pumpUntilDone(http, sized);
    ASSERT_FALSE(sized.isNetworkError()) << sized.error();
    EXPECT_EQ(sized.text().size(), 4000u);
    ASSERT_FALSE(seen.empty());
    // The first sample follows the first pump, while the server is still in its 40 ms pause before
    // sending anything.
    EXPECT_FLOAT_EQ(seen.front(), 0.0f);
    int between = 0;
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], seen[i - 1]);
        // Adds 1 for a value strictly between 0 and 1. Eight parts allow up to seven such steps,
        // 0.125 to 0.875, but one pump may take in several parts, so only three are required.
        between += seen[i] > 0.0f && seen[i] < 1.0f;
    }
    EXPECT_GE(between, 3); // several intermediate values on the way

    zv::HttpRequest chunked = http.get(server.url("/slow-chunked"));
    seen = pumpUntilDone(http, chunked);
    EXPECT_EQ(chunked.text(), "chunkchunkchunkchunkchunk");
    seen.pop_back(); // the last value is taken once done
    for (float p : seen) {
        EXPECT_EQ(p, 0.0f);
    }
}

TEST_F(HttpTest, StalledBodyEndsAsNetworkError) {
    zv::HttpOptions o;
    o.stallTimeoutSeconds = 1;
    zv::HttpClient http(o);
    zv::HttpRequest r = http.get(server.url("/stall"));
    const auto start = std::chrono::steady_clock::now();
    pumpUntilDone(http, r);
    EXPECT_TRUE(r.isNetworkError());
    // curl averages the speed over a few seconds, so the stall shows within about 6 s here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 9s);
    // The ten bytes that did arrive are not offered as text once the request has failed.
    EXPECT_TRUE(r.text().empty());
}

TEST_F(HttpTest, CompressedBodiesAreDecoded) {
    zv::HttpClient http;
    for (const char* path : {"/gzip", "/deflate"}) {
        zv::HttpRequest r = http.get(server.url(path));
        pumpUntilDone(http, r);
        ASSERT_FALSE(r.isNetworkError()) << path << ": " << r.error();
        EXPECT_EQ(r.text(), fixture("body.txt")) << path;
    }
}

TEST_F(HttpTest, OverSizeBodiesEndAsNetworkErrors) {
    zv::HttpOptions o;
    // The limit lies just below what each route delivers: 5000 bytes announced, 10000 bytes
    // unannounced, and 4200 bytes after decoding. The last one shows that the decoded size counts,
    // not the 69 bytes sent.
    o.maxBodyBytes = 4096;
    zv::HttpClient http(o);
    for (const char* path : {"/big-sized", "/big-chunked", "/gzip-bomb"}) {
        zv::HttpRequest r = http.get(server.url(path));
        pumpUntilDone(http, r);
        EXPECT_TRUE(r.isNetworkError()) << path;
        EXPECT_EQ(r.error(), "Response body larger than 4096 bytes") << path;
        EXPECT_TRUE(r.text().empty());
    }
    // Guards the default limit of 256 MiB, which the small value above replaces for this test.
    EXPECT_EQ(zv::HttpOptions{}.maxBodyBytes, 256u * 1024 * 1024);
}

// A finished body is handed over with room after its end (the JSON parser reads a little past
// it), whether its length was announced or not.
TEST_F(HttpTest, ATakenBodyKeepsRoomAfterItsEnd) {
    zv::HttpClient http;
    for (const char* path : {"/big-sized", "/big-chunked", "/gzip"}) {
        zv::HttpRequest r = http.get(server.url(path));
        pumpUntilDone(http, r);
        ASSERT_FALSE(r.isNetworkError()) << path << ": " << r.error();
        // Copied first, because taking the text leaves the request empty, as the last check of the
        // loop confirms.
        const std::string expected = r.text();
        std::string body = r.takeText();
        EXPECT_EQ(body, expected) << path;
        EXPECT_FALSE(body.empty()) << path;
        // The room is spare capacity, not part of the size, so the text itself still compares
        // equal.
        EXPECT_GE(body.capacity(), body.size() + 64) << path;
        EXPECT_TRUE(r.text().empty()) << path;
    }
}

TEST_F(HttpTest, OnlyHttpHttpsAndFileUrlsAndNoRedirectToFile) {
    zv::test::TempDir dir;
    const auto local = dir.write("local.json", "[1]");
    zv::HttpClient http;
    zv::HttpRequest file = http.get("file://" + local.string());
    // A file address is accepted when asked for directly, but not when an HTTP answer redirects to
    // it.
    zv::HttpRequest toFile = http.get(server.url("/to-file"));
    zv::HttpRequest ftp = http.get("ftp://127.0.0.1/x");
    zv::HttpRequest junk = http.get("not a url");
    for (auto* r : {&file, &toFile, &ftp, &junk}) {
        pumpUntilDone(http, *r);
    }
    EXPECT_FALSE(file.isNetworkError()) << file.error();
    EXPECT_EQ(file.text(), "[1]");
    for (auto* r : {&toFile, &ftp, &junk}) {
        EXPECT_TRUE(r->isNetworkError()) << r->url();
        EXPECT_TRUE(r->text().empty());
    }
}

// Records how its request ended; "pending" means that the routine has not got past its wait.
struct Fetcher : zv::Component {
    std::string result = "pending";
    // The address is taken by value because a coroutine keeps its own copy of such a parameter,
    // while a reference to the caller's temporary could dangle once the routine is suspended.
    zv::Routine fetch(std::string url) {
        zv::HttpRequest req = zv::Runtime::current().http().get(url);
        // The request is a local of the coroutine, so it lives as long as the suspended routine
        // does and goes with it.
        co_await req;
        result = req.isNetworkError() ? "network error" : req.text();
    }
};

TEST_F(HttpTest, RoutineWaitsForRequestAndDestroyingItsHostAbortsIt) {
    zv::test::TempDir dir;
    zv::Runtime rt(zv::RuntimeOptions::fixed(dir.str(), dir.str()));
    auto& a = rt.scene().create("A").addComponent<Fetcher>();
    auto& b = rt.scene().create("B").addComponent<Fetcher>();
    a.startRoutine(a.fetch(server.url("/Version.json")));
    b.startRoutine(b.fetch(server.url("/stall")));
    // Checked before any tick: starting a routine already runs it as far as its request.
    EXPECT_TRUE(rt.anyRequestInFlight());
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (int i = 0;
         i < 10000 && a.result == "pending" && std::chrono::steady_clock::now() < deadline; ++i) {
        rt.tick();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(a.result, "{\"VersionNumber\":\"1.2\"}");
    // Only the stalled request of the second component is left.
    EXPECT_EQ(rt.http().inFlight(), 1u);
    zv::destroy(b.gameObject());
    // Destroying the host aborts the request at once, without waiting for a tick.
    EXPECT_EQ(rt.http().inFlight(), 0u);
    EXPECT_FALSE(rt.anyRoutineWaiting());
    // One more frame shows that the runtime carries on after losing a waiting routine.
    rt.tick();
}

} // namespace

namespace {

// Many requests asked for at once start a few a pass, oldest first, and all arrive; one given up
// while it waits to start just goes.
TEST_F(HttpTest, RequestsStartAFewAPassAndAllArrive) {
    zv::HttpClient http;
    // Twice the limit plus three, so the requests cannot all start within two passes.
    const std::size_t asked = 2 * zv::HttpClient::kStartsPerPass + 3;
    std::vector<zv::HttpRequest> requests;
    for (std::size_t i = 0; i < asked; ++i) {
        requests.push_back(http.get(server.url("/Version.json")));
    }
    EXPECT_EQ(http.waitingToStart(), asked);
    requests.back().abort();
    // An aborted request leaves the count immediately, although it was never started.
    EXPECT_EQ(http.inFlight(), asked - 1);
    // A zero time budget still performs one pass. With a limit of k, 2k + 3 requests less the
    // aborted one and the k started leave k + 2 waiting.
    http.pump(0us);
    EXPECT_EQ(http.waitingToStart(), asked - 1 - zv::HttpClient::kStartsPerPass);
    // Stops before the last request, which was aborted and has no body.
    for (std::size_t i = 0; i + 1 < asked; ++i) {
        pumpUntilDone(http, requests[i]);
        EXPECT_EQ(requests[i].text(), "{\"VersionNumber\":\"1.2\"}") << requests[i].error();
    }
    EXPECT_EQ(requests.back().error(), "Request aborted");
    EXPECT_EQ(http.inFlight(), 0u);
}

// The frame loop's network time: pumpNetwork takes nothing once the frame has used its share,
// the wait for the next frame takes the bytes that arrive meanwhile, and the request completes
// in the next frame's own HTTP step (before that frame's routines), not during the wait.
TEST_F(HttpTest, TheFrameLoopPumpsInWhatTheFrameLeavesAndWhileItWaits) {
    zv::test::TempDir dir;
    zv::RuntimeOptions options;
    options.dataDir = dir.str();
    options.assetsDir = dir.str();
    zv::Runtime rt(options);
    rt.time().setTargetFrameRate(1); // a wait of up to a second, ended by the last transfer
    rt.tick();
    zv::HttpRequest req = rt.http().get(server.url("/Version.json"));
    // Claims that the frame began 2 s ago. At one frame per second its time is already used up, so
    // this call must not take anything in.
    rt.pumpNetwork(std::chrono::steady_clock::now() - 2s);
    EXPECT_FALSE(req.isDone());
    rt.waitForNextFrame();
    // The bytes may have arrived during the wait, but completion is held back, so the request
    // still counts as in flight.
    EXPECT_FALSE(req.isDone());
    EXPECT_EQ(rt.http().inFlight(), 1u) << "not settled while nothing has seen it complete";
    // Runs the next frame's work, whose HTTP step settles the request.
    rt.frameWork();
    ASSERT_TRUE(req.isDone());
    EXPECT_EQ(req.text(), "{\"VersionNumber\":\"1.2\"}");
}

} // namespace
