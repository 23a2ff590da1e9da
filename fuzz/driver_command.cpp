// Lines of automation scripts.
#include "engine/driver/DriverCommand.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cmath>

// The same raw line goes separately to the argument splitter, the path step parser and the command
// parser, so path steps are tested even on lines that are no valid command.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line = zv::fuzz::text(data, size);
    auto args = zv::splitDriverArguments(line);
    zv::fuzz::check(args.ok() || !args.error().empty(), "a refused line says why");
    // Every '/'-separated piece as a step of a PATH: a row number is a whole number from 1, and
    // the name before it is what comes before the last '['.
    for (std::size_t start = 0; start <= line.size();) {
        // Without a further slash the piece runs to the end of the line, and start then passes
        // line.size(), which ends the loop. "a/" gives "a" and an empty piece.
        const std::size_t slash = std::min(line.find('/', start), line.size());
        const std::string_view piece = line.substr(start, slash - start);
        const zv::DriverPathStep step = zv::parseDriverPathStep(piece);
        // Index 0 means no row number, so the name must be the whole piece. For "Row[3]" the name
        // is "Row" and 6 >= 3 + 3 leaves room for the brackets and a digit; testing the size first
        // keeps the lookup of '[' in range.
        zv::fuzz::check(step.index == 0 ? step.name == piece
                                        : piece.starts_with(step.name) &&
                                              piece.size() >= step.name.size() + 3 &&
                                              piece[step.name.size()] == '[' && piece.back() == ']',
                        "a path step keeps its name and reads only a bracketed number");
        start = slash + 1;
    }
    auto command = zv::parseDriverCommand(line);
    if (!command) {
        zv::fuzz::check(!command.error().empty(), "a refused command says why");
        return 0;
    }
    const zv::DriverCommand& parsed = command.value();
    zv::fuzz::check(zv::DriverCommand::name(parsed.kind) != nullptr, "a known command");
    zv::fuzz::check(!parsed.all || parsed.kind == zv::DriverCommand::Kind::Texts,
                    "--all belongs to texts");
    zv::fuzz::check(!parsed.report || parsed.kind == zv::DriverCommand::Kind::Audit,
                    "--report belongs to audit");
    return 0;
}
