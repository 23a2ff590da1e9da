/*
 * Runs the share and open commands as a user would and compares their output with that of the card
 * command. Share turns a weapon and its attachments into a code on its output; that code goes to
 * open, which must print the same card followed by a section on the loadout. The tests also cover
 * refused codes, content that lost an attachment or the weapon, and a QR picture read back by a
 * separate program. Where content has to differ, an edited copy of the demo document is written to
 * a temporary folder.
 */
#include "cli/StatTool.h"
#include "cli/ToolCommands.h"
#include "content/DataAccess.h"
#include "stats/AttachmentSlots.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik {
namespace {

const std::string kDemo = ZV_SOURCE_DIR "/demo/content/ZorvikV2.json";

using CommandRun = zv::test::ToolRun;

// The commands are passed as plain functions that take their arguments, so share, open and card
// all run through this one call, which hands back status, output and error text.
CommandRun run(int (*command)(const std::vector<std::string>&),
               const std::vector<std::string>& args) {
    return zv::test::runTool(command, args);
}

// Takes the line end off a printed code so that it can be passed on as an argument. Blanks at the
// front stay, and the test for empty text comes first because back() needs a character.
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

// A random valid choice of attachments of `weapon`, as --attachment values.
std::vector<std::string> randomChoices(const Weapon& weapon, const std::string& game,
                                       std::mt19937& random) {
    // Tracks the choices made so far, so the arguments handed out are ones the card's own rules
    // accept together.
    AttachmentSlots slots(weapon, game);
    std::vector<std::string> args;
    for (const auto& [slot, name] : DataAccess::GetAttachmentSlots(weapon)) {
        std::vector<const Attachment*> offered = DataAccess::GetAttachmentsBySlot(weapon, slot);
        // Leaves out about half of the slots. The emptiness test also protects the modulo below
        // from a division by zero.
        if (offered.empty() || random() % 2 == 0) {
            continue;
        }
        const Attachment* pick = offered[random() % offered.size()];
        // Refused choices, such as one more for a full loadout, are not passed on: the command
        // would end with an error and there would be no card to compare.
        if (slots.Choose(slot, pick->AttachmentName.str())) {
            args.push_back("--attachment");
            // Written as slot number and name, for example "1=Flash Guard".
            args.push_back(std::to_string(slot) + "=" + pick->AttachmentName.str());
        }
    }
    return args;
}

// For every demo weapon, a random loadout shared and opened again prints the card `zorvik card`
// prints with those attachments (text and JSON by turns).
TEST(ShareCommand, OpenPrintsTheCardOfEveryWeaponsSharedLoadout) {
    const LocalData demo = StatTool::LoadContent(kDemo).value();
    for (unsigned seed : {3u}) {
        std::mt19937 random(seed);
        for (const char* game : {"MW", "CW"}) {
            const ContentScope scope = ContentScope::ForGame(demo, game, "");
            // Seed 3 is odd, so this starts as false and is flipped before use: the first weapon
            // of each game is compared as JSON, the second as text, and so on by turns.
            bool json = seed % 2 == 0;
            for (const Weapon* weapon : DataAccess::GetAllWeapons(scope)) {
                json = !json;
                std::vector<std::string> args{"--content", kDemo,      "--game",
                                              game,        "--weapon", weapon->WeaponName.str()};
                const std::vector<std::string> choices = randomChoices(*weapon, game, random);
                args.insert(args.end(), choices.begin(), choices.end());
                // Runs before --json is added to the arguments, because the same list serves the
                // card command afterwards.
                CommandRun shared = run(runShareCommand, args);
                ASSERT_EQ(shared.status, 0) << shared.err;
                const std::string code = trimmed(shared.out);
                // Open gets no game and no weapon: both have to come from the code.
                std::vector<std::string> openArgs{code, "--content", kDemo};
                if (json) {
                    args.push_back("--json");
                    openArgs.push_back("--json");
                }
                CommandRun card = run(runCardCommand, args);
                CommandRun opened = run(runOpenCommand, openArgs);
                ASSERT_EQ(card.status, 0) << card.err;
                ASSERT_EQ(opened.status, 0) << code << ": " << opened.err;
                if (json) {
                    nlohmann::json openedJson = nlohmann::json::parse(opened.out);
                    // Checked before the next line removes the loadout section. The card command
                    // does not print that section, so what remains must equal its JSON.
                    EXPECT_EQ(openedJson["loadout"]["leftOut"], nlohmann::json::array());
                    openedJson.erase("loadout");
                    EXPECT_EQ(openedJson, nlohmann::json::parse(card.out)) << code;
                } else {
                    // The text form adds a blank line and the name of the loadout. These codes
                    // have none, so a dash stands there, and no "Left out" line may follow.
                    EXPECT_EQ(opened.out, card.out + "\nLoadout\t-\n") << code;
                }
            }
        }
    }
}

TEST(ShareCommand, RefusedCodesAndChangedContent) {
    // The characters and the prefix are acceptable, so it is the check inside the code that
    // refuses it. The version is looked at too, as the next code shows with its own message.
    CommandRun refused = run(runOpenCommand, {"ZV1-ABCDEFG", "--content", kDemo});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("zorvik open: refused: the code is mistyped"), std::string::npos)
        << refused.err;
    refused = run(runOpenCommand, {"ZV7-ABCDEFG", "--content", kDemo});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("newer version"), std::string::npos) << refused.err;
    // Open without a code is a usage error and has the same status 2 as a refused code.
    EXPECT_EQ(run(runOpenCommand, {"--content", kDemo}).status, 2);

    // One slot is given by number and one by name. Laser is slot 2 of this weapon, which is why
    // the card below asks for "2=Tac Beam".
    CommandRun shared =
        run(runShareCommand,
            {"--content", kDemo, "--game", "MW", "--weapon", "Brenna AR", "--attachment",
             "1=Flash Guard", "--attachment", "Laser=Tac Beam", "--name", "Close quarters"});
    ASSERT_EQ(shared.status, 0) << shared.err;
    const std::string code = trimmed(shared.out);

    // A copy of the content without the Brenna's Flash Guard: the rest loads, the card says it.
    nlohmann::json document = nlohmann::json::parse(std::ifstream(kDemo));
    for (nlohmann::json& weapon : document["MW_Weapons"]) {
        if (weapon["WeaponName"] == "Brenna AR") {
            // The kept entries are collected in a new array, which avoids erasing from the array
            // while it is walked.
            nlohmann::json kept = nlohmann::json::array();
            for (const nlohmann::json& a : weapon["Attachments"]) {
                if (a["AttachmentName"] != "Flash Guard") {
                    kept.push_back(a);
                }
            }
            weapon["Attachments"] = kept;
        }
    }
    zv::test::TempDir dir;
    const std::string changed = dir.write("changed.json", document.dump()).string();
    CommandRun opened = run(runOpenCommand, {code, "--content", changed});
    // A missing attachment does not make the command fail: the status stays 0 and the loss is told
    // in the output.
    ASSERT_EQ(opened.status, 0) << opened.err;
    CommandRun card = run(runCardCommand, {"--content", changed, "--game", "MW", "--weapon",
                                           "Brenna AR", "--attachment", "2=Tac Beam"});
    // The order matters: the card with what is left, a blank line, the name, then the line for the
    // missing attachment.
    EXPECT_EQ(opened.out, card.out + "\nLoadout\tClose quarters\nLeft out\tFlash Guard (slot 1 "
                                     "(Muzzle)): no longer offered for Brenna AR\n");

    // The weapon gone: nothing to print, said why.
    for (nlohmann::json& weapon : document["MW_Weapons"]) {
        if (weapon["WeaponName"] == "Brenna AR") {
            // Only the tag changes and the name stays "Brenna AR", so this also shows that the
            // code finds its weapon by tag and not by name.
            weapon["WeaponTag"] = "SOMETHINGELSE";
        }
    }
    const std::string gone = dir.write("gone.json", document.dump()).string();
    opened = run(runOpenCommand, {code, "--content", gone});
    // Status 1 tells a good code whose weapon is gone from a refused code, which gives 2.
    EXPECT_EQ(opened.status, 1);
    EXPECT_TRUE(opened.out.empty());
    EXPECT_NE(opened.err.find("left out: the weapon of the code is no longer in the MW content"),
              std::string::npos)
        << opened.err;
}

