/*
 * Gives the caller a view of a transfer that HttpClient moves forward. The accessors tell three
 * states apart: no transfer, which reads as done with a network error; in flight, where the body
 * is withheld and both error tests are false; and done, where results can be read.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/HttpTransfer.h"

namespace zv {

namespace {

// A static string, because the accessors return references that must outlive the call.
const std::string& emptyText() {
    static const std::string s;
    return s;
}

const std::string& noRequestText() {
    static const std::string s = "No request";
    return s;
}

} // namespace

HttpRequest::HttpRequest() = default;
HttpRequest::~HttpRequest() = default;
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::HttpRequest(std::shared_ptr<HttpTransfer> transfer)
    : m_transfer(std::move(transfer)) {}

const std::string& HttpRequest::url() const {
    return m_transfer ? m_transfer->url : emptyText();
}

bool HttpRequest::isDone() const {
    return !m_transfer || m_transfer->done;
}

float HttpRequest::downloadProgress() const {
    if (!m_transfer) {
        return 0.0f;
    }
    return m_transfer->done ? 1.0f : static_cast<float>(m_transfer->progress);
}

bool HttpRequest::isNetworkError() const {
    return !m_transfer || (m_transfer->done && m_transfer->networkError);
}

bool HttpRequest::isHttpError() const {
    return m_transfer && m_transfer->done && m_transfer->httpError;
}

long HttpRequest::responseCode() const {
    return m_transfer ? m_transfer->status : 0;
}

const std::string& HttpRequest::error() const {
    return m_transfer ? m_transfer->error : noRequestText();
}

const std::string& HttpRequest::text() const {
    // The body is still being appended to until done, and growth can move its buffer, so no
    // reference to it is given out earlier.
    return (m_transfer && m_transfer->done) ? m_transfer->body : emptyText();
}

std::string HttpRequest::takeText() {
    if (!m_transfer || !m_transfer->done) {
        return {};
    }
    std::string body = std::move(m_transfer->body);
    // A moved-from string has unspecified contents; clearing it makes later text() calls reliably
    // empty.
    m_transfer->body.clear();
    return body;
}

// The span borrows the transfer's body: it ends with takeText() or the request's destruction.
std::span<const std::uint8_t> HttpRequest::bytes() const {
    const std::string& b = text();
    return {reinterpret_cast<const std::uint8_t*>(b.data()), b.size()};
}

void HttpRequest::abort() {
    if (m_transfer) {
        m_transfer->fail("Request aborted");
    }
}

UntilAwaiter HttpRequest::operator co_await() const {
    // Held weakly so that a waiting routine does not keep the transfer in flight. If the request
    // is destroyed, lock() fails and the wait ends.
    std::weak_ptr<HttpTransfer> weak = m_transfer;
    return until([weak] {
        auto t = weak.lock();
        return !t || t->done;
    });
}

} // namespace zv
