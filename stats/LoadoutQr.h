#pragma once

#include "engine/platform/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// A loadout code as a QR picture, for a phone camera across the table: the symbol, and the
// symbol as a PNG (black on white, with the standard quiet zone).
class LoadoutQr {
public:
    static constexpr int kQuietModules = 4;
    static constexpr int kDefaultScale = 8;

    struct Symbol {
        int side = 0;
        // side x side modules, row by row; true is dark.
        std::vector<bool> dark;
    };
    // The QR symbol of `text` (error correction level M, the smallest version that holds it).
    static zv::Result<Symbol> Encode(std::string_view text);
    // The PNG bytes of the symbol of `text`, each module `scale` pixels square (8-bit grey).
    static zv::Result<std::string> Png(std::string_view text, int scale = kDefaultScale);
};

} // namespace zorvik
