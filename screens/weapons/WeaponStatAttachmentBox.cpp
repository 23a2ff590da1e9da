/*
 * Draws one attachment slot in two independent respects: whether its list is open, and whether it
 * holds an attachment.
 */
#include "screens/weapons/WeaponStatAttachmentBox.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "style/Style.h"

namespace zorvik {

void WeaponStatAttachmentBox::Select(bool selected) {
    if (zv::GameObject* box = selectedBox.get()) {
        box->setActive(selected);
    }
    if (zv::Label* label = attachmentType.get()) {
        label->color = style::palette::selection(selected);
    }
}

// `filled` sets only the look; the caller passes the text for an empty slot too.
void WeaponStatAttachmentBox::ShowName(std::string_view name, bool filled) {
    if (zv::Label* label = attachmentName.get()) {
        label->setText(std::string(name));
        label->color = filled ? filledColor : emptyColor;
        label->fontStyle = filled ? zv::FontStyleBold : zv::FontStyleNormal;
    }
}

} // namespace zorvik
