#pragma once

#include "tests/support/LocalServer.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik::test {

// The faults a content server can hand the app, served by a real local server: each case has
// its own base URL, under which "/Version.json" and "/ZorvikV2.json" answer with that fault.
enum class Expected { Updates, NetworkError, HttpError, Unreadable };

struct FaultCase {
    std::string name;
    Expected expected;
};

inline const std::vector<FaultCase>& faultCases() {
    static const std::vector<FaultCase> cases = {
        {"ok", Expected::Updates},
        {"refused", Expected::NetworkError},
        {"not-found", Expected::HttpError},
        {"server-error", Expected::HttpError},
        {"cut-off", Expected::NetworkError},
        {"stall", Expected::NetworkError},
        {"trickle", Expected::Updates},
        {"gzip", Expected::Updates},
        {"over-size", Expected::NetworkError},
        {"malformed", Expected::Unreadable},
        {"number-for-text", Expected::Unreadable},
        {"redirect-to-file", Expected::NetworkError},
        {"empty", Expected::Unreadable},
    };
    return cases;
}

inline std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(ZV_TEST_DIR) + "/fixtures/" + name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The server of the fault cases, serving fixtures/version.json and fixtures/content-small.json
// where a case serves the good documents. `overSize` is the body size past the client's limit that
// the "over-size" case sends; `fileTarget` the file:// URL the redirect case points at.
class FaultServer {
public:
    FaultServer(std::size_t overSize, std::string fileTarget)
        : m_documents{{"/Version.json", readFixture("version.json")},
                      {"/ZorvikV2.json", readFixture("content-small.json")}},
          m_overSize(overSize), m_fileTarget(std::move(fileTarget)) {
        for (const auto& c : faultCases()) {
            for (const auto& [path, body] : m_documents) {
                serve(c.name, path, body);
            }
        }
        server.start();
        // A port that refuses connections: bound, never listened on, then closed.
        httplib::Server closed;
        m_refusedPort = closed.bind_to_any_port("127.0.0.1");
    }

    std::string baseUrl(const std::string& caseName) const {
        if (caseName == "refused") {
            return "http://127.0.0.1:" + std::to_string(m_refusedPort) + "/refused";
        }
        return server.url("/" + caseName);
    }
    // Requests that reached the server, by path ("/stall/Version.json").
    int hits(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_hits[path];
    }

    zv::test::LocalServer server;

private:
    void count(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_hits[path];
    }

    void serve(const std::string& name, const std::string& path, const std::string& body) {
        const std::string full = "/" + name + path;
        auto& s = server.http;
        auto json = [this, full](const std::string& text) {
            return [this, full, text](const httplib::Request&, httplib::Response& res) {
                count(full);
                res.set_content(text, "application/json");
            };
        };
        const bool isVersion = path == "/Version.json";
        if (name == "ok" || name == "refused") {
            s.Get(full, json(body));
        } else if (name == "not-found" || name == "server-error") {
            const int status = name == "not-found" ? 404 : 500;
            s.Get(full, [this, full, status](const httplib::Request&, httplib::Response& res) {
                count(full);
                res.status = status;
                res.set_content("<html>error</html>", "text/html");
            });
        } else if (name == "cut-off" || name == "stall" || name == "trickle") {
            // A declared length, and then: half of the body and a closed connection; a few bytes
            // and silence; or the whole body in small pieces with pauses between them.
            s.Get(full, [this, full, name, body](const httplib::Request&, httplib::Response& res) {
                count(full);
                res.set_content_provider(
                    body.size(), "application/octet-stream",
                    [this, name, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        if (name == "cut-off") {
                            if (offset > 0) {
                                return false;
                            }
                            sink.write(body.data(), body.size() / 2);
                            return true;
                        }
                        if (name == "stall") {
                            if (offset == 0) {
                                sink.write(body.data(), std::min<std::size_t>(8, body.size()));
                                return true;
                            }
                            server.pause(60000);
                            return false;
                        }
                        const std::size_t piece = body.size() / 8 + 1;
                        if (!server.pause(60)) {
                            return false;
                        }
                        sink.write(body.data() + offset, std::min(piece, body.size() - offset));
                        return true;
                    });
            });
        } else if (name == "gzip") {
            // The fixtures' gzip forms, made with gzip -9 -n.
            const std::string packed =
                readFixture(isVersion ? "version.json.gz" : "content-small.json.gz");
            s.Get(full, [this, full, packed](const httplib::Request&, httplib::Response& res) {
                count(full);
                res.set_header("Content-Encoding", "gzip");
                res.set_content(packed, "application/octet-stream");
            });
        } else if (name == "over-size") {
            // A valid document padded with white space past the limit.
            s.Get(full, json(body + std::string(m_overSize, ' ')));
        } else if (name == "malformed") {
            s.Get(full, json(body.substr(0, body.size() / 2) + "\"}"));
        } else if (name == "number-for-text") {
            s.Get(full, json(isVersion ? R"({"VersionNumber":2,"PublishDate":"today"})"
                                       : R"({"version":{"VersionNumber":2},"MW_Weapons":[]})"));
        } else if (name == "redirect-to-file") {
            s.Get(full, [this, full](const httplib::Request&, httplib::Response& res) {
                count(full);
                res.set_redirect(m_fileTarget);
            });
        } else if (name == "empty") {
            s.Get(full, json(""));
        }
    }

    std::map<std::string, std::string> m_documents;
    std::size_t m_overSize;
    std::string m_fileTarget;
    int m_refusedPort = -1;
    std::mutex m_mutex;
    std::map<std::string, int> m_hits;
};

} // namespace zorvik::test
