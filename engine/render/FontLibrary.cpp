/*
 * Turns a font name, style and pixel size into an open SDL_ttf font through a chain of caches. A
 * request is checked against the last one, then its name is resolved to a file and looked up among
 * the open fonts, and only a miss opens a font from the file's bytes in memory. Those bytes are
 * kept for the library's lifetime because open fonts go on reading from them. Closing a font must
 * also invalidate the remembered last request, which holds an iterator into the open-font map.
 */
#include "engine/render/FontLibrary.h"

#include "engine/platform/InstallLayout.h"
#include "engine/platform/Log.h"
#include "engine/storage/Storage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace zv {

namespace {

constexpr std::string_view kFallback = "Roboto-Regular";

// The data folder's fonts first, then the distribution's font folder.
std::string fontPath(const std::string& file) {
    const std::filesystem::path bundled = InstallLayout::fontFolder();
    if (!bundled.empty()) {
        std::error_code ec;
        std::filesystem::path path = bundled / (file + ".ttf");
        if (std::filesystem::is_regular_file(path, ec)) {
            return path.string();
        }
    }
    return std::string(ZV_FONT_DIR) + "/" + file + ".ttf";
}

bool fontFileExists(const std::string& file) {
    // The error_code overload reports a file system error as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(fontPath(file), ec);
}

// "Roboto-BoldItalic" -> ("Roboto", "Bold", true)
void splitName(const std::string& name, std::string& family, std::string& weight, bool& italic) {
    // Splits at the first dash; a name without one, such as "Roboto", gets weight "Regular".
    // "Roboto-Italic" loses its whole weight to the suffix check, so the empty weight becomes
    // "Regular" with italic set.
    std::size_t dash = name.find('-');
    family = dash == std::string::npos ? name : name.substr(0, dash);
    weight = dash == std::string::npos ? "Regular" : name.substr(dash + 1);
    italic = false;
    if (weight.size() >= 6 && weight.compare(weight.size() - 6, 6, "Italic") == 0) {
        italic = true;
        weight.erase(weight.size() - 6);
    }
    if (weight.empty()) {
        weight = "Regular";
    }
}

} // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    // Initializes SDL_ttf only if nothing else has. On failure m_initialized stays false, and
    // font() then returns nullptr for every request.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::error(std::string("font engine failed to start: ") + TTF_GetError());
        return;
    }
    m_initialized = true;
}

FontLibrary::~FontLibrary() {
    closeAll();
}

void FontLibrary::closeAll() {
    m_last.valid = false;
    // Once SDL_ttf has shut down, its fonts can no longer be closed through it, so the entries are
    // only dropped.
    if (TTF_WasInit() == 0) {
        m_fonts.clear();
        return;
    }
    for (auto& [key, open] : m_fonts) {
        if (open.font != nullptr) {
            TTF_CloseFont(open.font);
        }
    }
    m_fonts.clear();
}

