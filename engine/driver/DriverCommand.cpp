/*
 * Turns one script line into a DriverCommand without touching the scene. Each line passes a length
 * check, a test for blank or comment lines, the splitter, and then a chain of verb branches that
 * check argument count first, values second, and fill the command's fields. The first problem
 * found ends parsing with a message, so a successful result holds values within the ranges tested
 * here. Paths are carried as plain text; their steps are taken apart separately by
 * parseDriverPathStep. Apart from the constants nothing is shared between calls, so lines can be
 * parsed in any order.
 */
#include "engine/driver/DriverCommand.h"

#include <charconv>
#include <cmath>

namespace zv {

namespace {

// Measured on the raw line, blanks and quotes included: 65536 characters still pass, 65537 do not.
constexpr std::size_t kMaxLineLength = 64 * 1024;

// Accepts a string only when all of it is one finite number. from_chars ignores the locale and
// takes no leading plus, hence the skip. "+1.5" gives 1.5; "1.5x" fails because ptr stops before
// the end; "inf" is parsed but isfinite turns it away. On failure `out` may already have been
// written, so callers must test the result first.
bool readNumber(const std::string& s, double& out) {
    if (s.empty()) {
        return false;
    }
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (*begin == '+') {
        ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

Result<DriverCommand> fail(const std::string& message) {
    return Failure{message};
}

} // namespace

// The spellings must match the verbs compared in parseDriverCommand; a new kind needs an entry in
// both. The return after the switch serves values outside the enum.
const char* DriverCommand::name(Kind kind) {
    switch (kind) {
    case Kind::None:
        return "";
    case Kind::Frames:
        return "frames";
    case Kind::Settle:
        return "settle";
    case Kind::Tap:
        return "tap";
    case Kind::TapPath:
        return "tap-path";
    case Kind::Slide:
        return "slide";
    case Kind::Type:
        return "type";
    case Kind::Choose:
        return "choose";
    case Kind::Drag:
        return "drag";
    case Kind::Wheel:
        return "wheel";
    case Kind::Pinch:
        return "pinch";
    case Kind::Texts:
        return "texts";
    case Kind::ExpectText:
        return "expect-text";
    case Kind::ExpectNoText:
        return "expect-no-text";
    case Kind::Dump:
        return "dump";
    case Kind::Screenshot:
        return "screenshot";
    case Kind::Audit:
        return "audit";
    }
    return "";
}

// Quotes have meaning only at the start of an argument: in ab"c the quote is an ordinary
// character. An empty pair of quotes yields an empty argument, which still counts towards the
// arity.
Result<std::vector<std::string>> splitDriverArguments(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        std::string arg;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i];
                if (d == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    arg.push_back(line[i + 1]);
                    i += 2;
                    continue;
                }
                if (d == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                arg.push_back(d);
                ++i;
            }
            if (!closed) {
                return Failure{"unclosed quote"};
            }
            // Without this test "a"b would silently become the two arguments a and b.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                line[i] != '\n') {
                return Failure{"a quoted argument must be followed by a blank"};
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '\n') {
                arg.push_back(line[i]);
                ++i;
            }
        }
        out.push_back(std::move(arg));
    }
    return Result<std::vector<std::string>>::success(std::move(out));
}

// Searches from the right, so only the last bracket counts: "A[x][3]" is child 3 of the name
// "A[x]". For "Row[3]" open is 3 and the digits are the one character at 4; "Row[]" fails the
// length test and stays a plain name. The returned name is a view into `step`, so the caller's
// text must outlive it.
DriverPathStep parseDriverPathStep(std::string_view step) {
    const std::size_t open = step.rfind('[');
    if (open == std::string_view::npos || step.empty() || step.back() != ']' ||
        open + 2 >= step.size()) {
        return {step, 0};
    }
    const std::string_view digits = step.substr(open + 1, step.size() - open - 2);
    std::size_t index = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Signs, trailing letters, overflow and 0 all make the whole step a plain name, brackets
    // included, since 0 is reserved for "no index".
    if (ec != std::errc() || end != digits.data() + digits.size() || index == 0) {
        return {step, 0};
    }
    return {step.substr(0, open), index};
}

