/*
 * Reads how far the scroll view has moved its content and shifts the header faces by the opposite
 * amount, which makes them appear fixed. This runs on scroll events and again in each frame. The
 * faces get absolute positions, never increments, so repeated runs do not add up.
 */
#include "widgets/StickyTableHeaders.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace zorvik {

namespace {

void place(zv::GameObject* cell, zv::Vec2 at) {
    if (cell == nullptr) {
        return;
    }
    if (zv::GameObject* face = cell->findChild("Face")) {
        face->rect.anchoredPosition = at;
    }
}

} // namespace

void StickyTableHeaders::start() {
    if (zv::ScrollRect* view = scroll.get()) {
        zv::ui::onChange(view->onValueChanged, *this, &StickyTableHeaders::apply);
    }
    apply();
}

void StickyTableHeaders::update() {
    // Cells built since the last move start unmoved.
    apply();
}

// Content at (-120, 80) gives (120, 80). Content pulled past its corner, say to (30, -10), gives
// (0, 0), as does a missing view or content.
zv::Vec2 StickyTableHeaders::offset() const {
    const zv::ScrollRect* view = scroll.get();
    const zv::GameObject* content = view != nullptr ? view->content.get() : nullptr;
    if (content == nullptr) {
        return {};
    }
    const zv::Vec2 at = content->rect.anchoredPosition;
    return {std::max(0.0f, -at.x), std::max(0.0f, at.y)};
}

void StickyTableHeaders::apply() {
    const zv::Vec2 by = offset();
    if (zv::GameObject* names = firstColumn.get()) {
        const std::size_t count = names->childCount();
        for (std::size_t i = 0; i < count; ++i) {
            // The corner belongs to both header line and first column, so it alone moves on both
            // axes.
            const bool corner = i + 1 == count;
            place(names->child(i), {by.x, corner ? -by.y : 0.0f});
        }
    }
    if (zv::GameObject* all = columns.get()) {
        for (zv::GameObject* column : all->children()) {
            if (column->childCount() > 0) {
                place(column->child(column->childCount() - 1), {0.0f, -by.y});
            }
        }
    }
}

} // namespace zorvik
