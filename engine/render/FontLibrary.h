#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace zv {

// The fonts of the app, opened on first use and kept open: the Roboto family from the
// distribution's font folder (ZV_FONT_DIR). Font names are file names without ".ttf"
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

    // The font, or nullptr when even the fallback cannot be opened (logged).
    TTF_Font* font(std::string_view name, bool bold, bool italic, int pixelSize);
    // The file name (without folder) that a name and style resolve to.
    std::string resolveFile(std::string_view name, bool bold, bool italic);
    static int clampSize(float size);
    // Closes every font (a test can call it to release memory; fonts reopen on demand).
    void closeAll();

private:
    FontLibrary();
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
    std::map<std::string, std::string, std::less<>> m_resolved;
    bool m_initialized = false;
};

} // namespace zv
