#include "screens/changes/WhatChangedView.h"
#include "screens/home/MainMenu.h"
#include "tests/app/AppHarness.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

constexpr const char* kDemo = ZV_SOURCE_DIR "/demo/content";

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// What `zorvik diff --json` says of the demo's two versions: per weapon, the texts its block
// shows in order (the verdict first for a changed weapon).
std::map<std::string, std::vector<std::string>> toolBlocks(const nlohmann::json& json) {
    std::map<std::string, std::vector<std::string>> blocks;
    auto texts = [](const nlohmann::json& list, std::vector<std::string>& out) {
        for (const auto& item : list) {
            out.push_back(item["text"]);
        }
    };
    for (const auto& weapon : json["changed"]) {
        std::vector<std::string>& block = blocks[weapon["weapon"]];
        std::string verdict = weapon["verdict"];
        std::transform(verdict.begin(), verdict.end(), verdict.begin(), ::toupper);
        block.push_back(verdict);
        texts(weapon["stats"], block);
        for (const auto& group : {weapon["damage"], weapon["attachments"]}) {
            for (const auto& item : group) {
                if (item["kind"] != "changed") {
                    block.push_back(item["text"]);
                }
                texts(item["changes"], block);
            }
        }
        texts(weapon["ttk"], block);
        for (const auto& note : weapon["notes"]) {
            block.push_back(note);
        }
    }
    for (const char* list : {"added", "removed"}) {
        for (const auto& weapon : json[list]) {
            blocks[weapon["weapon"]] = {weapon["class"]};
        }
    }
    return blocks;
}

// The screen's blocks, read through the driver while the list scrolls to its end: the texts
// after each weapon's name up to the next weapon or group caption, the longest seen.
std::map<std::string, std::vector<std::string>> screenBlocks(AppHarness& app,
                                                             const std::set<std::string>& names,
                                                             const std::set<std::string>& groups) {
    std::map<std::string, std::vector<std::string>> blocks;
    for (int step = 0; step < 40; ++step) {
        std::vector<std::string> shown;
        std::string current;
        for (const std::string& text : split(app.run("texts"))) {
            if (names.contains(text)) {
                current = text;
                shown.clear();
                continue;
            }
            if (groups.contains(text) || text == "BACK") {
                current.clear();
            }
            if (!current.empty()) {
                shown.push_back(text);
                if (shown.size() > blocks[current].size()) {
                    blocks[current] = shown;
                }
            }
        }
        if (blocks.size() == names.size() && step > 0) {
            break;
        }
        app.run("drag Canvas/WhatChanged/List 0 300 0.2");
        app.run("frames 30");
    }
    return blocks;
}

TEST(WhatChanged, TheScreenShowsWhatTheToolPrintsForTheDemoUpdate) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());

    // Before any update there is nothing to show.
    app.run("expect-no-text \"WHAT CHANGED\"");

    // The demo's next version, brought from the settings as an update arrives.
    app.run("tap SETTINGS");
    app.run("settle");
    app.run("drag Canvas/Settings/Page 0 20000 0.5");
    app.run("frames 90");
    app.run("tap \"BRING THE DEMO UPDATE\"");
    app.run("settle");
    app.run("tap BACK");
    app.run("settle");
    app.run("expect-text \"6 weapons changed since 2026.12.23-demo\"");

    const zv::test::ProgramRun tool =
        zv::test::runProgram(std::string(ZV_BINARY_DIR) + "/zorvik diff --old " + kDemo +
                             "/ZorvikV2.json --new " + kDemo +
                             "/update/ZorvikV2.json --game MW "
                             "--json 2>&1");
    ASSERT_EQ(tool.status, 0) << tool.out;
    const nlohmann::json json = nlohmann::json::parse(tool.out);
    const std::map<std::string, std::vector<std::string>> expected = toolBlocks(json);
    std::set<std::string> names;
    for (const auto& [name, block] : expected) {
        names.insert(name);
    }
    std::set<std::string> groups{"ADDED", "REMOVED"};
    for (const auto& weapon : json["changed"]) {
        std::string group = weapon["class"];
        std::transform(group.begin(), group.end(), group.begin(), ::toupper);
        groups.insert(group);
    }

    app.run("tap \"WHAT CHANGED\"");
    app.run("settle");
    app.run("expect-text \"6 weapons changed from 2026.12.23-demo to 2027.01.02-demo: 4 "
            "changed, 1 added, 1 removed.\"");
    EXPECT_EQ(screenBlocks(app, names, groups), expected);

    // A weapon opens its stat card; BACK returns to the list as it was.
    app.run("tap \"Sarn 45\"");
    app.run("settle");
    app.run("expect-text \"Sarn 45\"");
    app.run("expect-no-text REMOVED");
    app.run("tap BACK");
    app.run("settle");
    app.run("expect-text \"REMOVED\"");

    // A later start stays on the update (it does not sync the first version back) and still
    // offers what changed; a previous file damaged meanwhile is no previous version, said plainly.
    app.stop();
    ASSERT_TRUE(app.start());
    app.run("expect-text 2027.01.02-demo");
    app.run("expect-text \"" + std::string(MainMenu::kWhatChangedHint) + "\"");
    {
        std::ofstream damaged(app.dataDir() + "/zorvik_appdata.previous.data",
                              std::ios::binary | std::ios::trunc);
        damaged << "ZVCACHE\x1a but cut short";
    }
    app.run("tap \"WHAT CHANGED\"");
    app.run("settle");
    app.run("expect-text \"" + std::string(WhatChangedView::kNoPreviousVersion) + "\"");
    const std::vector<std::string> log = app.log();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("the previous content version cannot be read") != std::string::npos;
    }));
}

} // namespace
} // namespace zorvik::test
