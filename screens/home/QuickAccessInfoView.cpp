/*
 * Fills the camo detail panel from one saved record and a camo name. Initialize looks up the texts
 * and the ladder of steps by that name, hands the ladder to the slider and ends in UpdateProgress,
 * which can also be called alone when just the value changes.
 */
#include "screens/home/QuickAccessInfoView.h"

#include "engine/ui/Label.h"
#include "screens/camos/TrackerSlider.h"

#include <string>

namespace zorvik {

namespace {

// `pattern` with "{0}" and "{1}" replaced by the two texts.
std::string format(std::string_view pattern, std::string_view first, std::string_view second) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Inserted text is not scanned again, so a value containing "{1}" stays as it is. The step
        // of 2 plus the loop's own skips the three characters of the mark.
        if (pattern.compare(i, 3, "{0}") == 0) {
            out.append(first);
            i += 2;
        } else if (pattern.compare(i, 3, "{1}") == 0) {
            out.append(second);
            i += 2;
        } else {
            out.push_back(pattern[i]);
        }
    }
    return out;
}

} // namespace

void QuickAccessInfoView::Initialize(std::string_view camoName, const SavedCamoRef& savedCamo) {
    if (!savedCamo) {
        return;
    }
    const SavedCamo& record = *savedCamo;
    if (zv::Label* label = title.get()) {
        label->setText(record.camo.WeaponName.str() + " // " +
                       CamoController::GetCamoLabel(camoName, record) + " Camo");
    }
    if (zv::Label* label = description.get()) {
        label->setText(std::string(record.camo.getDescriptionByName(camoName)));
    }
    const std::vector<std::string> ladder = record.camo.getNumbersByName(camoName);
    if (TrackerSlider* slider = trackerSlider.get()) {
        slider->Initialize(ladder);
    }
    // A missing value or an empty ladder shows as empty text; calling back() on an empty ladder
    // would be undefined.
    UpdateProgress(record[camoName].value_or(""), ladder.empty() ? "" : ladder.back());
}

void QuickAccessInfoView::UpdateProgress(std::string_view currentValue, std::string_view maxValue) {
    if (zv::Label* label = progress.get()) {
        label->setText(format(progressTemplate, currentValue, maxValue));
    }
}

} // namespace zorvik
