// Lines of automation scripts.
#include "engine/driver/DriverCommand.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line = zv::fuzz::text(data, size);
    auto args = zv::splitDriverArguments(line);
    zv::fuzz::check(args.ok() || !args.error().empty(), "a refused line says why");
    auto command = zv::parseDriverCommand(line);
    if (!command) {
        zv::fuzz::check(!command.error().empty(), "a refused command says why");
        return 0;
    }
    zv::fuzz::check(zv::DriverCommand::name(command.value().kind) != nullptr, "a known command");
    return 0;
}
