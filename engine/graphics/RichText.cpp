/*
 * Turns tagged label text into runs of one style each, and writes tagged text that the same parser
 * reads back. parse walks the text once: characters gather in a pending string, emit stamps them
 * with the current style when a possible tag comes up, and applyTag then changes that style. The
 * style lives in a State local to the call, so nothing is shared between calls. stripTags joins
 * the runs of parse, while markUnreadable and literal work on the source text and return strings
 * meant to be parsed later.
 */
#include "engine/graphics/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zv {

namespace {

// In parse the '>' must lie among this many characters after the '<', so a stray '<' costs a short
// look ahead and not a search to the end of the text.
constexpr std::size_t kMaxTagLength = 128;
// Deeper nesting of size, colour or font tags is read but no longer changes the style.
constexpr std::size_t kMaxDepth = 64;
// Sizes stay within this many units, however percentages nest.
constexpr float kMaxSize = 10000.0f;

// The bottom entry of each stack stands for the label's own style and is never popped, so back()
// is valid at any time. Bold, italic and strike have no value to return to, so a count of open
// tags is enough for them.
struct State {
    std::vector<RunSize> sizes{RunSize{}};
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<std::optional<Color>> marks{std::nullopt};
    std::vector<std::string> fonts{std::string()};
    int bold = 0;
    int italic = 0;
    int strike = 0;
};

// The casts matter: std::tolower is undefined for negative values, which a plain char can hold for
// bytes above 127, as in UTF-8 text.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Takes off one pair of quotes, and only when both ends carry the same kind. A lone quote
// character is shorter than two and stays as it is.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// The whole string must be a number: "12" gives 12, while "12px", "-3" and the empty string give
// nothing, and the tag is then shown as text. std::from_chars ignores the locale, so the decimal
// sign is a point everywhere.
std::optional<float> parseNumber(std::string_view v) {
    if (v.empty()) {
        return std::nullopt;
    }
    float out = 0.0f;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || ptr != v.data() + v.size() || out < 0.0f) {
        return std::nullopt;
    }
    return out;
}

// The limit counts the label's own entry at the bottom, so 63 nested values take effect. Beyond
// that the value is dropped, yet applyTag still reports a known tag and its text is not shown.
template <class T>
void push(std::vector<T>& stack, T value) {
    if (stack.size() < kMaxDepth) {
        stack.push_back(std::move(value));
    }
}

// Leaves the bottom entry in place, so a closing tag with nothing open changes nothing.
template <class T>
void pop(std::vector<T>& stack) {
    if (stack.size() > 1) {
        stack.pop_back();
    }
}

