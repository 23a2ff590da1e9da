#pragma once

#include "engine/platform/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace zv {

// One line of an automation script, parsed. Arguments are separated by blanks; an argument with
// blanks is written in double quotes (inside them \" is a quote and \\ a backslash; any other
// backslash stays as it is, so \n is the two characters). Blank lines and lines starting with
// '#' are `None`.
struct DriverCommand {
    enum class Kind {
        None,
        Frames,       // frames N
        Settle,       // settle [SECONDS]
        Tap,          // tap TEXT [#N]
        TapPath,      // tap-path PATH
        Slide,        // slide PATH VALUE
        Type,         // type PATH TEXT
        Choose,       // choose PATH OPTION
        Drag,         // drag PATH DX DY SECONDS
        Wheel,        // wheel PATH DELTA
        Pinch,        // pinch PATH FACTOR SECONDS
        Texts,        // texts [--all]
        ExpectText,   // expect-text TEXT
        ExpectNoText, // expect-no-text TEXT
        Dump,         // dump [FILE]
        Screenshot,   // screenshot FILE.png
        Audit,        // audit [--report]
    };

    Kind kind = Kind::None;
    std::string text;    // TEXT, PATH or FILE
    std::string text2;   // the second text (type, choose)
    double number = 0;   // N, VALUE, SECONDS, DELTA, DX, FACTOR
    double number2 = 0;  // DY
    double number3 = 0;  // SECONDS of drag and pinch
    int index = 0;       // #N of tap (1-based; 0: not given)
    bool all = false;    // texts --all
    bool report = false; // audit --report

    static const char* name(Kind kind);
};

// Parses one script line; a message says what is wrong with a bad one.
Result<DriverCommand> parseDriverCommand(std::string_view line);
// Splits a line into arguments (see DriverCommand); fails on an unclosed quote.
Result<std::vector<std::string>> splitDriverArguments(std::string_view line);

// One step of a PATH (the names between '/'): "Name", or "Name[N]" for the N-th child of that
// name (1-based).
struct DriverPathStep {
    std::string_view name;
    std::size_t index = 0; // N; 0: no index (a plain name, also for a malformed "[...]")
};
DriverPathStep parseDriverPathStep(std::string_view step);

} // namespace zv
