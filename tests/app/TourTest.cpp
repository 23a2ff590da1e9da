/*
 * Replays a driver script against a freshly started app, one line at a time: a line is parsed,
 * changed in memory if it takes a picture or audits, then executed. A line that cannot be parsed
 * or a failed step ends the test, but a failed audit is only recorded and the replay goes on, so
 * one run can report several bad screens.
 */
#include "engine/driver/DriverCommand.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zorvik::test {
namespace {

// The screen tour of tests/tour/tour.script (the one `./zv tour` runs) on the demo content:
// every step's screen passes the audit. The pictures go to the test's own folder.
TEST(Tour, EveryStepOfTheScreenTourPassesTheAudit) {
    const std::filesystem::path script = ZV_SOURCE_DIR "/tests/tour/tour.script";
    std::ifstream in(script);
    ASSERT_TRUE(in) << "cannot read " << script;
    AppHarness app;
    app.setBaseUrl("file://" ZV_SOURCE_DIR "/demo/content");
    ASSERT_TRUE(app.start(0));

    std::string line;
    std::string step = "before the first picture";
    int number = 0;
    int audits = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = "tour.script line " + std::to_string(number);
        auto parsed = zv::parseDriverCommand(line);
        ASSERT_TRUE(parsed.ok()) << where << ": " << parsed.error();
        zv::DriverCommand command = parsed.value();
        if (command.kind == zv::DriverCommand::Kind::Screenshot) {
            // Only the file name of the script's path is kept: pictures/home.png becomes home.png
            // in the harness folder, and later audit failures name the step "home".
            const std::filesystem::path picture =
                app.dir().path() / std::filesystem::path(command.text).filename();
            step = picture.stem().string();
            command.text = picture.string();
        }
        const bool audit = command.kind == zv::DriverCommand::Kind::Audit;
        if (audit) {
            command.report = false;
            ++audits;
        }
        const zv::DriverResult result = app.driver().execute(command);
        if (audit) {
            EXPECT_TRUE(result.ok)
                << "the screen of tour step " << step << " (" << where << ") fails the audit:\n"
                << result.message;
        } else {
            ASSERT_TRUE(result.ok) << where << ": " << result.message;
        }
    }
    // Without this check a script that lost its audit steps would still pass.
    EXPECT_GT(audits, 0) << "the tour audits no screen";
}

} // namespace
} // namespace zorvik::test
