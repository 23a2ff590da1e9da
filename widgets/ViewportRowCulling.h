#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectSizeListener.h"

#include <cstddef>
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
class ViewportRowCulling : public zv::Component,
                           public zv::RectSizeListener,
                           public zv::LayoutInput {
public:
    zv::Ref<zv::ScrollRect> scroll;
    float wakeMargin = 0.25f;
    float restMargin = 1.0f;

    // The rows to look after; rows destroyed on the way are dropped. Registering a row again
    // changes nothing.
    void addRow(zv::GameObject& row);
    // Wakes every row and forgets them all (before the list is rebuilt).
    void clearRows();
    // Rows resting now.
    std::size_t restingCount() const;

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
};

} // namespace zorvik
