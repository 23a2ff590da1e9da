/*
 * Fills the list of a map entry's guides and carries a tap on a guide or marker through to the map
 * picture and the info box. Initialize keeps the map view for later taps and builds a button per
 * guide. ChooseGuide then prepares the info box and replaces the markers, and a marker's tap runs
 * SelectMarker followed by ShowMarkerInfo. The info box is a second object of the same class,
 * reached through the view, which lends its label and hint. Initialize has to come first: without
 * the view, ChooseGuide, AddMapGuides and ShowMarkerInfo return early.
 */
#include "screens/guides/MapGuideBox.h"

#include "content/DataAccess.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/guides/MapGuideButton.h"
#include "screens/guides/MapGuideMarker.h"
#include "screens/guides/WarzoneMapView.h"

#include <cassert>

namespace zorvik {

void MapGuideBox::destroyAll(zv::GameObject& parent) {
    for (zv::GameObject* child : parent.children()) {
        if (child->name() != kLabel && child->name() != kBackgroundMask) {
            zv::destroy(child);
        }
    }
}

void MapGuideBox::Initialize(const Menus& menu, WarzoneMapView& warzoneMapView) {
    _warzoneMapView = &warzoneMapView;
    zv::GameObject* box = guideBox.get();
    if (box == nullptr) {
        return;
    }
    // Cleared before filling, so that a second Initialize does not append to the earlier entry's
    // buttons.
    destroyAll(*box);
    if (guideLabel) {
        guideLabel->setText(menu.SubCategory.str());
    }
    for (const Guide* guide : DataAccess::GetGuidesByMenuId(menu.ID)) {
        MapGuideButton* button = AddMapGuideButton(*box);
        if (button == nullptr) {
            continue;
        }
        if (button->title) {
            button->title->setText(guide->Title.str());
        }
        if (button->button) {
            zv::ui::onTap(*button->button, *this, &MapGuideBox::ChooseGuide, *guide);
        }
    }
}

MapGuideButton* MapGuideBox::AddMapGuideButton(zv::GameObject& parent) {
    assert(mapGuideButtonTemplate && "the guide box needs its button template");
    zv::GameObject& object = mapGuideButtonTemplate.instantiate(parent);
    // Moved to the end, so that the buttons stand in the order in which the guides are read.
    object.setAsLastSibling();
    return object.getComponent<MapGuideButton>();
}

void MapGuideBox::ChooseGuide(const Guide& guide) {
    WarzoneMapView* view = _warzoneMapView.get();
    if (view == nullptr) {
        return;
    }
    if (MapGuideBox* info = view->mapGuideInfoBox.get(); info && info->guideLabel) {
        info->guideLabel->setText(guide.TextArea1.str());
        info->guideLabel->gameObject().setActive(false);
    }
    if (MapGuideBox* info = view->mapGuideInfoBox.get()) {
        if (zv::GameObject* hintText = info->hint.get()) {
            hintText->setActive(true);
        }
    }
    // ShowInfo switches the view's list box off. When that is this box, the method still runs on
    // and places the markers.
    view->ShowInfo();
    AddMapGuides(guide);
}

void MapGuideBox::AddMapGuides(const Guide& guide) {
    WarzoneMapView* view = _warzoneMapView.get();
    zv::Image* map = view != nullptr ? view->mapImage.get() : nullptr;
    if (map == nullptr) {
        return;
    }
    destroyAll(map->gameObject());
    assert(mapGuideTemplate && "the guide box needs its marker template");
    int number = 0;
    for (const MapGuides* record : DataAccess::GetMapGuidesByRelatedMap(guide.RelatedMap)) {
        zv::GameObject& object = mapGuideTemplate.instantiate(map->gameObject());
        auto* marker = object.getComponent<MapGuideMarker>();
        // An instance without the component takes no number, as the counter moves further down:
        // the named markers run "Marker 1", "Marker 2" without a gap.
        if (marker == nullptr) {
            continue;
        }
        marker->Initialize(*record);
        // Numbered, so that scripts can name each marker.
        object.setName("Marker " + std::to_string(++number));
        object.setAsLastSibling();
        marker->SetSelected(false);
        if (marker->markerButton) {
            zv::Ref<MapGuideMarker> tapped(marker);
            zv::Ref<MapGuideBox> self(this);
            // The text is copied into the listener, so a later tap does not depend on the record.
            marker->markerButton->onClick.addListener(
                self, [self, tapped, text = record->TextArea1.str()] {
                    self->SelectMarker(*tapped);
                    self->ShowMarkerInfo(text);
                });
        }
    }
}

void MapGuideBox::SelectMarker(MapGuideMarker& tapped) {
    zv::GameObject* map = tapped.gameObject().parent();
    if (map == nullptr) {
        return;
    }
    // Markers are compared by address, so the one tapped before is unmarked in the same pass and a
    // second tap on the same marker leaves it selected.
    for (zv::GameObject* child : map->children()) {
        if (auto* marker = child->getComponent<MapGuideMarker>()) {
            marker->SetSelected(marker == &tapped);
        }
    }
    // Drawn last, over the other markers.
    tapped.gameObject().setAsLastSibling();
}

void MapGuideBox::ShowMarkerInfo(const std::string& description) {
    WarzoneMapView* view = _warzoneMapView.get();
    if (view == nullptr) {
        return;
    }
    // Reverses what ChooseGuide set up: the hint goes and the label, hidden until now, appears
    // with the marker's text.
    if (MapGuideBox* info = view->mapGuideInfoBox.get()) {
        if (zv::GameObject* hintText = info->hint.get()) {
            hintText->setActive(false);
        }
    }
    if (MapGuideBox* info = view->mapGuideInfoBox.get(); info && info->guideLabel) {
        info->guideLabel->setText(description);
        info->guideLabel->gameObject().setActive(true);
    }
    view->ShowInfo();
}

} // namespace zorvik
