/*
 * Runs the app's host without a screen and drives it by text commands. The setters only fill
 * members, which start() copies into the host options and the scene registration, so a change
 * takes effect at the next start. A successful start() has to come before run(), openWeapon() and
 * labelText(), since these go through the driver it creates. stop() drops driver and host but
 * keeps the folder and the settings, so a second start() carries on from the same data.
 */
#include "tests/app/AppHarness.h"

#include "app/ZorvikController.h"
#include "engine/ui/Label.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorvik::test {

AppHarness::AppHarness() {
    // Content comes from a folder of this test only (empty unless the test writes documents).
    setBaseUrl("file://" + m_dir.str() + "/server");
}

AppHarness::~AppHarness() {
    stop();
}

void AppHarness::setBaseUrl(const std::string& url) {
    m_settings.baseUrl = url;
    m_settings.betaUrl = url;
}

void AppHarness::setWindowSize(int width, int height) {
    m_width = width;
    m_height = height;
}

bool AppHarness::start(int settleSeconds) {
    zv::HostOptions options;
    options.headless = true;
    if (m_width > 0 && m_height > 0) {
        options.width = m_width;
        options.height = m_height;
    }
    options.runtime = zv::RuntimeOptions::fixed(dataDir(), ZV_SOURCE_DIR "/assets");
    options.turnWindow = m_turnWindow;
    options.displayWidth = m_displayWidth;
    options.displayHeight = m_displayHeight;
    // The lambda holds its own copy of the settings, so a later setBaseUrl() does not reach a host
    // that is already open.
    options.registerScenes = [settings = m_settings](zv::Scene& scene) {
        registerAppScenes(scene, settings);
    };
    m_host = std::make_unique<zv::Host>(options);
    if (!m_host->open()) {
        return false;
    }
    if (!m_host->scene().loadScene(ZorvikController::kV2SceneName)) {
        return false;
    }
    m_driver = std::make_unique<zv::Driver>(*m_host);
    return settleSeconds == 0 || m_driver->run("settle " + std::to_string(settleSeconds)).ok;
}

void AppHarness::stop() {
    // The driver was built on the host, so it has to go first.
    m_driver.reset();
    m_host.reset();
}

std::string AppHarness::run(const std::string& command) {
    zv::DriverResult r = m_driver->run(command);
    EXPECT_TRUE(r.ok) << command << ": " << r.message;
    return r.message;
}

void AppHarness::openWeapon(const std::string& gameButton, const std::string& weapon) {
    run("tap \"" + gameButton + "\"");
    run("tap WEAPONS");
    run("settle");
    for (int step = 0; step < 60; ++step) {
        // Goes to the driver directly, because run() would fail the test on a miss, and misses are
        // expected until the weapon scrolls into view.
        if (m_driver->run("tap \"" + weapon + "\"").ok) {
            run("settle");
            return;
        }
        run("wheel Canvas/Weapons/List -2");
        run("frames 2");
    }
    ADD_FAILURE() << "no weapon " << weapon;
}

std::string AppHarness::labelText(const std::string& path) {
    zv::GameObject* object = m_driver->find(path);
    zv::Label* label = object != nullptr ? object->getComponent<zv::Label>() : nullptr;
    return label != nullptr ? label->text() : "<missing>";
}

bool AppHarness::logged(const std::string& line) const {
    const std::vector<std::string> lines = m_log.messages();
    // Compares whole lines, so a prefix or a trailing blank has to be given too.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace zorvik::test
