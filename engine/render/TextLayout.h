#pragma once

#include "engine/assets/Picture.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/RichText.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv {

// How a label's text is set: the label's own font, size, colour and style flags (which the
// rich-text runs refine), horizontal alignment of lines (-1 left, 0 centre, 1 right) and the
// wrapping width (0 or less: no wrapping).
struct TextStyle {
    std::string font;
    float size = 36.0f;
    Color color = Color::white();
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    int horizontalAlign = -1;
    float wrapWidth = 0.0f;
    // Lines break only between rich-text runs (at their leading or trailing spaces): a run's
    // inner spaces do not break, so a run of a name stays on one line.
    bool breakBetweenRunsOnly = false;
};

// One piece of a line: text of one style, measured.
struct TextPiece {
    std::string text;
    std::string font;
    int pixelSize = 1;
    Color color;
    std::optional<Color> mark; // the ground drawn behind the piece, if any
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;  // without trailing spaces
    float ascent = 0.0f; // above the baseline
    float height = 0.0f; // line advance
};

// Lines of text broken and measured in pixels at a given scale (pixels per canvas unit); sizes
// in the result are pixels.
struct TextLayout {
    // The characters (bytes of UTF-8) a layout takes: past them the text is cut at a character
    // and ends in an ellipsis. A label shows a few screens of text at most; laying out a whole
    // document (content text of a megabyte) would take seconds of every frame that needs it.
    static constexpr std::size_t kMaxCharacters = 10000;

    std::vector<TextLine> lines;
    float width = 0.0f;
    float height = 0.0f;
    // The text was longer than kMaxCharacters.
    bool truncated = false;

    // Breaks `runs` into lines: at line breaks, and between words when a line would grow wider
    // than the wrapping width (times the scale). A word wider than the whole line stays on a
    // line of its own.
    static TextLayout build(const std::vector<TextRun>& runs, const TextStyle& style,
                            float pixelScale);
    // The largest whole size in [minSize, maxSize] at which the runs, laid out at scale 1, fit a
    // box of boxWidth x boxHeight (wrapped at boxWidth when `wrap`); minSize when none does.
    // The candidates are tried on word widths measured once and scaled, and only the answer is
    // checked with real layouts, so the search costs a few layouts, not one per candidate.
    static int fitSize(const std::vector<TextRun>& runs, const TextStyle& style, int minSize,
                       int maxSize, float boxWidth, float boxHeight, bool wrap);
    // Draws the lines into a new RGBA picture of the layout's size (rounded up, at least 1 x 1),
    // each line aligned inside the picture's width as the style says.
    Picture rasterize(const TextStyle& style) const;
};

} // namespace zv
