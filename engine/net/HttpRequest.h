#pragma once

#include "engine/routine/Routine.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zv {

struct HttpTransfer;

// A GET request made by zv::HttpClient::get(). The request object owns the transfer: destroying
// it (or abort()) while it is in flight aborts the transfer. Inside a routine, `co_await req`
// waits until it is done. Results are read once isDone():
//
//   isNetworkError(): no complete response (refused, time-out, stall, over-size body, protocol
//                     not allowed, aborted); error() says why.
//   isHttpError():    a response with status 400 or above; error() holds its status line
//                     (for example "HTTP/1.1 404 Not Found").
//   text() / bytes(): the body (decompressed when the server sent gzip or deflate).
class HttpRequest {
public:
    HttpRequest();
    ~HttpRequest();
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // False for a default-constructed request (which reads as a finished network error).
    bool valid() const { return static_cast<bool>(m_transfer); }
    const std::string& url() const;

    bool isDone() const;
    // Fraction of the body received, 0..1; 0 while the size is unknown, 1 once done.
    float downloadProgress() const;
    bool isNetworkError() const;
    bool isHttpError() const;
    // HTTP status of the last response (0 when none, and for file URLs).
    long responseCode() const;
    const std::string& error() const;
    const std::string& text() const;
    // The body, moved out of the finished request (text() is empty afterwards); its buffer keeps
    // a little room after the end (see HttpClient).
    std::string takeText();
    std::span<const std::uint8_t> bytes() const;

    // Ends the transfer now as a network error ("Request aborted").
    void abort();

    // Lets a routine wait for completion: `co_await request;`.
    UntilAwaiter operator co_await() const;

private:
    friend class HttpClient;
    explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer);
    std::shared_ptr<HttpTransfer> m_transfer;
};

} // namespace zv
