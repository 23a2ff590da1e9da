/*
 * Turns the arguments of the program into one action and returns its exit status. A first argument
 * that names a tool hands everything after it to that tool. Otherwise the arguments are read from
 * left to right into AppOptions, and the app is started once they have all been understood. Asking
 * for help, the version or a content check ends the reading at that point. The app and the content
 * check are reached through the functions in AppParts, so the parsing here doesn't depend on how
 * they run. Errors in the arguments go to standard error and return 2.
 */
#include "cli/CommandLine.h"

#include "cli/AppOptions.h"
#include "cli/ToolCommands.h"
#include "engine/platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

namespace {

// A raw string, so line breaks and columns are printed exactly as they stand here. Nothing ties
// this text to the parser: a new option needs a line here and a branch in runCommandLine.
constexpr const char* kUsage = R"(usage: zorvik [OPTIONS]
       zorvik card --content FILE --game MW|CW|WZ --weapon NAME [OPTIONS]
       zorvik chart --content FILE --game MW|CW|WZ --stat TAG [OPTIONS]
       zorvik crossover --content FILE --game MW|CW|WZ --weapon NAME --weapon NAME... [OPTIONS]
       zorvik list weapons|attachments|stats|classes --content FILE --game MW|CW|WZ [OPTIONS]
       zorvik diff --old FILE --new FILE --game MW|CW|WZ [--weapon NAME] [--json]
       zorvik --validate-content FILE... [--strict]
       zorvik export FILE [--data-dir DIR]
       zorvik import FILE [--data-dir DIR]

Options:
  --help                  print this help and exit
  --version               print the version and exit
  --data-dir DIR          keep the content cache, saved data and preferences in DIR
  --assets DIR            load pictures from DIR instead of the bundled assets
  --base-url URL          content server base URL (default: the bundled demo content)
  --beta-url URL          beta content server base URL
  --beta                  fetch content from the beta server
  --scene NAME            start with the scene NAME ("V2Scene New" or "V1Scene")
  --legacy-base-url URL   base URL of the nine-document server of "V1Scene"
                          (default: the bundled demo content)
  --legacy-internal-url URL
                          its internal server, read with --beta (default: --legacy-base-url)
  --size WxH              window size in pixels (default 540x960)
  --headless              run without a window, rendering offscreen
  --script FILE           run automation commands from FILE ('-' for standard input)
  --log-file FILE         also write the log to FILE (the data folder keeps zorvik.log)
  --verbose               show information and debug lines on standard error
  --validate-content FILE check a content document and list every problem and warning
  --strict                with --validate-content: warnings fail too

'zorvik card --help', 'zorvik chart --help', 'zorvik crossover --help', 'zorvik list --help' and
'zorvik diff --help' describe the tools; 'zorvik export --help' and 'zorvik import --help' the moving of saved data to
another device.
)";

// A cursor over the arguments. next() doesn't check the end, so done() must have returned false
// just before it. The reference it returns points into items, which must not change while that
// reference is in use.
struct Args {
    std::vector<std::string> items;
    size_t pos = 0;
    bool done() const { return pos >= items.size(); }
    const std::string& next() { return items[pos++]; }
};

// Takes the next argument whatever it looks like, which is what lets a lone '-' through as the
// value of --script. When nothing is left it prints the message itself and leaves out untouched,
// so callers only have to return.
bool takeValue(Args& args, const std::string& flag, std::string& out) {
    if (args.done()) {
        std::fprintf(stderr, "zorvik: %s needs a value\n", zv::Log::printable(flag).c_str());
        return false;
    }
    out = args.next();
    return true;
}

// Reads "540x960" as 540 and 960. w and h are written only once the whole text has passed, so a
// refused size leaves the caller's values alone. Both sides must lie from 64 to 8192.
bool parseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    char* end = nullptr;
    long pw = std::strtol(text.c_str(), &end, 10);
    // The first number must end exactly at the x, which refuses text such as "5a0x960". In "x960"
    // nothing is read and the end still falls on the x, but the width is then 0 and fails the
    // lower limit.
    if (end != text.c_str() + x) {
        return false;
    }
    long ph = std::strtol(text.c_str() + x + 1, &end, 10);
    // The end test refuses anything after the height, as in "540x960px". A missing height, as in
    // "540x", reads as 0 and fails the limit, and a number too large for long is clamped by strtol
    // and fails the upper one.
    if (*end != '\0' || pw < 64 || ph < 64 || pw > 8192 || ph > 8192) {
        return false;
    }
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

} // namespace

