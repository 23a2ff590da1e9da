#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace zv::test {

// A cpp-httplib server on 127.0.0.1 at a free port, serving from its own thread until the
// object goes away. Register handlers on `http` before calling start().
class LocalServer {
public:
    httplib::Server http;
    // Handlers that hold a connection open poll this and give up once it is set.
    std::atomic<bool> stopping{false};

    // One request per connection, so that stopping never waits on an idle kept-alive one.
    LocalServer() { http.set_keep_alive_max_count(1); }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer() { stop(); }

    void start() {
        m_port = http.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { http.listen_after_bind(); });
        // stop() only reaches a server that is already running: wait for it (bounded).
        for (int i = 0; i < 500 && !http.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    void stop() {
        stopping = true;
        if (m_thread.joinable()) {
            http.stop();
            m_thread.join();
        }
    }
    int port() const { return m_port; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    // Sleeps `ms` milliseconds unless the server is stopping; false when it is.
    bool pause(int ms) {
        for (int waited = 0; waited < ms; waited += 10) {
            if (stopping) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !stopping;
    }

private:
    int m_port = -1;
    std::thread m_thread;
};

} // namespace zv::test
