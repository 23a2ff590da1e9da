#include "scenes/frame/ToastLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/frame/CaptionedButton.h"
#include "style/Style.h"
#include "widgets/Toast.h"

namespace zorvik {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

Toast& buildToast(ui::Node canvas) {
    // The holder stays active (the toast counts its time); it has no graphic, so it takes no taps.
    ui::Node holder = canvas.panel("Toast");
    auto& toast = holder.add<Toast>();
    // As tall as its text, at least one control high, growing upwards from above the bottom bar.
    ui::Node panel = holder.row(
        "Panel", {.color = palette::surfaceRaised,
                  .padding = {space::side, space::m, space::m, space::m},
                  .spacing = space::m,
                  .align = TextAnchor::MiddleLeft,
                  .stretch = false,
                  .fitHeight = ui::Fit::Preferred,
                  .place = ui::Place::bottom(size::toast, space::side,
                                             size::bottomBar + static_cast<float>(space::m))});
    // Taps go through the band to the screen below; only its button takes them.
    panel.get<zv::Image>().raycastTarget = false;
    toast.panel = &panel.object();
    toast.message = &panel.text("Message", "", type::body, {.flexWidth = 1});
    ui::Node action = panel.button("Action", {.color = palette::accent,
                                              .width = size::barButton,
                                              .height = size::minTarget,
                                              .minWidth = size::barButton,
                                              .minHeight = size::minTarget});
    toast.actionButton = &action.get<zv::Button>();
    toast.actionLabel = &caption(action, "", type::controlOnAccent);
    panel.show(false);
    return toast;
}

} // namespace zorvik
