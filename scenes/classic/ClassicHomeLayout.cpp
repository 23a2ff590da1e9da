/*
 * Builds one centred column with a title, a line of text and a button, and binds the button's tap
 * to ZorvikController::LoadV2Scene. No view component is added, so the controller passed in has to
 * be there whenever the button can be tapped.
 */
#include "scenes/classic/ClassicHomeLayout.h"

#include "app/ZorvikController.h"
#include "engine/ui/Binders.h"
#include "scenes/frame/CaptionedButton.h"
#include "style/Style.h"

namespace zorvik {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

void buildClassicHome(ui::Node canvas, ZorvikController& zorvik) {
    // Without stretching, the children keep their own widths, so the button stays 640 wide in the
    // middle.
    ui::Node screen = canvas.column("ClassicHome", {.padding = {space::side, space::side, 0, 0},
                                                    .spacing = space::xl,
                                                    .align = TextAnchor::MiddleCenter,
                                                    .stretch = false});
    screen.text("Title", "ZORVIK CLASSIC", type::hero,
                {.align = TextAnchor::MiddleCenter, .wrap = false, .height = 120});
    screen.text("Text", "The earlier layout of the app.", type::bodyDim,
                {.align = TextAnchor::MiddleCenter, .height = 80});
    ui::Node open = captionedButton(screen, "OpenHomeButton",
                                    {.color = palette::accent, .width = 640, .height = 140},
                                    "OPEN NEW HOME", type::onAccent);
    ui::onTap(open, zorvik, &ZorvikController::LoadV2Scene);
}

} // namespace zorvik
