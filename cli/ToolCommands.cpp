/*
 * Finds a command-line tool by name and runs it. One constant table ties each tool's name to its
 * usage text, its runner and a flag for tools that read a content set. runToolCommand looks the
 * name up with findToolCommand, answers a help request straight from the table, and otherwise
 * hands the arguments to the runner and passes its status back unchanged. The table is fixed at
 * compile time, so a lookup needs no set-up and no call has to come before another.
 */
#include "cli/ToolCommands.h"

#include "engine/platform/Log.h"

#include <cstdio>
#include <string>
#include <vector>

namespace zorvik {

namespace {

// The usage texts are raw strings that open right after the parenthesis, so the output has no
// blank first line and ends with a newline. The numbers are typed by hand: the health defaults
// (100 for MW, 150 for CW, 250 for WZ) repeat those of StatTool::DefaultHealth, and the mode codes
// repeat those of StatTool::IsModeOfGame. A change there has to be made in each text that names
// them.
constexpr const char* kCardUsage =
    R"(usage: zorvik card --content FILE --game MW|CW|WZ --weapon NAME [OPTIONS]
Prints a weapon's attachment slots, stat lines and its damage, time-to-kill, shots-to-kill and
damage-per-second tables as the stat card shows them. Plain text leaves out the screen's markup
and says in a column of its own whether a change is better or worse; --json keeps the exact
screen texts.
  --content FILE          a content document as served, or the app's content cache
  --game MW|CW|WZ         the game
  --weapon NAME           the weapon's name ('zorvik list weapons' lists them)
  --mode CODE             game mode: MW has MP (default), CDL and WZ; CW has MP (default) and
                          ZOMBIES; WZ has none (leave --mode out)
  --attachment SLOT=NAME  an attachment in a slot, SLOT a slot number from 1 to 8 or the slot's
                          name as the card shows it: --attachment 1=NAME, --attachment
                          "Muzzle=NAME" (repeat for more; 'zorvik list attachments' lists them);
                          MW and WZ take at most 5, a built-in attachment counts and stays
  --health N              target health (default 100 for MW, 150 for CW, 250 for WZ)
  --ttk-option OPT        TRIGGER_DELAY, ADS_SPEED or SPRINT_TO_FIRE (default: none)
  --dps-option OPT        STANDARD (default) or ALTERNATIVE
  --groups LIST           stat groups of the filter row, comma-separated: Firepower, Speed,
                          Accuracy, Ammo, Reload, ReadOnly, Damage (default: ALL; the app
                          starts with Damage); the damage tables need Damage
  --stats LIST            stat tags to show, comma-separated (default and the app's: ALL;
                          'zorvik list stats' lists them)
  --bodies LIST           body options of the tables, comma-separated: HEAD, CHEST, STOMACH,
                          LIMBS, ... (default and the app's: ALL)
  --headshot-share P      add an expected row to the TTK and SHOTS tables: P % of the hits
                          (a whole number from 0 to 100) on the head, counted over every way
                          the hits can fall, the rest on --headshot-body
  --headshot-body OPT     where the other hits land: CHEST (default), STOMACH, LIMBS or C_S_AVG
  --json                  one JSON object instead of text
)";

// Intervals include their start and leave out their end, so neighbouring ones never claim the same
// range: with 0-12 m and 12-30 m, a range of exactly 12 m belongs to the second. The order of
// options carries meaning here: in `--weapon A --attachment 1=X --weapon B`, X goes on A and B
// stays bare.
constexpr const char* kCrossoverUsage =
    R"(usage: zorvik crossover --content FILE --game MW|CW|WZ --weapon NAME
                        [--attachment SLOT=NAME]... --weapon NAME ... [OPTIONS]
Prints, for 2 to 10 weapons, which one has the lowest time to kill at each range, as the strip
under the TTK graph shows it: one line per interval, FROM-TO m: WEAPON (TTK s), from inclusive,
to exclusive, up to the graph's 100 m. A tie goes to the weapon given first and says (tie).
  --content FILE          a content document as served, or the app's content cache
  --game MW|CW|WZ         the game
  --weapon NAME           a weapon ('zorvik list weapons' lists them); repeat for each weapon
  --attachment SLOT=NAME  an attachment of the --weapon before it, as for 'zorvik card'
  --mode CODE             game mode: MW has MP (default), CDL and WZ; CW has MP (default) and
                          ZOMBIES; WZ has none (leave --mode out)
  --body OPTION           body option: CHEST (default), HEAD, STOMACH, LIMBS, H_C_AVG, ...
  --health N              target health (default 100 for MW, 150 for CW, 250 for WZ)
  --ttk-option OPT        TRIGGER_DELAY, ADS_SPEED or SPRINT_TO_FIRE (default: none)
  --json                  {"intervals": [{"from", "to", "weapon", "ttk", "tie"}]}
)";

// The default range of 25 m is plain text as well, with no link to the value the runner uses, so
// the two must be changed together. The same goes for the option lists, which have to match what
// StatTool::IsTtkOption and StatTool::IsDpsOption accept.
constexpr const char* kChartUsage =
    R"(usage: zorvik chart --content FILE --game MW|CW|WZ --stat TAG [OPTIONS]
Ranks every weapon of the chosen classes by one stat, as the stat-charts screen does. A damage
stat (Damage, TTK, STK, DPS, ...) is ranked at one range and body option and says which range,
body option and health it used.
  --content FILE          a content document as served, or the app's content cache
  --game MW|CW|WZ         the game
  --stat TAG              the stat to rank by, a stat tag such as RPM or TTK ('zorvik list
                          stats' lists them)
  --mode CODE             game mode: MW has MP (default), CDL and WZ; CW has MP (default) and
                          ZOMBIES; WZ has none (leave --mode out)
  --class NAME            a weapon class to include (repeat for more; default: all; 'zorvik
                          list classes' lists them)
  --body OPTION           body option, needed by damage stats: HEAD, CHEST, STOMACH, LIMBS,
                          H_C_AVG, ..., FULL_AVG
  --range METRES          range for damage stats (default 25)
  --health N              target health (default 100 for MW, 150 for CW, 250 for WZ)
  --ttk-option OPT        TRIGGER_DELAY, ADS_SPEED or SPRINT_TO_FIRE (default: none)
  --dps-option OPT        STANDARD (default) or ALTERNATIVE
  --json                  one JSON object instead of text
)";

// What to list is a bare word, not an option. The need for --content depends on that word, while
// the tools' table has a single flag per tool, so `list` is marked there as reading content even
// though `list stats` can do without a file.
constexpr const char* kListUsage =
    R"(usage: zorvik list weapons|attachments|stats|classes [OPTIONS]
Lists the names the card and chart tools take.
  weapons                 the weapons of the game and mode, with their classes
  attachments             the attachments of --weapon by slot (number, slot name, attachment)
  stats                   the stat tags the game shows, with labels and groups
  classes                 the weapon classes of the game and mode
  --content FILE          a content document as served, or the app's content cache (not
                          needed for stats)
  --game MW|CW|WZ         the game
  --mode CODE             game mode: MW has MP (default), CDL and WZ; CW has MP (default) and
                          ZOMBIES; WZ has none (leave --mode out)
  --weapon NAME           the weapon whose attachments to list
  --json                  a JSON array of objects instead of text
)";

