#include "screens/guides/ListAndGuideView.h"

#include "content/DataAccess.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/guides/SingleGuideBox.h"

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
    destroyAll(*container);
    if (topTitle) {
        topTitle->setText(menu.SubCategory.str());
    }
    zv::GameObject& list = MakeGuideList(*container);
    m_guideList = &list;

    bool first = true;
    for (const Guide* guide : DataAccess::GetGuidesByMenuId(menu.ID)) {
        SingleGuideBox* box = AddSingleGuideBox(list);
        if (box == nullptr) {
            continue;
        }
        if (box->title) {
            box->title->setText(guide->Title.str());
        }
        if (box->subTitle) {
            box->subTitle->setText(guide->SubTitle.str());
        }
        box->SetSelected(false);
        if (box->button) {
            // A copy: the record must outlive a content refresh while the list is on screen.
            zv::ui::onTap(*box->button, *this, &ListAndGuideView::SelectGuide, box, *guide);
        }
        if (first) {
            SelectGuide(box, *guide);
            first = false;
        }
    }
}

void ListAndGuideView::SelectGuide(SingleGuideBox* box, const Guide& guide) {
    if (textArea1) {
        textArea1->setText(guide.TextArea1.str());
    }
    if (zv::GameObject* list = m_guideList.get()) {
        DeselectAllBoxes(*list);
    }
    if (box != nullptr) {
        box->SetSelected(true);
    }
}

} // namespace zorvik
