// Downloading a 50 MB file from a local server with the HTTP client, pumped on its own and in
// the runtime's frame loop, next to what the curl command-line tool reaches on the same URL.
#include "engine/net/HttpClient.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr std::size_t kSize = 50u * 1000 * 1000;

struct Server {
    httplib::Server http;
    std::thread thread;
    int port = -1;
    std::string dir;

    Server() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zv-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        dir = pattern;
        std::ofstream out(dir + "/big.bin", std::ios::binary);
        std::string block(1 << 20, '\0');
        for (std::size_t i = 0; i < block.size(); ++i) {
            block[i] = static_cast<char>((i * 131) & 0xFF);
        }
        for (std::size_t written = 0; written < kSize; written += block.size()) {
            out.write(block.data(),
                      static_cast<std::streamsize>(std::min(block.size(), kSize - written)));
        }
        out.close();
        http.set_mount_point("/", dir);
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        for (int i = 0; i < 500 && !http.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~Server() {
        http.stop();
        thread.join();
        std::filesystem::remove_all(dir);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/big.bin"; }
};

Server& server() {
    static Server s;
    return s;
}

// Pumps as fast as the sockets allow (waiting on them between pumps).
void BM_Http50MB_Pumped(benchmark::State& state) {
    zv::HttpClient http;
    for (auto _ : state) {
        zv::HttpRequest r = http.get(server().url());
        while (!r.isDone()) {
            http.pump();
            http.wait(5);
        }
        if (r.isNetworkError() || r.text().size() != kSize) {
            state.SkipWithError(r.error().c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_Http50MB_Pumped)->Unit(benchmark::kMillisecond)->UseRealTime();

// Pumps once per frame at 60 frames per second, as the frame loop does.
void BM_Http50MB_OncePerFrame(benchmark::State& state) {
    zv::HttpClient http;
    for (auto _ : state) {
        zv::HttpRequest r = http.get(server().url());
        auto next = std::chrono::steady_clock::now();
        while (!r.isDone()) {
            http.pump();
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        if (r.isNetworkError() || r.text().size() != kSize) {
            state.SkipWithError(r.error().c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_Http50MB_OncePerFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The whole frame loop at 60 frames per second, as a window runs it: the frame's own work
// (Runtime::tick, with its share of the network), `work_ms` of drawing and whatever else the
// frame does, then the wait for the next frame, which takes bytes as they come.
void BM_Http50MB_FrameLoop(benchmark::State& state) {
    zv::RuntimeOptions options;
    options.dataDir = server().dir + "/runtime";
    options.assetsDir = server().dir;
    zv::Runtime runtime(options);
    runtime.time().setTargetFrameRate(60);
    const auto work = std::chrono::milliseconds(state.range(0));
    for (auto _ : state) {
        zv::HttpRequest r = runtime.http().get(server().url());
        while (!r.isDone()) {
            runtime.tick();
            const auto busyUntil = std::chrono::steady_clock::now() + work;
            while (std::chrono::steady_clock::now() < busyUntil) {
            }
            runtime.waitForNextFrame();
        }
        if (r.isNetworkError() || r.text().size() != kSize) {
            state.SkipWithError(r.error().c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_Http50MB_FrameLoop)
    ->ArgName("work_ms")
    ->Arg(0)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// The curl command-line tool on the same URL, for comparison (bytes per second as curl
// reports them).
void BM_Http50MB_CurlCommandLine(benchmark::State& state) {
    double speed = 0.0;
    for (auto _ : state) {
        const std::string cmd =
            "curl -s -o /dev/null -w '%{speed_download}' '" + server().url() + "'";
        FILE* p = popen(cmd.c_str(), "r");
        if (p == nullptr) {
            state.SkipWithError("cannot run curl");
            break;
        }
        char buf[64] = {};
        const std::size_t n = std::fread(buf, 1, sizeof buf - 1, p);
        if (pclose(p) != 0 || n == 0) {
            state.SkipWithError("curl failed");
            break;
        }
        speed = std::strtod(buf, nullptr);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
    state.counters["curl_reported_MBps"] = speed / 1e6;
}
BENCHMARK(BM_Http50MB_CurlCommandLine)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
