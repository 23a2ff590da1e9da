#pragma once

#include "tests/support/LocalServer.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik::test {

// The faults a content server can hand the app, served by a real local server. Each case has
// two base URLs: under one the version document answers with the fault, under the other the
// version document is good (a new version) and the content document answers with the fault.
enum class Expected { Updates, NetworkError, HttpError, Unreadable };

enum class Faulted { Version, Content };

inline const char* faultedName(Faulted f) {
    return f == Faulted::Version ? "version request" : "content request";
}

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
        {"endless-trickle", Expected::NetworkError},
        {"gzip", Expected::Updates},
        {"over-size", Expected::NetworkError},
        {"malformed", Expected::Unreadable},
        {"number-for-text", Expected::Unreadable},
        {"redirect-to-file", Expected::NetworkError},
        {"empty", Expected::Unreadable},
        {"error-object", Expected::Unreadable},
        {"empty-object", Expected::Unreadable},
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
// where a case serves the good documents. `overSize` is the body size past the client's limit
// that the "over-size" case sends; `fileTarget` the file:// URL the redirect case points at.
//
// "refused" has no listening server: the version request goes to a closed port, and the content
// request to a server that closes after answering the version request (one refresh's worth).
class FaultServer {
public:
    FaultServer(std::size_t overSize, std::string fileTarget)
        : m_version(readFixture("version.json")), m_content(readFixture("content-small.json")),
          m_overSize(overSize), m_fileTarget(std::move(fileTarget)) {
        for (const auto& c : faultCases()) {
            if (c.name == "refused") {
                continue;
            }
            for (Faulted f : {Faulted::Version, Faulted::Content}) {
                const std::string base = basePath(c.name, f);
                const bool version = f == Faulted::Version;
                serveFault(server.http, c.name,
                           base + (version ? "/Version.json" : "/ZorvikV2.json"),
                           version ? m_version : m_content, version);
                serveGood(server.http, base + (version ? "/ZorvikV2.json" : "/Version.json"),
                          version ? m_content : m_version);
            }
        }
        server.start();

        const std::string refusing = basePath("refused", Faulted::Content) + "/Version.json";
        m_refusing.http.Get(refusing, [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(m_version, "application/json");
            m_refusing.http.stop(); // no more connections: the next request is refused
        });
        m_refusing.start();

        // A port that refuses connections: bound, never listened on, then closed.
        httplib::Server closed;
        m_closedPort = closed.bind_to_any_port("127.0.0.1");
    }

    ~FaultServer() {
        server.stop(); // before the members its handlers read go away
        m_refusing.stop();
    }
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    std::string baseUrl(const std::string& caseName, Faulted f) const {
        if (caseName == "refused") {
            return f == Faulted::Version
                       ? "http://127.0.0.1:" + std::to_string(m_closedPort) + "/refused"
                       : m_refusing.url(basePath(caseName, f));
        }
        return server.url(basePath(caseName, f));
    }
    const std::string& goodVersion() const { return m_version; }
    const std::string& goodContent() const { return m_content; }

    zv::test::LocalServer server;

private:
    static std::string basePath(const std::string& caseName, Faulted f) {
        return "/" + caseName + (f == Faulted::Version ? "/version-fault" : "/content-fault");
    }

    static void serveGood(httplib::Server& s, const std::string& path, const std::string& body) {
        s.Get(path, [body](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/json");
        });
    }

    void serveFault(httplib::Server& s, const std::string& name, const std::string& path,
                    const std::string& body, bool isVersion) {
        if (name == "ok") {
            serveGood(s, path, body);
        } else if (name == "not-found" || name == "server-error") {
            const int status = name == "not-found" ? 404 : 500;
            s.Get(path, [status](const httplib::Request&, httplib::Response& res) {
                res.status = status;
                res.set_content("<html>error</html>", "text/html");
            });
        } else if (name == "cut-off" || name == "stall" || name == "trickle") {
            // A declared length, and then: half of the body and a closed connection; a few bytes
            // and silence; or the whole body in small pieces with pauses between them.
            s.Get(path, [this, name, body](const httplib::Request&, httplib::Response& res) {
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
        } else if (name == "endless-trickle") {
            // Two bytes a second: never silent long enough for the stall rule, and never done.
            s.Get(path, [this, body](const httplib::Request&, httplib::Response& res) {
                res.set_content_provider(
                    body.size(), "application/octet-stream",
                    [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        if (!server.pause(500)) {
                            return false;
                        }
                        return sink.write(body.data() + offset, 1);
                    });
            });
        } else if (name == "gzip") {
            // The fixtures' gzip forms, made with gzip -9 -n.
            const std::string packed =
                readFixture(isVersion ? "version.json.gz" : "content-small.json.gz");
            s.Get(path, [packed](const httplib::Request&, httplib::Response& res) {
                res.set_header("Content-Encoding", "gzip");
                res.set_content(packed, "application/octet-stream");
            });
        } else if (name == "over-size") {
            // A valid document padded with white space past the limit.
            serveGood(s, path, body + std::string(m_overSize, ' '));
        } else if (name == "malformed") {
            serveGood(s, path, body.substr(0, body.size() / 2) + "\"}");
        } else if (name == "number-for-text") {
            serveGood(s, path,
                      isVersion
                          ? R"({"VersionNumber":2,"PublishDate":"today"})"
                          : R"({"version":{"VersionNumber":"2.0"},"MW_Weapons":[{"RPM":800}]})");
        } else if (name == "redirect-to-file") {
            s.Get(path, [this](const httplib::Request&, httplib::Response& res) {
                res.set_redirect(m_fileTarget);
            });
        } else if (name == "empty") {
            serveGood(s, path, "");
        } else if (name == "error-object") {
            // Valid JSON of the wrong shape, with status 200.
            serveGood(s, path, R"({"error":"rate limited","status":429})");
        } else if (name == "empty-object") {
            serveGood(s, path, "{}");
        }
    }

    std::string m_version;
    std::string m_content;
    std::size_t m_overSize;
    std::string m_fileTarget;
    zv::test::LocalServer m_refusing;
    int m_closedPort = -1;
};

} // namespace zorvik::test
