// Saves killed with SIGKILL at random moments: after every kill the saved-data file reads and
// holds exactly the saved data from before or after the save in progress.
//
// The child is this test program run again with ZV_SAVE_CHILD=<folder>:<fd> in its environment:
// on a runtime over the folder, its DataController loads the saved data (continuing the numbered
// series from the file) and saves the next number over and over, telling the parent on the pipe
// `fd` which save it begins ("B n") and which have finished ("E n"), until it is killed.
#include "content/DataController.h"
#include "content/SavedDataFile.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Storage.h"
#include "screens/camos/CamoController.h"
#include "tests/reliability/SavedDataSeries.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <random>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using zorvik::SavedDataFile;
using zorvik::test::savedDataNumber;
using zorvik::test::savedDataNumberOf;

constexpr const char* kChildVariable = "ZV_SAVE_CHILD";
// "camo": the child saves camo progress through the camo controller instead.
constexpr const char* kChildKindVariable = "ZV_SAVE_CHILD_KIND";

// The camo series: kCamoRecords MW records "Weapon i"; save n stores the step text n in the
// SprayPaint progress of record n % kCamoRecords, found through the camo controller. After save
// n, record i holds the largest m <= n with m % kCamoRecords == i (m >= 1), else "0".
constexpr std::uint64_t kCamoRecords = 2000;

zorvik::Camo camoOfWeapon(std::uint64_t i) {
    zorvik::Camo camo;
    camo.WeaponName = "Weapon " + std::to_string(i);
    camo.WeaponTag = "W" + std::to_string(i);
    return camo;
}

// The save number a camo series file holds, or nothing when it holds no member of the series.
std::optional<std::uint64_t> camoSeriesNumberOf(const zorvik::SavedData& data) {
    if (data.savedCamos.size() != kCamoRecords) {
        return std::nullopt;
    }
    std::uint64_t n = 0;
    std::vector<std::uint64_t> held(kCamoRecords, 0);
    for (std::uint64_t i = 0; i < kCamoRecords; ++i) {
        const zorvik::SavedCamo& record = data.savedCamos[i];
        if (record.camo.WeaponName != camoOfWeapon(i).WeaponName || record.codGame != "MW" ||
            record.nGameMode != -1 || record.Woodland != "0" || record.Skulls != "0") {
            return std::nullopt;
        }
        held[i] = std::stoull(record.SprayPaint.str());
        n = std::max(n, held[i]);
    }
    for (std::uint64_t i = 0; i < kCamoRecords; ++i) {
        // The latest save of record i up to n.
        std::uint64_t expected = 0;
        if (n >= i) {
            expected = i + (n - i) / kCamoRecords * kCamoRecords;
        }
        if (held[i] != expected) {
            return std::nullopt;
        }
    }
    return n;
}

void say(int fd, const std::string& line) {
    const std::string text = line + "\n";
    // Lines are far shorter than PIPE_BUF, so each write is whole.
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        ::_exit(4);
    }
}

// The camo child: creates the series' records on a fresh folder, then saves steps one by one
// through CamoController::Save.
[[noreturn]] void runCamoSaveChild(const std::string& folder, int fd) {
    zv::Runtime runtime(zv::RuntimeOptions::fixed(folder, folder));
    zv::GameObject& object = runtime.scene().create("Controllers");
    auto& controller = object.addComponent<zorvik::DataController>();
    auto& camos = object.addComponent<zorvik::CamoController>();
    controller.Load();
    if (controller.savedData.savedCamos.empty()) {
        for (std::uint64_t i = 0; i < kCamoRecords; ++i) {
            zorvik::CamoController::Load(controller.savedData, camoOfWeapon(i), "MW", -1,
                                         runtime.prefs());
        }
        if (!camos.Save()) {
            say(fd, "F first save");
            ::_exit(3);
        }
    }
    auto number = camoSeriesNumberOf(controller.savedData);
    if (!number) {
        say(fd, "X");
        ::_exit(3);
    }
    std::uint64_t n = *number;
    say(fd, "R " + std::to_string(n));
    for (;;) {
        ++n;
        const std::size_t index = zorvik::CamoController::Load(
            controller.savedData, camoOfWeapon(n % kCamoRecords), "MW", -1, runtime.prefs());
        controller.savedData.savedCamos[index].SprayPaint = std::to_string(n);
        say(fd, "B " + std::to_string(n));
        if (!camos.Save()) {
            say(fd, "F camo save");
            ::_exit(3);
        }
        say(fd, "E " + std::to_string(n));
    }
}