int runCommandLine(int argc, char** argv, const AppParts& app) {
    Args args;
    for (int i = 1; i < argc; ++i) {
        args.items.emplace_back(argv[i]);
    }
    // A tool is looked for only in the first place. The tool receives the arguments after its name
    // and does its own parsing, so none of the options below apply to it.
    if (!args.done()) {
        const std::string& first = args.items[0];
        if (const ToolCommand* tool = findToolCommand(first)) {
            std::vector<std::string> rest(args.items.begin() + 1, args.items.end());
            return runToolCommand(tool->name, rest);
        }
    }

    AppOptions options;
    bool strict = false;
    // Order matters, because the first argument that ends the run wins: "--help" before an unknown
    // option prints the help and returns 0, while the same two the other way round return 2.
    while (!args.done()) {
        std::string flag = args.next();
        std::string value;
        if (flag == "--help" || flag == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (flag == "--version") {
            std::printf("zorvik %s\n", ZV_VERSION);
            return 0;
        } else if (flag == "--validate-content") {
            if (!takeValue(args, flag, value)) {
                return 2;
            }
            // Every later argument is another file, or --strict.
            std::vector<std::string> files{value};
            while (!args.done()) {
                files.push_back(args.next());
            }
            // A --strict read before --validate-content isn't among the later arguments, so it is
            // passed on here: "--strict --validate-content a" gives the list a, --strict.
            if (strict) {
                files.emplace_back("--strict");
            }
            return app.validateContent(files);
        } else if (flag == "--strict") {
            strict = true;
        } else if (flag == "--data-dir") {
            if (!takeValue(args, flag, options.dataDir)) {
                return 2;
            }
            // takeValue accepts an empty argument as a value, so emptiness has to be tested
            // separately.
            if (options.dataDir.empty()) {
                // Not the default folder: whoever passes a folder means another one.
                std::fprintf(stderr, "zorvik: --data-dir needs a folder, not an empty text\n");
                return 2;
            }
        } else if (flag == "--assets") {
            if (!takeValue(args, flag, options.assetsDir)) {
                return 2;
            }
        } else if (flag == "--base-url") {
            if (!takeValue(args, flag, options.baseUrl)) {
                return 2;
            }
        } else if (flag == "--beta-url") {
            if (!takeValue(args, flag, options.betaUrl)) {
                return 2;
            }
        } else if (flag == "--beta") {
            options.beta = true;
        } else if (flag == "--scene") {
            if (!takeValue(args, flag, options.scene)) {
                return 2;
            }
        } else if (flag == "--legacy-base-url") {
            if (!takeValue(args, flag, options.legacyBaseUrl)) {
                return 2;
            }
        } else if (flag == "--legacy-internal-url") {
            if (!takeValue(args, flag, options.legacyInternalUrl)) {
                return 2;
            }
        } else if (flag == "--size") {
            // The order of the two tests matters: parseSize must only see a value that was really
            // taken. The message covers both a missing and a malformed size.
            if (!takeValue(args, flag, value) || !parseSize(value, options.width, options.height)) {
                std::fprintf(stderr, "zorvik: --size needs WxH, for example 540x960\n");
                return 2;
            }
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--script") {
            if (!takeValue(args, flag, options.script)) {
                return 2;
            }
        } else if (flag == "--log-file") {
            if (!takeValue(args, flag, options.logFile)) {
                return 2;
            }
        } else if (flag == "--verbose") {
            options.verbose = true;
        } else {
            std::fprintf(stderr, "zorvik: unknown option '%s' (see --help)\n",
                         zv::Log::printable(flag).c_str());
            return 2;
        }
    }
    // Reached only when every argument was accepted, so the app never starts with half-read
    // options.
    return app.startApp(options);
}

} // namespace zorvik
