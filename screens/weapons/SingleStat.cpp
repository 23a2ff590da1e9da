/*
 * Shows one stat as three label texts. Initialize and GetMultiplier take the attachments and the
 * game out of the context and leave the arithmetic and wording to StatLine; Show is the single
 * place that writes labels.
 */
#include "screens/weapons/SingleStat.h"

#include "content/Loadout.h"
#include "stats/AttachmentModifier.h"

namespace zorvik {

namespace {

std::span<const Attachment> loadoutOf(const StatContext& context) {
    return AttachmentModifier::AttachmentsOf(context.currentLoadout.get());
}

} // namespace

void SingleStat::Initialize(const Weapon& weapon, std::string_view statName,
                            const StatContext& context) {
    Show(StatLine::Initialize(weapon, statName, loadoutOf(context), context.codGame));
}

float SingleStat::GetMultiplier(std::string_view statName, const StatContext& context) {
    return StatLine::GetMultiplier(statName, loadoutOf(context), context.codGame);
}

void SingleStat::Show(StatLineTexts texts) {
    // Stored before any label is written, so texts() returns the full line even when a label is
    // unset.
    m_texts = std::move(texts);
    if (zv::Label* label = statNameText.get()) {
        label->setText(m_texts.statNameText);
    }
    if (zv::Label* label = statValue.get()) {
        label->setText(m_texts.statValue);
    }
    if (zv::Label* label = statChange.get()) {
        label->setText(m_texts.statChange);
    }
}

} // namespace zorvik
