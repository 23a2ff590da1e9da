/*
 * Gives buttons a centred text child; captionedButton creates the button, delegates the text to
 * caption and returns the button's node, not the label, so callers can go on to bind taps or fetch
 * its component.
 */
#include "scenes/frame/CaptionedButton.h"

#include <utility>

namespace zorvik {

zv::Label& caption(zv::ui::Node button, std::string text, const zv::ui::TextLook& look,
                   CaptionFit fit) {
    return button.text("Label", std::move(text), look,
                       {.align = zv::TextAnchor::MiddleCenter, .wrap = fit == CaptionFit::Wrap});
}

zv::ui::Node captionedButton(zv::ui::Node parent, std::string name, const zv::ui::Box& box,
                             std::string text, const zv::ui::TextLook& look, CaptionFit fit) {
    zv::ui::Node button = parent.button(std::move(name), box);
    caption(button, std::move(text), look, fit);
    return button;
}

} // namespace zorvik
