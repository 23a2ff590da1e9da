#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

// One changed line of a weapon on WHAT CHANGED, on the ground its colour reads on.
class WhatChangedLine : public zv::Component {
public:
    zv::Ref<zv::Label> text;
};

// One weapon on WHAT CHANGED: the caption of its group when it starts one (its class, or ADDED
// and REMOVED), its name with the verdict, and its changed lines. A tap on a weapon of the
// content on display opens its stat card.
class WhatChangedRow : public zv::Component {
public:
    zv::Ref<zv::Label> group;
    zv::Ref<zv::Button> button;
    zv::Ref<zv::Label> name;
    // One of the three verdict chips is shown (none for an added or removed weapon).
    zv::ObjectRef betterChip;
    zv::ObjectRef worseChip;
    zv::ObjectRef mixedChip;
    zv::ObjectRef lines;
    // A line that helps the player, one that hurts, and one that says neither.
    zv::Template betterLineTemplate;
    zv::Template worseLineTemplate;
    zv::Template plainLineTemplate;
};

} // namespace zorvik
