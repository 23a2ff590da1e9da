#pragma once

#include "content/Camo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/camos/CamoController.h"

#include <array>
#include <vector>

namespace zv {
class Label;
}

namespace zorvik {

class CamoWeaponBox;
class CamosWeaponClass;

// One weapon of a camo tracker section: its name and its ten camo boxes in camo-name order. For
// CW only the first seven count (and show); MW and WZ count all ten.
class CamosWeaponRow : public zv::Component {
public:
    zv::Ref<zv::Label> weaponNameTitle;
    zv::Ref<CamoWeaponBox> SprayPaint;
    zv::Ref<CamoWeaponBox> Woodland;
    zv::Ref<CamoWeaponBox> Digital;
    zv::Ref<CamoWeaponBox> Dragon;
    zv::Ref<CamoWeaponBox> Splinter;
    zv::Ref<CamoWeaponBox> Topo;
    zv::Ref<CamoWeaponBox> Tiger;
    zv::Ref<CamoWeaponBox> Stripes;
    zv::Ref<CamoWeaponBox> Reptile;
    zv::Ref<CamoWeaponBox> Skulls;
    // The boxes that count for the section's progress.
    std::vector<zv::Ref<CamoWeaponBox>> camoWeaponBoxes;
    zv::Ref<CamosWeaponClass> camosWeaponClass;
    SavedCamoRef savedCamo;

    // Loads (or creates) the weapon's progress record for the selected game and the screen's CW
    // mode and sets up the boxes.
    void Initialize(const Camo& camo, CamosWeaponClass& section);
    // Stores the last step of every counted box (one save each).
    void MarkAllComplete();

    // The ten box fields in camo-name order.
    std::array<zv::Ref<CamoWeaponBox>*, 10> boxes();
};

} // namespace zorvik
