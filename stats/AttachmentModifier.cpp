/*
 * Turns the stat texts of a loadout's attachments into one additive modifier. A stat name is
 * resolved once to a pointer to member, which is then read on each attachment, so the loops do no
 * name lookup. The weighted sum falls back to the plain one except for ADS speed outside the CW
 * game.
 */
#include "stats/AttachmentModifier.h"

#include "content/Games.h"
#include "engine/platform/Log.h"
#include "stats/ZVFormat.h"

#include <algorithm>
#include <vector>

namespace zorvik {

namespace {

float factorOf(const Attachment& attachment, AttachmentModifier::Field field) {
    return field ? ZVFormat::GetFloat(attachment.*field) : 0.0f;
}

} // namespace

AttachmentModifier::Field AttachmentModifier::FieldOf(std::string_view statName) {
    const Attachment::Table& table = Attachment::fieldTable();
    std::size_t index = table.indexOf(statName);
    if (index == Attachment::Table::npos) {
        return nullptr;
    }
    // A known name can still belong to a member of another type; that also yields null, which
    // Sum() turns into 0.
    const auto* member = std::get_if<Text Attachment::*>(&table[index].member);
    return member ? *member : nullptr;
}

float AttachmentModifier::Sum(std::span<const Attachment> attachments, std::string_view statName) {
    if (attachments.empty()) {
        return 0.0f;
    }
    return Sum(attachments, FieldOf(statName));
}

float AttachmentModifier::Sum(std::span<const Attachment> attachments, Field field) {
    if (field == nullptr) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (const Attachment& attachment : attachments) {
        float v = ZVFormat::GetFloat(attachment.*field);
        if (v > 0.0f) {
            // Factors 1.1 and 0.95 give 0.1 - 0.05 = 0.05, a gain of 5 %.
            sum += v - 1.0f;
        }
    }
    return sum;
}

float AttachmentModifier::Weighted(std::span<const Attachment> attachments,
                                   std::string_view statName, std::string_view codGame) {
    if (statName != "ADSSpeed" || Games::IsCW(codGame)) {
        return Sum(attachments, statName);
    }
    const Field field = FieldOf(statName);
    std::vector<std::string_view> types;
    // The factors above 0 are counted in a pass of their own, because the weight of the first one
    // depends on whether another follows.
    for (const Attachment& attachment : attachments) {
        if (factorOf(attachment, field) > 0.0f) {
            types.push_back(attachment.AttachmentType);
        }
    }
    float sum = 0.0f;
    for (const Attachment& attachment : attachments) {
        float v = factorOf(attachment, field);
        if (!(v > 0.0f)) {
            continue;
        }
        std::string_view type = attachment.AttachmentType;
        float c = v - 1.0f;
        if (types.size() >= 2 && std::find(types.begin(), types.end(), type) != types.end()) {
            // A "Scope" of 0.9 with a "Muzzle" of 1.05 gives -0.1 * 1.5 + 0.05 * 1.1 = -0.095;
            // either one alone stays unweighted.
            c *= type == "Scope" ? 1.5f : type == "Underbarrel" ? 1.3f : 1.1f;
        }
        sum += c;
        ZV_LOG_DEBUG(ZVFormat::Format("Type: {0} single value: {1} value: {2} multiplier: {3}",
                                      {type, v, c, sum}));
    }
    return sum;
}

} // namespace zorvik
