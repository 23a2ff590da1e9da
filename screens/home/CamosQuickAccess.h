#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/camos/CamoController.h"

#include <array>
#include <string>
#include <vector>

namespace zv {
class Image;
class Label;
} // namespace zv

namespace zorvik {

struct LocalData;

class CamoBoxQuickAccess;

// A camo card of the home screen's quick access: a tracked weapon's picture, its name and its
// camo boxes (seven for CW, with the zombies marker in zombies; ten otherwise).
class CamosQuickAccess : public zv::Component {
public:
    zv::Ref<zv::Label> weaponNameTitle;
    zv::Ref<zv::Image> weaponImage;
    zv::ObjectRef modeTitle;
    zv::Ref<CamoBoxQuickAccess> SprayPaint;
    zv::Ref<CamoBoxQuickAccess> Woodland;
    zv::Ref<CamoBoxQuickAccess> Digital;
    zv::Ref<CamoBoxQuickAccess> Dragon;
    zv::Ref<CamoBoxQuickAccess> Splinter;
    zv::Ref<CamoBoxQuickAccess> Topo;
    zv::Ref<CamoBoxQuickAccess> Tiger;
    zv::Ref<CamoBoxQuickAccess> Stripes;
    zv::Ref<CamoBoxQuickAccess> Reptile;
    zv::Ref<CamoBoxQuickAccess> Skulls;
    std::vector<zv::Ref<CamoBoxQuickAccess>> camoWeaponBoxes;
    SavedCamoRef savedCamo;

    // Shows `record` with the current challenges of its weapon in `content` (the content set on
    // display; none: the record's own copy).
    void Initialize(const SavedCamoRef& record, const LocalData* content);
    void MarkAllComplete();
    std::string GetSpriteAddress() const;
    void OnLoadDone(const zv::AssetLoad& load);

    std::array<zv::Ref<CamoBoxQuickAccess>*, 10> boxes();
};

} // namespace zorvik
