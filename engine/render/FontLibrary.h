#pragma once

#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

// The fonts of the app, opened on first use: the Roboto family from the program's data folder
// (InstallLayout::fontFolder), else from the distribution's font folder (ZV_FONT_DIR). Each font
// file is read into memory once, so open sizes hold no file open; at most kMaxOpenFonts sizes stay
// open, the least recently used is closed first (sizes come from content, through size tags). Font
// names are file names without ".ttf"
// ("Roboto-Regular", "Roboto-Bold"); a trailing " SDF" is ignored, so "Roboto-Bold SDF" is
// Roboto Bold. An unknown name falls back to Roboto Regular (logged once per name). Bold and
// italic pick the matching file of the family (Roboto-Bold, Roboto-Italic, Roboto-BoldItalic).
// Sizes are whole pixels, 1 to 1000.
class FontLibrary {
public:
    static FontLibrary& instance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static constexpr std::size_t kMaxOpenFonts = 64;

    // The font, or nullptr when even the fallback cannot be opened (logged). It stays valid
    // until kMaxOpenFonts - 1 other fonts have been asked for (or closeAll): use it at once.
    TTF_Font* font(std::string_view name, bool bold, bool italic, int pixelSize);
    std::size_t openFontCount() const { return m_fonts.size(); }
    // The file name (without folder) that a name and style resolve to.
    std::string resolveFile(std::string_view name, bool bold, bool italic);
    static int clampSize(float size);
    // Closes every font (a test can call it to release memory; fonts reopen on demand).
    void closeAll();

private:
    FontLibrary();
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    // The bytes of a font file, read once (an empty vector: the file cannot be read).
    const std::vector<unsigned char>& fileBytes(const std::string& file);
    void closeLeastRecentlyUsed();

    std::map<std::pair<std::string, int>, OpenFont> m_fonts;
    std::map<std::string, std::vector<unsigned char>, std::less<>> m_files;
    std::uint64_t m_uses = 0;
    std::map<std::string, std::string, std::less<>> m_resolved;
    // The last font asked for: text asks for the same one piece after piece, and finds it here
    // without resolving its name again. Forgotten whenever a font closes.
    struct LastFont {
        std::string name;
        bool bold = false;
        bool italic = false;
        int pixelSize = 0;
        TTF_Font* font = nullptr;
        std::map<std::pair<std::string, int>, OpenFont>::iterator entry;
        bool valid = false;
    } m_last;
    bool m_initialized = false;
};

} // namespace zv
