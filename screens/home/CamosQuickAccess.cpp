/*
 * Fills a camo card from a tracked record. Initialize refreshes the record's camo from the given
 * content, then sets the title, hands each box its camo name, hides the boxes not in use and
 * requests the weapon picture. The boxes in use are collected in camoWeaponBoxes, the list
 * MarkAllComplete works through. The picture arrives later in OnLoadDone.
 */
#include "screens/home/CamosQuickAccess.h"

#include "content/DataAccess.h"
#include "content/DataController.h"
#include "content/Definitions.h"
#include "content/Games.h"
#include "engine/platform/ZVDebug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/home/CamoBoxQuickAccess.h"
#include "screens/weapons/WeaponStatsSingleWeaponButton.h"

namespace zorvik {

namespace {
constexpr std::size_t kCWCountedCamos = 7;
} // namespace

std::array<zv::Ref<CamoBoxQuickAccess>*, 10> CamosQuickAccess::boxes() {
    // The order must match Definitions::CamoNames, since Initialize pairs the two by index:
    // SprayPaint takes name 0 and Skulls name 9.
    return {&SprayPaint, &Woodland, &Digital, &Dragon,  &Splinter,
            &Topo,       &Tiger,    &Stripes, &Reptile, &Skulls};
}

void CamosQuickAccess::Initialize(const SavedCamoRef& record, const LocalData* content) {
    savedCamo = record;
    // An empty record leaves the card's texts, boxes and picture as they were.
    if (!savedCamo) {
        return;
    }
    // The current content of the weapon, from the list of the record's own game and mode (a
    // zombies card reads the zombies challenges whatever mode the tracker is in).
    if (content != nullptr) {
        const ContentScope scope = ContentScope::ForGame(*content, savedCamo->codGame.view(), "",
                                                         savedCamo->nGameMode == 2);
        if (const Camo* camo = DataAccess::GetCamoBySavedCamo(scope, *savedCamo)) {
            // Done before anything is shown, because the title, the boxes and the picture's
            // address all read this camo. When no match is found, the record's own copy stays.
            savedCamo->camo = *camo;
        }
    }
    if (zv::Label* title = weaponNameTitle.get()) {
        title->setText(savedCamo->camo.WeaponName.str() + " CAMOS");
    }
    const bool cw = Games::IsCW(savedCamo->codGame);
    const std::size_t inUse = cw ? kCWCountedCamos : Definitions::CamoNames.size();
    // Emptied first, so that a second Initialize does not list boxes twice.
    camoWeaponBoxes.clear();
    std::size_t i = 0;
    for (zv::Ref<CamoBoxQuickAccess>* field : boxes()) {
        if (CamoBoxQuickAccess* box = field->get()) {
            box->Initialize(Definitions::CamoNames[i], savedCamo);
            // For CW the limit is 7: indices 0 to 6, SprayPaint to Tiger, show, while Stripes,
            // Reptile and Skulls are filled but hidden.
            box->gameObject().setActive(i < inUse);
            if (i < inUse) {
                camoWeaponBoxes.push_back(*field);
            }
        }
        // Counted even when a box is absent, or the boxes after it would get the wrong names.
        ++i;
    }
    if (zv::GameObject* marker = modeTitle.get()) {
        marker->setActive(cw && savedCamo->nGameMode == 2);
    }
    if (zv::Runtime* runtime = zv::Runtime::currentOrNull()) {
        runtime->assets().loadSprite(GetSpriteAddress(), *this,
                                     [this](const zv::AssetLoad& load) { OnLoadDone(load); });
    }
}

void CamosQuickAccess::MarkAllComplete() {
    // Hidden boxes are not in this list, so on a CW card the last three are not marked.
    for (const zv::Ref<CamoBoxQuickAccess>& box : camoWeaponBoxes) {
        if (CamoBoxQuickAccess* b = box.get()) {
            b->MarkComplete();
        }
    }
}

std::string CamosQuickAccess::GetSpriteAddress() const {
    return savedCamo ? WeaponStatsSingleWeaponButton::GetSpriteAddress(savedCamo->camo.WeaponTag)
                     : std::string();
}

void CamosQuickAccess::OnLoadDone(const zv::AssetLoad& load) {
    // A failed load leaves the image as it was.
    if (!load.succeeded) {
        zv::ZVDebug::Log(GetSpriteAddress() + " image not found!");
        return;
    }
    if (zv::Image* image = weaponImage.get()) {
        image->sprite = zv::Sprite::fromLoad(load);
        image->color = zv::Color::white();
    }
}

} // namespace zorvik
