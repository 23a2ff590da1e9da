#include "engine/render/TextLayout.h"

#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace zv {

namespace {

constexpr int kMaxPictureSide = 8192;

struct Word {
    std::vector<TextPiece> pieces; // the word's characters, one piece per style
    std::vector<TextPiece> spaces; // the spaces after it
    bool breakAfter = false;
    float width = 0.0f;
    float spaceWidth = 0.0f;
};

TextPiece styled(const TextRun& run, const TextStyle& style, float pixelScale) {
    TextPiece p;
    p.font = run.font.empty() ? style.font : run.font;
    p.pixelSize = FontLibrary::clampSize(run.size.bounded(style.size) * pixelScale);
    p.color = run.color ? *run.color : style.color;
    p.mark = run.mark;
    p.bold = run.bold || style.bold;
    p.italic = run.italic || style.italic;
    p.strikethrough = run.strikethrough || style.strikethrough;
    return p;
}

bool sameStyle(const TextPiece& a, const TextPiece& b) {
    return a.font == b.font && a.pixelSize == b.pixelSize && a.color == b.color &&
           a.mark == b.mark && a.bold == b.bold && a.italic == b.italic &&
           a.strikethrough == b.strikethrough;
}

void appendChar(std::vector<TextPiece>& pieces, const TextPiece& style, char c) {
    if (pieces.empty() || !sameStyle(pieces.back(), style)) {
        pieces.push_back(style);
    }
    pieces.back().text.push_back(c);
}

TTF_Font* fontOf(const TextPiece& p) {
    return FontLibrary::instance().font(p.font, p.bold, p.italic, p.pixelSize);
}

// Widths of texts in one style, kept across layouts: labels lay out the same words again on
// every pass that changes their width or text, and many labels share words. Each width is the
// font's own measure, so what is drawn stays the same. Kept per thread, forgotten all at once
// when kMaxKeptWidths are held.
constexpr std::size_t kMaxKeptWidths = 1u << 15;

float measure(TextPiece& p) {
    p.width = 0.0f;
    if (p.text.empty()) {
        return p.width;
    }
    thread_local std::unordered_map<std::string, int> widths;
    thread_local std::string key;
    key.assign(p.font);
    key.push_back('\0');
    key.push_back(static_cast<char>((p.bold ? 1 : 0) | (p.italic ? 2 : 0)));
    key.append(reinterpret_cast<const char*>(&p.pixelSize), sizeof p.pixelSize);
    key.append(p.text);
    auto it = widths.find(key);
    if (it == widths.end()) {
        TTF_Font* f = fontOf(p);
        if (f == nullptr) {
            return p.width;
        }
        int w = 0, h = 0;
        TTF_SizeUTF8(f, p.text.c_str(), &w, &h);
        if (widths.size() >= kMaxKeptWidths) {
            widths.clear();
        }
        it = widths.emplace(key, w).first;
    }
    p.width = static_cast<float>(it->second);
    return p.width;
}

void lineMetrics(TextLine& line, const TextPiece& fallback) {
    auto account = [&line](const TextPiece& p) {
        TTF_Font* f = fontOf(p);
        if (f == nullptr) {
            return;
        }
        line.ascent = std::max(line.ascent, static_cast<float>(TTF_FontAscent(f)));
        line.height = std::max(line.height, static_cast<float>(TTF_FontLineSkip(f)));
    };
    for (const TextPiece& p : line.pieces) {
        account(p);
    }
    if (line.height == 0.0f) {
        account(fallback);
    }
}

bool blankPiece(const TextPiece& p) {
    return p.text.find_first_not_of(' ') == std::string::npos;
}

// A finished line's neighbouring pieces of one style joined and measured as one. Words are
// measured alone for wrapping, but each measure is rounded and ends at its last glyph, so their
// sum falls a few pixels short of the drawn line (the end of a long line was cut off). The
// trailing spaces stay apart and out of the line's width.
void settle(TextLine& line) {
    std::size_t end = line.pieces.size();
    while (end > 0 && blankPiece(line.pieces[end - 1])) {
        --end;
    }
    std::vector<TextPiece> joined;
    for (std::size_t i = 0; i < end; ++i) {
        TextPiece& p = line.pieces[i];
        if (!joined.empty() && sameStyle(joined.back(), p)) {
            joined.back().text += p.text;
        } else {
            joined.push_back(std::move(p));
        }
    }
    float x = 0.0f;
    for (TextPiece& p : joined) {
        p.x = x;
        x += measure(p);
    }
    line.width = x;
    for (std::size_t i = end; i < line.pieces.size(); ++i) {
        TextPiece& p = line.pieces[i];
        p.x = x;
        x += p.width;
        joined.push_back(std::move(p));
    }
    line.pieces = std::move(joined);
}

} // namespace

