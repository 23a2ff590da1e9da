/*
 * Ties one weapon's row to its saved record and its box fields. Initialize loads the record before
 * it sets up the boxes, because each box is given it, and gathers the counted boxes in
 * camoWeaponBoxes. The section's tally and MarkAllComplete both work from that list.
 */
#include "screens/camos/CamosWeaponRow.h"

#include "app/AppController.h"
#include "content/Definitions.h"
#include "content/Games.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "screens/camos/CamoWeaponBox.h"
#include "screens/camos/CamosView.h"
#include "screens/camos/CamosWeaponClass.h"

namespace zorvik {

namespace {
// CW counts the first seven challenges.
constexpr std::size_t kCWCountedCamos = 7;
} // namespace

// The order must match Definitions::CamoNames, since Initialize pairs the two by position.
std::array<zv::Ref<CamoWeaponBox>*, 10> CamosWeaponRow::boxes() {
    return {&SprayPaint, &Woodland, &Digital, &Dragon,  &Splinter,
            &Topo,       &Tiger,    &Stripes, &Reptile, &Skulls};
}

void CamosWeaponRow::Initialize(const Camo& camo, CamosWeaponClass& section) {
    camosWeaponClass = &section;
    const CamosView* view = section.camosView.get();
    const std::string game = view != nullptr ? view->game : std::string("MW");
    // Only CW records carry a mode; the other games pass -1.
    const int mode = Games::IsCW(game) && view != nullptr ? static_cast<int>(view->cwGameMode) : -1;
    if (CamoController* camos = view != nullptr ? view->camoController.get() : nullptr) {
        savedCamo = camos->Load(camo, game, mode);
    }
    // Named after its weapon, so automation finds each row.
    gameObject().setName(camo.WeaponName.str());
    if (zv::Label* label = weaponNameTitle.get()) {
        label->setText(camo.WeaponName.str());
    }

    const std::size_t counted = Games::IsCW(game) ? kCWCountedCamos : Definitions::CamoNames.size();
    camoWeaponBoxes.clear();
    std::size_t i = 0;
    for (zv::Ref<CamoWeaponBox>* field : boxes()) {
        if (CamoWeaponBox* box = field->get()) {
            box->Initialize(Definitions::CamoNames[i], *this);
            // For CW, positions 0 to 6 are shown and counted, while 7 to 9 are set up but hidden
            // and left out of the list.
            box->gameObject().setActive(i < counted);
            if (i < counted) {
                camoWeaponBoxes.push_back(*field);
            }
        }
        // Advances for an unset field too, so a missing box does not shift the names of the boxes
        // after it.
        ++i;
    }
}

void CamosWeaponRow::MarkAllComplete() {
    for (const zv::Ref<CamoWeaponBox>& box : camoWeaponBoxes) {
        if (CamoWeaponBox* b = box.get()) {
            b->MarkComplete();
        }
    }
}

} // namespace zorvik
