#pragma once

#include "engine/assets/Picture.h"
#include "engine/graphics/RichText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/TextAnchor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TextStyle;

// Style flags of a whole label (combine with |).
enum FontStyle : unsigned {
    FontStyleNormal = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleStrikethrough = 4,
};

// A rich-text label (see RichText for the tags). The text is set in its object's rectangle with
// the label's font, size, colour and style flags, aligned and, when wrapping is on, broken
// between words at the rectangle's width. With automatic sizing the label picks the largest
// whole font size between the minimum and the maximum at which the text fits its rectangle (the
// minimum when none fits); fontSize() reads the size in use. The drawn text is cached and drawn
// again only when its text, size, colour, style, font, alignment or width changes.
class Label : public Graphic, public LayoutInput {
public:
    Label();

    const std::string& text() const { return m_text; }
    void setText(std::string text);

    // The ground the label is drawn on and two grounds for marks: a stretch of the text whose
    // colour tag would not read on `ground` is drawn on a mark of `light` or `dark`, whichever
    // it reads on (RichText::markUnreadable). text() stays as set.
    struct Grounds {
        Color ground;
        Color light;
        Color dark;
    };
    void setReadableOn(const Grounds& grounds);
    // The text as shown: tags removed.
    std::string plainText() const;

    std::string font = "Roboto-Regular";
    unsigned fontStyle = FontStyleNormal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrapping = true;
    // Wrapping breaks lines only between rich-text runs (see TextStyle): names set one run
    // each stay whole.
    bool wrapBetweenRunsOnly = false;
    bool autoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;

    // The size in use: the set size, or the one automatic sizing chooses for the current text
    // and rectangle.
    float fontSize() const;
    void setFontSize(float size) { m_fontSize = size; }
    // Computes automatic sizing now for the current rectangle (normally done at the layout
    // and drawing that follow a change).
    void forceMeshUpdate();

    // Width of the text on one line per line break; height of the text wrapped at the
    // current width (canvas units).
    float preferredWidth() const;
    float preferredHeight() const;

    // Where the text lies in the object's rectangle (local units) at the size in use: its
    // measured extent (wrapped at the rectangle's width when wrapping is on), placed by the
    // alignment. Wider or taller than the rectangle when the text does not fit it.
    Rect textRect() const;

    // One stretch of the text in one colour as it is set at the size in use: where it lies in
    // the object's rectangle (local units, as textRect()) and its colour (the label's own where
    // the text sets none) and the ground its mark tag draws behind it, if any. Blank stretches
    // are left out.
    struct ColorPiece {
        Rect rect;
        Color color;
        std::optional<Color> mark;
    };
    std::vector<ColorPiece> colorPieces() const;
    // The size of the smallest text that shows: the size in use with the text's size tags
    // applied (the size in use when the text has none).
    float smallestTextSize() const;

    // The rectangle the label draws its text in (local units): its own, grown on each side by
    // a quarter of its font size for the overhang of glyphs (an italic's slant, a descender).
    // Text beyond it is not drawn.
    Rect drawArea() const;
    static constexpr float kOverhang = 0.25f; // of the font size

    float layoutPreferredWidth() const override { return preferredWidth(); }
    float layoutPreferredHeight() const override { return preferredHeight(); }
    void hashLayout(LayoutHash& hash) const override;

    void draw(const DrawContext& context, const Rect& rect) override;
    // The last drawn text picture (for tests of the cache); empty before the first draw.
    std::shared_ptr<const Picture> renderedPicture() const { return m_rendered; }

private:
    struct Measure {
        float width = 0.0f;
        float height = 0.0f;
    };
    // The label's font and style flags at `size`, wrapped at `wrapWidth` (0: no wrapping).
    TextStyle textStyle(float size, float wrapWidth) const;
    Measure measure(float size, float wrapWidth) const;
    float chooseAutoSize(Vec2 rectSize) const;

    struct CachedMeasure {
        std::uint64_t key = 0;
        Measure value;
    };
    // The last few measures: layout asks for the same sizes several times per pass.
    mutable CachedMeasure m_measures[4];
    mutable std::size_t m_nextMeasure = 0;

    // The text's rich-text runs, parsed once per text.
    const std::vector<TextRun>& runs() const;
    static std::vector<TextRun> parseCapped(const std::string& text);
    void textChanged();

    std::string m_text;
    std::optional<Grounds> m_grounds;
    mutable std::vector<TextRun> m_runs;
    mutable bool m_runsParsed = false;
    std::uint64_t m_textHash = 0;
    float m_fontSize = 36.0f;
    mutable float m_autoSize = -1.0f;
    mutable std::uint64_t m_autoKey = 0;
    std::shared_ptr<const Picture> m_rendered;
    std::uint64_t m_renderedKey = 0;
};

} // namespace zv