namespace {

// The first kMaxCharacters characters of the runs' text (whole UTF-8 sequences), then an
// ellipsis in the style of the last character kept.
std::vector<TextRun> capped(const std::vector<TextRun>& runs, bool& cut) {
    std::size_t total = 0;
    cut = false;
    for (const TextRun& run : runs) {
        total += run.text.size();
    }
    if (total <= TextLayout::kMaxCharacters) {
        return {};
    }
    cut = true;
    std::vector<TextRun> out;
    std::size_t left = TextLayout::kMaxCharacters;
    for (const TextRun& run : runs) {
        if (left == 0) {
            break;
        }
        out.push_back(run);
        if (run.text.size() > left) {
            std::size_t keep = left;
            while (keep > 0 && (static_cast<unsigned char>(run.text[keep]) & 0xC0) == 0x80) {
                --keep; // not inside a character
            }
            out.back().text.resize(keep);
            left = 0;
        } else {
            left -= run.text.size();
        }
    }
    if (out.empty()) {
        out.emplace_back();
    }
    out.back().text += "\xE2\x80\xA6"; // …
    return out;
}

// The runs cut into words with their trailing spaces, each piece measured. Equal pieces of one
// style are measured once (content text repeats its words; see measure).
std::vector<Word> measuredWords(const std::vector<TextRun>& runs, const TextStyle& style,
                                float pixelScale) {
    std::vector<Word> words;
    words.emplace_back();
    bool inSpaces = false;
    for (const TextRun& run : runs) {
        TextPiece st = styled(run, style, pixelScale);
        const std::size_t first = run.text.find_first_not_of(" \t");
        const std::size_t last = run.text.find_last_not_of(" \t");
        for (std::size_t i = 0; i < run.text.size(); ++i) {
            const char c = run.text[i];
            const bool inner = first != std::string::npos && i > first && i < last;
            if ((c == ' ' || c == '\t') && inner && style.breakBetweenRunsOnly) {
                appendChar(words.back().pieces, st, ' ');
            } else if (c == '\n') {
                words.back().breakAfter = true;
                words.emplace_back();
                inSpaces = false;
            } else if (c == ' ' || c == '\t') {
                appendChar(words.back().spaces, st, ' ');
                inSpaces = true;
            } else if (c == '\r') {
                continue;
            } else {
                if (inSpaces) {
                    words.emplace_back();
                    inSpaces = false;
                }
                appendChar(words.back().pieces, st, c);
            }
        }
    }
    for (Word& w : words) {
        for (TextPiece& p : w.pieces) {
            w.width += measure(p);
        }
        for (TextPiece& p : w.spaces) {
            w.spaceWidth += measure(p);
        }
    }
    return words;
}

} // namespace

TextLayout TextLayout::build(const std::vector<TextRun>& allRuns, const TextStyle& style,
                             float pixelScale) {
    bool cut = false;
    const std::vector<TextRun> shortened = capped(allRuns, cut);
    const std::vector<TextRun>& runs = cut ? shortened : allRuns;
    std::vector<Word> words = measuredWords(runs, style, pixelScale);

    TextRun plain;
    TextPiece fallback = styled(plain, style, pixelScale);
    float limit = style.wrapWidth > 0.0f ? style.wrapWidth * pixelScale : 0.0f;
    TextLayout out;
    out.truncated = cut;
    TextLine line;
    float x = 0.0f;
    bool lineHasWords = false;
    int wordsInLine = 0;
    auto finishLine = [&]() {
        settle(line);
        lineMetrics(line, fallback);
        out.width = std::max(out.width, line.width);
        out.height += line.height;
        out.lines.push_back(std::move(line));
        line = TextLine();
        x = 0.0f;
        lineHasWords = false;
        wordsInLine = 0;
    };
    // The line with `w` added, measured as it will be drawn.
    auto drawnWidthWith = [&line](const Word& w) {
        TextLine candidate;
        candidate.pieces = line.pieces;
        candidate.pieces.insert(candidate.pieces.end(), w.pieces.begin(), w.pieces.end());
        settle(candidate);
        return candidate.width;
    };
    for (Word& w : words) {
        if (limit > 0.0f && lineHasWords) {
            // The sum of word widths falls short of the drawn line by under a pixel a word:
            // near the limit, the drawn width decides.
            const float sum = x + w.width;
            const float nearBy = static_cast<float>(wordsInLine + 1);
            if (sum > limit + 0.5f || (sum > limit - nearBy && drawnWidthWith(w) > limit + 0.5f)) {
                finishLine();
            }
        }
        if (!w.pieces.empty()) {
            ++wordsInLine;
        }
        for (TextPiece& p : w.pieces) {
            p.x = x;
            x += p.width;
            line.pieces.push_back(std::move(p));
        }
        if (!w.pieces.empty()) {
            lineHasWords = true;
            line.width = x;
        }
        for (TextPiece& p : w.spaces) {
            p.x = x;
            x += p.width;
            line.pieces.push_back(std::move(p));
        }
        if (w.breakAfter) {
            finishLine();
        }
    }
    finishLine();
    return out;
}

