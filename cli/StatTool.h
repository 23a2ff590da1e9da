#pragma once

#include "content/LocalData.h"
#include "content/StatContext.h"
#include "engine/platform/Result.h"
#include "engine/platform/Status.h"
#include "stats/StatLine.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

class AttachmentSlots;
struct ContentScope;
struct Weapon;

// What the command-line stat tools ("zorvik card", "zorvik chart") share: reading their options,
// loading a content file and the per-game defaults of the weapon list.
class StatTool {
public:
    // Exit statuses of the tools: bad options or unknown names, and content that cannot be read.
    static constexpr int kUsageError = 2;
    static constexpr int kContentError = 1;
    // Writes "TOOL: MESSAGE" to standard error and answers `status`.
    static int Fail(std::string_view tool, int status, const std::string& message);

    // Options as given: "--flag value" pairs (a repeated flag keeps every value in order) and
    // bare switches such as "--json".
    struct Options {
        std::map<std::string, std::vector<std::string>> values;
        std::vector<std::string> switches;

        bool has(std::string_view flag) const;
        bool hasSwitch(std::string_view flag) const;
        // The last value of `flag`, or `fallback` when it was not given.
        std::string get(std::string_view flag, std::string fallback = "") const;
        std::vector<std::string> all(std::string_view flag) const;
    };

    // Reads `args` against the flags that take a value and the bare switches; an unknown flag, a
    // missing value or a missing required flag is a failure with a message.
    static zv::Result<Options> ParseOptions(const std::vector<std::string>& args,
                                            const std::vector<std::string>& valueFlags,
                                            const std::vector<std::string>& switchFlags,
                                            const std::vector<std::string>& required);

    // A content document as served, or the content cache file.
    static zv::Result<LocalData> LoadContent(const std::string& path);
    // A failure with a message when `path` cannot be opened for reading (the tools then stop
    // with kUsageError, before reading anything).
    static zv::Status CheckContentFile(const std::string& path);
    // Loads --content: an unreadable file stops with kUsageError, a file that is no content
    // with kContentError; `status` is 0 on success.
    static zv::Result<LocalData> LoadContentOption(const Options& options, int& status);

    // A screen text as plain text: the rich-text tags removed, surrounding blanks trimmed.
    static std::string PlainText(std::string_view screenText);
    // A field of plain-text output: PlainText with control characters written as \xNN (as log
    // lines write them), so that outside text adds no column or row and drives no terminal.
    static std::string ShownText(std::string_view screenText);
    // "better", "worse" or "" for a stat line's verdict.
    static std::string_view VerdictWord(StatLineTexts::Verdict verdict);
    // The game's mode codes in words, default first named: "MP (default), CDL, WZ".
    static std::string ModesHelp(std::string_view game);

    // "MW", "CW" or "WZ".
    static bool IsGame(std::string_view game);
    // The weapon list's health of a game: 150 for "CW", 100 for "MW", 250 for "WZ".
    static int DefaultHealth(std::string_view game);
    // The mode code of the game's first mode in the weapon list: "MP" for "MW" and "CW", none
    // for "WZ".
    static std::string DefaultModeCode(std::string_view game);
    // The mode codes a game has: "MP", "CDL" and "WZ" for "MW"; "MP" and "ZOMBIES" for "CW"; only
    // the empty code for "WZ".
    static bool IsModeOfGame(std::string_view game, std::string_view code);
    static std::string ModesOfGame(std::string_view game);

    // A health given on the command line: a whole number from 1 on.
    static zv::Result<int> ReadHealth(std::string_view text);
    // The context of "--game", "--mode" (default: the game's first mode) and "--health" (default:
    // the game's health); an unknown game or mode or a bad health is a failure with a message.
    static zv::Result<StatContext> ReadGameContext(const Options& options);
    // Sets the context's time-to-kill option ("--ttk-option", default none) and
    // damage-per-second option ("--dps-option", default STANDARD); an unknown one is a failure
    // that names the choices.
    static zv::Status ReadStatOptions(const Options& options, StatContext& context);
    // Both: the context of the commands that compute stats (card, chart, crossover).
    static zv::Result<StatContext> ReadStatContext(const Options& options);
    // The stat tags the game shows (those with a label in the game), in table order.
    static std::vector<std::string> StatsOfGame(std::string_view game);
    // The eight body options, in table order.
    static std::vector<std::string> BodyOptions();
    // The weapon named `name` in `scope` (the exact name, else the one equal to it ignoring
    // letter case); an unknown name is a failure that names the closest choices.
    static zv::Result<const Weapon*> FindWeapon(const ContentScope& scope, std::string_view name,
                                                std::string_view game);
    // Puts the attachment `choice` ("SLOT=NAME", SLOT a number or a slot's name) into its slot.
    static zv::Status ChooseAttachment(AttachmentSlots& slots, std::string_view choice);
    // "", "TRIGGER_DELAY", "ADS_SPEED", "SPRINT_TO_FIRE".
    static bool IsTtkOption(std::string_view option);
    // "STANDARD", or "ALTERNATIVE" for the alternative formula.
    static bool IsDpsOption(std::string_view option);
};

} // namespace zorvik
