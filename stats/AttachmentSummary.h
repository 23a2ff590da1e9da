#pragma once

#include "content/Attachment.h"

#include <string>
#include <string_view>

namespace zorvik {

// What an attachment does, as the attachment list shows it: one text of its good effects and
// one of its bad ones, each line "+10% ADS Time " and a line break, in stat-table order, then
// its free-text notes that carry the good or bad colour.
struct AttachmentSummary {
    std::string good;
    std::string bad;

    // The summary for the stat labels of `codGame`.
    static AttachmentSummary Of(const Attachment& attachment, std::string_view codGame);
    // Its name as lists show it: `Name`, or `AttachmentName` when that is empty.
    static std::string_view ShownName(const Attachment& attachment);
};

} // namespace zorvik
