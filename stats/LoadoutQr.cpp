/*
 * Turns a text into a QR symbol and the symbol into a greyscale PNG held in memory. Png gets the
 * modules from Encode, paints the dark ones into a white pixel buffer and hands that to libpng. An
 * error from either library comes back as a zv::Failure.
 */
#include "stats/LoadoutQr.h"

#include <png.h>
#include <qrencode.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace zorvik {

zv::Result<LoadoutQr::Symbol> LoadoutQr::Encode(std::string_view text) {
    // The C call needs a terminating zero, which a string_view does not promise.
    const std::string owned(text);
    // Version 0 lets the library pick the size, and the final 1 keeps letter case.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(owned.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code) {
        return zv::Failure{std::string("cannot make the QR picture: ") + std::strerror(errno)};
    }
    Symbol symbol;
    symbol.side = code->width;
    symbol.dark.resize(static_cast<std::size_t>(code->width) * code->width);
    for (std::size_t i = 0; i < symbol.dark.size(); ++i) {
        // Only the lowest bit of a module's byte is its colour.
        symbol.dark[i] = (code->data[i] & 1u) != 0;
    }
    return symbol;
}

zv::Result<std::string> LoadoutQr::Png(std::string_view text, int scale) {
    if (scale < 1 || scale > 64) {
        return zv::Failure{"a QR module is 1 to 64 pixels"};
    }
    ZV_TRY_ASSIGN(const Symbol symbol, Encode(text));
    // The quiet zone counts on both sides: 21 modules at scale 8 give (21 + 8) * 8 = 232 pixels.
    const int side = (symbol.side + 2 * kQuietModules) * scale;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(side) * side, 0xFF);
    for (int y = 0; y < symbol.side; ++y) {
        for (int x = 0; x < symbol.side; ++x) {
            if (!symbol.dark[static_cast<std::size_t>(y) * symbol.side + x]) {
                continue;
            }
            for (int py = 0; py < scale; ++py) {
                unsigned char* row =
                    &pixels[static_cast<std::size_t>((y + kQuietModules) * scale + py) * side];
                std::memset(row + (x + kQuietModules) * scale, 0x00, scale);
            }
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(side);
    image.height = static_cast<png_uint_32>(side);
    image.format = PNG_FORMAT_GRAY;
    png_alloc_size_t size = 0;
    // Without a buffer this call only reports the size needed; the second call writes the bytes
    // and updates the size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), side, nullptr)) {
        return zv::Failure{std::string("cannot encode the QR picture: ") + image.message};
    }
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), side, nullptr)) {
        return zv::Failure{std::string("cannot encode the QR picture: ") + image.message};
    }
    png.resize(size);
    return png;
}

} // namespace zorvik
