/*
 * Keeps long scroll lists cheap in two independent ways. Registered rows are compared with the
 * viewport by refresh, which wakes near ones on a scroll and also puts far ones to rest after a
 * layout pass. For showLines, placeLines turns the scroll position into a range of lines, sizes
 * two spacers for the rest and binds a pool of rows by slot. After each layout pass measureLines
 * feeds real row heights back into that placing, so its estimates give way to measured values as
 * lines are shown.
 */
#include "widgets/ViewportRowCulling.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorvik {

namespace {

// Outranks every other layout input of a row.
constexpr int kRestingPriority = 1000;

zv::Rect grown(const zv::Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Touching edges count as meeting: a row that ends exactly where the grown viewport begins is
// still treated as inside it.
bool meets(const zv::Rect& a, const zv::Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

// Rows bound beyond the lines in view (one each side of a scrolled list's edge).
constexpr std::size_t kExtraRows = 2;

// How far below the top of its parent `object` begins.
float offsetFromTop(const zv::GameObject& object) {
    // Rectangles have y pointing up, so the top edge is y + height. A parent top at 0 and an
    // object with y -100 and height 40 give 0 - (-60) = 60.
    const zv::GameObject* parent = object.parent();
    const zv::Rect outer = parent != nullptr ? zv::localRect(*parent) : zv::Rect{};
    const zv::Rect own = zv::rectInParent(object);
    return (outer.y + outer.height) - (own.y + own.height);
}

float spacingOf(const zv::GameObject& content) {
    const auto* group = content.getComponent<zv::HorizontalOrVerticalLayoutGroup>();
    return group != nullptr ? group->spacing : 0.0f;
}

} // namespace

void ViewportRowCulling::awake() {
    if (!scroll) {
        scroll = gameObject().getComponent<zv::ScrollRect>();
    }
    if (zv::ScrollRect* view = scroll.get()) {
        // The listener holds a reference it checks on each call, not a bare `this`, so a scroll
        // after this component is gone does nothing. It passes false because sizes are only fresh
        // after a layout pass.
        zv::Ref<ViewportRowCulling> self(this);
        view->onValueChanged.addListener(self, [self](zv::Vec2) {
            if (ViewportRowCulling* culling = self.get()) {
                culling->refresh(false);
            }
        });
    }
}

void ViewportRowCulling::addRow(zv::GameObject& row) {
    // A linear search through the rows: registering n rows costs about n²/2 comparisons.
    for (const Row& r : m_rows) {
        if (r.object.get() == &row) {
            return;
        }
    }
    m_rows.push_back(Row{&row, {}, {}, false});
    ++m_registrations;
}

void ViewportRowCulling::clearRows() {
    // Waking must come before the list is emptied: `rested` is the only record of which children
    // were switched off, and without it they would stay off.
    for (Row& row : m_rows) {
        wake(row);
    }
    m_rows.clear();
    ++m_registrations;
}

std::size_t ViewportRowCulling::restingCount() const {
    // A destroyed row stays in the list until the next refresh, so its reference is checked here
    // too.
    return static_cast<std::size_t>(std::count_if(
        m_rows.begin(), m_rows.end(), [](const Row& r) { return r.resting && r.object; }));
}

void ViewportRowCulling::onLayoutPass() {
    // The order matters. measureLines reads the heights of the rows as they were bound during this
    // pass, and placeLines may then bind them to other lines.
    refresh(true);
    if (m_lines.count > 0) {
        measureLines();
        placeLines(false);
    }
}

void ViewportRowCulling::hashLayout(zv::LayoutHash& hash) const {
    hash.add(m_registrations);
}

void ViewportRowCulling::refresh(bool rest) {
    // From here on each row's object exists, which is why the loop below uses it without a null
    // check.
    std::erase_if(m_rows, [](const Row& r) { return !r.object; });
    const zv::ScrollRect* view = scroll.get();
    if (view == nullptr || m_rows.empty()) {
        return;
    }
    const zv::GameObject* viewport = view->viewport ? view->viewport.get() : &view->gameObject();
    const zv::Rect shown = zv::rectOnCanvas(*viewport);
    if (shown.width <= 0.0f || shown.height <= 0.0f) {
        // Not laid out yet: nothing can be told far.
        return;
    }
    const zv::Rect near = grown(shown, wakeMargin * shown.height);
    // The larger margin wins, so the rest zone is never smaller than the wake zone even if the two
    // fields are set the wrong way round. With a viewport 800 high and the default margins, rows
    // wake within 200 units and rest beyond 800; between the two they keep their state.
    const zv::Rect far = grown(shown, std::max(restMargin, wakeMargin) * shown.height);
    for (Row& row : m_rows) {
        zv::GameObject* object = row.object.get();
        if (!object->activeInHierarchy()) {
            continue;
        }
        const zv::Rect bounds = zv::rectOnCanvas(*object);
        if (meets(bounds, near)) {
            wake(row);
        } else if (rest && !meets(bounds, far)) {
            putToRest(row);
        }
    }
}

void ViewportRowCulling::wake(Row& row) {
    if (!row.resting) {
        return;
    }
    row.resting = false;
    for (const zv::ObjectRef& child : row.rested) {
        if (zv::GameObject* c = child.get()) {
            c->setActive(true);
        }
    }
    row.rested.clear();
    if (zv::LayoutElement* sizes = row.sizes.get()) {
        // The element stays on the row for its next rest. Resetting it to -1 withdraws its
        // answers, so the row's real contents decide its size again and the next putToRest does
        // not read back old values.
        sizes->minWidth = sizes->preferredWidth = sizes->flexibleWidth = -1.0f;
        sizes->minHeight = sizes->preferredHeight = sizes->flexibleHeight = -1.0f;
    }
}

void ViewportRowCulling::putToRest(Row& row) {
    zv::GameObject* object = row.object.get();
    if (row.resting || object == nullptr) {
        return;
    }
    // The sizes of the last pass, read while the row's own element has no opinion.
    const float minWidth = zv::LayoutUtility::minSize(*object, 0);
    // All six values are read before the element is added or filled and before any child is
    // switched off. Later, the outranking element or the emptied row would answer instead of the
    // real contents.
    const float preferredWidth = zv::LayoutUtility::preferredSize(*object, 0);
    const float flexibleWidth = zv::LayoutUtility::flexibleSize(*object, 0);
    const float minHeight = zv::LayoutUtility::minSize(*object, 1);
    const float preferredHeight = zv::LayoutUtility::preferredSize(*object, 1);
    const float flexibleHeight = zv::LayoutUtility::flexibleSize(*object, 1);
    if (!row.sizes) {
        auto& sizes = object->addComponent<zv::LayoutElement>();
        sizes.priority = kRestingPriority;
        row.sizes = &sizes;
    }
    zv::LayoutElement& sizes = *row.sizes;
    sizes.minWidth = minWidth;
    sizes.preferredWidth = preferredWidth;
    sizes.flexibleWidth = flexibleWidth;
    sizes.minHeight = minHeight;
    sizes.preferredHeight = preferredHeight;
    sizes.flexibleHeight = flexibleHeight;
    for (zv::GameObject* child : object->children()) {
        // Only children that were on are remembered, so one that was already hidden for another
        // reason is not shown by wake.
        if (child->activeSelf()) {
            child->setActive(false);
            row.rested.emplace_back(child);
        }
    }
    row.resting = true;
}

} // namespace zorvik

namespace zorvik {

zv::GameObject* ViewportRowCulling::content() const {
    const zv::ScrollRect* view = scroll.get();
    return view != nullptr ? view->content.get() : nullptr;
}

// Creates the spacer on first need, switched off and with no height. The flexible height of 0
// keeps it from claiming spare room in the content. Returns null while there is no content to hold
// it.
zv::LayoutElement* ViewportRowCulling::spacer(zv::Ref<zv::LayoutElement>& spacer,
                                              const char* name) {
    if (!spacer) {
        if (zv::GameObject* list = content()) {
            zv::GameObject& made = list->createChild(name);
            auto& element = made.addComponent<zv::LayoutElement>();
            element.preferredHeight = 0.0f;
            element.flexibleHeight = 0.0f;
            made.setActive(false);
            spacer = &element;
        }
    }
    return spacer.get();
}

void ViewportRowCulling::setSpacer(zv::LayoutElement* spacer, float height, float spacing) {
    if (spacer == nullptr) {
        return;
    }
    // The spacer's own gap after it is part of the lines' heights.
    const bool used = height > 0.0f;
    // The layout group adds its spacing after the spacer as after any child. Lines worth 100 units
    // with a spacing of 10 therefore need a spacer of 90.
    const float own = used ? std::max(height - spacing, 0.0f) : 0.0f;
    if (spacer->preferredHeight != own) {
        spacer->preferredHeight = own;
    }
    if (spacer->gameObject().activeSelf() != used) {
        spacer->gameObject().setActive(used);
    }
}

void ViewportRowCulling::showLines(Lines lines) {
    for (const zv::ObjectRef& row : m_lineRows) {
        zv::destroy(row.get());
    }
    m_lineRows.clear();
    m_bound.clear();
    m_lines = std::move(lines);
    m_heights.assign(m_lines.count, 0.0f);
    m_estimate = lineEstimate;
    // The next layout pass may take a new mean from the new rows; until then `lineEstimate` stands
    // in.
    m_estimated = false;
    m_first = 0;
    m_shown = 0;
    m_lead = 0.0f;
    zv::GameObject* list = content();
    if (list == nullptr) {
        return;
    }
    list->rect.anchoredPosition = {0, 0};
    // Both spacers at the end of the content, the rows to come between them.
    for (auto* made : {spacer(m_above, "LinesAbove"), spacer(m_below, "LinesBelow")}) {
        if (made != nullptr) {
            made->gameObject().setSiblingIndex(list->childCount());
        }
    }
    // An empty `lines` also comes through here: the range is then empty and both spacers are
    // switched off.
    placeLines(true);
}

std::optional<std::size_t> ViewportRowCulling::lineOf(std::size_t slot) const {
    if (slot >= m_shown || m_first + slot >= m_lines.count) {
        return std::nullopt;
    }
    return m_first + slot;
}

zv::GameObject* ViewportRowCulling::row(std::size_t slot) const {
    return slot < m_lineRows.size() ? m_lineRows[slot].get() : nullptr;
}

float ViewportRowCulling::lineHeight(std::size_t line) const {
    if (m_heights[line] > 0.0f) {
        return m_heights[line];
    }
    // At least a unit: a line of no height would be in view wherever the list stands.
    return std::max(m_estimate, 1.0f);
}

void ViewportRowCulling::update() {
    if (m_lines.count > 0) {
        placeLines(false);
    }
}

void ViewportRowCulling::placeLines(bool force) {
    zv::GameObject* list = content();
    const zv::ScrollRect* view = scroll.get();
    if (list == nullptr || view == nullptr) {
        return;
    }
    const zv::GameObject* viewport = view->viewport ? view->viewport.get() : &view->gameObject();
    const float viewHeight = std::max(zv::localRect(*viewport).height, 0.0f);
    const float scrolled = std::max(list->rect.anchoredPosition.y, 0.0f);
    // `scrolled` is never negative, so the -1 that measureLines stores can't match it and forces a
    // new look.
    if (!force && scrolled == m_placedScroll && viewHeight == m_placedView) {
        return;
    }
    m_placedScroll = scrolled;
    m_placedView = viewHeight;

    // The first line in view, the lines down to the bottom of the view, and a couple more.
    const std::size_t count = m_lines.count;
    // `m_lead` is whatever sits above the lines, such as a title: a scroll of 180 with a lead of
    // 60 is 120 units into the lines.
    const float top = std::max(scrolled - m_lead, 0.0f);
    std::size_t first = 0;
    float above = 0.0f;
    // Stops at the last line at the latest, so `first` stays a valid index when the content is
    // pulled past its end.
    while (first + 1 < count && above + lineHeight(first) <= top) {
        above += lineHeight(first);
        ++first;
    }
    std::size_t end = first;
    for (float at = above; end < count && at < top + viewHeight; ++end) {
        at += lineHeight(end);
    }
    // Before the first layout the view height is 0, the loop above adds no line, and only the
    // extra rows are shown.
    const std::size_t shown = std::min(count, end - first + kExtraRows);
    // Near the end the range slides back so that the extra rows still get lines. Of ten lines, a
    // range from 6 with six rows becomes 4 to 9.
    while (first > 0 && first + shown > count) {
        --first;
        above -= lineHeight(first);
    }
    above = 0.0f;
    for (std::size_t line = 0; line < first; ++line) {
        above += lineHeight(line);
    }
    float below = 0.0f;
    for (std::size_t line = first + shown; line < count; ++line) {
        below += lineHeight(line);
    }
    // The same lines stay in the same rows, but newly measured heights may have changed the sums,
    // so the spacers are still updated.
    if (!force && first == m_first && shown == m_shown) {
        setSpacer(m_above.get(), above, spacingOf(*list));
        setSpacer(m_below.get(), below, spacingOf(*list));
        return;
    }
    m_first = first;
    m_shown = shown;

    while (m_lineRows.size() < shown) {
        zv::GameObject* made = m_lines.make ? m_lines.make(*list, m_lineRows.size()) : nullptr;
        if (made == nullptr) {
            // Fewer rows than asked for: only the slots that were built count as shown. As
            // `m_shown` then differs from the range wanted, the next placing that gets this far
            // tries to build again.
            m_shown = m_lineRows.size();
            break;
        }
        if (zv::LayoutElement* after = m_below.get()) {
            // Taking the lower spacer's index puts the new row just before it, after the rows
            // already built.
            made->setSiblingIndex(after->gameObject().siblingIndex());
        }
        m_lineRows.emplace_back(made);
        // `count` is past the last line, so the new row differs from any real line and gets bound
        // below.
        m_bound.push_back(count);
    }
    const float spacing = spacingOf(*list);
    setSpacer(m_above.get(), above, spacing);
    setSpacer(m_below.get(), below, spacing);
    for (std::size_t slot = 0; slot < m_lineRows.size(); ++slot) {
        zv::GameObject* made = m_lineRows[slot].get();
        if (made == nullptr) {
            continue;
        }
        const bool used = slot < m_shown;
        if (made->activeSelf() != used) {
            made->setActive(used);
        }
        const std::size_t line = used ? m_first + slot : count;
        if (used && (force || m_bound[slot] != line) && m_lines.bind) {
            m_lines.bind(*made, line);
        }
        m_bound[slot] = line;
    }
}

void ViewportRowCulling::measureLines() {
    zv::GameObject* list = content();
    if (list == nullptr || m_shown == 0) {
        return;
    }
    const float spacing = spacingOf(*list);
    double measuredSum = 0.0;
    std::size_t measured = 0;
    for (std::size_t slot = 0; slot < m_shown && slot < m_lineRows.size(); ++slot) {
        const zv::GameObject* made = m_lineRows[slot].get();
        const std::size_t line = m_bound[slot];
        if (made == nullptr || line >= m_lines.count) {
            continue;
        }
        // The spacing is included so that sums of line heights match real distances in the
        // content. Rows of 40 and 60 with a spacing of 10 count 50 and 70, which gives an estimate
        // of 60.
        const float height = zv::localRect(*made).height + spacing;
        if (height > 0.0f) {
            m_heights[line] = height;
            measuredSum += height;
            ++measured;
        }
    }
    // The lines not shown yet count the mean of the first ones shown, and keep it: a guess
    // that changed with every line shown would move the lines in view.
    if (!m_estimated && measured > 0) {
        m_estimate = static_cast<float>(measuredSum / static_cast<double>(measured));
        m_estimated = true;
    }
    // Where the lines begin: at the upper spacer while it stands for lines, else at the first row.
    const zv::LayoutElement* above = m_above.get();
    // `m_shown` above 0 guarantees at least one row, so front() is valid here.
    const zv::GameObject* start = above != nullptr && above->gameObject().activeSelf()
                                      ? &above->gameObject()
                                      : m_lineRows.front().get();
    if (start != nullptr) {
        m_lead = std::max(offsetFromTop(*start), 0.0f);
    }
    // What was measured may move the lines: place them again.
    m_placedScroll = -1.0f;
}

} // namespace zorvik
