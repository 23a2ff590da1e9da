#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Node.h"
#include "style/Style.h"

#include <string>

namespace zorvik {

// Whether a caption may wrap onto more lines or stays on one.
enum class CaptionFit { Wrap, OneLine };

// The caption of a button: `text` centred on it in `look`, as its child "Label".
zv::Label& caption(zv::ui::Node button, std::string text,
                   const zv::ui::TextLook& look = style::type::control,
                   CaptionFit fit = CaptionFit::Wrap);

// A button of `box` under `parent` with its caption.
zv::ui::Node captionedButton(zv::ui::Node parent, std::string name, const zv::ui::Box& box,
                             std::string text, const zv::ui::TextLook& look = style::type::control,
                             CaptionFit fit = CaptionFit::Wrap);

} // namespace zorvik
