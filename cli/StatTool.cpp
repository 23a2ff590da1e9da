/*
 * Holds what the command line tools share: reading options, loading content, checking games, modes
 * and stat options, finding weapons and reporting errors. A command first calls ParseOptions,
 * which checks only the flags and the presence of values; the values themselves are checked later
 * by the functions that use them. ReadStatContext builds on ReadGameContext and then
 * ReadStatOptions, as the defaults for mode and health depend on the game. Functions that can fail
 * return a Result or Status with the message, and the command prints it through Fail.
 */
#include "cli/StatTool.h"

#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "content/DataAccess.h"
#include "content/Definitions.h"
#include "content/Games.h"
#include "engine/graphics/RichText.h"
#include "engine/platform/Log.h"
#include "engine/storage/Storage.h"
#include "stats/AttachmentSlots.h"
#include "stats/NameMatch.h"
#include "stats/ZVFormat.h"
#include "stats/ZVUIHelper.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zorvik {

namespace {

bool listed(const std::vector<std::string>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

} // namespace

bool StatTool::Options::has(std::string_view flag) const {
    return values.find(std::string(flag)) != values.end();
}

bool StatTool::Options::hasSwitch(std::string_view flag) const {
    return listed(switches, flag);
}

std::string StatTool::Options::get(std::string_view flag, std::string fallback) const {
    auto it = values.find(std::string(flag));
    // The last value wins when a flag is repeated: "--game MW --game CW" gives CW. back() needs a
    // non-empty list, so whoever fills `values` must never store an empty one.
    return it == values.end() ? fallback : it->second.back();
}

std::vector<std::string> StatTool::Options::all(std::string_view flag) const {
    auto it = values.find(std::string(flag));
    // Keeps each value in the order given, for flags that may be repeated, such as --attachment.
    return it == values.end() ? std::vector<std::string>{} : it->second;
}

zv::Result<StatTool::Options> StatTool::ParseOptions(const std::vector<std::string>& args,
                                                     const std::vector<std::string>& valueFlags,
                                                     const std::vector<std::string>& switchFlags,
                                                     const std::vector<std::string>& required) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (listed(switchFlags, flag)) {
            options.switches.push_back(flag);
        } else if (listed(valueFlags, flag)) {
            if (i + 1 >= args.size()) {
                return zv::Failure{flag + " needs a value"};
            }
            // The next argument is taken as the value whatever it looks like, so "--name --json"
            // sets the name to "--json" and does not turn the switch on.
            options.values[flag].push_back(args[++i]);
        } else {
            return zv::Failure{"unknown option " + flag};
        }
    }
    // Checked after the whole line is read, so options may come in any order. The first flag
    // missing in the order of `required` is the one reported.
    for (const std::string& flag : required) {
        if (!options.has(flag)) {
            return zv::Failure{flag + " is required"};
        }
    }
    return options;
}

zv::Result<LocalData> StatTool::LoadContent(const std::string& path) {
    // Read once, parsed where it lies; the same bounds as the app's own files: a regular file
    // within the size limit.
    zv::Result<std::string> read = ContentFeed::readDocument(path);
    if (!read) {
        return zv::Failure{"cannot read the content file " + path + " (" + read.error() + ")"};
    }
    std::string data = std::move(read).value();
    // The format is told from the data, not from the file's extension. White space is skipped only
    // when looking for the '{' of a document; the magic of a cache has to be at the very first
    // byte.
    size_t first = data.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && data[first] == '{') {
        zv::Result<LocalData> parsed = ContentFeed::parseContent(data);
        if (!parsed) {
            return zv::Failure{path + ": " + parsed.error()};
        }
        return std::move(parsed).value();
    }
    if (std::string_view(data).starts_with(ContentCache::kMagic)) {
        zv::Result<LocalData> decoded = ContentCache::decode(data);
        if (!decoded) {
            return zv::Failure{path + ": " + decoded.error()};
        }
        return std::move(decoded).value();
    }
    return zv::Failure{path + ": neither a content document nor a content cache"};
}

// Tells apart the reasons a path cannot be used, so each gets its own message before the real
// read. A path that does not exist passes the first checks and fails at the open, where errno
// gives the reason.
zv::Status StatTool::CheckContentFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        return zv::Failure{"cannot read the content file " + zv::Log::printable(path) +
                           ": it is a folder, not a file"};
    }
    // Without the exists test a missing file would be reported as not being a regular file.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        return zv::Failure{"cannot read the content file " + zv::Log::printable(path) +
                           ": not a regular file"};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // A file of exactly the limit passes. If the size cannot be read, the check is skipped and the
    // open below decides.
    if (!ec && size > zv::Storage::kMaxFileSize) {
        return zv::Failure{"cannot read the content file " + zv::Log::printable(path) + ": " +
                           std::to_string(size) + " bytes, larger than the limit of " +
                           std::to_string(zv::Storage::kMaxFileSize) + " bytes"};
    }
    // Opened only to see whether it can be; the stream closes on return and LoadContent reads the
    // file itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return zv::Failure{"cannot read the content file " + zv::Log::printable(path) + ": " +
                           std::strerror(errno)};
    }
    return zv::Status();
}

