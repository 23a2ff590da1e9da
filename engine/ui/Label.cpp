/*
 * Measures, sizes and draws a block of rich text, repeating the costly steps only when their
 * inputs change. The text is stored with its hash; measures, the automatic size and the drawn
 * picture are cached under keys built from that hash and the settings they depend on. A new
 * setting that affects one of these results must therefore join its key, or a stale result is
 * used. Layout asks for preferred sizes, while drawing chooses the font size, renders the picture
 * if needed and places it by the alignment.
 */
#include "engine/ui/Label.h"

#include "engine/graphics/RichText.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiCounters.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zv {

namespace {

// Relies on anchors being numbered in rows of three: the remainder is the column, so 3, 4 and 5
// give -1, 0 and 1.
int horizontalAlignOf(TextAnchor a) {
    int col = static_cast<int>(a) % 3;
    return col - 1;
}

} // namespace

Label::Label() {
    raycastTarget = false;
}

void Label::setText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        // Parsing waits until runs() is next called, so several text changes in a row cost one
        // parse.
        m_runsParsed = false;
        m_runs.clear();
        // Hashed once here: every layout pass and every drawing keys on the text.
        LayoutHash hash;
        hash.add(std::string_view(m_text));
        m_textHash = hash.value();
    }
}

const std::vector<TextRun>& Label::runs() const {
    if (!m_runsParsed) {
        // A layout takes TextLayout::kMaxCharacters of shown text: a text far longer (content
        // of a megabyte) is parsed only as far as that can reach, and ends in an ellipsis.
        constexpr std::size_t kMaxParsed = 4 * TextLayout::kMaxCharacters;
        if (m_text.size() > kMaxParsed) {
            std::size_t keep = kMaxParsed;
            while (keep > 0 && (static_cast<unsigned char>(m_text[keep]) & 0xC0) == 0x80) {
                --keep; // not inside a character
            }
            m_runs = RichText::parse(std::string_view(m_text).substr(0, keep));
            // Copying the last run gives the ellipsis the style of the text it follows; only the
            // characters are replaced.
            TextRun ellipsis = m_runs.empty() ? TextRun{} : m_runs.back();
            ellipsis.text = "\xE2\x80\xA6";
            m_runs.push_back(std::move(ellipsis));
        } else {
            m_runs = RichText::parse(m_text);
        }
        m_runsParsed = true;
    }
    return m_runs;
}

std::string Label::plainText() const {
    return RichText::stripTags(m_text);
}

TextStyle Label::textStyle(float size, float wrapWidth) const {
    TextStyle style;
    style.font = font;
    style.size = size;
    style.bold = (fontStyle & FontStyleBold) != 0;
    style.italic = (fontStyle & FontStyleItalic) != 0;
    style.strikethrough = (fontStyle & FontStyleStrikethrough) != 0;
    style.wrapWidth = wrapWidth;
    return style;
}

Label::Measure Label::measure(float size, float wrapWidth) const {
    LayoutHash key;
    key.add(m_textHash);
    key.add(size);
    key.add(wrapWidth);
    key.add(std::string_view(font));
    key.add(static_cast<int>(fontStyle));
    for (const CachedMeasure& m : m_measures) {
        // Unused slots have key 0, so a key of 0 is not accepted as a hit; such a text is simply
        // measured again.
        if (m.key == key.value() && key.value() != 0) {
            return m.value;
        }
    }
    ++UiCounters::totals().labelMeasures;
    TextLayout layout = TextLayout::build(runs(), textStyle(size, wrapWidth), 1.0f);
    Measure result{layout.width, layout.height};
    m_measures[m_nextMeasure] = {key.value(), result};
    m_nextMeasure = (m_nextMeasure + 1) % std::size(m_measures);
    return result;
}

float Label::chooseAutoSize(Vec2 size) const {
    LayoutHash key;
    key.add(m_textHash);
    key.add(size);
    key.add(fontSizeMin);
    key.add(fontSizeMax);
    key.add(std::string_view(font));
    key.add(static_cast<int>(fontStyle));
    key.add(wordWrapping);
    if (m_autoSize >= 0.0f && m_autoKey == key.value()) {
        return m_autoSize;
    }
    // Only whole sizes are tried, so the limits are rounded inwards: 18.5 and 24.7 give 19 to 24.
    int lo = static_cast<int>(std::ceil(std::clamp(fontSizeMin, 1.0f, 1000.0f)));
    int hi =
        static_cast<int>(std::floor(std::clamp(std::max(fontSizeMax, fontSizeMin), 1.0f, 1000.0f)));
    const int best = TextLayout::fitSize(runs(), textStyle(static_cast<float>(hi), 0.0f), lo, hi,
                                         size.x, size.y, wordWrapping);
    // A minimum between whole sizes is kept as given.
    float chosen = std::max(static_cast<float>(best), fontSizeMin);
    // The maximum wins when the limits are the wrong way round: a minimum of 30 with a maximum of
    // 20 gives 20.
    if (fontSizeMax < chosen) {
        chosen = fontSizeMax;
    }
    m_autoSize = chosen;
    m_autoKey = key.value();
    return chosen;
}

