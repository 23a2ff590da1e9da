/*
 * Binds one challenge box to its weapon row and, through the row's section, to the screen. The row
 * must already have its section and saved record, because Initialize reads both; a tap then passes
 * the box itself to the screen's progress panel.
 */
#include "screens/camos/CamoWeaponBox.h"

#include "app/AppController.h"
#include "content/Games.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/camos/CamosView.h"
#include "screens/camos/CamosWeaponClass.h"
#include "screens/camos/CamosWeaponRow.h"

namespace zorvik {

void CamoWeaponBox::Initialize(std::string_view camoName, CamosWeaponRow& row) {
    camosWeaponRow = &row;
    CamosWeaponClass* section = row.camosWeaponClass.get();
    camosView = section != nullptr ? section->camosView.get() : nullptr;
    Load(camoName, row.savedCamo);

    const CamosView* view = camosView.get();
    // With no screen the box keeps the ten-position limit and gets no labels.
    const bool cw = view != nullptr && !Games::IsMW(view->game);
    // The labels follow the slider in use: CW and WZ show the six-position one.
    stepLimit = cw ? 5 : 9;
    stepLabels = nullptr;
    if (CamosView* view = camosView.get()) {
        stepLabels = cw ? &view->cwStepLabels : &view->stepLabels;
    }
    if (zv::Button* b = button.get()) {
        // Clearing first keeps a repeated Initialize from stacking a second tap handler.
        b->onClick.removeAllListeners();
        zv::ui::onTap(*b, *this, &CamoWeaponBox::Open);
    }
}

void CamoWeaponBox::MarkAsFavorite() {
    if (_savedCamo) {
        _savedCamo->isFavorite = true;
        _savedCamo.save();
    }
}

void CamoWeaponBox::Open() {
    if (CamosView* view = camosView.get()) {
        view->OpenBox(*this);
    }
}

} // namespace zorvik
