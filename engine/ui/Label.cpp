/*
 * Turns rich text into runs, measured extents, an automatic font size and a picture to draw.
 * textChanged() folds the text and its grounds into m_textHash, and measure(), chooseAutoSize()
 * and draw() key their caches on that hash plus the settings they use, so the public fields can be
 * set directly with no call to drop a cache. A new setting that alters the shape of the text
 * therefore has to join those keys and hashLayout(). The const methods write mutable caches, so
 * even plain reads of one label must not run on several threads at once.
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

// Relies on the anchors being numbered row by row, three to a row: value 5 gives column 2 and so
// 1. The result is -1 for left, 0 for centre and 1 for right.
int horizontalAlignOf(TextAnchor a) {
    int col = static_cast<int>(a) % 3;
    return col - 1;
}

} // namespace

// Graphic starts with raycastTarget on; a label turns it off so that it catches no pointer events
// unless its owner asks for them.
Label::Label() {
    raycastTarget = false;
}

// Setting the same text again keeps the parsed runs and every cache keyed on the hash.
void Label::setText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        textChanged();
    }
}

void Label::setReadableOn(const Grounds& grounds) {
    m_grounds = grounds;
    textChanged();
}

// Only the runs are dropped here. Measures, automatic size and picture stay, and miss by
// themselves once the hash differs.
void Label::textChanged() {
    m_runsParsed = false;
    m_runs.clear();
    // Hashed once here: every layout pass and every drawing keys on the text.
    LayoutHash hash;
    hash.add(std::string_view(m_text));
    // The grounds belong in the hash because they change the marks in the runs while m_text stays
    // the same.
    if (m_grounds) {
        for (const Color& c : {m_grounds->ground, m_grounds->light, m_grounds->dark}) {
            hash.add(c.r);
            hash.add(c.g);
            hash.add(c.b);
            hash.add(c.a);
        }
    }
    m_textHash = hash.value();
}

// Parses on first use after a change. The returned reference holds its contents only until the
// next textChanged().
const std::vector<TextRun>& Label::runs() const {
    if (!m_runsParsed) {
        m_runs = m_grounds ? parseCapped(RichText::markUnreadable(
                                 m_text, m_grounds->ground, m_grounds->light, m_grounds->dark))
                           : parseCapped(m_text);
        m_runsParsed = true;
    }
    return m_runs;
}

std::vector<TextRun> Label::parseCapped(const std::string& text) {
    // A layout takes TextLayout::kMaxCharacters of shown text: a text far longer (content of a
    // megabyte) is parsed only as far as that can reach, and ends in an ellipsis.
    constexpr std::size_t kMaxParsed = 4 * TextLayout::kMaxCharacters;
    if (text.size() <= kMaxParsed) {
        return RichText::parse(text);
    }
    std::size_t keep = kMaxParsed;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If a three-byte character starts at
    // kMaxParsed - 1, text[keep] is its second byte, so keep drops by one and the whole character
    // is left out. Reading text[keep] is in range because the text is longer than kMaxParsed.
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) {
        --keep; // not inside a character
    }
    std::vector<TextRun> runs = RichText::parse(std::string_view(text).substr(0, keep));
    // Copying the last run gives the ellipsis the style of the text it follows.
    TextRun ellipsis = runs.empty() ? TextRun{} : runs.back();
    ellipsis.text = "\xE2\x80\xA6";
    runs.push_back(std::move(ellipsis));
    return runs;
}

// Works on m_text itself, so neither the length cap nor the marks for the grounds affect it.
std::string Label::plainText() const {
    return RichText::stripTags(m_text);
}

// Leaves colour and alignment at their defaults, which measuring does not need; draw() and
// colorPieces() set what they use.
TextStyle Label::textStyle(float size, float wrapWidth) const {
    TextStyle style;
    style.font = font;
    style.size = size;
    style.bold = (fontStyle & FontStyleBold) != 0;
    style.italic = (fontStyle & FontStyleItalic) != 0;
    style.strikethrough = (fontStyle & FontStyleStrikethrough) != 0;
    style.wrapWidth = wrapWidth;
    style.breakBetweenRunsOnly = wrapBetweenRunsOnly;
    return style;
}

Label::Measure Label::measure(float size, float wrapWidth) const {
    LayoutHash key;
    key.add(m_textHash);
    key.add(size);
    key.add(wrapWidth);
    key.add(std::string_view(font));
    key.add(static_cast<int>(fontStyle));
    key.add(wrapBetweenRunsOnly);
    for (const CachedMeasure& m : m_measures) {
        // Key 0 marks an unused slot, so a real key that happens to be 0 is measured anew each
        // time rather than matched with an empty entry.
        if (m.key == key.value() && key.value() != 0) {
            return m.value;
        }
    }
    ++UiCounters::totals().labelMeasures;
    TextLayout layout = TextLayout::build(runs(), textStyle(size, wrapWidth), 1.0f);
    Measure result{layout.width, layout.height};
    // The slots are filled in turn, 0, 1, 2, 3 and then 0 again, so the oldest measure is
    // replaced.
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
    key.add(wrapBetweenRunsOnly);
    key.add(wordWrapping);
    // m_autoSize starts at -1, which keeps the first call from taking the unset key for a hit.
    if (m_autoSize >= 0.0f && m_autoKey == key.value()) {
        return m_autoSize;
    }
    // The search runs over whole sizes inside the limits: 18.5 to 72.5 becomes 19 to 72.
    int lo = static_cast<int>(std::ceil(std::clamp(fontSizeMin, 1.0f, 1000.0f)));
    int hi =
        static_cast<int>(std::floor(std::clamp(std::max(fontSizeMax, fontSizeMin), 1.0f, 1000.0f)));
    const int best = TextLayout::fitSize(runs(), textStyle(static_cast<float>(hi), 0.0f), lo, hi,
                                         size.x, size.y, wordWrapping);
    // A minimum between whole sizes is kept as given.
    float chosen = std::max(static_cast<float>(best), fontSizeMin);
    // The maximum has the last word. With a minimum of 40 and a maximum of 30 the search range is
    // 40 to 40, and the result is then cut to 30.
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

// The result is dropped on purpose: the call fills the cache that fontSize() and draw() read.
void Label::forceMeshUpdate() {
    if (autoSizing) {
        chooseAutoSize(localRect(gameObject()).size());
    }
}

// With automatic sizing this measures at the maximum, not at the fitted size. The fitted size
// depends on the rectangle, which layout may in turn set from this answer.
float Label::preferredWidth() const {
    return measure(autoSizing ? fontSizeMax : m_fontSize, 0.0f).width;
}

// Wraps at the rectangle's present width, so the width has to be set before this is asked.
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
    // y points up, so the slack is taken off from the top. In a rectangle from 0 to 100, text 40
    // high starts at y 60 for the top and 0 for the bottom. Text 140 high anchored at the top
    // starts at -40 and runs over the lower edge.
    return {r.x + (r.width - m.width) * fx, r.y + r.height - m.height - (r.height - m.height) * fy,
            m.width, m.height};
}

// Lays the text out anew on each call. Size and wrap width match those of textRect(), so the
// pieces fall inside its box.
std::vector<Label::ColorPiece> Label::colorPieces() const {
    std::vector<ColorPiece> pieces;
    const Rect r = localRect(gameObject());
    const float size = autoSizing ? chooseAutoSize(r.size()) : m_fontSize;
    TextStyle style = textStyle(size, wordWrapping ? r.width : 0.0f);
    style.color = color;
    const TextLayout layout = TextLayout::build(runs(), style, 1.0f);
    const Rect box = textRect();
    const int align = horizontalAlignOf(alignment);
    float top = box.y + box.height; // y points up: the first line is at the top
    for (const TextLine& line : layout.lines) {
        float offset = 0.0f;
        // Shorter lines are shifted within the widest extent: a line of 120 in a layout of 200
        // moves by 40 when centred and by 80 when right-aligned.
        if (align == 0) {
            offset = (layout.width - line.width) * 0.5f;
        } else if (align > 0) {
            offset = layout.width - line.width;
        }
        for (const TextPiece& p : line.pieces) {
            if (p.text.find_first_not_of(" \t\r\n") == std::string::npos) {
                continue;
            }
            pieces.push_back(
                {{box.x + offset + p.x, top - line.height, p.width, line.height}, p.color, p.mark});
        }
        top -= line.height;
    }
    return pieces;
}

Rect Label::drawArea() const {
    const Rect r = localRect(gameObject());
    const float margin = fontSize() * kOverhang;
    return {r.x - margin, r.y - margin, r.width + 2.0f * margin, r.height + 2.0f * margin};
}

float Label::smallestTextSize() const {
    const float size = fontSize();
    // -1 means that no visible run has been met yet.
    float smallest = -1.0f;
    for (const TextRun& run : runs()) {
        if (run.text.find_first_not_of(" \t\r\n") == std::string::npos) {
            continue;
        }
        const float s = run.size.bounded(size);
        smallest = smallest < 0.0f ? s : std::min(smallest, s);
    }
    return smallest < 0.0f ? size : smallest;
}

// Colour and alignment are left out because neither changes the preferred width or height.
void Label::hashLayout(LayoutHash& hash) const {
    hash.add(m_textHash);
    hash.add(m_fontSize);
    hash.add(std::string_view(font));
    hash.add(static_cast<int>(fontStyle));
    hash.add(wordWrapping);
    hash.add(wrapBetweenRunsOnly);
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

    LayoutHash key;
    key.add(m_textHash);
    key.add(size);
    key.add(std::string_view(font));
    key.add(static_cast<int>(fontStyle));
    key.add(wrapBetweenRunsOnly);
    key.add(style.horizontalAlign);
    key.add(style.wrapWidth);
    key.add(ctx.pixelScale);
    key.add(color.r);
    key.add(color.g);
    key.add(color.b);
    key.add(color.a);
    // The tint is not in the key, so a colour fade reuses the picture; a new pixelScale makes a
    // new one.
    if (!m_rendered || m_renderedKey != key.value()) {
        ++UiCounters::totals().labelRenders;
        TextLayout layout = TextLayout::build(runs(), style, ctx.pixelScale);
        m_rendered = std::make_shared<const Picture>(layout.rasterize(style));
        m_renderedKey = key.value();
    }
    // Also keeps the divisions by pixelScale below from dividing by zero.
    if (!m_rendered->valid() || ctx.pixelScale <= 0.0f) {
        return;
    }
    float tw = static_cast<float>(m_rendered->width()) / ctx.pixelScale;
    float th = static_cast<float>(m_rendered->height()) / ctx.pixelScale;
    float fx = anchorFraction(alignment, 0);
    float fy = anchorFraction(alignment, 1); // 0 top, 1 bottom
    float x = r.x + (r.width - tw) * fx;
    float y = r.y + r.height - th - (r.height - th) * fy;
    // Text that does not fit (a name or a guide from outside, of many lines or large size tags)
    // is drawn only inside the rectangle, in whole pixels of the picture, so it never paints
    // over its neighbours. Text that fits is drawn whole, as it is.
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    // The same margin as in drawArea(); change both together.
    const float margin = fontSize() * kOverhang;
    const Rect area{r.x - margin, r.y - margin, r.width + 2.0f * margin, r.height + 2.0f * margin};
    if (x < area.x || y < area.y || x + tw > area.x + area.width || y + th > area.y + area.height) {
        const float pw = static_cast<float>(m_rendered->width());
        const float ph = static_cast<float>(m_rendered->height());
        // Turns a canvas position into a whole pixel offset from the picture's left or lower edge,
        // held within the picture.
        auto pixels = [&](float at, float origin, float whole) {
            return std::clamp(std::round((at - origin) * ctx.pixelScale), 0.0f, whole);
        };
        const float left = pixels(std::max(x, area.x), x, pw);
        const float right = pixels(std::min(x + tw, area.x + area.width), x, pw);
        const float bottom = pixels(std::max(y, area.y), y, ph);
        const float top = pixels(std::min(y + th, area.y + area.height), y, ph);
        if (right <= left || top <= bottom) {
            return;
        }
        // At pixelScale 2, a picture 200 pixels wide at x 0 in an area from 10 to 90 gives left 20
        // and right 180, so u runs from 0.1 to 0.9 and the quad is 80 wide from x 10. Position and
        // size come from the rounded pixels, so the text is cut and not stretched.
        u0 = left / pw;
        u1 = right / pw;
        v0 = bottom / ph;
        v1 = top / ph;
        const float x0 = x + left / ctx.pixelScale;
        const float y0 = y + bottom / ctx.pixelScale;
        tw = (right - left) / ctx.pixelScale;
        th = (top - bottom) / ctx.pixelScale;
        x = x0;
        y = y0;
    }
    const Affine2& m = ctx.localToPixels;
    Vec2 corners[4] = {m.apply({x, y}), m.apply({x, y + th}), m.apply({x + tw, y + th}),
                       m.apply({x + tw, y})};
    // Passes tint() and not drawColor(): `color` is already in the picture and would be multiplied
    // in twice.
    ctx.renderer.drawQuad(corners, m_rendered, u0, v0, u1, v1, tint());
}

} // namespace zv
