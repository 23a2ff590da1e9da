/*
 * Puts a quick-access cell's two texts into its labels, moving each string instead of copying it.
 */
#include "screens/home/QuickAccessCell.h"

#include "engine/ui/Label.h"

namespace zorvik {

void QuickAccessCell::Initialize(std::string titleText, std::string detailText) {
    if (title) {
        title->setText(std::move(titleText));
    }
    if (detail) {
        detail->setText(std::move(detailText));
    }
}

} // namespace zorvik
