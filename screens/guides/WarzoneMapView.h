#pragma once

#include "content/Menus.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace zv {
class GameObject;
class Image;
class Label;
struct AssetLoad;
} // namespace zv

namespace zorvik {

class MapGuideBox;
class PinchableScrollRect;

// The map view: a map picture with the markers of the chosen guide, and beside it either the
// list of the map entry's guides or the info box with a description.
class WarzoneMapView : public zv::Component {
public:
    zv::Ref<MapGuideBox> mapGuideBox;
    zv::Ref<MapGuideBox> mapGuideInfoBox;
    zv::Ref<zv::Label> mapNameLabel1;
    zv::Ref<zv::Label> mapNameLabel2;
    // The map picture; the markers are its children. It is the content of `mapScroll`.
    zv::Ref<zv::Image> mapImage;
    zv::Ref<PinchableScrollRect> mapScroll;

    void Initialize(const Menus& menu);
    void ShowInfo();
    // The + and - controls: the map a step larger or smaller about the view's middle.
    static constexpr float kZoomStep = 1.25f;
    void ZoomIn();
    void ZoomOut();
    void HideInfo();
    static void destroyAll(zv::GameObject& parent);
    // "Maps/{mapImage}.png".
    static std::string GetSpriteAddress(std::string_view mapImage);
    void OnLoadDone(const zv::AssetLoad& load);

    // Markers keep their size on screen at every zoom (their spots follow the picture).
    void update() override;

private:
    void fitMap();
    void Zoom(float by);
};

} // namespace zorvik