Result<DriverCommand> parseDriverCommand(std::string_view line) {
    if (line.size() > kMaxLineLength) {
        return fail("line too long");
    }
    // Runs before splitting, so an unclosed quote in a comment line does no harm. The blanks are
    // the same four the splitter skips, which guarantees at least one argument, and thus a[0],
    // further down. A '#' later in the line is ordinary text.
    std::size_t first = line.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || line[first] == '#') {
        return Result<DriverCommand>::success(DriverCommand{});
    }
    auto split = splitDriverArguments(line);
    if (!split) {
        return fail(split.error());
    }
    std::vector<std::string> a = std::move(split.value());
    const std::string verb = a[0];
    // Counts the arguments after the verb, so a[1] to a[n] are valid.
    std::size_t n = a.size() - 1;
    DriverCommand cmd;
    // Both bounds are inclusive. Callers use only the failure; the command in a success is a copy
    // made before the fields are filled.
    auto arity = [&](std::size_t lo, std::size_t hi, const char* usage) -> Result<DriverCommand> {
        if (n < lo || n > hi) {
            return fail(std::string("usage: ") + usage);
        }
        return Result<DriverCommand>::success(cmd);
    };
    // Returns an empty string on success and the message otherwise. It indexes `a` directly, so
    // arity must have passed first.
    auto number = [&](std::size_t i, double& out, const char* what) {
        return readNumber(a[i], out) ? std::string()
                                     : std::string(what) + " is not a number: " + a[i];
    };

    if (verb == "frames") {
        if (auto r = arity(1, 1, "frames N"); !r) {
            return r;
        }
        double v = 0;
        if (auto e = number(1, v, "N"); !e.empty()) {
            return fail(e);
        }
        // Fractions are refused by comparing with floor: 2.5 fails, while "1e3" is accepted as
        // 1000.
        if (v < 0 || v > 1000000 || v != std::floor(v)) {
            return fail("N must be a whole number from 0 to 1000000");
        }
        cmd.kind = DriverCommand::Kind::Frames;
        cmd.number = v;
        return Result<DriverCommand>::success(cmd);
    }
    if (verb == "settle") {
        if (auto r = arity(0, 1, "settle [SECONDS]"); !r) {
            return r;
        }
        cmd.kind = DriverCommand::Kind::Settle;
        // The bound in seconds when none is given; an explicit value overwrites it and is then
        // checked.
        cmd.number = 10;
        if (n == 1) {
            if (auto e = number(1, cmd.number, "SECONDS"); !e.empty()) {
                return fail(e);
            }
            if (cmd.number <= 0 || cmd.number > 3600) {
                return fail("SECONDS must be above 0 and at most 3600");
            }
        }
        return Result<DriverCommand>::success(cmd);
    }
    if (verb == "tap") {
        if (auto r = arity(1, 2, "tap TEXT [#N]"); !r) {
            return r;
        }
        cmd.kind = DriverCommand::Kind::Tap;
        cmd.text = a[1];
        if (n == 2) {
            double v = 0;
            // The tests run left to right: length and '#' come before substr, and v is looked at
            // only after it was read. "#2" gives index 2, "#" alone is too short. The upper limit
            // keeps the cast to int in range, and without #N the index stays 0.
            if (a[2].size() < 2 || a[2][0] != '#' || !readNumber(a[2].substr(1), v) || v < 1 ||
                v > 100000 || v != std::floor(v)) {
                return fail("#N must be # and a whole number from 1: " + a[2]);
            }
            cmd.index = static_cast<int>(v);
        }
        return Result<DriverCommand>::success(cmd);
    }
    if (verb == "tap-path") {
        if (auto r = arity(1, 1, "tap-path PATH"); !r) {
            return r;
        }
        cmd.kind = DriverCommand::Kind::TapPath;
        cmd.text = a[1];
        return Result<DriverCommand>::success(cmd);
    }
    if (verb == "slide" || verb == "wheel") {
        bool slide = verb == "slide";
        if (auto r = arity(2, 2, slide ? "slide PATH VALUE" : "wheel PATH DELTA"); !r) {
            return r;
        }
        cmd.kind = slide ? DriverCommand::Kind::Slide : DriverCommand::Kind::Wheel;
        cmd.text = a[1];
        if (auto e = number(2, cmd.number, slide ? "VALUE" : "DELTA"); !e.empty()) {
            return fail(e);
        }
        // Only the wheel is bounded here; a slide takes any finite value.
        if (!slide && std::fabs(cmd.number) > 1000) {
            return fail("DELTA must be between -1000 and 1000");
        }
        return Result<DriverCommand>::success(cmd);
    }
    if (verb == "type" || verb == "choose") {
        bool type = verb == "type";
        if (auto r = arity(2, 2, type ? "type PATH TEXT" : "choose PATH OPTION"); !r) {
            return r;
        }
        cmd.kind = type ? DriverCommand::Kind::Type : DriverCommand::Kind::Choose;
        cmd.text = a[1];
        cmd.text2 = a[2];
        return Result<DriverCommand>::success(cmd);
    }
    if (verb == "drag") {
        if (auto r = arity(4, 4, "drag PATH DX DY SECONDS"); !r) {
            return r;
        }
        cmd.kind = DriverCommand::Kind::Drag;
        cmd.text = a[1];
        if (auto e = number(2, cmd.number, "DX"); !e.empty()) {
            return fail(e);
        }
        if (auto e = number(3, cmd.number2, "DY"); !e.empty()) {
            return fail(e);
        }
        if (auto e = number(4, cmd.number3, "SECONDS"); !e.empty()) {
            return fail(e);
        }
        // The duration goes to number3 for drag and pinch alike; 0 is allowed.
        if (cmd.number3 < 0 || cmd.number3 > 600) {
            return fail("SECONDS must be from 0 to 600");
        }
        if (std::fabs(cmd.number) > 100000 || std::fabs(cmd.number2) > 100000) {
            return fail("DX and DY must be between -100000 and 100000");
        }
        return Result<DriverCommand>::success(cmd);
    }
    if (verb == "pinch") {
        if (auto r = arity(3, 3, "pinch PATH FACTOR SECONDS"); !r) {
            return r;
        }
        cmd.kind = DriverCommand::Kind::Pinch;
        cmd.text = a[1];
        if (auto e = number(2, cmd.number, "FACTOR"); !e.empty()) {
            return fail(e);
        }
        if (auto e = number(3, cmd.number3, "SECONDS"); !e.empty()) {
            return fail(e);
        }
        // The limits mirror each other, as 1 / 20 = 0.05, and leave out zero and negative factors.
        if (!(cmd.number >= 0.05 && cmd.number <= 20)) {
            return fail("FACTOR must be from 0.05 to 20");
        }
        if (cmd.number3 < 0 || cmd.number3 > 600) {
            return fail("SECONDS must be from 0 to 600");
        }
        return Result<DriverCommand>::success(cmd);
    }
    if (verb == "texts" || verb == "audit") {
        const bool texts = verb == "texts";
        const char* option = texts ? "--all" : "--report";
        if (auto r = arity(0, 1, texts ? "texts [--all]" : "audit [--report]"); !r) {
            return r;
        }
        // Each verb knows just its own option, so "audit --all" is refused.
        if (n == 1 && a[1] != option) {
            return fail(std::string("unknown option ") + a[1] + " (only " + option + ")");
        }
        cmd.kind = texts ? DriverCommand::Kind::Texts : DriverCommand::Kind::Audit;
        (texts ? cmd.all : cmd.report) = n == 1;
        return Result<DriverCommand>::success(cmd);
    }
    if (verb == "expect-text" || verb == "expect-no-text") {
        bool yes = verb == "expect-text";
        if (auto r = arity(1, 1, yes ? "expect-text TEXT" : "expect-no-text TEXT"); !r) {
            return r;
        }
        cmd.kind = yes ? DriverCommand::Kind::ExpectText : DriverCommand::Kind::ExpectNoText;
        cmd.text = a[1];
        return Result<DriverCommand>::success(cmd);
    }
    if (verb == "dump") {
        if (auto r = arity(0, 1, "dump [FILE]"); !r) {
            return r;
        }
        cmd.kind = DriverCommand::Kind::Dump;
        // Without FILE the text stays empty, the same result as an empty quoted argument.
        if (n == 1) {
            cmd.text = a[1];
        }
        return Result<DriverCommand>::success(cmd);
    }
    if (verb == "screenshot") {
        if (auto r = arity(1, 1, "screenshot FILE.png"); !r) {
            return r;
        }
        // The length test comes first because size() - 4 would wrap around for shorter names; it
        // also refuses a bare ".png". The comparison is case-sensitive, so "a.PNG" fails.
        if (a[1].size() < 5 || a[1].compare(a[1].size() - 4, 4, ".png") != 0) {
            return fail("the screenshot file must end in .png");
        }
        cmd.kind = DriverCommand::Kind::Screenshot;
        cmd.text = a[1];
        return Result<DriverCommand>::success(cmd);
    }
    return fail("unknown command: " + verb);
}

} // namespace zv
