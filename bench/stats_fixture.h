/*
 * Finds a content file, parses it on the first call of statsFixture and hands the same constant
 * object to later callers. The cards hold bare pointers into that object's own weapon lists, so a
 * copy of a StatsFixture would still point into the original. When no file is found or parsing
 * fails, the result has no cards, and a benchmark has to test for that before it runs.
 */
#pragma once

// The large content fixture loaded once for the stat benchmarks, with one stat-card input per
// weapon of every game: the game's weapon-list mode and health and a loadout of up to five
// attachments from different slots.

#include "cli/StatTool.h"
#include "content/ContentFeed.h"
#include "content/Loadout.h"
#include "content/LocalData.h"
#include "content/StatContext.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik::bench {

// The weapon is borrowed from the content beside it in StatsFixture; the context holds the same
// pointer and its own loadout.
struct CardInput {
    const Weapon* weapon = nullptr;
    StatContext context;
};

struct StatsFixture {
    LocalData content;
    std::vector<CardInput> cards;
    std::string path;
};

inline std::string fixturePath() {
    std::string dir;
    if (const char* env = std::getenv("ZV_FIXTURES")) {
        dir = env;
    } else {
        dir = std::string(ZV_BINARY_DIR) + "/fixtures";
    }
    // The 50 MB file wins when both can be opened. The build folder is tried only while
    // ZV_FIXTURES is unset.
    for (const char* name : {"/content-50mb.json", "/content-10mb.json"}) {
        std::ifstream probe(dir + name);
        if (probe) {
            return dir + name;
        }
    }
    return "";
}

inline const StatsFixture& statsFixture() {
    // A static local runs this lambda once, so an empty result is kept too and the file is not
    // tried again in the same process.
    static const StatsFixture fixture = [] {
        StatsFixture f;
        f.path = fixturePath();
        if (f.path.empty()) {
            std::fprintf(stderr,
                         "no content fixture: run zv_fixture_gen DIR and set ZV_FIXTURES\n");
            return f;
        }
        std::ifstream in(f.path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        auto parsed = ContentFeed::parseContent(bytes.str());
        if (!parsed) {
            std::fprintf(stderr, "%s: %s\n", f.path.c_str(), parsed.error().c_str());
            return f;
        }
        // The content must be in its final member before addGame runs, because the cards store
        // addresses of its weapons.
        f.content = std::move(parsed).value();
        auto addGame = [&f](const std::vector<Weapon>& weapons, const char* game) {
            for (const Weapon& weapon : weapons) {
                CardInput input;
                input.weapon = &weapon;
                input.context.codGame = game;
                input.context.gameModeCode = StatTool::DefaultModeCode(game);
                input.context.currentHealth = StatTool::DefaultHealth(game);
                input.context.currentWeapon = &weapon;
                auto loadout = std::make_shared<Loadout>();
                loadout->WeaponTag = weapon.WeaponTag;
                std::set<std::string> slots;
                for (const Attachment& a : weapon.Attachments) {
                    // The size test comes first, and insert reports whether the slot is new, so
                    // the first attachment of a slot wins: slots A, A, B keep the first and the
                    // third.
                    if (loadout->Attachments.size() < 5 && slots.insert(a.Slot.str()).second) {
                        loadout->Attachments.push_back(a);
                    }
                }
                input.context.currentLoadout = std::move(loadout);
                f.cards.push_back(std::move(input));
            }
        };
        addGame(f.content.MW_Weapons, "MW");
        addGame(f.content.CW_Weapons, "CW");
        addGame(f.content.WZ_Weapons, "WZ");
        std::fprintf(stderr, "%s: %zu weapons\n", f.path.c_str(), f.cards.size());
        return f;
    }();
    return fixture;
}

} // namespace zorvik::bench
