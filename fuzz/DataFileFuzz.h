#pragma once

#include "content/DataFile.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv::fuzz {

// Inputs of the local-file targets: with the first byte even the rest is a payload, framed here
// with a valid header of `kind` so that the record reader is reached; odd, the rest is the whole
// file (header checks). Nothing for an empty input.
inline std::optional<std::string> dataFileInput(const std::uint8_t* data, std::size_t size,
                                                const zorvik::DataFile::Kind& kind) {
    if (size == 0) {
        return std::nullopt;
    }
    const std::string_view rest = text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        return zorvik::DataFile::wrap(kind, rest);
    }
    return std::string(rest);
}

// The two seeds of one encoded file: its payload (mode 0) and the whole file (mode 1).
inline void writeDataFileSeeds(const std::string& dir, const std::string& name,
                               const std::string& file) {
    writeSeed(dir, name + ".payload", 0,
              std::string_view(file).substr(zorvik::DataFile::kHeaderSize));
    writeSeed(dir, name + ".file", 1, file);
}

} // namespace zv::fuzz
