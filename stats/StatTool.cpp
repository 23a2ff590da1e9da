/*
 * Turns a command line into the inputs a stat tool works with: parsed options, loaded content and
 * a checked StatContext. ParseOptions comes first, and ReadGameContext then reads the game, mode
 * and health out of its Options. The game is settled before the other two, because the default
 * mode, the accepted modes and the default health depend on it. Problems travel back as
 * zv::Failure messages; Fail is what writes a message to stderr.
 */
#include "stats/StatTool.h"

#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "engine/storage/Storage.h"
#include "stats/ZVFormat.h"

#include <algorithm>
#include <cstdio>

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

// The last value wins when a flag is repeated: "--mode MP --mode CDL" gives "CDL". ParseOptions
// creates an entry only together with a value, so back() has an element to return.
std::string StatTool::Options::get(std::string_view flag, std::string fallback) const {
    auto it = values.find(std::string(flag));
    return it == values.end() ? fallback : it->second.back();
}

std::vector<std::string> StatTool::Options::all(std::string_view flag) const {
    auto it = values.find(std::string(flag));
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
            // The next word is taken as the value whatever it looks like: "--mode --health" stores
            // "--health" as the mode. Advancing i here keeps the loop from reading that word again
            // as a flag.
            options.values[flag].push_back(args[++i]);
        } else {
            return zv::Failure{"unknown option " + flag};
        }
    }
    // Checked after the whole command line is read, so flags may come in any order. Only flags
    // with values can satisfy this, since has() does not look at the switches.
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
    size_t first = data.find_first_not_of(" \t\r\n");
    // The first character that is not white space picks the format. An empty or blank file gives
    // npos, which must be tested before indexing. The cache magic below has to stand at the very
    // first byte.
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

bool StatTool::IsGame(std::string_view game) {
    return game == "MW" || game == "CW" || game == "WZ";
}

// Any game other than CW and MW gets 250, so an unknown name is not noticed here; ReadGameContext
// checks IsGame first.
int StatTool::DefaultHealth(std::string_view game) {
    return game == "CW" ? 150 : game == "MW" ? 100 : 250;
}

std::string StatTool::DefaultModeCode(std::string_view game) {
    return game == "MW" || game == "CW" ? "MP" : "";
}

// "WZ" is both a game and a mode of MW. The game WZ has no modes and accepts only the empty code,
// which is what DefaultModeCode gives it.
bool StatTool::IsModeOfGame(std::string_view game, std::string_view code) {
    if (game == "MW") {
        return code == "MP" || code == "CDL" || code == "WZ";
    }
    if (game == "CW") {
        return code == "MP" || code == "ZOMBIES";
    }
    return code.empty();
}

// Text for the error message only; it must list the same codes that IsModeOfGame accepts.
std::string StatTool::ModesOfGame(std::string_view game) {
    if (game == "MW") {
        return "MP, CDL, WZ";
    }
    if (game == "CW") {
        return "MP, ZOMBIES";
    }
    return "none";
}

zv::Result<int> StatTool::ReadHealth(std::string_view text) {
    std::optional<int> health = ZVFormat::ReadInt(text);
    // ReadInt gives nothing for non-digits or values beyond int, so "1e2" and "3000000000" fail
    // here, as do "0" and "-5", while " +50 " reads as 50.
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

// The empty option counts as valid here, unlike in IsDpsOption.
bool StatTool::IsTtkOption(std::string_view option) {
    return option.empty() || option == "TRIGGER_DELAY" || option == "ADS_SPEED" ||
           option == "SPRINT_TO_FIRE";
}

bool StatTool::IsDpsOption(std::string_view option) {
    return option == "STANDARD" || option == "ALTERNATIVE";
}

int StatTool::Fail(std::string_view tool, int status, const std::string& message) {
    // A string_view need not end in a null character, so its length is passed as the precision,
    // which printf expects as an int.
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(tool.size()), tool.data(), message.c_str());
    return status;
}

} // namespace zorvik
