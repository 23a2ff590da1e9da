#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vec2.h"

namespace zv {
class ScrollRect;
}

namespace zorvik {

// Keeps a table's header line and its first column in view while the table's scroll view moves
// its content, as in a spreadsheet: the header cells stay at the top when the table scrolls down,
// the first column's cells stay at the left when it scrolls sideways, and the corner cell stays
// put. The cells themselves stay where their layout puts them; what moves is each cell's child
// named "Face" (its look and text, placed by hand inside the cell), so scrolling costs no layout
// pass. `firstColumn` holds the first column's cells with the corner last; each child of
// `columns` is one column with its header cell last (cells inserted first, shown bottom up).
// The content sits at the view's top-left corner when not scrolled (anchored position 0, 0);
// pulled past that corner, the faces follow the content.
class StickyTableHeaders : public zv::Component {
public:
    zv::Ref<zv::ScrollRect> scroll;
    zv::ObjectRef firstColumn;
    zv::ObjectRef columns;

    void start() override;
    void update() override;
    // Moves the faces for the content's current position.
    void apply();
    // How far the faces are moved to stay in view: x for the first column, y (down) for the
    // header line.
    zv::Vec2 offset() const;
};

} // namespace zorvik