// A path that cannot be used is a usage error, while a file that fails to read or parse afterwards
// is a content error. `status` is written on success too, as 0, so one variable can serve several
// loads.
zv::Result<LocalData> StatTool::LoadContentOption(const Options& options, int& status) {
    const std::string path = options.get("--content");
    if (zv::Status readable = CheckContentFile(path); !readable) {
        status = kUsageError;
        return zv::Failure{readable.error()};
    }
    zv::Result<LocalData> content = LoadContent(path);
    status = content ? 0 : kContentError;
    return content;
}

std::string StatTool::PlainText(std::string_view screenText) {
    // Tags are removed before trimming, because white space next to a tag reaches the end of the
    // text only once the tag is gone.
    std::string text = zv::RichText::stripTags(screenText);
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r\n");
    // `last` is always found here, since `first` was. For " 12 ms " first is 1 and last is 5, so 5
    // characters are kept: "12 ms".
    return text.substr(first, last - first + 1);
}

std::string StatTool::ShownText(std::string_view screenText) {
    return zv::Log::printable(PlainText(screenText));
}

std::string_view StatTool::VerdictWord(StatLineTexts::Verdict verdict) {
    switch (verdict) {
    case StatLineTexts::Verdict::Better:
        return "better";
    case StatLineTexts::Verdict::Worse:
        return "worse";
    case StatLineTexts::Verdict::None:
        break;
    }
    return "";
}

std::string StatTool::ModesHelp(std::string_view game) {
    if (Games::IsMW(game)) {
        return "MP (default), CDL, WZ";
    }
    if (Games::IsCW(game)) {
        return "MP (default), ZOMBIES";
    }
    return "none: leave --mode out";
}

bool StatTool::IsGame(std::string_view game) {
    return Games::IsGame(game);
}

int StatTool::DefaultHealth(std::string_view game) {
    // CW has 150 and MW 100; any other name gets 250, so an unknown game is not noticed here and
    // has to be refused earlier.
    return Games::IsCW(game) ? 150 : Games::IsMW(game) ? 100 : 250;
}

std::string StatTool::DefaultModeCode(std::string_view game) {
    return Games::IsMW(game) || Games::IsCW(game) ? "MP" : "";
}

// The modes are spelled out again in ModesHelp, ModesOfGame and DefaultModeCode, so a new mode has
// to be added to each text, and the default must be one accepted here. A game without modes
// accepts only the empty code, which is its default.
bool StatTool::IsModeOfGame(std::string_view game, std::string_view code) {
    if (Games::IsMW(game)) {
        return code == "MP" || code == "CDL" || code == "WZ";
    }
    if (Games::IsCW(game)) {
        return code == "MP" || code == "ZOMBIES";
    }
    return code.empty();
}

std::string StatTool::ModesOfGame(std::string_view game) {
    if (Games::IsMW(game)) {
        return "MP, CDL, WZ";
    }
    if (Games::IsCW(game)) {
        return "MP, ZOMBIES";
    }
    return "none; leave --mode out";
}

zv::Result<int> StatTool::ReadHealth(std::string_view text) {
    std::optional<int> health = ZVFormat::ReadInt(text);
    // Text that is not a number and a number below 1 get the same message; "0" is refused, "1" is
    // the smallest accepted.
    if (!health || *health < 1) {
        return zv::Failure{"--health must be a whole number from 1 on, not \"" + std::string(text) +
                           "\""};
    }
    return *health;
}

zv::Result<StatContext> StatTool::ReadGameContext(const Options& options) {
    StatContext context;
    context.codGame = options.get("--game");
    if (!IsGame(context.codGame)) {
        return zv::Failure{"unknown game \"" + context.codGame + "\" (MW, CW or WZ)"};
    }
    // The game has to be checked before this line, because both the default and the allowed modes
    // depend on it. A given mode is checked the same way as the default.
    context.gameModeCode = options.get("--mode", DefaultModeCode(context.codGame));
    if (!IsModeOfGame(context.codGame, context.gameModeCode)) {
        return zv::Failure{"unknown mode \"" + context.gameModeCode + "\" of game " +
                           context.codGame + " (modes: " + ModesOfGame(context.codGame) + ")"};
    }
    context.currentHealth = DefaultHealth(context.codGame);
    if (options.has("--health")) {
        ZV_TRY_ASSIGN(context.currentHealth, ReadHealth(options.get("--health")));
    }
    return context;
}