// The three statuses are the constants kDone, kRefused and kUsageError of
// cli/TransferCommands.cpp. A FILE inside the data folder counts as a wrong command line there and
// gives 2, while saved data that exists but cannot be decoded gives 1.
constexpr const char* kExportUsage =
    R"(usage: zorvik export FILE [--data-dir DIR]
Writes the saved data (loadouts, stat charts, camo progress) of the data folder to FILE as a
saved-data document (JSON, described in docs/saved-data-format.md), for 'zorvik import' on
another device. Only reads the data folder, so it may run while the app runs.
  FILE                    the document to write (replaced whole, or left as it was on failure)
  --data-dir DIR          the app's data folder (default: the platform's per-app folder, as
                          for the app)
Exit status 0 when written, 1 when the folder holds no readable saved data or FILE cannot be
written, 2 for a wrong command line.
)";

// The merge rules in this text are a promise to users about their local data, so a change to
// SavedDataTransfer::merge has to be reflected here. The size limit is spelled out by hand too;
// the code takes it from SavedDataTransfer::kMaxDocumentSize.
constexpr const char* kImportUsage =
    R"(usage: zorvik import FILE [--data-dir DIR]
Merges a saved-data document written by 'zorvik export' (or the settings screen's EXPORT) into
the saved data of the data folder. Records are matched by their IDs, camo progress by weapon,
game and mode: a record only in FILE is added; a loadout or stat chart in both keeps the local
one; camo progress in both keeps the further step of each challenge; nothing local is removed.
Prints what it added, kept and merged, and writes the saved data through the atomic save.
Import while the app runs is not supported: close the app first; a data folder that a running
app holds is refused. A document that is not a saved-data document, of a newer version,
truncated, larger than 64 MiB or with duplicate IDs is refused and changes nothing.
  FILE                    the saved-data document to merge
  --data-dir DIR          the app's data folder (default: the platform's per-app folder, as
                          for the app)
Exit status 0 when merged (or nothing was new), 1 when the document or the local saved data is
refused, 2 for a wrong command line, a FILE that cannot be read or a data folder in use.
)";

// Looks at every argument, wherever it stands, because the tools' own options are not known here.
// A help word is therefore found even in the place of a value: `--weapon --help` asks for help and
// does not name a weapon. An empty list gives false.
bool asksForHelp(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        // Whole words are compared, so `--helpme` does not match and is left for the tool's own
        // option reading.
        if (a == "--help" || a == "-h") {
            return true;
        }
    }
    return false;
}

// The tools run by their first word (`zorvik NAME ARGS...`). To add one: its runner in a file
// of its own (cli/NameCommand.cpp), declared in ToolCommands.h, and a line here; `true` at its
// end when it reads a content set.
constexpr const char* kDiffUsage =
    R"(usage: zorvik diff --old FILE --new FILE --game MW|CW|WZ [OPTIONS]
