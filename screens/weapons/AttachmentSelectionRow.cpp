/*
 * Fills an attachment's row and marks it as selected or not. The good and bad texts come from one
 * AttachmentSummary, worked out for the given game. Initialize leaves the selection look alone, so
 * a refilled row needs Select to change it.
 */
#include "screens/weapons/AttachmentSelectionRow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "stats/AttachmentSummary.h"
#include "style/Style.h"

namespace zorvik {

void AttachmentSelectionRow::Initialize(const Attachment& attachment, std::string_view codGame) {
    const AttachmentSummary summary = AttachmentSummary::Of(attachment, codGame);
    if (attachmentNameText) {
        attachmentNameText->setText(std::string(AttachmentSummary::ShownName(attachment)));
    }
    if (attachmentStatsGoodText) {
        attachmentStatsGoodText->setText(summary.good);
    }
    if (attachmentStatsBadText) {
        attachmentStatsBadText->setText(summary.bad);
    }
}

void AttachmentSelectionRow::Select(bool selected) {
    if (zv::Image* frame = selectionBox.get()) {
        frame->fillCenter = selected;
    }
    if (zv::Label* name = attachmentNameText.get()) {
        name->color = style::palette::selection(selected);
    }
}

} // namespace zorvik
