/*
 * Sorts the registered rows by their distance from the viewport, using two enlarged copies of its
 * rectangle. A row meeting the inner one is woken, and a row outside the outer one is put to rest,
 * but only during a layout pass. Resting stores the row's sizes in a layout element and switches
 * its children off; waking undoes both. Registrations feed the layout hash, so new rows bring on
 * the pass that can rest them.
 */
#include "widgets/ViewportRowCulling.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace zorvik {

namespace {

// Outranks every other layout input of a row.
constexpr int kRestingPriority = 1000;

zv::Rect grown(const zv::Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Rectangles that merely touch count as meeting.
bool meets(const zv::Rect& a, const zv::Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

} // namespace

void ViewportRowCulling::awake() {
    if (!scroll) {
        scroll = gameObject().getComponent<zv::ScrollRect>();
    }
    if (zv::ScrollRect* view = scroll.get()) {
        // The listener goes through a reference instead of a bare `this`, so a scroll after this
        // component is gone does nothing.
        zv::Ref<ViewportRowCulling> self(this);
        view->onValueChanged.addListener(self, [self](zv::Vec2) {
            if (ViewportRowCulling* culling = self.get()) {
                culling->refresh(false);
            }
        });
    }
}

void ViewportRowCulling::addRow(zv::GameObject& row) {
    for (const Row& r : m_rows) {
        if (r.object.get() == &row) {
            return;
        }
    }
    m_rows.push_back(Row{&row, {}, {}, false});
    // A running count rather than the number of rows: clearing five rows and adding five others
    // still changes the hash.
    ++m_registrations;
}

void ViewportRowCulling::clearRows() {
    // Waking must come before forgetting, because the row's entry is the only record of which
    // children were switched off.
    for (Row& row : m_rows) {
        wake(row);
    }
    m_rows.clear();
    ++m_registrations;
}

std::size_t ViewportRowCulling::restingCount() const {
    return static_cast<std::size_t>(std::count_if(
        m_rows.begin(), m_rows.end(), [](const Row& r) { return r.resting && r.object; }));
}

void ViewportRowCulling::onLayoutPass() {
    refresh(true);
}

void ViewportRowCulling::hashLayout(zv::LayoutHash& hash) const {
    hash.add(m_registrations);
}

void ViewportRowCulling::refresh(bool rest) {
    // Destroyed rows go first; the loop below uses each row's object without a null test.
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
    // With a viewport 800 high and the default margins, this reaches 200 units beyond each side
    // and the far one 800. A row between the two keeps its present state.
    const zv::Rect near = grown(shown, wakeMargin * shown.height);
    // The larger margin is taken so that the far rectangle never lies inside the near one, even if
    // the fields are set the other way round.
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

// Switches on only the children that resting switched off, passing over those destroyed since. The
// sizes of -1 withdraw the row's own element, so its contents decide the layout again.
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
        sizes->minWidth = sizes->preferredWidth = sizes->flexibleWidth = -1.0f;
        sizes->minHeight = sizes->preferredHeight = sizes->flexibleHeight = -1.0f;
    }
}

// All six sizes are read before anything changes: once the children are off or the element is
// filled in, the queries would no longer describe the full row.
void ViewportRowCulling::putToRest(Row& row) {
    zv::GameObject* object = row.object.get();
    if (row.resting || object == nullptr) {
        return;
    }
    // The sizes of the last pass, read while the row's own element has no opinion.
    const float minWidth = zv::LayoutUtility::minSize(*object, 0);
    const float preferredWidth = zv::LayoutUtility::preferredSize(*object, 0);
    const float flexibleWidth = zv::LayoutUtility::flexibleSize(*object, 0);
    const float minHeight = zv::LayoutUtility::minSize(*object, 1);
    const float preferredHeight = zv::LayoutUtility::preferredSize(*object, 1);
    const float flexibleHeight = zv::LayoutUtility::flexibleSize(*object, 1);
    // Added at the first rest and kept for later ones, so a row gets a single element however
    // often it rests.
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
        // Children already off are not recorded, so they stay hidden when the row wakes.
        if (child->activeSelf()) {
            child->setActive(false);
            row.rested.emplace_back(child);
        }
    }
    row.resting = true;
}

} // namespace zorvik