What changed in one game's weapons from one content version to the next: the weapons added and
removed, and for each changed weapon its changed base stats, damage bands and attachments, each
better or worse for the player, the chest time to kill at the start of each band before and
after (the game's health, its first mode, no attachments) and a verdict: better, worse or mixed.
Unchanged weapons are not listed.
  --old FILE              the earlier content: a content document as served, or a content cache
                          (the app keeps the one a sync replaced as zorvik_appdata.previous.data)
  --new FILE              the later content, the same kinds of file
  --game MW|CW|WZ         the game
  --weapon NAME           only this weapon
  --json                  one JSON object: {"game", "from", "to", "added", "removed", "changed"}
)";

// The limit on the name counts bytes, not letters: in UTF-8, 20 letters of two bytes each already
// fill the 40.
constexpr const char* kShareUsage =
    R"(usage: zorvik share --content FILE --game MW|CW|WZ --weapon NAME [--attachment SLOT=NAME]...
                    [--name TEXT] [--qr FILE.png]
Prints the loadout code of a weapon with its attachments, for 'zorvik open' or the app's ENTER
CODE on another device, with no server (docs/loadout-codes.md).
  --content FILE          a content document as served, or the app's content cache
  --game MW|CW|WZ         the game
  --weapon NAME           the weapon's name ('zorvik list weapons' lists them)
  --attachment SLOT=NAME  an attachment in a slot, as for 'zorvik card' (repeat for more)
  --name TEXT             the loadout's name (at most 40 bytes are kept)
  --qr FILE.png           also write the code as a QR picture (PNG)
)";

// The statuses separate two causes a script may want to tell apart: 2 means the code itself was
// refused, 1 means the code was read but this content has nothing of it.
constexpr const char* kOpenUsage =
    R"(usage: zorvik open CODE --content FILE [--json]
Reads a loadout code and prints the card of its loadout, as 'zorvik card' prints it with the
same attachments, then the loadout's name and what of it this content no longer has ("Left
out"; with --json a "loadout" object {"name", "leftOut"}).
  CODE                    the code, as 'zorvik share' or the app's SHARE wrote it
  --content FILE          a content document as served, or the app's content cache
  --json                  one JSON object instead of text
Exit status 0 when the card is printed, 2 for a refused code (not a code, an unknown version,
a mistyped code) with the reason, 1 when the content has nothing of it.
)";

// Entries are filled by position, so their order must follow the fields of ToolCommand: name,
// usage, run, readsContent. Names have to be unique, since the search stops at the first match and
// a second entry of the same name would never run. Only export and import carry false: they work
// on saved data and need no content set. Nothing in this file acts on that flag; a caller gets it
// through findToolCommand.
constexpr ToolCommand kTools[] = {
    {"card", kCardUsage, runCardCommand, true},
    {"chart", kChartUsage, runChartCommand, true},
    {"crossover", kCrossoverUsage, runCrossoverCommand, true},
    {"list", kListUsage, runListCommand, true},
    {"diff", kDiffUsage, runDiffCommand, true},
    {"export", kExportUsage, runExportCommand, false},
    {"import", kImportUsage, runImportCommand, false},
    {"share", kShareUsage, runShareCommand, true},
    {"open", kOpenUsage, runOpenCommand, true},
};

} // namespace

// Compares the name exactly, letter case included, so "Card" and an empty name both give null. The
// result points into the constant table, which lasts as long as the program: a caller may keep the
// pointer and must not free it.
const ToolCommand* findToolCommand(std::string_view name) {
    // The loop variable has to be a reference. With a copy, the address returned below would point
    // to a local that is gone once the function returns.
    for (const ToolCommand& tool : kTools) {
        if (tool.name == name) {
            return &tool;
        }
    }
    return nullptr;
}

// The checks run in a fixed order: unknown name, help, then the tool itself. For example, "card"
// with {"--help"} prints kCardUsage and returns 0 without runCardCommand being called, while
// "cards" with the same argument is reported as unknown and returns 2.
int runToolCommand(std::string_view name, const std::vector<std::string>& args) {
    const ToolCommand* tool = findToolCommand(name);
    if (tool == nullptr) {
        // A string_view need not end in a zero byte, so `name` cannot be passed to %s directly.
        // The string made by printable supplies that ending and lives until the call is over.
        std::fprintf(stderr, "zorvik: unknown tool '%s'\n", zv::Log::printable(name).c_str());
        // The same number as StatTool::kUsageError, so a misspelt tool and a misspelt option look
        // alike to a script.
        return 2;
    }
    // Help is answered before the runner sees the arguments, so it works without the required
    // options: `zorvik card -h` needs no --content.
    if (asksForHelp(args)) {
        // Help that was asked for is a result and goes to standard output, unlike the error above.
        // It is written with fputs because the card's text contains a bare percent sign ("P % of
        // the hits"), which printf would take for the start of a conversion.
        std::fputs(tool->usage, stdout);
        return 0;
    }
    return tool->run(args);
}

} // namespace zorvik
