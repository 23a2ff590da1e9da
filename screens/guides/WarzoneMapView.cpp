/*
 * Shows a map picture, fits it to the view, and switches between the guide list and the info box.
 * Initialize resets what the previous entry left, requests the picture and hands the entry to the
 * list box. The picture arrives through OnLoadDone, which sizes the map and fits it again. From
 * then on update reads the picture's scale and counters it on the markers, while the zoom buttons
 * go through the scroll view.
 */
#include "screens/guides/WarzoneMapView.h"

#include "engine/platform/ZVDebug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screens/guides/MapGuideBox.h"
#include "screens/guides/MapGuideMarker.h"
#include "widgets/PinchableScrollRect.h"

namespace zorvik {

std::string WarzoneMapView::GetSpriteAddress(std::string_view mapImage) {
    return "Maps/" + std::string(mapImage) + ".png";
}

// Removes children whatever their names, whereas MapGuideBox::destroyAll keeps two of them.
void WarzoneMapView::destroyAll(zv::GameObject& parent) {
    for (zv::GameObject* child : parent.children()) {
        zv::destroy(child);
    }
}

void WarzoneMapView::Initialize(const Menus& menu) {
    zv::Image* map = mapImage.get();
    if (map != nullptr) {
        // The old picture is dropped first, so that it does not stand under the new name while
        // loading or after a failed load.
        map->sprite = {};
    }
    const std::string name = menu.MapImage.str();
    if (mapNameLabel1) {
        mapNameLabel1->setText(name);
    }
    if (mapNameLabel2) {
        mapNameLabel2->setText(name);
    }
    zv::Runtime* runtime = zv::Runtime::currentOrNull();
    if (runtime != nullptr) {
        // A map is named by a plain file name; the asset loader refuses what would leave its
        // folder. Either way the map shows without its picture.
        if (name.find('/') != std::string::npos) {
            zv::ZVDebug::Log("Map name refused: " + name);
        } else {
            runtime->assets().loadSprite(GetSpriteAddress(name), *this,
                                         [this](const zv::AssetLoad& load) { OnLoadDone(load); });
        }
    }
    // Brings the list box back, in case the previous entry was left with its info box open.
    HideInfo();
    if (map != nullptr) {
        destroyAll(map->gameObject());
    }
    if (MapGuideBox* box = mapGuideBox.get()) {
        box->Initialize(menu, *this);
    }
    // Fits with the size the picture has now; OnLoadDone repeats this once the real size is known.
    fitMap();
}

void WarzoneMapView::OnLoadDone(const zv::AssetLoad& load) {
    if (!load.succeeded) {
        zv::ZVDebug::Log("Map " + load.address + " not loaded: " + load.error);
        return;
    }
    if (zv::Image* map = mapImage.get()) {
        map->sprite = zv::Sprite::fromLoad(load);
        map->color = zv::Color::white();
        // The picture's own units are its pixels: the markers' coordinates are given in them.
        map->gameObject().rect.sizeDelta = {static_cast<float>(map->sprite.width()),
                                            static_cast<float>(map->sprite.height())};
    }
    fitMap();
}

// The whole map across the view, its top-left corner in the view's top-left corner.
void WarzoneMapView::fitMap() {
    PinchableScrollRect* scroll = mapScroll.get();
    zv::Image* map = mapImage.get();
    if (scroll == nullptr || map == nullptr) {
        return;
    }
    zv::GameObject& content = map->gameObject();
    const float width = content.rect.sizeDelta.x;
    const float viewWidth = zv::rectSize(scroll->gameObject()).x;
    // The pivot is set before the position, because the position places the pivot: (0, 1) is the
    // top-left corner.
    content.rect.pivot = {0.0f, 1.0f};
    content.rect.anchoredPosition = {0.0f, 0.0f};
    scroll->stopMovement();
    // Only the width counts: a map 1600 wide in a view 400 wide gets zoom 0.25. If either width is
    // 0, the zoom is 1, which also avoids a division by zero.
    scroll->SetZoomNow(width > 0.0f && viewWidth > 0.0f ? viewWidth / width : 1.0f);
}

void WarzoneMapView::update() {
    zv::Image* map = mapImage.get();
    if (map == nullptr) {
        return;
    }
    const float scale = map->gameObject().rect.localScale.x;
    if (scale <= 0.0f) {
        return;
    }
    const float mapWidth = map->gameObject().rect.sizeDelta.x;
    for (zv::GameObject* child : map->gameObject().children()) {
        if (auto* marker = child->getComponent<MapGuideMarker>()) {
            // Cancels the picture's scale: at 0.25 the marker gets 4, and 0.25 * 4 = 1. The
            // marker's position is left alone, so its spot still moves with the picture.
            child->rect.localScale = {1.0f / scale, 1.0f / scale};
            marker->KeepTextInside(mapWidth, scale);
        }
    }
}

void WarzoneMapView::Zoom(float by) {
    PinchableScrollRect* scroll = mapScroll.get();
    if (scroll == nullptr) {
        return;
    }
    // About the middle of the view, within the view's zoom limits.
    zv::Vec2 corners[4];
    zv::cornersOnCanvas(scroll->gameObject(), corners);
    const zv::Canvas* canvas = zv::Canvas::rootCanvas(scroll->gameObject());
    if (canvas == nullptr) {
        return;
    }
    // Corners 0 and 2 are taken as opposite ones, so their average is the middle.
    const zv::Vec2 middle = (corners[0] + corners[2]) * 0.5f;
    // The factor is passed as its difference from 1: 1.25 becomes 0.25, and 0.8 becomes -0.2.
    scroll->ZoomByWheel(by - 1.0f, canvas->canvasToScreen(middle));
}

void WarzoneMapView::ZoomIn() {
    Zoom(kZoomStep);
}

void WarzoneMapView::ZoomOut() {
    // The reciprocal, 0.8, undoes a step in: 1.25 * 0.8 = 1.
    Zoom(1.0f / kZoomStep);
}

// The exact opposite of HideInfo. It may be called when the info box is already showing, as
// happens on each marker tap.
void WarzoneMapView::ShowInfo() {
    if (MapGuideBox* info = mapGuideInfoBox.get()) {
        info->gameObject().setActive(true);
    }
    if (MapGuideBox* box = mapGuideBox.get()) {
        box->gameObject().setActive(false);
    }
}

void WarzoneMapView::HideInfo() {
    if (MapGuideBox* info = mapGuideInfoBox.get()) {
        info->gameObject().setActive(false);
    }
    if (MapGuideBox* box = mapGuideBox.get()) {
        box->gameObject().setActive(true);
    }
}

} // namespace zorvik