int TextLayout::fitSize(const std::vector<TextRun>& allRuns, const TextStyle& style, int minSize,
                        int maxSize, float boxWidth, float boxHeight, bool wrap) {
    auto fitsReally = [&](int size) {
        TextStyle at = style;
        at.size = static_cast<float>(size);
        at.wrapWidth = wrap ? boxWidth : 0.0f;
        TextLayout layout = build(allRuns, at, 1.0f);
        return layout.width <= boxWidth + 0.5f && layout.height <= boxHeight + 0.5f;
    };
    if (maxSize <= minSize) {
        return minSize;
    }
    if (fitsReally(maxSize)) {
        return maxSize;
    }

    // Words measured once, at the largest size; at a smaller one every width and line height is
    // taken to shrink in proportion. The search wraps those numbers, no text is measured.
    bool cut = false;
    const std::vector<TextRun> shortened = capped(allRuns, cut);
    const std::vector<TextRun>& runs = cut ? shortened : allRuns;
    TextStyle top = style;
    top.size = static_cast<float>(maxSize);
    std::vector<Word> words = measuredWords(runs, top, 1.0f);
    std::vector<float> heights;
    heights.reserve(words.size());
    TextRun plain;
    const TextPiece fallback = styled(plain, top, 1.0f);
    for (const Word& w : words) {
        TextLine probe;
        probe.pieces = w.pieces;
        probe.pieces.insert(probe.pieces.end(), w.spaces.begin(), w.spaces.end());
        lineMetrics(probe, fallback);
        heights.push_back(probe.height);
    }
    auto fitsScaled = [&](int size) {
        const float k = static_cast<float>(size) / static_cast<float>(maxSize);
        const float limit = wrap ? boxWidth / k : 0.0f; // in units of the largest size
        float width = 0.0f, height = 0.0f, x = 0.0f, lineWidth = 0.0f, lineHeight = 0.0f;
        bool lineHasWords = false;
        auto finishLine = [&] {
            width = std::max(width, lineWidth);
            height += lineHeight > 0.0f ? lineHeight : heights.front();
            x = lineWidth = lineHeight = 0.0f;
            lineHasWords = false;
        };
        for (std::size_t i = 0; i < words.size(); ++i) {
            const Word& w = words[i];
            if (limit > 0.0f && lineHasWords && x + w.width > limit + 0.5f / k) {
                finishLine();
            }
            x += w.width;
            if (!w.pieces.empty()) {
                lineHasWords = true;
                lineWidth = x;
            }
            x += w.spaceWidth;
            lineHeight = std::max(lineHeight, heights[i]);
            if (w.breakAfter) {
                finishLine();
            }
            if (height * k > boxHeight + 0.5f) {
                return false; // already too tall
            }
        }
        finishLine();
        return width * k <= boxWidth + 0.5f && height * k <= boxHeight + 0.5f;
    };
    int best = minSize;
    for (int a = minSize, b = maxSize - 1; a <= b;) {
        const int mid = (a + b) / 2;
        if (fitsScaled(mid)) {
            best = mid;
            a = mid + 1;
        } else {
            b = mid - 1;
        }
    }
    // Glyphs do not scale exactly: real layouts settle the last steps, up or down.
    constexpr int kSteps = 4;
    if (fitsReally(best)) {
        for (int step = 0; step < kSteps && best + 1 < maxSize && fitsReally(best + 1); ++step) {
            ++best;
        }
        return best;
    }
    for (int step = 0; step < kSteps && best > minSize; ++step) {
        if (fitsReally(--best)) {
            return best;
        }
    }
    if (best == minSize) {
        return best;
    }
    // Far off (sizes fixed by tags do not scale): search on real layouts.
    int found = minSize;
    for (int a = minSize, b = best - 1; a <= b;) {
        const int mid = (a + b) / 2;
        if (fitsReally(mid)) {
            found = mid;
            a = mid + 1;
        } else {
            b = mid - 1;
        }
    }
    return found;
}

