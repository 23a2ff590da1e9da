/*
 * Shows a menu entry's guides as a list of titles beside a text area and, where a pager is set, as
 * pages. Initialize copies the guides, builds one list item per guide and selects the first. After
 * that a tap enters through SelectGuide and a page change through OnPageChanged; both set the text
 * and call highlight. The index is the link between them: it addresses m_guides, m_boxes and the
 * pager's pages alike.
 */
#include "screens/guides/ListAndGuideView.h"

#include "content/DataAccess.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "screens/guides/SingleGuideBox.h"
#include "widgets/ScrollSnapRect.h"

#include <cassert>

namespace zorvik {

void ListAndGuideView::destroyAll(zv::GameObject& parent) {
    for (zv::GameObject* child : parent.children()) {
        if (child->name() != kBlanks) {
            zv::destroy(child);
        }
    }
}

void ListAndGuideView::DeselectAllBoxes(zv::GameObject& parent) {
    for (zv::GameObject* child : parent.children()) {
        if (child->name() == kBlanks) {
            continue;
        }
        if (auto* box = child->getComponent<SingleGuideBox>()) {
            box->SetSelected(false);
        }
    }
}

zv::GameObject& ListAndGuideView::MakeGuideList(zv::GameObject& parent) {
    assert(guideListTemplate && "the view needs its guide list template");
    zv::GameObject& list = guideListTemplate.instantiate(parent);
    list.setAsLastSibling();
    // The new list starts with whatever children its template carries; they are removed here so
    // that only the spacers and the items added later remain.
    destroyAll(list);
    return list;
}

SingleGuideBox* ListAndGuideView::AddSingleGuideBox(zv::GameObject& parent) {
    assert(singleGuideBoxTemplate && "the view needs its list item template");
    zv::GameObject& item = singleGuideBoxTemplate.instantiate(parent);
    item.setAsLastSibling();
    return item.getComponent<SingleGuideBox>();
}

void ListAndGuideView::Initialize(const Menus& menu) {
    zv::GameObject* container = buttonContainer.get();
    if (container == nullptr) {
        return;
    }
    // The previous list object goes here, since it is a child of the container; m_guideList is
    // pointed at its replacement below.
    destroyAll(*container);
    if (topTitle) {
        topTitle->setText(menu.SubCategory.str());
    }
    zv::GameObject& list = MakeGuideList(*container);
    m_guideList = &list;
    m_guides.clear();
    m_boxes.clear();
    for (const Guide* guide : DataAccess::GetGuidesByMenuId(menu.ID)) {
        m_guides.push_back(*guide);
    }

    ScrollSnapRect* pager = guidePager.get();
    zv::GameObject* pages = nullptr;
    if (pager != nullptr) {
        if (auto* scroll = pager->gameObject().getComponent<zv::ScrollRect>()) {
            pages = scroll->content.get();
        }
        // Initialize runs again for each menu entry, but the pager is not rebuilt with the list.
        // The flag keeps its handler from being added a second time.
        if (!m_pagerWired) {
            m_pagerWired = true;
            zv::ui::onChange(pager->onPageChanged, *this, &ListAndGuideView::OnPageChanged);
        }
    }
    if (pages != nullptr) {
        for (zv::GameObject* page : pages->children()) {
            zv::destroy(page);
        }
    }

    for (std::size_t i = 0; i < m_guides.size(); ++i) {
        const Guide& guide = m_guides[i];
        SingleGuideBox* box = AddSingleGuideBox(list);
        // Stored even when null, so that m_boxes[i] keeps belonging to m_guides[i]; highlight
        // checks for null before using it.
        m_boxes.emplace_back(box);
        if (box == nullptr) {
            continue;
        }
        if (box->title) {
            box->title->setText(guide.Title.str());
        }
        if (box->subTitle) {
            box->subTitle->setText(guide.SubTitle.str());
        }
        box->SetSelected(false);
        if (box->button) {
            // The index is bound to the tap, so the item needs no knowledge of its guide: the
            // third item calls SelectGuide with 2.
            zv::ui::onTap(*box->button, *this, &ListAndGuideView::SelectGuide, i);
        }
        if (pages != nullptr) {
            assert(guidePageTemplate && "a pager needs its page template");
            zv::GameObject& page = guidePageTemplate.instantiate(*pages);
            page.setAsLastSibling();
            if (auto* text = page.getComponentInChildren<zv::Label>(true)) {
                text->setText(guide.TextArea1.str());
            }
        }
    }
    if (pager != nullptr && pages != nullptr) {
        // The pager is rebuilt once all pages are in place and before SelectGuide(0), which reads
        // its current page.
        pager->Rebuild(0);
    }
    if (!m_guides.empty()) {
        SelectGuide(0);
    }
}

void ListAndGuideView::highlight(std::size_t index) {
    // Everything is deselected first, so at most one item stays highlighted. An index past the end
    // leaves none highlighted.
    if (zv::GameObject* list = m_guideList.get()) {
        DeselectAllBoxes(*list);
    }
    if (index < m_boxes.size()) {
        if (SingleGuideBox* box = m_boxes[index].get()) {
            box->SetSelected(true);
        }
    }
}

void ListAndGuideView::SelectGuide(std::size_t index) {
    if (index >= m_guides.size()) {
        return;
    }
    if (textArea1) {
        textArea1->setText(m_guides[index].TextArea1.str());
    }
    highlight(index);
    // The pager moves only when it is on another page. This stops a selection of the page already
    // showing from starting a needless glide.
    if (ScrollSnapRect* pager = guidePager.get();
        pager != nullptr && pager->currentPage() != static_cast<int>(index)) {
        pager->LerpToPage(static_cast<int>(index));
    }
}

void ListAndGuideView::OnPageChanged(int page) {
    // With three guides, pages 0 to 2 are accepted; any other value leaves text and highlight
    // unchanged.
    if (page < 0 || static_cast<std::size_t>(page) >= m_guides.size()) {
        return;
    }
    if (textArea1) {
        textArea1->setText(m_guides[static_cast<std::size_t>(page)].TextArea1.str());
    }
    // Calls highlight and not SelectGuide, so a page change does not send the pager a new move in
    // return.
    highlight(static_cast<std::size_t>(page));
}

} // namespace zorvik