float Label::fontSize() const {
    if (!autoSizing) {
        return m_fontSize;
    }
    // Cached by text, rectangle and settings: cheap when nothing changed.
    return chooseAutoSize(localRect(gameObject()).size());
}

void Label::forceMeshUpdate() {
    if (autoSizing) {
        chooseAutoSize(localRect(gameObject()).size());
    }
}

// With automatic sizing this measures at the maximum size, not the size in use, so the result does
// not depend on the current rectangle.
float Label::preferredWidth() const {
    return measure(autoSizing ? fontSizeMax : m_fontSize, 0.0f).width;
}

// Wrapping uses the width the rectangle has now, so the width must be laid out before the height
// is asked for.
float Label::preferredHeight() const {
    float wrap = wordWrapping ? localRect(gameObject()).width : 0.0f;
    return measure(autoSizing ? fontSizeMax : m_fontSize, wrap).height;
}

Rect Label::textRect() const {
    const Rect r = localRect(gameObject());
    const float size = autoSizing ? chooseAutoSize(r.size()) : m_fontSize;
    const Measure m = measure(size, wordWrapping ? r.width : 0.0f);
    const float fx = anchorFraction(alignment, 0);
    const float fy = anchorFraction(alignment, 1); // 0 top, 1 bottom
    // y grows upwards while fy counts from the top. With height 100 and text 40 high, fy 0 gives
    // r.y + 60, fy 0.5 gives r.y + 30 and fy 1 gives r.y.
    return {r.x + (r.width - m.width) * fx, r.y + r.height - m.height - (r.height - m.height) * fy,
            m.width, m.height};
}

// Alignment and colour are left out because they change how the text is drawn, not the size it
// asks for.
void Label::hashLayout(LayoutHash& hash) const {
    hash.add(m_textHash);
    hash.add(m_fontSize);
    hash.add(std::string_view(font));
    hash.add(static_cast<int>(fontStyle));
    hash.add(wordWrapping);
    hash.add(autoSizing);
    hash.add(fontSizeMin);
    hash.add(fontSizeMax);
}

void Label::draw(const DrawContext& ctx, const Rect& r) {
    if (m_text.empty()) {
        return;
    }
    float size = autoSizing ? chooseAutoSize(r.size()) : m_fontSize;
    TextStyle style = textStyle(size, wordWrapping ? r.width : 0.0f);
    style.color = color;
    style.horizontalAlign = horizontalAlignOf(alignment);

    // The label's colour is drawn into the picture and so belongs to the key, while tint() is
    // applied at drawQuad and can change without a new picture. Only the horizontal alignment
    // counts here; the vertical one just moves the quad.
    LayoutHash key;
    key.add(m_textHash);
    key.add(size);
    key.add(std::string_view(font));
    key.add(static_cast<int>(fontStyle));
    key.add(style.horizontalAlign);
    key.add(style.wrapWidth);
    key.add(ctx.pixelScale);
    key.add(color.r);
    key.add(color.g);
    key.add(color.b);
    key.add(color.a);
    if (!m_rendered || m_renderedKey != key.value()) {
        ++UiCounters::totals().labelRenders;
        TextLayout layout = TextLayout::build(runs(), style, ctx.pixelScale);
        m_rendered = std::make_shared<const Picture>(layout.rasterize(style));
        m_renderedKey = key.value();
    }
    if (!m_rendered->valid() || ctx.pixelScale <= 0.0f) {
        return;
    }
    // The picture is measured in pixels, so dividing by the scale gives canvas units: 300 pixels
    // at scale 2 cover 150 units.
    float tw = static_cast<float>(m_rendered->width()) / ctx.pixelScale;
    float th = static_cast<float>(m_rendered->height()) / ctx.pixelScale;
    float fx = anchorFraction(alignment, 0);
    float fy = anchorFraction(alignment, 1); // 0 top, 1 bottom
    float x = r.x + (r.width - tw) * fx;
    float y = r.y + r.height - th - (r.height - th) * fy;
    const Affine2& m = ctx.localToPixels;
    Vec2 corners[4] = {m.apply({x, y}), m.apply({x, y + th}), m.apply({x + tw, y + th}),
                       m.apply({x + tw, y})};
    ctx.renderer.drawQuad(corners, m_rendered, 0, 0, 1, 1, tint());
}

} // namespace zv
