#pragma once

#include "engine/driver/Driver.h"
#include "engine/driver/Host.h"
#include "engine/platform/Log.h"
#include "scenes/SceneSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvik::test {

// The real app, headless, on a temporary data folder: the host with the app's scenes, the
// automation driver, and the log lines written while it runs.
class AppHarness {
public:
    AppHarness();
    ~AppHarness();

    // Opens the host and loads the main scene, then settles (at most `settleSeconds` of frames;
    // 0: no frames at all). Returns whether it came up.
    bool start(int settleSeconds = 5);
    // Closes the host (the preferences are written); start() opens it again on the same folder.
    void stop();

    zv::Host& host() { return *m_host; }
    zv::Driver& driver() { return *m_driver; }
    const zv::test::TempDir& dir() const { return m_dir; }
    std::string dataDir() const { return m_dir.str() + "/data"; }
    // The content server the next start reads (default: the folder "server" of dir()).
    void setBaseUrl(const std::string& url);
    // The window size in pixels of the next start (default: the host's).
    void setWindowSize(int width, int height);
    // Whether the window turns with the orientation (default: yes, as on a desktop); without,
    // the canvas is drawn turned in the window, as on a phone.
    void setTurnWindow(bool turns) { m_turnWindow = turns; }
    // The display a turning window must fit (default: no limit).
    void setDisplaySize(int width, int height) {
        m_displayWidth = width;
        m_displayHeight = height;
    }

    // Runs one driver command and returns its output; a failed command fails the test.
    std::string run(const std::string& command);
    // Selects the game by its home button, opens the weapon list and taps `weapon`, scrolling the
    // list until it shows; a weapon never found fails the test.
    void openWeapon(const std::string& gameButton, const std::string& weapon);
    // The visible text of the label at `path` (tags kept), or "<missing>".
    std::string labelText(const std::string& path);
    // Log lines (without level) written since the last clearLog().
    std::vector<std::string> log() const { return m_log.messages(); }
    void clearLog() { m_log.clear(); }
    bool logged(const std::string& line) const;

private:
    zv::test::LogCapture m_log; // first: it outlives the host and sees its last lines
    zv::test::TempDir m_dir;
    std::unique_ptr<zv::Host> m_host;
    std::unique_ptr<zv::Driver> m_driver;
    SceneSettings m_settings;
    int m_width = 0;
    int m_height = 0;
    bool m_turnWindow = true;
    int m_displayWidth = 0;
    int m_displayHeight = 0;
};

} // namespace zorvik::test
