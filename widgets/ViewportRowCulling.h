#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectSizeListener.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace zv {
class LayoutElement;
class ScrollRect;
} // namespace zv

namespace zorvik {

// On a scroll view with a long list: the rows far outside the viewport give their children a
// rest, so the walks of the tree (the layout signature, drawing, hit tests) meet a few objects
// per such row instead of the whole row. A resting row answers the layout with the sizes it gave
// at the last pass before its rest (a layout element of its own, outranking the row's other
// inputs), so every rectangle, the content's size and the scroll extent stay as they were;
// scrolling still costs no layout pass until a row comes near or goes far.
//
// Only a layout pass puts a row to rest (its sizes are fresh then); a scroll wakes the rows that
// come near at once, before anything is drawn. Rows wake within `wakeMargin` of the viewport
// (a fraction of its height) and rest beyond `restMargin`, so a row at the edge does not flip at
// every step. Rows of folded parts of the list (inactive in the hierarchy) are left as they are.
// A resting row keeps its size: what changes inside it shows when it wakes. Registering rows
// counts as a change of the layout, so the next frame's pass looks at them.
//
// A list of many lines of one kind (a ranking, saved records) need not build a row per line:
// `showLines` builds only rows for the lines in view and a couple more, binds them to the lines
// as the list scrolls, and stands for the lines above and below them by two spacers at the
// end of the scroll content (after whatever else it holds, a title for instance). A spacer
// of no lines is switched off, so a list whose lines all fit lays out as if every line had its
// own row. Rows may differ in height: a line counts the height its row had at the last layout
// pass that showed it (with the list's spacing after it), a line not shown yet the mean of the
// first rows laid out (`lineEstimate` before that). Building the list is linear in what is in view,
// scrolling in the lines passed over.
class ViewportRowCulling : public zv::Component,
                           public zv::RectSizeListener,
                           public zv::LayoutInput {
public:
    zv::Ref<zv::ScrollRect> scroll;
    float wakeMargin = 0.25f;
    float restMargin = 1.0f;
    // The height of a line of `showLines` with the space after it, until a row has shown one.
    float lineEstimate = 0.0f;

    // The rows to look after; rows destroyed on the way are dropped. Registering a row again
    // changes nothing.
    void addRow(zv::GameObject& row);
    // Wakes every row and forgets them all (before the list is rebuilt).
    void clearRows();
    // Rows resting now.
    std::size_t restingCount() const;

    struct Lines {
        std::size_t count = 0;
        // Builds the row of slot `slot` (0 for the first row in view) as a child of `content`
        // and answers it; nullptr: no row can be built.
        std::function<zv::GameObject*(zv::GameObject& content, std::size_t slot)> make;
        // Shows line `line` in `row`.
        std::function<void(zv::GameObject& row, std::size_t line)> bind;
    };
    // Replaces the rows of the lines shown before (destroyed) by rows for `lines`, from the top:
    // the content is scrolled back to its start. Laid out already, the list binds the lines in
    // view at once; otherwise it binds two and the rest after the first layout pass.
    void showLines(Lines lines);
    // Destroys the rows of the lines and forgets them.
    void clearLines() { showLines({}); }
    std::size_t lineCount() const { return m_lines.count; }
    // The line the row of `slot` shows; nothing when that row shows none.
    std::optional<std::size_t> lineOf(std::size_t slot) const;
    // The line of the first row (0 without lines) and how many rows show lines.
    std::size_t firstLine() const { return m_first; }
    std::size_t rowsShown() const { return m_shown; }
    // The row of `slot`, nullptr when it has not been built.
    zv::GameObject* row(std::size_t slot) const;
    // Binds the rows to the lines in view after the content moved (a scroll, or a position set
    // from outside); cheap while nothing moved.
    void update() override;

    void awake() override;
    void onRectSizeChanged() override {}
    // Puts far rows to rest and wakes near ones, on fresh sizes.
    void onLayoutPass() override;
    // The registrations (it asks for no size).
    void hashLayout(zv::LayoutHash& hash) const override;

private:
    struct Row {
        zv::ObjectRef object;
        // Its own layout element (no opinion while the row is awake).
        zv::Ref<zv::LayoutElement> sizes;
        // The children it switched off, switched on again when the row wakes.
        std::vector<zv::ObjectRef> rested;
        bool resting = false;
    };

    // Wakes the rows near the viewport (after a scroll); with `rest`, also puts far rows to rest.
    void refresh(bool rest);
    void wake(Row& row);
    void putToRest(Row& row);

    std::vector<Row> m_rows;
    int m_registrations = 0;

    zv::GameObject* content() const;
    // The height a line counts.
    float lineHeight(std::size_t line) const;
    // Binds the rows to the lines in view; with `force`, every row again.
    void placeLines(bool force);
    // After a layout pass: the heights of the lines shown and where the lines begin.
    void measureLines();
    zv::LayoutElement* spacer(zv::Ref<zv::LayoutElement>& spacer, const char* name);
    static void setSpacer(zv::LayoutElement* spacer, float height, float spacing);

    Lines m_lines;
    std::vector<zv::ObjectRef> m_lineRows;
    // The line each row is bound to (or past the end).
    std::vector<std::size_t> m_bound;
    // Measured heights (0: not measured), and the height of the lines not measured.
    std::vector<float> m_heights;
    float m_estimate = 0.0f;
    bool m_estimated = false;
    std::size_t m_first = 0;
    std::size_t m_shown = 0;
    // The content's offset of the first line, from its top.
    float m_lead = 0.0f;
    // What the last placing saw.
    float m_placedScroll = -1.0f;
    float m_placedView = -1.0f;
    zv::Ref<zv::LayoutElement> m_above;
    zv::Ref<zv::LayoutElement> m_below;
};

} // namespace zorvik
