#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

class AttachmentSelectionRow;
class WeaponStatAttachmentsGroup;

// The attachments pane of the stat card: every attachment the weapon offers for one slot, after
// a fixed row that stands for no attachment. Its children named "Attachment Title" and
// "No Attachment Row" stay.
class WeaponStatAttachmentsSelection : public zv::Component {
public:
    static constexpr const char* kTitleChild = "Attachment Title";
    static constexpr const char* kNoAttachmentChild = "No Attachment Row";

    zv::Ref<WeaponStatAttachmentsGroup> weaponStatAttachmentsGroup;
    zv::Ref<zv::Button> closeButton;
    zv::Template attachmentRowTemplate;
    zv::Ref<zv::Label> attachmentSlotTitleText;
    zv::Ref<AttachmentSelectionRow> noAtttachmentRow;
    // Where the rows go (the pane's scrolling content); unset: the pane's own object.
    zv::ObjectRef rowContainer;

    void Initialize(int slot);
    void destroyAll();
    void Close();

private:
    void choose(int attachmentIndex, int slot);

    zv::GameObject& rows() const;
};

} // namespace zorvik
