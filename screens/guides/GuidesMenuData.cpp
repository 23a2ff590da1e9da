/*
 * Fills the guides menu with category boxes and opens the screen an entry leads to. Initialize
 * hands each box a reference to this object, through which OpenGuides and OpenMap can be reached.
 * Both fill their view first and then share showScreen to bring up the screen holding it.
 */
#include "screens/guides/GuidesMenuData.h"

#include "content/DataAccess.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Navigator.h"
#include "screens/guides/ListAndGuideView.h"
#include "screens/guides/SingleCategoryBox.h"
#include "screens/guides/WarzoneMapView.h"

#include <cassert>

namespace zorvik {

void GuidesMenuData::destroyAll() {
    if (zv::GameObject* content = contentObject.get()) {
        for (zv::GameObject* child : content->children()) {
            zv::destroy(child);
        }
    }
}

void GuidesMenuData::Initialize() {
    // Clearing first keeps a repeated Initialize from listing the categories twice.
    destroyAll();
    zv::GameObject* content = contentObject.get();
    if (content == nullptr) {
        return;
    }
    assert(singleCategoryBoxTemplate && "the guides screen needs its category box template");
    for (const std::string& category : DataAccess::GetGuideCategories()) {
        zv::GameObject& object = singleCategoryBoxTemplate.instantiate(*content);
        auto* box = object.getComponent<SingleCategoryBox>();
        if (box == nullptr) {
            continue;
        }
        if (box->categoryHeader) {
            box->categoryHeader->setText(category);
        }
        box->Initialize(category, *this);
        object.setAsLastSibling();
    }
}

void GuidesMenuData::showScreen(const zv::ObjectRef& screen) {
    zv::GameObject* object = screen.get();
    if (object == nullptr) {
        return;
    }
    // The navigator gets the first try. Without one, or when it declines the screen, the object is
    // simply activated, so the screen still appears.
    zv::Navigator* navigator = zv::Navigator::current();
    if (navigator == nullptr || !navigator->show(*object)) {
        object->setActive(true);
    }
}

void GuidesMenuData::OpenGuides(const Menus& menu) {
    if (ListAndGuideView* view = listAndGuideView.get()) {
        // The view is filled before its screen shows, so the previous entry's guides do not appear
        // first.
        view->Initialize(menu);
    }
    showScreen(listAndGuideScreen);
}

void GuidesMenuData::OpenMap(const Menus& menu) {
    if (WarzoneMapView* view = warzoneMapView.get()) {
        view->Initialize(menu);
    }
    showScreen(warzoneMapScreen);
}

} // namespace zorvik
