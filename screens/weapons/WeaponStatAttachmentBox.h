#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

// One attachment slot of the stat card: the slot's name and the attachment chosen for it.
class WeaponStatAttachmentBox : public zv::Component {
public:
    zv::Ref<zv::Label> attachmentType;
    zv::Ref<zv::Label> attachmentName;
    // Shown while the slot's list is open.
    zv::ObjectRef selectedBox;
    zv::Ref<zv::Button> button;

    void Select(bool selected);
};

} // namespace zorvik
