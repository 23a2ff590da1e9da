#pragma once

#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_set>

namespace zv {

struct HttpTransfer;

struct HttpOptions {
    long connectTimeoutMs = 15000;
    // A transfer that receives nothing for this long ends as a network error.
    long stallTimeoutSeconds = 30;
    // A body (after decompression) larger than this ends as a network error.
    std::size_t maxBodyBytes = std::size_t{256} * 1024 * 1024;
    long maxRedirects = 10;
    // A transfer still running this long after it started ends as a network error, however
    // steadily its bytes arrive (0: no deadline).
    long deadlineSeconds = 1800;
    // Once a transfer has run rateGraceSeconds, its bytes so far must have arrived at this
    // average rate at least, or it ends as a network error: a server that trickles a few bytes
    // a second keeps the stall rule quiet but not this one (0: no minimum).
    std::size_t minAverageBytesPerSecond = 1024;
    long rateGraceSeconds = 30;
};

// HTTP client on libcurl's multi interface. All work happens in pump(), which the frame loop
// calls once per frame on the main thread; nothing runs on threads of ours. Only http, https and
// file URLs are fetched, and redirects are followed to http and https only. gzip and deflate
// bodies are accepted and decompressed.
class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET request; it advances with each pump().
    HttpRequest get(const std::string& url);
    // The same with the limits of `options` in place of the client's own.
    HttpRequest get(const std::string& url, const HttpOptions& options);

    // Moves every transfer forward without blocking and completes the finished ones. While bytes
    // keep arriving it goes on taking them, for up to `budget` in all (a frame's share), so that
    // a download pumped once per frame is not held to one buffer a frame. A budget of 0 is one
    // pass over the transfers: what is ready, without waiting.
    void pump(std::chrono::microseconds budget = kPumpBudget);
    static constexpr std::chrono::microseconds kPumpBudget{10000};
    // Transfers handed to libcurl in one pass; later requests start in the passes after it.
    // Starting one (its connection, its request) costs the pass that starts it: fifty pictures
    // asked for at once would otherwise all connect inside one frame.
    static constexpr std::size_t kStartsPerPass = 8;
    // Takes bytes as pump() does, for up to `budget`, but leaves the transfers that finish to
    // be completed by the next pump(): the frame loop takes bytes after its routines have run
    // and completes requests at the start of the next frame, before the routines waiting for
    // them resume (so a finished request never looks settled while its routine still waits).
    void receive(std::chrono::microseconds budget);
    // The same until `deadline` or until no transfer is left running, waiting on the
    // transfers' sockets in between (not spinning): how the frame loop spends its wait for the
    // next frame while requests are in flight.
    void receiveUntil(std::chrono::steady_clock::time_point deadline);
    // Requests started and not yet done.
    std::size_t inFlight() const { return m_transfers.size(); }
    // Of those, the ones not yet handed to libcurl.
    std::size_t waitingToStart() const { return m_waiting.size(); }
    // Blocks up to `timeoutMs` until a transfer has something to do (for tools and benchmarks
    // that loop on pump(); the frame loop never waits here).
    void wait(int timeoutMs);

    const HttpOptions& options() const { return m_options; }
    void setOptions(const HttpOptions& options) { m_options = options; }

private:
    friend struct HttpTransfer;
    // One pass: moves every transfer forward and, when `complete`, completes the finished ones;
    // whether some transfer is still running.
    bool step(bool complete);
    // Hands up to kStartsPerPass waiting transfers to libcurl.
    void startWaiting();
    void pumpFor(std::chrono::microseconds budget, bool complete);
    void detach(HttpTransfer& transfer);
    void finish(HttpTransfer& transfer, int curlCode);

    HttpOptions m_options;
    CURLM* m_multi = nullptr;
    std::unordered_set<HttpTransfer*> m_transfers;
    std::deque<HttpTransfer*> m_waiting; // in m_transfers too, oldest first
};

} // namespace zv