[[noreturn]] void runSaveChild(const std::string& childArgs) {
    const auto colon = childArgs.rfind(':');
    const std::string folder = childArgs.substr(0, colon);
    const int fd = std::atoi(childArgs.c_str() + colon + 1);
    zv::Log::setStderrEnabled(false);
    if (const char* kind = std::getenv(kChildKindVariable); kind && std::string(kind) == "camo") {
        runCamoSaveChild(folder, fd);
    }
    // The app's own path: the data controller on a runtime over the folder.
    zv::Runtime runtime(zv::RuntimeOptions::fixed(folder, folder));
    auto& controller =
        runtime.scene().create("DataController").addComponent<zorvik::DataController>();
    controller.Load();
    auto number = savedDataNumberOf(controller.savedData);
    if (!number || !std::filesystem::exists(std::filesystem::path(folder) / "saveddata.data")) {
        say(fd, "X");
        ::_exit(3);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
            say(fd, "M " + entry.path().filename().string());
            ::_exit(3);
        }
    }
    std::uint64_t n = *number;
    say(fd, "R " + std::to_string(n));
    for (;;) {
        ++n;
        controller.savedData = savedDataNumber(n);
        say(fd, "B " + std::to_string(n));
        if (zv::Status saved = controller.Save(); !saved) {
            say(fd, "F " + saved.error());
            ::_exit(3);
        }
        say(fd, "E " + std::to_string(n));
    }
}

// Turns this process into the saving child before any test runs, when asked to.
class SaveChildEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (const char* childArgs = std::getenv(kChildVariable)) {
            runSaveChild(childArgs);
        }
    }
};
[[maybe_unused]] const auto* const kSaveChild =
    ::testing::AddGlobalTestEnvironment(new SaveChildEnvironment);

// What the child said before it was killed.
struct ChildReport {
    std::optional<std::uint64_t> started; // "R": the number it read at start
    std::optional<std::uint64_t> begun;   // last "B"
    std::optional<std::uint64_t> ended;   // last "E"
    std::string problem;                  // "M", "X" or "F" lines
};

ChildReport parseReport(const std::string& text) {
    ChildReport r;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 1) {
            continue;
        }
        const std::string arg = line.size() > 2 ? line.substr(2) : "";
        switch (line[0]) {
        case 'R':
            r.started = std::stoull(arg);
            break;
        case 'B':
            r.begun = std::stoull(arg);
            break;
        case 'E':
            r.ended = std::stoull(arg);
            break;
        default:
            r.problem += line + "\n";
            break;
        }
    }
    return r;
}

