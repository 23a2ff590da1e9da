/*
 * Links one challenge box to the home screen's detail panel. Initialize loads the box and sets its
 * tap; Open then fills the panel and attaches this box's slider and stop actions to it. Slider
 * changes come back through OnSliderChanged, which updates the value before the panel's progress.
 */
#include "screens/home/CamoBoxQuickAccess.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/camos/TrackerSlider.h"
#include "screens/home/QuickAccessInfoView.h"

namespace zorvik {

namespace {

zv::Slider* infoSlider(QuickAccessInfoView* info) {
    TrackerSlider* tracker = info != nullptr ? info->trackerSlider.get() : nullptr;
    return tracker != nullptr ? tracker->slider.get() : nullptr;
}

} // namespace

void CamoBoxQuickAccess::Initialize(std::string_view camoName, const SavedCamoRef& savedCamo) {
    // Without a record the name and the empty record are still stored, so that Open finds no
    // record and does nothing.
    if (!savedCamo) {
        _savedCamo = savedCamo;
        _camoName = std::string(camoName);
        return;
    }
    if (zv::Label* label = description.get()) {
        label->setText(std::string(savedCamo->camo.getDescriptionByName(camoName)));
    }
    Load(camoName, savedCamo);
    if (zv::Button* b = button.get()) {
        // Initialize can run again on the same box; without this, one tap would call Open several
        // times.
        b->onClick.removeAllListeners();
        zv::ui::onTap(*b, *this, &CamoBoxQuickAccess::Open);
    }
}

void CamoBoxQuickAccess::Open() {
    QuickAccessInfoView* info = infoView.get();
    if (info == nullptr || !_savedCamo) {
        return;
    }
    // Resets the slider and drops the actions of the box opened before.
    info->Initialize(_camoName, _savedCamo);
    if (zv::Slider* slider = infoSlider(info)) {
        // Set without notifying, so that showing the position is not taken for a change by the
        // user. An index below 0 (no step reached) shows as 0.
        slider->setValueWithoutNotify(static_cast<float>(currentIndex >= 0 ? currentIndex : 0));
        zv::ui::onChange(slider->onValueChanged, *this, &CamoBoxQuickAccess::OnSliderChanged);
        zv::Ref<CamoBoxQuickAccess> self(this);
        zv::Ref<zv::Slider> held(slider);
        // Lifting the finger on the position the slider already shows stores it when the box
        // has no step reached yet.
        slider->onPointerUpActions.addListener(self, [self, held] {
            // With index -1 and the slider at 0, no change is reported, but -1 differs from 0, so
            // the lift stores step 0.
            if (self->currentIndex != static_cast<int>(held->value())) {
                self->OnSliderChanged(held->value());
            }
        });
    }
    if (zv::Button* stop = info->stopTrackingButton.get()) {
        // The panel serves one box after another, so the former box's stop action has to go.
        stop->onClick.removeAllListeners();
        zv::ui::onTap(*stop, *this, &CamoBoxQuickAccess::StopTracking);
    }
    onOpened.invoke();
}

void CamoBoxQuickAccess::OnSliderChanged(float value) {
    // Updated first, because GetValue below feeds the panel's progress. The cast drops any
    // fraction.
    UpdateCamoValue(static_cast<int>(value), true);
    if (QuickAccessInfoView* info = infoView.get()) {
        info->UpdateProgress(GetValue(), _camoValues.empty() ? "" : _camoValues.back());
    }
}

void CamoBoxQuickAccess::StopTracking() {
    if (!_savedCamo) {
        return;
    }
    _savedCamo->isFavorite = false;
    // Saved before the event, so that listeners which rebuild from the saved records find the flag
    // cleared.
    _savedCamo.save();
    onTrackingStopped.invoke();
}

} // namespace zorvik