void FontLibrary::closeLeastRecentlyUsed() {
    // A linear scan is enough here, as the map holds at most kMaxOpenFonts entries.
    auto oldest =
        std::min_element(m_fonts.begin(), m_fonts.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
    if (oldest == m_fonts.end()) {
        return;
    }
    m_last.valid = false;
    if (oldest->second.font != nullptr) {
        TTF_CloseFont(oldest->second.font);
    }
    m_fonts.erase(oldest);
}

// The returned reference stays valid: map nodes do not move and entries are never erased. A failed
// read is cached as an empty vector too, so the file is not tried again.
const std::vector<unsigned char>& FontLibrary::fileBytes(const std::string& file) {
    if (auto it = m_files.find(file); it != m_files.end()) {
        return it->second;
    }
    // One sized read (a character at a time through a stream was a few percent of the start).
    constexpr std::size_t kMaxFontFile = std::size_t{64} * 1024 * 1024;
    std::vector<unsigned char> bytes;
    const Result<std::size_t> read =
        Storage::readFileInto(fontPath(file), kMaxFontFile, [&bytes](std::size_t n) {
            bytes.resize(n);
            return reinterpret_cast<char*>(bytes.data());
        });
    if (read) {
        bytes.resize(read.value());
    } else {
        bytes.clear();
    }
    return m_files.emplace(file, std::move(bytes)).first->second;
}

int FontLibrary::clampSize(float size) {
    // Written as a negated comparison so that NaN also lands here and never reaches lround. In
    // range, 12.5 gives 13, while 0.3 rounds to 0 and is raised to 1.
    if (!(size > 0.0f)) {
        return 1;
    }
    if (!(size < 1000.0f)) {
        return 1000;
    }
    return std::clamp(static_cast<int>(std::lround(size)), 1, 1000);
}

std::string FontLibrary::resolveFile(std::string_view name, bool bold, bool italic) {
    std::string base(name);
    if (base.size() > 4 && base.compare(base.size() - 4, 4, " SDF") == 0) {
        base.erase(base.size() - 4);
    }
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".ttf") == 0) {
        base.erase(base.size() - 4);
    }
    // Names become part of a path, so one with a separator or ".." is replaced by the fallback
    // rather than leading out of the font folder.
    if (base.empty() || base.find('/') != std::string::npos ||
        base.find('\\') != std::string::npos || base.find("..") != std::string::npos) {
        base = kFallback;
    }
    // The style is part of the key: "Roboto-Regular" in bold italic is stored under
    // "Roboto-Regular|bi".
    std::string key = base + (bold ? "|b" : "|") + (italic ? "i" : "");
    if (auto it = m_resolved.find(key); it != m_resolved.end()) {
        return it->second;
    }
    std::string family, weight;
    bool nameItalic = false;
    splitName(base, family, weight, nameItalic);
    // Bold replaces only these weights; others, such as "Black", are kept.
    if (bold &&
        (weight == "Regular" || weight == "Light" || weight == "Thin" || weight == "Medium")) {
        weight = "Bold";
    }
    bool wantItalic = italic || nameItalic;
    // Regular italic files carry no weight in their name: "Roboto-Regular" with italic gives
    // "Roboto-Italic", and with bold as well "Roboto-BoldItalic".
    std::string file = family + "-" + (weight == "Regular" && wantItalic ? "" : weight) +
                       (wantItalic ? "Italic" : "");
    if (!fontFileExists(file)) {
        // Without a file for the style, the name as given is tried, which drops the requested
        // style.
        file = base;
        if (!fontFileExists(file)) {
            Log::warning("unknown font '" + std::string(name) + "', using " +
                         std::string(kFallback));
            file = std::string(kFallback);
            if (bold || italic) {
                file = resolveFile(kFallback, bold, italic);
            }
        }
    }
    m_resolved.emplace(key, file);
    return file;
}

TTF_Font* FontLibrary::font(std::string_view name, bool bold, bool italic, int pixelSize) {
    if (!m_initialized) {
        return nullptr;
    }
    // Compares the name as requested, before resolution. The use count must still advance here, or
    // the font in steady use would look like the oldest and be closed first.
    if (m_last.valid && m_last.pixelSize == pixelSize && m_last.bold == bold &&
        m_last.italic == italic && m_last.name == name) {
        m_last.entry->second.lastUse = ++m_uses;
        return m_last.font;
    }
    std::string file = resolveFile(name, bold, italic);
    // Keyed by resolved file, so "Roboto-Bold" and "Roboto-Regular" in bold share one open font
    // per size.
    auto key = std::make_pair(file, pixelSize);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) {
        it->second.lastUse = ++m_uses;
        m_last = {std::string(name), bold, italic, pixelSize, it->second.font, it, true};
        return it->second.font;
    }
    // Makes room before inserting, so the new entry cannot be the one evicted.
    if (m_fonts.size() >= kMaxOpenFonts) {
        closeLeastRecentlyUsed();
    }
    // Opened from the bytes in memory: no file stays open per size.
    const std::vector<unsigned char>& bytes = fileBytes(file);
    TTF_Font* f = nullptr;
    if (!bytes.empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The argument 1 hands the stream to SDL_ttf, which frees it even when opening fails; the
        // bytes stay owned by m_files.
        f = rw != nullptr ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    }
    if (f != nullptr) {
        // Full hinting rounds each glyph's advance to the pixel grid, which opens gaps inside
        // words at body sizes ("fur ther"); light hinting keeps the shapes sharp and the
        // spacing even.
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    if (f == nullptr) {
        Log::error("cannot open font " + fontPath(file) + ": " +
                   (bytes.empty() ? std::string("cannot read the file") : TTF_GetError()));
    }
    // A failed open is stored as a null font, so repeated requests return nullptr without another
    // attempt or log line until the entry is removed.
    auto added = m_fonts.emplace(key, OpenFont{f, ++m_uses}).first;
    m_last = {std::string(name), bold, italic, pixelSize, f, added, true};
    return f;
}

} // namespace zv
