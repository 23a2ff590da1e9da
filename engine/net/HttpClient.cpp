/*
 * Runs HTTP GET transfers on libcurl's multi interface, moved along by the caller's own calls.
 * get() prepares a transfer and queues it; each step() starts a few queued ones, lets libcurl
 * deliver data to the callbacks here, and, if asked, finishes those that ended. pump() asks for
 * that, while receive() and receiveUntil() move bytes and leave ended transfers for a later
 * pump(). The client holds raw pointers to transfers that the shared pointers given to HttpRequest
 * keep alive, so detach() must break the link before either side goes away.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/HttpTransfer.h"
#include "engine/platform/LargePages.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace zv {

namespace {

// A long because curl_easy_setopt is variadic and reads this option as a long; an int would be
// read wrongly where the sizes differ.
constexpr long kBufferSize = 512 * 1024;
// Room kept after the body for readers that look a little past its end (the JSON parser's
// padding), so that the body is parsed where it lies.
constexpr std::size_t kSpareAfterBody = 64;

// Returning anything but n makes libcurl end the transfer, and finish() then reads tooLarge to
// word the error. The limit is checked on the bytes after decompression, so a small compressed
// body that unpacks past maxBody is stopped here.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    const std::size_t n = size * count;
    if (t->body.size() + n > t->maxBody) {
        t->tooLarge = true;
        return 0; // ends the transfer with a write error
    }
    const std::size_t needed = t->body.size() + n;
    if (t->body.empty() || needed + kSpareAfterBody > t->body.capacity()) {
        curl_off_t length = -1;
        const bool announced =
            curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
            length > 0;
        // Without a usable length the room doubles: with a capacity of 1000 and 1200 bytes needed,
        // 2064 are reserved, spare included, if the limit allows. A compressed body takes this way
        // too once it outgrows the announced length, which counts compressed bytes.
        std::size_t room = std::max(needed, t->body.empty() ? 0 : 2 * t->body.capacity());
        if (announced && static_cast<std::size_t>(length) >= needed) {
            // Room for all the server announced, in one step and before the bytes arrive, so the
            // body is never copied while it grows. Room that a lying server leaves unwritten is
            // only address space: pages are given when written. The body limit still holds.
            room = static_cast<std::size_t>(length);
        }
        // needed is within maxBody by now, so the smaller of the two still holds this chunk, and
        // the spare comes on top. The advice is repeated because reserve may have moved the
        // buffer.
        t->body.reserve(std::min(room, t->maxBody) + kSpareAfterBody);
        LargePages::advise(t->body.data(), t->body.capacity());
    }
    t->body.append(data, n);
    return n;
}

// libcurl passes one header line per call, without a terminating zero, hence the length check
// before the comparison. After redirects the status line of the last response remains.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    const std::size_t n = size * count;
    if (n >= 5 && std::memcmp(data, "HTTP/", 5) == 0) {
        std::string line(data, n);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.pop_back();
        }
        t->statusLine = std::move(line);
        t->body.clear(); // a new response (after a redirect) starts a new body
    }
    return n;
}

// libcurl gives a total of 0 while the size is unknown, and progress then keeps its value.
int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<HttpTransfer*>(user);
    if (total > 0) {
        t->progress = std::clamp(static_cast<double>(now) / static_cast<double>(total), 0.0, 1.0);
    }
    // The average runs from get(), so time spent queued and connecting counts. With a minimum of
    // 1000 bytes a second and a grace of 10 s, a transfer with 15000 bytes after 20 s is ended,
    // since 20000 were due. A minimum of 0 turns the check off.
    if (t->minAverageRate > 0) {
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t->started).count();
        if (elapsed >= static_cast<double>(t->rateGraceSeconds) &&
            static_cast<double>(now) < elapsed * static_cast<double>(t->minAverageRate)) {
            t->tooSlow = true;
            t->slowBytes = static_cast<std::size_t>(std::max<curl_off_t>(now, 0));
            t->slowSeconds = elapsed;
            return 1; // ends the transfer (CURLE_ABORTED_BY_CALLBACK)
        }
    }
    return 0;
}

// curl_global_init has to come before other libcurl use; call_once keeps this to a single run even
// when clients are made on several threads.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

// libcurl wants an easy handle out of its multi handle before cleanup, so detach comes first. This
// also drops the client's raw pointers when a request is let go halfway.
HttpTransfer::~HttpTransfer() {
    if (client != nullptr) {
        client->detach(*this);
    }
    if (easy != nullptr) {
        curl_easy_cleanup(easy);
    }
}

// Does nothing once a result is set, so the first outcome stands. The partial body is dropped so
// that it cannot pass for a response.
void HttpTransfer::fail(std::string message) {
    if (done) {
        return;
    }
    if (client != nullptr) {
        client->detach(*this);
    }
    done = true;
    networkError = true;
    httpError = false;
    error = std::move(message);
    body.clear();
}

HttpClient::HttpClient(HttpOptions options) : m_options(options) {
    initCurlOnce();
    m_multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // A copy, because fail() detaches each transfer and so erases it from m_transfers during the
    // loop. The multi handle goes last, when no transfer is attached to it any more.
    std::vector<HttpTransfer*> left(m_transfers.begin(), m_transfers.end());
    for (HttpTransfer* t : left) {
        t->fail("HTTP client shut down");
    }
    curl_multi_cleanup(m_multi);
}

HttpRequest HttpClient::get(const std::string& url) {
    return get(url, m_options);
}

// Returns at once, and no byte moves until a later step(). If the handles cannot be made, the
// request comes back already done with an error and never joins the client's lists.
HttpRequest HttpClient::get(const std::string& url, const HttpOptions& options) {
    auto t = std::make_shared<HttpTransfer>();
    t->url = url;
    t->maxBody = options.maxBodyBytes;
    t->started = std::chrono::steady_clock::now();
    t->minAverageRate = options.minAverageBytesPerSecond;
    t->rateGraceSeconds = options.rateGraceSeconds;
    t->easy = curl_easy_init();
    if (t->easy == nullptr || m_multi == nullptr) {
        t->done = true;
        t->networkError = true;
        t->error = "Cannot create an HTTP transfer";
        return HttpRequest(std::move(t));
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // Lets step() find the transfer again from the easy handle in libcurl's message.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list above: a file URL can be asked for directly, but a redirect cannot
    // lead to one.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    // Less than one byte a second for the whole stall time ends the transfer. A slow trickle
    // passes this test and is left to the average rate in onProgress.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, options.stallTimeoutSeconds);
    if (options.deadlineSeconds > 0) {
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options.deadlineSeconds * 1000L);
    }
    // Refuses a body by its announced length, before it is read; where no length is announced,
    // onBody does the counting.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBody));
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, kBufferSize);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    // libcurl leaves the progress callback off by default, and the average-rate check depends on
    // it.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    // Handed to libcurl by the next pass, a few a pass (startWaiting).
    t->client = this;
    m_transfers.insert(t.get());
    m_waiting.push_back(t.get());
    ZV_LOG_DEBUG("HTTP GET " + url);
    return HttpRequest(std::move(t));
}

// The one way out of the client's lists, for finished, failed and abandoned transfers alike.
// Clearing client makes a second call do nothing. The easy handle stays alive, so finish() can
// still query it.
void HttpClient::detach(HttpTransfer& t) {
    if (t.client != this) {
        return;
    }
    if (t.added) {
        curl_multi_remove_handle(m_multi, t.easy);
    } else {
        // Not there when it failed on its way to libcurl (startWaiting took it out first).
        if (auto at = std::find(m_waiting.begin(), m_waiting.end(), &t); at != m_waiting.end()) {
            m_waiting.erase(at);
        }
    }
    m_transfers.erase(&t);
    t.client = nullptr;
}

void HttpClient::finish(HttpTransfer& t, int code) {
    detach(t);
    t.done = true;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.status);
    if (code == CURLE_OK) {
        t.progress = 1.0;
        // libcurl reports success for an error status, so this is told apart from a network
        // failure: httpError is set and the body is kept.
        if (t.status >= 400) {
            t.httpError = true;
            t.error =
                t.statusLine.empty() ? "HTTP error " + std::to_string(t.status) : t.statusLine;
        }
        return;
    }
    t.networkError = true;
    // Our own flags go first: for libcurl these endings are just a write error or an abort by
    // callback, which would hide the limit that was hit. After them the detailed text in errbuf
    // wins over the general one.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        t.error = "Response body larger than " + std::to_string(t.maxBody) + " bytes";
    } else if (t.tooSlow) {
        t.error = "Response slower than " + std::to_string(t.minAverageRate) +
                  " bytes a second on average: " + std::to_string(t.slowBytes) + " bytes in " +
                  std::to_string(static_cast<long>(t.slowSeconds)) + " s";
    } else if (t.errbuf[0] != '\0') {
        t.error = t.errbuf;
    } else {
        t.error = curl_easy_strerror(static_cast<CURLcode>(code));
    }
    t.body.clear();
    ZV_LOG_DEBUG("HTTP GET " + t.url + " failed: " + t.error);
}

// Each transfer leaves the queue before it is added, so fail() finds it in neither place. A failed
// start also counts towards the pass's limit.
void HttpClient::startWaiting() {
    for (std::size_t n = 0; n < kStartsPerPass && !m_waiting.empty(); ++n) {
        HttpTransfer* t = m_waiting.front();
        m_waiting.pop_front();
        if (curl_multi_add_handle(m_multi, t->easy) != CURLM_OK) {
            t->fail("Cannot start the HTTP transfer");
            continue;
        }
        t->added = true;
    }
}

// One pass without waiting. With complete false, libcurl keeps its end messages until a later pass
// reads them. Returns whether unfinished work remains to be moved, not whether results are
// waiting.
bool HttpClient::step(bool complete) {
    startWaiting();
    int running = 0;
    curl_multi_perform(m_multi, &running);
    int queued = 0;
    while (complete) {
        CURLMsg* msg = curl_multi_info_read(m_multi, &queued);
        if (msg == nullptr) {
            break;
        }
        if (msg->msg != CURLMSG_DONE) {
            continue;
        }
        HttpTransfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // Read before finish(), because removing the handle there makes msg invalid.
        const int code = msg->data.result;
        if (t != nullptr) {
            finish(*t, code);
        }
    }
    return (running != 0 || !m_waiting.empty()) && !m_transfers.empty();
}

void HttpClient::pump(std::chrono::microseconds budget) {
    pumpFor(budget, true);
}

// A transfer that ends here is not marked done until pump() runs, except one that fails to start,
// which is completed on the spot.
void HttpClient::receive(std::chrono::microseconds budget) {
    pumpFor(budget, false);
}

void HttpClient::pumpFor(std::chrono::microseconds budget, bool complete) {
    if (m_transfers.empty()) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + budget;
    for (;;) {
        // The time is checked after the step, so even a zero budget gets one pass.
        if (!step(complete) || std::chrono::steady_clock::now() >= deadline) {
            return;
        }
        // Again while bytes keep coming (the sender refills the socket within a millisecond
        // on a fast link); a quiet millisecond ends the pump until the next frame.
        int ready = 0;
        if (curl_multi_poll(m_multi, nullptr, 0, 1, &ready) != CURLM_OK || ready == 0) {
            return;
        }
    }
}

void HttpClient::receiveUntil(std::chrono::steady_clock::time_point deadline) {
    while (!m_transfers.empty()) {
        if (!step(false)) {
            return;
        }
        // Cut to whole milliseconds: with 0.7 ms left this is 0 and the loop ends a little early
        // instead of sleeping past the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return;
        }
        // Wakes when a socket is ready or one of libcurl's own timers is due, whichever comes
        // first, so time-outs and retries run as they would under pump().
        int ready = 0;
        if (curl_multi_poll(m_multi, nullptr, 0, static_cast<int>(left.count()), &ready) !=
            CURLM_OK) {
            return;
        }
    }
}

// Only sleeps until a socket is ready or the time is up; the caller still has to pump to move
// data. Returns at once when there are no transfers.
void HttpClient::wait(int timeoutMs) {
    if (m_transfers.empty()) {
        return;
    }
    int numfds = 0;
    curl_multi_poll(m_multi, nullptr, 0, timeoutMs, &numfds);
}

} // namespace zv
