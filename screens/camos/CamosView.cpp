/*
 * Builds the camo tracker screen and applies the edits made in its progress panel. Initialize
 * settles the game, mode, controller and content scope before it creates any section, because
 * sections, rows and boxes read them back from the screen. A tap on a box leads to OpenBox, which
 * makes it currentCamoBox; the slider, complete-all and favourite actions then work on that box
 * and change no record while it is null. After a step is stored, the box's section counts its
 * progress again.
 */
#include "screens/camos/CamosView.h"

#include <algorithm>

#include "app/AppController.h"
#include "content/DataController.h"
#include "content/Games.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Slider.h"
#include "screens/camos/CamoWeaponBox.h"
#include "screens/camos/CamosWeaponClass.h"
#include "screens/camos/CamosWeaponRow.h"
#include "screens/weapons/WeaponStatsList.h"
#include "style/Style.h"
#include "widgets/ViewportRowCulling.h"
#include "widgets/ZVButton.h"

#include <algorithm>

namespace zorvik {

namespace {

void show(const zv::ObjectRef& ref, bool visible) {
    if (zv::GameObject* o = ref.get()) {
        o->setActive(visible);
    }
}

void showSlider(const zv::Ref<zv::Slider>& ref, bool visible) {
    if (zv::Slider* s = ref.get()) {
        s->gameObject().setActive(visible);
    }
}

} // namespace

void CamosView::Initialize() {
    game = AppController::SelectedGame();
    camoController = CamoController::Instance();
    if (Games::IsMW(game)) {
        show(CWBox, false);
        currentSlider = camoProgressSlider.get();
        showSlider(camoProgressSlider, true);
        showSlider(cwCamoProgressSlider, false);
    } else {
        // WZ shares the CW slider but not this box, so it is hidden there as well as for MW.
        show(CWBox, !Games::IsWZ(game));
        currentSlider = cwCamoProgressSlider.get();
        showSlider(cwCamoProgressSlider, true);
        showSlider(camoProgressSlider, false);
    }
    // The app holds the mode between builds, and its value replaces the one on the screen here. A
    // mode change therefore has to reach the app before Initialize runs.
    if (AppController* app = AppController::Instance()) {
        cwGameMode = app->cwGameMode;
    }
    SetGameModeButtons();

    m_scope = DataAccess::CurrentScope();
    // WZ progress is the CW multiplayer record, so WZ shows the multiplayer challenges whatever
    // mode the CW tracker was left in.
    if (Games::IsWZ(game) && m_scope.content != nullptr) {
        m_scope.camos = &m_scope.content->CW_Camos;
    }

    // The boxes of the previous build are about to be destroyed, so the panel lets go of its box
    // first.
    currentCamoBox = nullptr;
    zv::GameObject* container = camosContainer.get();
    if (container != nullptr) {
        destroyAll(*container);
        container->rect.anchoredPosition = {0, 0};
    }
    ViewportRowCulling* culling = rowCulling.get();
    // The culling list still holds the rows of the previous build; they are dropped before new
    // ones are added.
    if (culling != nullptr) {
        culling->clearRows();
    }
    // Done before the container check, so a screen without a container still shows the
    // instructions and not an old panel.
    show(mainInfoText, true);
    show(camoProgressArea, false);
    if (container == nullptr) {
        return;
    }
    for (const std::string& weaponClass : DataAccess::GetCamoWeaponClasses(m_scope)) {
        if (CamosWeaponClass* section = AddCamoWeaponClassRow(*container)) {
            section->Initialize(weaponClass, *this);
            // The section's Initialize has already created its rows, so they can be handed to the
            // culling here. A section added later by other means would have to register its own.
            for (const zv::Ref<CamosWeaponRow>& row : section->_camosWeaponRows) {
                if (culling != nullptr && row) {
                    culling->addRow(row->gameObject());
                }
            }
        }
    }
}

CamosWeaponClass* CamosView::AddCamoWeaponClassRow(zv::GameObject& parent) {
    if (!camoWeaponClassTemplate) {
        return nullptr;
    }
    return camoWeaponClassTemplate.instantiate<CamosWeaponClass>(parent);
}

void CamosView::destroyAll(zv::GameObject& parent) {
    for (zv::GameObject* child : parent.children()) {
        // The whole name must match here, while a section's own destroyAll keeps children whose
        // name merely contains the text.
        if (child->name() != kColumnNames) {
            zv::destroy(child);
        }
    }
}

std::string CamosView::Directions(const std::string& weaponName, const std::string& label,
                                  std::string_view description) {
    std::string text = weaponName + " // " + label + " Camo\n";
    text.append(description);
    return text;
}

void CamosView::CloseBox() {
    // With the box cleared, a late slider event finds nothing to store to.
    currentCamoBox = nullptr;
    show(camoProgressArea, false);
    show(mainInfoText, true);
}

// Refreshes the whole panel for the new box: directions, slider range and handle, step labels and
// favourite state. It stores no progress, so opening a box leaves its record as it was.
void CamosView::OpenBox(CamoWeaponBox& box) {
    show(mainInfoText, false);
    show(camoProgressArea, true);
    if (zv::Label* directions = camoStepDirections.get()) {
        // The text starts empty, so a box without a record does not keep the directions of the box
        // opened before it.
        std::string text;
        if (box._savedCamo) {
            const SavedCamo& record = *box._savedCamo;
            text = Directions(record.camo.WeaponName.str(),
                              CamoController::GetCamoLabel(box._camoName, record),
                              record.camo.getDescriptionByName(box._camoName));
        }
        directions->setText(std::move(text));
    }
    currentCamoBox = &box;
    // One position per step of the challenge: the last position is its last step, and each
    // label sits under its position.
    const int last = std::clamp(box.lastIndex, 0, box.stepLimit);
    if (zv::Slider* slider = currentSlider.get()) {
        // Placing the handle stores nothing (at 0 first, so the new end clamps nothing).
        slider->setValueWithoutNotify(0.0f);
        slider->setMaxValue(static_cast<float>(last));
        // A negative currentIndex means that no step is reached; the handle then rests at 0, and
        // onSliderReleased can still tell the two apart.
        slider->setValueWithoutNotify(
            static_cast<float>(box.currentIndex >= 0 ? box.currentIndex : 0));
    }
    if (box.stepLabels != nullptr) {
        for (std::size_t p = 0; p < box.stepLabels->size(); ++p) {
            zv::Label* label = (*box.stepLabels)[p].get();
            if (label == nullptr) {
                continue;
            }
            const int step = static_cast<int>(p);
            // Both tests are needed: a lastIndex of -1 is clamped to a last of 0, so the second
            // test is what keeps _camoValues from being read at position 0. Labels past the last
            // step are blanked, which also removes text left by a longer ladder.
            label->setText(step <= last && step <= box.lastIndex ? box._camoValues[p]
                                                                 : std::string());
            // Spreads the labels over the track: with last at 4, step 1 sits at 0.25, step 2 at
            // 0.5 and step 4 at 1. A ladder with one position has its label in the middle.
            const float x = last > 0 ? static_cast<float>(step) / static_cast<float>(last) : 0.5f;
            label->gameObject().rect.anchorMin.x = x;
            label->gameObject().rect.anchorMax.x = x;
        }
    }
    showFavorite();
}

// The cast drops any fraction. Without a slider the result is 0, the same as the lowest position.
int CamosView::GetSliderValue() const {
    const zv::Slider* slider = currentSlider.get();
    return slider != nullptr ? static_cast<int>(slider->value()) : 0;
}

// The argument is ignored and the position is read from the slider, so a change and a release
// store the same step. The section is recounted only after the box is updated, because the count
// reads the box's completion.
void CamosView::onSliderChange(float) {
    CamoWeaponBox* box = currentCamoBox.get();
    if (box == nullptr) {
        return;
    }
    box->UpdateCamoValue(GetSliderValue(), true);
    if (CamosWeaponRow* row = box->camosWeaponRow.get()) {
        if (CamosWeaponClass* section = row->camosWeaponClass.get()) {
            section->GetProgress();
        }
    }
}

void CamosView::onSliderReleased() {
    const CamoWeaponBox* box = currentCamoBox.get();
    // With currentIndex at -1 and the handle at 0 the two differ, so step 0 is stored. When they
    // already agree, nothing is saved a second time.
    if (box != nullptr && box->currentIndex != GetSliderValue()) {
        onSliderChange(static_cast<float>(GetSliderValue()));
    }
}

// The opened box only leads to its row: every counted box of that weapon is completed, not just
// the opened one. The section is recounted once at the end.
void CamosView::MarkAllComplete() {
    CamoWeaponBox* box = currentCamoBox.get();
    CamosWeaponRow* row = box != nullptr ? box->camosWeaponRow.get() : nullptr;
    if (row == nullptr) {
        return;
    }
    row->MarkAllComplete();
    if (CamosWeaponClass* section = row->camosWeaponClass.get()) {
        section->GetProgress();
    }
    if (zv::Slider* slider = currentSlider.get()) {
        // Moved without notifying, since a change event would store the opened box's step again.
        slider->setValueWithoutNotify(static_cast<float>(box->currentIndex));
    }
}

void CamosView::SelectGameMode(int newGameMode) {
    cwGameMode = static_cast<CWGameMode>(newGameMode);
    // Written before Initialize, which reads the mode back from the app; in the other order the
    // rebuild would return to the previous mode. The rebuild also closes any open panel.
    if (AppController* app = AppController::Instance()) {
        app->cwGameMode = cwGameMode;
    }
    SetGameModeButtons();
    Initialize();
}

void CamosView::SetGameModeButtons() {
    const bool multiplayer = cwGameMode == CWGameMode::Multiplayer;
    if (zv::Button* b = cwMultiplayerButton.get()) {
        SetButtonColors(*b, multiplayer ? style::palette::currentMode : style::palette::otherMode);
    }
    if (zv::Button* b = cwZombiesButtonButton.get()) {
        SetButtonColors(*b, multiplayer ? style::palette::otherMode : style::palette::currentMode);
    }
}

void CamosView::SetButtonColors(zv::Button& button, zv::Color color) {
    WeaponStatsList::SetButtonColors(button, color);
}

void CamosView::MarkAsFavorite() {
    CamoWeaponBox* box = currentCamoBox.get();
    if (box == nullptr || !box->_savedCamo) {
        return;
    }
    // A toggle: a second tap stops tracking the weapon.
    if (box->_savedCamo->isFavorite) {
        box->_savedCamo->isFavorite = false;
        if (CamoController* camos = CamoController::Instance()) {
            camos->Save();
        }
    } else {
        // Tracking goes through the box, which sets the flag and saves its own record.
        box->MarkAsFavorite();
    }
    showFavorite();
}

// With no opened box, or a box without a record, the button is shown unselected.
void CamosView::showFavorite() {
    const CamoWeaponBox* box = currentCamoBox.get();
    if (ZVButton* favorite = favoriteButton.get()) {
        favorite->Select(box != nullptr && box->_savedCamo && box->_savedCamo->isFavorite);
    }
}

} // namespace zorvik
