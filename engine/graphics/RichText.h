#pragma once

#include "engine/graphics/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The font size of a run as a function of the label's size: size = base * scale + offset.
// <size=N> gives scale 0, offset N; <size=N%> multiplies the enclosing size by N / 100.
struct RunSize {
    // How many times its label's size a run may be drawn: a size tag from outside (a name, a
    // guide) cannot make one run cover its neighbours.
    static constexpr float kMaxTimesLabel = 4.0f;
    float scale = 1.0f;
    float offset = 0.0f;
    float resolve(float base) const { return base * scale + offset; }
    // The size the run is drawn at in a label of size `base`: at most kMaxTimesLabel times it.
    float bounded(float base) const {
        const float size = resolve(base);
        return size < base * kMaxTimesLabel ? size : base * kMaxTimesLabel;
    }
    bool operator==(const RunSize&) const = default;
};

// A stretch of label text with one style. `color` and `font` are unset where the label's own
// apply.
struct TextRun {
    std::string text;
    RunSize size;
    std::optional<Color> color;
    // A ground drawn behind the run's text (a highlight), none where unset.
    std::optional<Color> mark;
    std::string font;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
};

// Rich-text tags of labels: <size=N%>, <size=N>, <color=#RRGGBB>, <color=#RRGGBBAA>, <#RRGGBB>,
// <font="NAME">, <mark=#RRGGBB> (a ground behind the text), <mark=#RRGGBBAA>, <b>, <i>, <s> and
// their closing tags (</size>, </color>, </font>, </mark>, </b>, </i>, </s>). Size, colour, mark
// and font tags nest; a closing tag returns to the enclosing value, and a tag
// that is never closed lasts to the end. Anything between '<' and '>' that is not one of these
// tags, and a '<' without a matching '>', is shown as text. Between <noparse> and </noparse> (or
// the end) everything is text, tags included.
class RichText {
public:
    // The text cut into styled runs, in order; runs with no text are left out.
    static std::vector<TextRun> parse(std::string_view text);
    // The text as shown: every recognised tag removed.
    static std::string stripTags(std::string_view text);
    // The text with a mark behind each stretch of a colour tag that would not reach
    // `minContrast` against `ground`: the mark is whichever of `light` and `dark` the colour
    // reads better on. Everything else is left as it is.
    static std::string markUnreadable(std::string_view text, const Color& ground,
                                      const Color& light, const Color& dark,
                                      float minContrast = 4.5f);
    // `text` written so that it shows as it is, tags and all (a name from outside).
    static std::string literal(std::string_view text);
};

} // namespace zv
