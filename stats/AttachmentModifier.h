#pragma once

#include "content/Attachment.h"
#include "content/Loadout.h"

#include <span>
#include <string_view>

namespace zorvik {

// The attachment modifier of a stat: each attachment's stat text is a factor (1.1 means +10 %),
// and the modifier is the sum of (factor - 1) over the attachments whose factor reads above 0.
// Empty text, "x", 0 and negative numbers add nothing; modifiers add up, they do not multiply.
// A modified value is base + base * modifier.
class AttachmentModifier {
public:
    // The attachment field of a stat; null when the stat is no attachment field (it reads as the
    // empty text on every attachment). The formulas resolve their constant stats once.
    using Field = const Text Attachment::*;
    static Field FieldOf(std::string_view statName);

    static float Sum(std::span<const Attachment> attachments, std::string_view statName);
    static float Sum(std::span<const Attachment> attachments, Field field);

    // The same, except that for "ADSSpeed" outside the "CW" game two or more attachments that
    // change the ADS time are weighted by type: "Scope" x1.5, "Underbarrel" x1.3, any other x1.1.
    static float Weighted(std::span<const Attachment> attachments, std::string_view statName,
                          std::string_view codGame);

    static float Apply(float value, float modifier) { return value + value * modifier; }

    // The attachments of `loadout`; none for no loadout.
    static std::span<const Attachment> AttachmentsOf(const Loadout* loadout) {
        if (loadout == nullptr) {
            return {};
        }
        return loadout->Attachments;
    }
};

} // namespace zorvik
