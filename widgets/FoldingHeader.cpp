/*
 * Compares the list's scroll offset with a threshold on each update and swaps the parts above the
 * list for the strip, or back. Folding and unfolding, by scroll or by call, end in show(), which
 * keeps the flag and the objects in step.
 */
#include "widgets/FoldingHeader.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"

namespace zorvik {

float FoldingHeader::scrolled() const {
    const zv::ScrollRect* view = scroll.get();
    const zv::GameObject* content = view != nullptr ? view->content.get() : nullptr;
    return content != nullptr ? content->rect.anchoredPosition.y : 0.0f;
}

void FoldingHeader::update() {
    const zv::ScrollRect* view = scroll.get();
    if (view == nullptr || !view->gameObject().activeInHierarchy()) {
        return;
    }
    const float y = scrolled();
    if (m_folded) {
        // Half a unit of slack, so the top counts as reached without an exact 0.
        if (y <= 0.5f) {
            show(false);
        }
        return;
    }
    // With foldAfter 48, a tap at offset 200 keeps the parts until y passes 248; below 152 the
    // base returns to 0.
    const float from = m_unfoldedAt >= 0.0f ? m_unfoldedAt : 0.0f;
    if (y > from + foldAfter) {
        Fold();
    } else if (m_unfoldedAt >= 0.0f && y < m_unfoldedAt - foldAfter) {
        // Moved back up: the next fold counts from the top again.
        m_unfoldedAt = -1.0f;
    }
}

void FoldingHeader::Fold() {
    m_unfoldedAt = -1.0f;
    show(true);
}

void FoldingHeader::Unfold() {
    m_unfoldedAt = scrolled();
    show(false);
}

void FoldingHeader::show(bool foldedNow) {
    m_folded = foldedNow;
    for (const zv::ObjectRef& part : parts) {
        if (zv::GameObject* object = part.get()) {
            object->setActive(!foldedNow);
        }
    }
    if (zv::GameObject* line = strip.get()) {
        line->setActive(foldedNow);
    }
    if (foldedNow && title && titleSource) {
        title->setText(titleSource->text());
    }
}

} // namespace zorvik
