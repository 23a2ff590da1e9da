/*
 * Turns a loadout into a code and a code back into a loadout. runShareCommand finds the weapon,
 * puts the chosen attachments into slots, makes the code from them, writes a QR picture if asked
 * and prints the code. runOpenCommand goes the other way: it reads the code, looks up its parts in
 * a content file and passes what it found to the card command as ordinary arguments, so both ways
 * of asking for a card run the same code.
 */
#include "cli/StatTool.h"
#include "cli/ToolCommands.h"
#include "content/DataAccess.h"
#include "content/Games.h"
#include "engine/platform/Log.h"
#include "engine/storage/Storage.h"
#include "stats/AttachmentSlots.h"
#include "stats/LoadoutCode.h"
#include "stats/LoadoutQr.h"

#include <cstdio>
#include <string>
#include <vector>

namespace zorvik {

namespace {

constexpr int kUsageError = StatTool::kUsageError;

} // namespace

int runShareCommand(const std::vector<std::string>& args) {
    auto fail = [](int status, const std::string& message) {
        return StatTool::Fail("zorvik share", status, message);
    };
    zv::Result<StatTool::Options> parsed = StatTool::ParseOptions(
        args, {"--content", "--game", "--weapon", "--attachment", "--name", "--qr"}, {},
        {"--content", "--game", "--weapon"});
    if (!parsed) {
        return fail(kUsageError, parsed.error());
    }
    const StatTool::Options& options = parsed.value();
    const std::string game = options.get("--game");
    if (!Games::IsGame(game)) {
        return fail(kUsageError, "unknown game \"" + game + "\" (MW, CW or WZ)");
    }
    int status = 0;
    zv::Result<LocalData> content = StatTool::LoadContentOption(options, status);
    if (!content) {
        return fail(status, content.error());
    }
    const ContentScope scope = ContentScope::ForGame(content.value(), game, "");
    zv::Result<const Weapon*> found = StatTool::FindWeapon(scope, options.get("--weapon"), game);
    if (!found) {
        return fail(kUsageError, found.error());
    }
    AttachmentSlots slots(*found.value(), game);
    // Choices are applied in the order given on the command line, and the first one refused ends
    // the command before a code is made.
    for (const std::string& choice : options.all("--attachment")) {
        if (zv::Status chosen = StatTool::ChooseAttachment(slots, choice); !chosen) {
            return fail(kUsageError, chosen.error());
        }
    }
    // The attachments are taken from the loadout held by `slots`, not from the arguments, so the
    // code holds the state after all choices were applied.
    zv::Result<std::string> code = LoadoutCode::Make(
        scope, *found.value(), slots.loadout()->Attachments, options.get("--name"));
    if (!code) {
        return fail(StatTool::kContentError, code.error());
    }
    if (options.has("--qr")) {
        // The picture is made and written before the code is printed, so when either step fails
        // nothing has gone to standard output.
        zv::Result<std::string> png = LoadoutQr::Png(code.value());
        if (!png) {
            return fail(StatTool::kContentError, png.error());
        }
        if (zv::Status written = zv::Storage::replaceFile(options.get("--qr"), png.value());
            !written) {
            return fail(StatTool::kContentError, "cannot write the QR picture " +
                                                     zv::Log::printable(options.get("--qr")) +
                                                     ": " + written.error());
        }
    }
    std::printf("%s\n", code.value().c_str());
    return 0;
}

int runOpenCommand(const std::vector<std::string>& args) {
    auto fail = [](int status, const std::string& message) {
        return StatTool::Fail("zorvik open", status, message);
    };
    // The code is the one argument without a flag. It is taken off the front because ParseOptions
    // refuses anything that is not a known option.
    if (args.empty() || args.front().starts_with("--")) {
        return fail(kUsageError, "the code comes first: zorvik open CODE --content FILE");
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    zv::Result<StatTool::Options> parsed =
        StatTool::ParseOptions(rest, {"--content"}, {"--json"}, {"--content"});
    if (!parsed) {
        return fail(kUsageError, parsed.error());
    }
    const StatTool::Options& options = parsed.value();
    // Read before the content is loaded, so a malformed code is refused without reading the
    // content file.
    zv::Result<LoadoutCode::Contents> read = LoadoutCode::Read(args.front());
    if (!read) {
        return fail(kUsageError, "refused: " + read.error());
    }
    int status = 0;
    zv::Result<LocalData> content = StatTool::LoadContentOption(options, status);
    if (!content) {
        return fail(status, content.error());
    }
    const LoadoutCode::Opened opened = LoadoutCode::Open(read.value(), content.value());
    if (opened.weapon == nullptr) {
        // Fail is used here only to write each reason to standard error; its returned status is
        // ignored, and the command's own status comes from the return below.
        for (const std::string& reason : opened.leftOut) {
            StatTool::Fail("zorvik open", 0, "left out: " + reason);
        }
        return fail(StatTool::kContentError, "nothing of the code can be loaded");
    }
    // The card of the loadout, as `zorvik card` prints it with the same attachments.
    std::vector<std::string> cardArgs{"--content", options.get("--content"),
                                      "--game",    opened.game,
                                      "--weapon",  opened.weapon->WeaponName.str()};
    // Written as SLOT=NAME, the form --attachment takes. The name is AttachmentName, not the
    // display Name that a listing may show.
    for (const Attachment* attachment : opened.attachments) {
        cardArgs.push_back("--attachment");
        cardArgs.push_back(attachment->Slot.str() + "=" + attachment->AttachmentName.str());
    }
    if (options.hasSwitch("--json")) {
        cardArgs.push_back("--json");
    }
    // Carries what cannot be said with card options: the loadout's name and the parts left out. It
    // is a local passed by pointer, so it is valid only until the call returns.
    const CardLoadout loadout{opened.name, opened.leftOut};
    return runCardCommandWithLoadout(cardArgs, &loadout);
}

} // namespace zorvik