namespace {

// Puts `ground` under the pixels of `area` of an RGBA picture (straight alpha): each pixel
// becomes itself drawn over the ground.
void underlay(SDL_Surface* surface, SDL_Rect area, const Color& ground) {
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect cut{};
    if (SDL_IntersectRect(&area, &whole, &cut) != SDL_TRUE) {
        return;
    }
    const float ga = ground.a;
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = cut.x; x < cut.x + cut.w; ++x) {
            std::uint8_t* px = row + x * 4;
            const float a = static_cast<float>(px[3]) / 255.0f;
            const float outA = a + ga * (1.0f - a);
            if (outA <= 0.0f) {
                continue;
            }
            const float g[3] = {ground.r, ground.g, ground.b};
            for (int c = 0; c < 3; ++c) {
                const float v =
                    (static_cast<float>(px[c]) / 255.0f * a + g[c] * ga * (1.0f - a)) / outA;
                px[c] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            }
            px[3] = static_cast<std::uint8_t>(std::lround(outA * 255.0f));
        }
    }
}

} // namespace

Picture TextLayout::rasterize(const TextStyle& style) const {
    // Text beyond the largest picture side is cut off.
    int w = std::clamp(static_cast<int>(std::ceil(std::min(width, 1e6f))), 1, kMaxPictureSide);
    int h = std::clamp(static_cast<int>(std::ceil(std::min(height, 1e6f))), 1, kMaxPictureSide);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return Picture();
    }
    // A new surface is cleared to 0: transparent black.
    float y = 0.0f;
    for (const TextLine& line : lines) {
        if (y >= static_cast<float>(h)) {
            break;
        }
        float offset = 0.0f;
        if (style.horizontalAlign == 0) {
            offset = (width - line.width) * 0.5f;
        } else if (style.horizontalAlign > 0) {
            offset = width - line.width;
        }
        // A line holds one piece per style run (see settle): one call of the font renderer each.
        for (const TextPiece& p : line.pieces) {
            bool blank = blankPiece(p);
            TTF_Font* f = fontOf(p);
            if (f == nullptr || (blank && !p.strikethrough)) {
                continue;
            }
            float left = offset + p.x;
            if (left >= static_cast<float>(w)) {
                continue;
            }
            // Only the part that can show is drawn (the rest would fall outside the picture).
            std::string text = p.text;
            if (left + p.width > static_cast<float>(w) && p.width > 0.0f) {
                auto keep = static_cast<std::size_t>(static_cast<float>(text.size()) *
                                                     (static_cast<float>(w) - left) / p.width) +
                            8;
                if (keep < text.size()) {
                    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) {
                        --keep;
                    }
                    text.resize(keep);
                }
            }
            int oldStyle = TTF_GetFontStyle(f);
            TTF_SetFontStyle(f, p.strikethrough ? TTF_STYLE_STRIKETHROUGH : TTF_STYLE_NORMAL);
            SDL_Color c{p.color.r8(), p.color.g8(), p.color.b8(), p.color.a8()};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, text.c_str(), c);
            TTF_SetFontStyle(f, oldStyle);
            if (glyphs == nullptr) {
                continue;
            }
            // Place the piece on the line's baseline.
            float baseline = y + line.ascent;
            SDL_Rect dst{static_cast<int>(std::lround(left)),
                         static_cast<int>(std::lround(baseline - TTF_FontAscent(f))), glyphs->w,
                         glyphs->h};
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(glyphs, nullptr, surface, &dst);
            SDL_FreeSurface(glyphs);
        }
        // Marked pieces get their ground under what the line drew, a little past their ends.
        for (const TextPiece& p : line.pieces) {
            if (p.mark && !blankPiece(p)) {
                const float pad = 0.25f * static_cast<float>(p.pixelSize);
                const int x0 = std::lround(offset + p.x - pad);
                const int x1 = std::lround(offset + p.x + p.width + pad);
                const int y0 = static_cast<int>(std::lround(y));
                underlay(surface, {x0, y0, x1 - x0, static_cast<int>(std::lround(line.height))},
                         *p.mark);
            }
        }
        y += line.height;
    }
    return Picture(surface);
}

} // namespace zv
