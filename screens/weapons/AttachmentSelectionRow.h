#pragma once

#include "content/Attachment.h"
#include "content/Weapon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zv {
class Button;
class Image;
class Label;
} // namespace zv

namespace zorvik {

// One attachment of the attachments pane: its name and the summary of its good and bad effects.
class AttachmentSelectionRow : public zv::Component {
public:
    zv::Ref<zv::Label> attachmentNameText;
    zv::Ref<zv::Label> attachmentStatsGoodText;
    zv::Ref<zv::Label> attachmentStatsBadText;
    zv::Ref<zv::Button> button;
    // The row's frame: filled while selected.
    zv::Ref<zv::Image> selectionBox;

    void Initialize(const Weapon& weapon, const Attachment& attachment);
    void Select(bool selected);
};

} // namespace zorvik