// Applies the tag body (between '<' and '>') to the state; false when it is no known tag.
bool applyTag(std::string_view tag, State& st) {
    if (tag.empty()) {
        return false;
    }
    // A known closing tag returns true even when nothing is open, so a stray "</b>" disappears
    // from the shown text. The counts stop at 0, otherwise that stray tag would cancel the next
    // "<b>".
    if (tag[0] == '/') {
        std::string_view name = tag.substr(1);
        if (equalsIgnoreCase(name, "size")) {
            pop(st.sizes);
        } else if (equalsIgnoreCase(name, "color")) {
            pop(st.colors);
        } else if (equalsIgnoreCase(name, "font")) {
            pop(st.fonts);
        } else if (equalsIgnoreCase(name, "mark")) {
            pop(st.marks);
        } else if (equalsIgnoreCase(name, "b")) {
            st.bold = st.bold > 0 ? st.bold - 1 : 0;
        } else if (equalsIgnoreCase(name, "i")) {
            st.italic = st.italic > 0 ? st.italic - 1 : 0;
        } else if (equalsIgnoreCase(name, "s")) {
            st.strike = st.strike > 0 ? st.strike - 1 : 0;
        } else {
            return false;
        }
        return true;
    }
    // The short form keeps its '#', which fromHex requires. It shares the stack of the long form,
    // so "</color>" closes either.
    if (tag[0] == '#') {
        auto c = Color::fromHex(tag);
        if (!c) {
            return false;
        }
        push(st.colors, std::optional<Color>(*c));
        return true;
    }
    if (equalsIgnoreCase(tag, "b")) {
        ++st.bold;
        return true;
    }
    if (equalsIgnoreCase(tag, "i")) {
        ++st.italic;
        return true;
    }
    if (equalsIgnoreCase(tag, "s")) {
        ++st.strike;
        return true;
    }
    std::size_t eq = tag.find('=');
    if (eq == std::string_view::npos) {
        return false;
    }
    std::string_view name = tag.substr(0, eq);
    std::string_view value = unquote(tag.substr(eq + 1));
    if (equalsIgnoreCase(name, "size")) {
        if (!value.empty() && value.back() == '%') {
            auto p = parseNumber(value.substr(0, value.size() - 1));
            if (!p) {
                return false;
            }
            // Both parts are scaled, so a percentage works inside either kind of size.
            // "<size=50%>" twice gives scale 0.25, and "<size=20><size=50%>" gives scale 0 and
            // offset 10. The caps keep nested large percentages from growing without end.
            RunSize outer = st.sizes.back();
            float f = *p / 100.0f;
            push(st.sizes, RunSize{std::min(outer.scale * f, kMaxSize / 10.0f),
                                   std::min(outer.offset * f, kMaxSize)});
            return true;
        }
        auto n = parseNumber(value);
        if (!n) {
            return false;
        }
        // Scale 0 cuts the link to the label's size and to enclosing percentages; only the number
        // counts.
        push(st.sizes, RunSize{0.0f, std::min(*n, kMaxSize)});
        return true;
    }
    if (equalsIgnoreCase(name, "color")) {
        auto c = Color::fromHex(value);
        if (!c) {
            return false;
        }
        push(st.colors, std::optional<Color>(*c));
        return true;
    }
    if (equalsIgnoreCase(name, "mark")) {
        auto c = Color::fromHex(value);
        if (!c) {
            return false;
        }
        push(st.marks, std::optional<Color>(*c));
        return true;
    }
    if (equalsIgnoreCase(name, "font")) {
        if (value.empty()) {
            return false;
        }
        push(st.fonts, std::string(value));
        return true;
    }
    return false;
}

// Closes the stretch gathered so far with the style as it stands, so it must run before a tag
// changes the state. Adjacent tags leave pending empty and produce no run.
void emit(std::vector<TextRun>& runs, const State& st, std::string& pending) {
    if (pending.empty()) {
        return;
    }
    TextRun run;
    run.text = std::move(pending);
    // A moved-from string has unspecified content, and the caller goes on appending to this one.
    pending.clear();
    run.size = st.sizes.back();
    run.color = st.colors.back();
    run.mark = st.marks.back();
    run.font = st.fonts.back();
    run.bold = st.bold > 0;
    run.italic = st.italic > 0;
    run.strikethrough = st.strike > 0;
    // Joins stretches whose style did not change. In "a<x>b" the "a" is emitted before "<x>"
    // proves to be no tag, and the rest is added to it, giving one run.
    if (!runs.empty()) {
        TextRun& last = runs.back();
        if (last.size == run.size && last.color == run.color && last.mark == run.mark &&
            last.font == run.font && last.bold == run.bold && last.italic == run.italic &&
            last.strikethrough == run.strikethrough) {
            last.text += run.text;
            return;
        }
    }
    runs.push_back(std::move(run));
}

} // namespace

namespace {

// These two are matched exactly, in lower case, unlike the other tags.
constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kNoParseEnd = "</noparse>";

} // namespace