// Fills only the two options, leaving the game, mode and health in `context` alone. Each value is
// stored before it is checked, so after a failure the context holds the refused text and should
// not be used.
zv::Status StatTool::ReadStatOptions(const Options& options, StatContext& context) {
    context.ttkOption = options.get("--ttk-option");
    if (!IsTtkOption(context.ttkOption)) {
        return zv::Failure{"unknown time-to-kill option \"" + context.ttkOption +
                           "\" (TRIGGER_DELAY, ADS_SPEED or SPRINT_TO_FIRE)"};
    }
    // After success dpsOption is never empty, because a missing flag becomes STANDARD; ttkOption
    // may be empty, which IsTtkOption accepts.
    context.dpsOption = options.get("--dps-option", "STANDARD");
    if (!IsDpsOption(context.dpsOption)) {
        return zv::Failure{"unknown damage-per-second option \"" + context.dpsOption +
                           "\" (STANDARD or ALTERNATIVE)"};
    }
    return zv::Status();
}

zv::Result<StatContext> StatTool::ReadStatContext(const Options& options) {
    ZV_TRY_ASSIGN(StatContext context, ReadGameContext(options));
    ZV_TRY(ReadStatOptions(options, context));
    return context;
}

std::vector<std::string> StatTool::StatsOfGame(std::string_view game) {
    std::vector<std::string> tags;
    for (const auto& entry : Definitions::StatDefn) {
        // A stat belongs to a game when it has a label there, so giving it a label is enough to
        // make it appear. The order is that of the definitions.
        if (!ZVUIHelper::GetStatLabel(entry.first, game).empty()) {
            tags.emplace_back(entry.first);
        }
    }
    return tags;
}

std::vector<std::string> StatTool::BodyOptions() {
    std::vector<std::string> options;
    for (const auto& entry : Definitions::BodyOptionDefinitions) {
        options.emplace_back(entry.first);
    }
    return options;
}

bool StatTool::IsTtkOption(std::string_view option) {
    return option.empty() || option == "TRIGGER_DELAY" || option == "ADS_SPEED" ||
           option == "SPRINT_TO_FIRE";
}

bool StatTool::IsDpsOption(std::string_view option) {
    return option == "STANDARD" || option == "ALTERNATIVE";
}

// Returns the status it was given, so a caller can report and leave in one statement. The tool
// name is printed with an explicit length because a string_view need not end in a null character.
int StatTool::Fail(std::string_view tool, int status, const std::string& message) {
    // Messages echo arguments and content names: written printable, as log lines are.
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(tool.size()), tool.data(),
                 zv::Log::printable(message).c_str());
    return status;
}

zv::Result<const Weapon*> StatTool::FindWeapon(const ContentScope& scope, std::string_view name,
                                               std::string_view game) {
    // The name is tried as typed first; the list of names is built only when that finds nothing.
    if (const Weapon* weapon = DataAccess::GetWeaponByName(scope, name)) {
        return weapon;
    }
    std::vector<std::string> names;
    for (const Weapon* w : DataAccess::GetAllWeapons(scope)) {
        names.push_back(w->WeaponName.str());
    }
    if (std::optional<std::string> match = NameMatch::Match(name, names)) {
        // The match is one of the names just collected from this scope, so the second lookup uses
        // the content's own spelling.
        return DataAccess::GetWeaponByName(scope, *match);
    }
    return zv::Failure{"unknown weapon \"" + std::string(name) + "\" in game " + std::string(game) +
                       "; " + NameMatch::Choices(name, names)};
}

zv::Status StatTool::ChooseAttachment(AttachmentSlots& slots, std::string_view choice) {
    const size_t equals = choice.find('=');
    // Split at the first '=', so a name may contain one: "2=A=B" is slot "2" and name "A=B". "=A"
    // is refused here for its empty slot, while "2=" goes on with an empty name and is left to
    // Choose.
    if (equals == std::string_view::npos || equals == 0) {
        return zv::Failure{"--attachment takes SLOT=NAME (SLOT: a number from 1 to 8 or a "
                           "slot's name), not \"" +
                           std::string(choice) + "\""};
    }
    zv::Result<int> slot = slots.SlotOf(choice.substr(0, equals));
    if (!slot) {
        return zv::Failure{slot.error()};
    }
    return slots.Choose(slot.value(), choice.substr(equals + 1));
}

} // namespace zorvik
