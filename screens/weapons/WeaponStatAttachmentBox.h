#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string_view>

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
    // The name's look with an attachment chosen (bold, `filledColor`) and without (regular,
    // `emptyColor`), so a filled slot reads as filled.
    zv::Color filledColor = zv::Color::black();
    zv::Color emptyColor = zv::Color::black();

    void Select(bool selected);
    void ShowName(std::string_view name, bool filled);
};

} // namespace zorvik