// The QR picture holds the code: a QR reader from the distribution reads it back.
TEST(ShareCommand, QrPictureDecodesToTheCode) {
    // The shell's `command -v` fails when the program is not found. The test is then skipped, so a
    // machine without the reader does not count as a failure.
    if (zv::test::runProgram("command -v zbarimg").status != 0) {
        GTEST_SKIP() << "zbarimg (package zbar-tools) is not installed: the QR picture is not "
                        "read back";
    }
    zv::test::TempDir dir;
    const std::string png = (dir.path() / "loadout.png").string();
    // The name with an umlaut puts a character of more than one byte into the loadout that the
    // picture has to carry.
    CommandRun shared =
        run(runShareCommand, {"--content", kDemo, "--game", "CW", "--weapon", "Varga AR",
                              "--attachment", "1=Thermal Lens", "--name", "Zwölf", "--qr", png});
    ASSERT_EQ(shared.status, 0) << shared.err;
    // With --raw the reader prints the decoded data without the type of the symbol in front, so it
    // can be compared directly.
    zv::test::ProgramRun read = zv::test::runProgram("zbarimg -q --raw " + png + " 2>/dev/null");
    ASSERT_EQ(read.status, 0) << read.out;
    // The reader's own notices (no system bus here) come before the decoded text.
    const std::string out = trimmed(read.out);
    // Takes the last line. When there is a single line, rfind gives npos, and npos + 1 wraps to 0,
    // so the whole text is compared.
    EXPECT_EQ(out.substr(out.rfind('\n') + 1), trimmed(shared.out)) << out;
}

} // namespace
} // namespace zorvik