class SavingChild {
public:
    explicit SavingChild(const std::filesystem::path& folder, bool camo = false) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe: " << std::strerror(errno);
            return;
        }
        m_read = fds[0];
        const std::string variable =
            std::string(kChildVariable) + "=" + folder.string() + ":" + std::to_string(fds[1]);
        const std::string kind = std::string(kChildKindVariable) + (camo ? "=camo" : "=");
        std::vector<char*> env;
        for (char** e = environ; *e != nullptr; ++e) {
            // Both variables start with kChildVariable.
            if (std::strncmp(*e, kChildVariable, std::strlen(kChildVariable)) != 0) {
                env.push_back(*e);
            }
        }
        env.push_back(const_cast<char*>(variable.c_str()));
        env.push_back(const_cast<char*>(kind.c_str()));
        env.push_back(nullptr);
        // The child runs no test: its environment set-up takes over first. The filter only has to
        // match a test so that set-up runs.
        std::string self = "tests_reliability";
        std::string filter = "--gtest_filter=SaveCrash.*";
        char* argv[] = {self.data(), filter.data(), nullptr};
        m_pid = ::fork();
        if (m_pid == 0) {
            ::fcntl(fds[1], F_SETFD, 0); // the write end stays open across exec
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::execve("/proc/self/exe", argv, env.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        if (m_pid < 0) {
            ADD_FAILURE() << "fork: " << std::strerror(errno);
        }
    }
    ~SavingChild() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_read >= 0) {
            ::close(m_read);
        }
    }

    // Reads until the child has said it is saving ("R" and more) or `limit` passes.
    bool waitUntilRunning(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (m_text.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readSome(static_cast<int>(left.count()))) {
                return false;
            }
        }
        return true;
    }

    // Kills the child, reaps it and returns everything it said. Fails the test unless the kill
    // is what ended it.
    ChildReport kill() {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        while (readSome(5000)) {
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself (status " << status << "): " << m_text;
        return parseReport(m_text);
    }

private:
    // False at the end of the pipe, on error or when nothing came within `timeoutMs`.
    bool readSome(int timeoutMs) {
        pollfd p{m_read, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) {
            return false;
        }
        char buf[4096];
        const ssize_t n = ::read(m_read, buf, sizeof buf);
        if (n <= 0) {
            return false;
        }
        m_text.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    pid_t m_pid = -1;
    int m_read = -1;
    std::string m_text;
};

int killCount() {
    if (const char* n = std::getenv("ZV_RELIABILITY_KILLS")) {
        return std::max(1, std::atoi(n));
    }
    return 200;
}

// Kills `kills` saving children at random moments and checks the file after each: it reads,
// and holds the series member of the last finished save or of the one under way.
void killDuringSaves(int kills, bool camo, int maxDelayUs) {
    zv::test::TempDir dir;
    zv::Storage storage(dir.path());
    const auto seed =
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, maxDelayUs);

    int duringSave = 0;
    std::uint64_t last = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k + 1) + " of " + std::to_string(kills) + ", seed " +
                     std::to_string(seed));
        SavingChild child(dir.path(), camo);
        ASSERT_TRUE(child.waitUntilRunning(std::chrono::seconds(30))) << "the child did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        const ChildReport report = child.kill();
        ASSERT_EQ(report.problem, "");
        ASSERT_TRUE(report.started.has_value());

        // The numbers the file may hold: the last finished save, or the one under way.
        const std::uint64_t before = report.ended.value_or(*report.started);
        const bool inSave = report.begun && *report.begun > before;
        duringSave += inSave ? 1 : 0;

        auto bytes = storage.read(SavedDataFile::kFileName);
        ASSERT_TRUE(bytes.ok()) << "the saved-data file is gone: " << bytes.error();
        auto decoded = SavedDataFile::decode(bytes.value());
        ASSERT_TRUE(decoded.ok()) << "the saved-data file does not read: " << decoded.error();
        const auto held =
            camo ? camoSeriesNumberOf(decoded.value()) : savedDataNumberOf(decoded.value());
        ASSERT_TRUE(held.has_value()) << "the file holds no whole saved data of the series";
        if (inSave) {
            ASSERT_TRUE(*held == before || *held == *report.begun)
                << "holds " << *held << ", expected " << before << " or " << *report.begun;
        } else {
            ASSERT_EQ(*held, before);
        }
        ASSERT_GE(*held, last) << "an older save came back";
        last = *held;
    }
    std::size_t leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        leftovers += entry.path().filename().string().find(".tmp-") != std::string::npos;
    }
    // Figures for the reliability notes.
    std::printf("%s: kills survived: %d (%d during a save), saves completed: %llu, seed %u, "
                "temporary files left by killed saves: %zu\n",
                camo ? "camo progress" : "saved data", kills, duringSave,
                static_cast<unsigned long long>(last), seed, leftovers);
    EXPECT_GT(duringSave, 0) << "no kill hit a save in progress";
    EXPECT_GT(last, static_cast<std::uint64_t>(kills / 4)) << "too few saves between kills";
}

TEST(SaveCrash, SavedDataSurvivesKillsAtRandomMoments) {
    // Saves take a few milliseconds: kill anywhere from at once to a few saves in.
    killDuringSaves(killCount(), false, 12000);
}

// The camo tracker's path: a record found by the camo controller, a step stored, the whole file
// of 2,000 camo records written by CamoController::Save.
TEST(SaveCrash, CamoProgressSurvivesKillsDuringItsSaves) {
    // The larger file takes longer to write (more so in unoptimised and sanitized builds).
    killDuringSaves(std::max(1, killCount() / 2), true, 150000);
}

} // namespace
