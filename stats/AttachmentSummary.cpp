/*
 * Writes an attachment's effects as two texts, one good and one bad. Of walks the stat table,
 * turns each factor into a percentage and sorts the line by its sign and by whether a rise of that
 * stat counts as good. The free-text notes follow and are sorted by the prefix they begin with.
 */
#include "stats/AttachmentSummary.h"

#include "content/Definitions.h"
#include "engine/platform/ZVDebug.h"
#include "stats/ZVFormat.h"
#include "stats/ZVUIHelper.h"

#include <cmath>

namespace zorvik {

AttachmentSummary AttachmentSummary::Of(const Attachment& attachment, std::string_view codGame) {
    // Both texts begin with their prefix, so an attachment without effects yields two texts that
    // hold just the prefix.
    AttachmentSummary summary{std::string(Definitions::positiveStatsPrefix),
                              std::string(Definitions::negativeStatsPrefix)};
    for (const auto& entry : Definitions::StatDefn) {
        const std::string_view tag = entry.first;
        const std::string_view text = attachment[tag].value_or("");
        if (text.empty() || text == "x") {
            continue;
        }
        const std::optional<std::string_view> positiveIs =
            Definitions::StatValue(tag, "PositiveIs");
        if (!positiveIs) {
            zv::ZVDebug::Log("Stat not found " + std::string(tag));
            continue;
        }
        // The change in percent with two decimals, halves to the even neighbour.
        const float steps = (ZVFormat::GetFloat(text) - 1.0f) * 100.0f * 100.0f;
        // A factor of 1.1 gives 1000 steps and so 10 percent, 0.95 gives -500 and -5. Rounding on
        // hundredths also removes the float noise of the subtraction.
        double percent = std::nearbyint(static_cast<double>(steps)) / 100.0;
        // A factor just under 1 can round to -0.0, which compares equal to 0.0, so the assignment
        // drops its sign.
        if (percent == 0.0) {
            percent = 0.0; // no "-0%"
        }
        const std::string label = ZVUIHelper::GetStatLabel(tag, codGame);
        // A stat the game has no name for is not shown for it, as on the card.
        if (label.empty()) {
            continue;
        }
        if (percent > 0) {
            // The plus has to be written out, while a negative number brings its own minus.
            std::string line = ZVFormat::Format("+{0:0.##}% {1} ", {percent, label}) + "\n";
            (*positiveIs == "GOOD" ? summary.good : summary.bad) += line;
        } else {
            // A fall is good where a rise is "BAD": -5 percent on such a stat goes to the good
            // text.
            std::string line = ZVFormat::Format("{0:0.##}% {1} ", {percent, label}) + "\n";
            (*positiveIs == "BAD" ? summary.good : summary.bad) += line;
        }
    }
    for (const auto& field : Definitions::SpecialStringStats) {
        const std::string_view note = attachment[field].value_or("");
        // A note is added whole, its prefix included; one that begins with neither prefix is not
        // shown.
        if (note.starts_with(Definitions::positiveStatsPrefix)) {
            summary.good += std::string(note) + "\n";
        } else if (note.starts_with(Definitions::negativeStatsPrefix)) {
            summary.bad += std::string(note) + "\n";
        }
    }
    return summary;
}

// Returns a view where AttachmentSlots::ShownName makes a string, so copy it if the attachment may
// change or go away.
std::string_view AttachmentSummary::ShownName(const Attachment& attachment) {
    return attachment.Name.empty() ? std::string_view(attachment.AttachmentName)
                                   : std::string_view(attachment.Name);
}

} // namespace zorvik
