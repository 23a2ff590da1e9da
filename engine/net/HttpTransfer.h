#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace zv {

class HttpClient;

// One transfer of the HTTP client: a curl easy handle and what has come back so far. Owned by
// the zv::HttpRequest that asked for it; the client only lists the ones in flight.
struct HttpTransfer {
    HttpTransfer() = default;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    // Ends the transfer as a network error with `message` (no-op when already done).
    void fail(std::string message);

    HttpClient* client = nullptr; // set while in flight
    bool added = false;           // handed to libcurl (until then it waits to start)
    CURL* easy = nullptr;
    std::string url;
    std::string body;
    std::string statusLine;
    std::string error;
    long status = 0;
    std::size_t maxBody = 0;
    double progress = 0.0;
    bool done = false;
    bool networkError = false;
    bool httpError = false;
    bool tooLarge = false;
    // The minimum average rate (HttpOptions) and what it saw when it ended the transfer.
    std::chrono::steady_clock::time_point started;
    std::size_t minAverageRate = 0;
    long rateGraceSeconds = 0;
    bool tooSlow = false;
    std::size_t slowBytes = 0;
    double slowSeconds = 0;
    char errbuf[CURL_ERROR_SIZE] = {};
};

} // namespace zv