std::vector<TextRun> RichText::parse(std::string_view text) {
    std::vector<TextRun> runs;
    State st;
    std::string pending;
    std::size_t i = 0;
    while (i < text.size()) {
        char ch = text[i];
        // Comes before the tag search so that nothing inside the span reaches applyTag. The style
        // stays the same, so the content simply joins pending; without an end tag the span takes
        // the rest of the text.
        if (ch == '<' && text.substr(i).starts_with(kNoParse)) {
            const std::size_t from = i + kNoParse.size();
            const std::size_t end = text.find(kNoParseEnd, from);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end;
            pending.append(text.substr(from, stop - from));
            i = end == std::string_view::npos ? text.size() : end + kNoParseEnd.size();
            continue;
        }
        if (ch == '<') {
            std::size_t limit = std::min(text.size(), i + 1 + kMaxTagLength);
            std::size_t close = std::string_view::npos;
            for (std::size_t j = i + 1; j < limit; ++j) {
                if (text[j] == '>') {
                    close = j;
                    break;
                }
                // A second '<' ends the search, so in "1 < 2 <b>x" the first one is text and "<b>"
                // still counts.
                if (text[j] == '<') {
                    break;
                }
            }
            if (close != std::string_view::npos) {
                // A tag changes the state only when it is valid; the text before it keeps the
                // old style (runs of one style merge again when it was not a tag).
                emit(runs, st, pending);
                if (applyTag(text.substr(i + 1, close - i - 1), st)) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // A '<' that opened no tag also lands here. Only that one character is taken, and the scan
        // resumes right behind it.
        pending.push_back(ch);
        ++i;
    }
    // Text after the last tag has no later tag to flush it.
    emit(runs, st, pending);
    return runs;
}

namespace {

// Writes all eight digits, alpha included, in the "#RRGGBBAA" form that fromHex takes, high half
// of each byte first: 175 becomes "AF".
std::string hexOf(const Color& c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (unsigned char v : {c.r8(), c.g8(), c.b8(), c.a8()}) {
        out.push_back(kDigits[v >> 4]);
        out.push_back(kDigits[v & 15]);
    }
    return out;
}

// The colour a tag body (between '<' and '>') sets, if it is a colour tag.
std::optional<Color> colorTag(std::string_view tag) {
    if (!tag.empty() && tag[0] == '#') {
        return Color::fromHex(tag);
    }
    const std::size_t eq = tag.find('=');
    if (eq == std::string_view::npos || !equalsIgnoreCase(tag.substr(0, eq), "color")) {
        return std::nullopt;
    }
    return Color::fromHex(unquote(tag.substr(eq + 1)));
}

} // namespace

// Copies the text and opens a mark right after a colour tag that reads badly, closing it before
// the next colour change so that marks from here never overlap. With a white ground and light, and
// a black dark, "<#FFFF00>Hi</color>" becomes "<#FFFF00><mark=#000000FF>Hi</mark></color>".
std::string RichText::markUnreadable(std::string_view text, const Color& ground, const Color& light,
                                     const Color& dark, float minContrast) {
    std::string out;
    out.reserve(text.size());
    bool marking = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close == std::string_view::npos || close - i - 1 > kMaxTagLength) {
            out.push_back(text[i++]);
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        const std::optional<Color> color = colorTag(tag);
        const bool ends = color.has_value() || equalsIgnoreCase(tag, "/color");
        // Runs before the tag itself is copied, so the mark closes inside the colour it belongs
        // to.
        if (ends && marking) {
            out += "</mark>";
            marking = false;
        }
        out.append(text.substr(i, close - i + 1));
        // Alpha plays no part in this ratio. On a tie between the two marks, light is taken.
        if (color && Color::contrastRatio(*color, ground) < minContrast) {
            const Color& mark =
                Color::contrastRatio(*color, light) >= Color::contrastRatio(*color, dark) ? light
                                                                                          : dark;
            out += "<mark=" + hexOf(mark) + ">";
            marking = true;
        }
        i = close + 1;
    }
    // A colour that is never closed lasts to the end, and its mark with it.
    if (marking) {
        out += "</mark>";
    }
    return out;
}

// "a</noparse>b" becomes "<noparse>a</noparse></noparse><noparse>b</noparse>": the first end tag
// closes the span, the second is unknown to applyTag and so is shown, and the rest sits in a new
// span.
std::string RichText::literal(std::string_view text) {
    if (text.find('<') == std::string_view::npos) {
        return std::string(text); // nothing in it reads as a tag
    }
    std::string out(kNoParse);
    std::size_t pos = 0;
    // The end tag inside the text: closed before it, which then reads as text (outside the
    // span it is no tag), and opened again after it.
    for (std::size_t hit = text.find(kNoParseEnd); hit != std::string_view::npos;
         hit = text.find(kNoParseEnd, pos)) {
        out.append(text.substr(pos, hit - pos));
        out.append(kNoParseEnd);
        out.append(kNoParseEnd);
        out.append(kNoParse);
        pos = hit + kNoParseEnd.size();
    }
    out.append(text.substr(pos));
    out.append(kNoParseEnd);
    return out;
}

// Goes through parse, so what counts as a tag here is exactly what counts when runs are made.
std::string RichText::stripTags(std::string_view text) {
    std::string out;
    for (const TextRun& run : parse(text)) {
        out += run.text;
    }
    return out;
}

} // namespace zv
