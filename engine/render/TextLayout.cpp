#include "engine/render/TextLayout.h"

#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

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
    p.pixelSize = FontLibrary::clampSize(run.size.resolve(style.size) * pixelScale);
    p.color = run.color ? *run.color : style.color;
    p.bold = run.bold || style.bold;
    p.italic = run.italic || style.italic;
    p.strikethrough = run.strikethrough || style.strikethrough;
    return p;
}

bool sameStyle(const TextPiece& a, const TextPiece& b) {
    return a.font == b.font && a.pixelSize == b.pixelSize && a.color == b.color &&
           a.bold == b.bold && a.italic == b.italic && a.strikethrough == b.strikethrough;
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

float measure(TextPiece& p) {
    TTF_Font* f = fontOf(p);
    int w = 0, h = 0;
    if (f != nullptr && !p.text.empty()) {
        TTF_SizeUTF8(f, p.text.c_str(), &w, &h);
    }
    p.width = static_cast<float>(w);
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

} // namespace

TextLayout TextLayout::build(const std::vector<TextRun>& runs, const TextStyle& style,
                             float pixelScale) {
    // Cut the text into words with their trailing spaces.
    std::vector<Word> words;
    words.emplace_back();
    bool inSpaces = false;
    for (const TextRun& run : runs) {
        TextPiece st = styled(run, style, pixelScale);
        for (char c : run.text) {
            if (c == '\n') {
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

    TextRun plain;
    TextPiece fallback = styled(plain, style, pixelScale);
    float limit = style.wrapWidth > 0.0f ? style.wrapWidth * pixelScale : 0.0f;
    TextLayout out;
    TextLine line;
    float x = 0.0f;
    bool lineHasWords = false;
    auto finishLine = [&]() {
        lineMetrics(line, fallback);
        out.width = std::max(out.width, line.width);
        out.height += line.height;
        out.lines.push_back(std::move(line));
        line = TextLine();
        x = 0.0f;
        lineHasWords = false;
    };
    for (Word& w : words) {
        if (limit > 0.0f && lineHasWords && x + w.width > limit + 0.5f) {
            finishLine();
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

Picture TextLayout::rasterize(const TextStyle& style) const {
    // Text beyond the largest picture side is cut off.
    int w = std::clamp(static_cast<int>(std::ceil(std::min(width, 1e6f))), 1, kMaxPictureSide);
    int h = std::clamp(static_cast<int>(std::ceil(std::min(height, 1e6f))), 1, kMaxPictureSide);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return Picture();
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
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
        for (const TextPiece& p : line.pieces) {
            bool blank = p.text.find_first_not_of(' ') == std::string::npos;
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
        y += line.height;
    }
    return Picture(surface);
}

} // namespace zv
