/*
 * Builds the download card and hands the controller pointers to the parts that change: the
 * progress fill, the two texts, the button for cached content and the screen itself. The starting
 * values set here are what shows until the controller writes new ones. The controller must outlive
 * these objects, since the button's tap is bound to it.
 */
#include "scenes/frame/LoadingScreenLayout.h"

#include "app/ZorvikController.h"
#include "content/DataController.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/frame/CaptionedButton.h"
#include "style/Style.h"

namespace zorvik {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

void buildLoadingScreen(ui::Node canvas, ZorvikController& zorvik) {
    ui::Node screen = canvas.panel("LoadingScreen", {.color = palette::overlay});
    // The zero in the card's size is not its final height: the preferred fit derives that from the
    // padding, the spacing and the children, so adding a line makes the card taller.
    ui::Node card = screen.column("LoadingCard", {.color = palette::surface,
                                                  .padding = {60, 60, 50, 40},
                                                  .spacing = space::s,
                                                  .fitHeight = ui::Fit::Preferred,
                                                  .place = ui::Place::centre({880, 0})});
    card.text("Title", "UPDATING CONTENT", type::title,
              {.align = TextAnchor::MiddleCenter, .height = 70});
    card.text("Hint", "Fetching the latest weapon stats", type::note,
              {.align = TextAnchor::MiddleCenter, .height = 44});
    ui::Node track = card.panel("ProgressBarTrack",
                                {.color = palette::surfaceRaised, .height = size::progressBar});
    zv::Image& bar = track.image("ProgressBarFill", {.color = palette::accent});
    // A filled image shows only a fraction of itself, so progress is set as an amount and not by
    // resizing. It starts at 0 to agree with the "0%" in the text below.
    bar.type = zv::Image::Type::Filled;
    bar.setFillAmount(0);
    zorvik.loadingScreenProgressText =
        &card.text("ProgressText", "Download Progress: 0%", type::numberLarge,
                   {.align = TextAnchor::MiddleCenter, .height = 56});
    // The first status comes from DataController's own constant, which keeps the wording in one
    // place.
    zorvik.loadingScreenStatusText =
        &card.text("StatusText", std::string(DataController::kCheckingStatus), type::caption,
                   {.align = TextAnchor::MiddleCenter, .height = size::captionLine});
    // Over cached content the player need not wait for the download.
    ui::Node useCached = captionedButton(
        card, "UseCachedContent", {.color = palette::surfaceRaised, .height = size::minTarget},
        "USE CACHED CONTENT", type::control, CaptionFit::OneLine);
    zv::ui::onTap(useCached, zorvik, &ZorvikController::UseCachedContent);
    // The controller gets the whole object rather than its Button component, so it can act on the
    // face and the caption together.
    zorvik.useCachedContentButton = &useCached.object();

    zorvik.loadingScreen = &screen.object();
    zorvik.loadingScreenProgressBar = &bar;
    screen.show(false);
}

} // namespace zorvik
