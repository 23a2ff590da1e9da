#pragma once

#include "content/Attachment.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string_view>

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

    // The attachment's name and its summary in the game `codGame`.
    void Initialize(const Attachment& attachment, std::string_view codGame);
    void Select(bool selected);
};

} // namespace zorvik
