#pragma once

#include "content/Menus.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

namespace zorvik {

class ListAndGuideView;
class WarzoneMapView;

// The guides screen: one box per guide category of the selected game and of "ALL". Ordinary
// entries open the list-and-guide screen, map entries the map screen.
class GuidesMenuData : public zv::Component {
public:
    zv::Template singleCategoryBoxTemplate;
    zv::ObjectRef contentObject;
    zv::Ref<ListAndGuideView> listAndGuideView;
    zv::Ref<WarzoneMapView> warzoneMapView;
    // The screens that hold the two views (shown through the navigator).
    zv::ObjectRef listAndGuideScreen;
    zv::ObjectRef warzoneMapScreen;

    // Rebuilds the category boxes from the content on display.
    void Initialize();
    void destroyAll();
    void OpenGuides(const Menus& menu);
    void OpenMap(const Menus& menu);

private:
    static void showScreen(const zv::ObjectRef& screen);
};

} // namespace zorvik
