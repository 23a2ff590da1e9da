/*
 * Builds the guides menu and the two screens it opens as hidden node trees, and stores the nodes
 * that change in the fields of the view components. buildGuides makes the menu first, then the
 * list-and-guide and map builders, which return their screen and pass their view back through an
 * out-parameter, so that the menu can hold both. Repeated parts such as entries, list items, pages
 * and markers are templates: a recipe is stored in a view and builds nothing until it is run. The
 * screens share the navigator, which serves the BACK button of each top bar.
 */
#include "scenes/guides/GuidesLayout.h"

#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/frame/CaptionedButton.h"
#include "scenes/frame/TopBarLayout.h"
#include "screens/guides/GuidesMenuData.h"
#include "screens/guides/GuidesSubCategoryButton.h"
#include "screens/guides/ListAndGuideView.h"
#include "screens/guides/MapGuideBox.h"
#include "screens/guides/MapGuideButton.h"
#include "screens/guides/MapGuideMarker.h"
#include "screens/guides/SingleCategoryBox.h"
#include "screens/guides/SingleGuideBox.h"
#include "screens/guides/WarzoneMapView.h"
#include "style/Style.h"
#include "widgets/PinchableScrollRect.h"
#include "widgets/ScrollSnapRect.h"

#include <string>

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// An entry of a category: the sticker on the entry's colour, its title and flavour text; map
// entries say so at their right end.
zv::Template entry(const std::string& name, zv::Color colour, bool map) {
    // The lambda copies colour and map because it runs after this function has returned. Title and
    // flavour text start empty and the sticker clear; all three are reached through the view's
    // fields.
    return ui::templateOf<GuidesSubCategoryButton>(
        name, [colour, map](ui::Node root, GuidesSubCategoryButton& view) {
            root.sized({.height = size::guideEntry});
            ui::Node button = root.button("Button", {.color = palette::surfaceRaised});
            view.button = &button.get<zv::Button>();
            ui::Node face = button.row("Face", {.padding = {space::m, space::l, space::m, space::m},
                                                .spacing = space::l,
                                                .align = TextAnchor::MiddleLeft,
                                                .stretch = false});
            // The colour fills a square behind the sticker, and the sticker is inset by 12 on each
            // side so that a rim of the colour stays visible around it.
            ui::Node ground =
                face.panel("StickerGround",
                           {.color = colour, .width = size::sticker, .height = size::sticker});
            view.SubCategoryImage =
                &ground.image("Sticker", {.color = zv::Color::clear(),
                                          .place = ui::Place::fill({12, 12, 12, 12})});
            // A picture that is not square is fitted into the square instead of being stretched to
            // it.
            view.SubCategoryImage->preserveAspect = true;
            // As high as the sticker: the title takes a fixed 52 and the flavour text the rest.
            // The flexible width pushes the map tag, where there is one, to the right end.
            ui::Node texts = face.column("Texts", {.spacing = space::xs,
                                                   .align = TextAnchor::MiddleLeft,
                                                   .height = size::sticker,
                                                   .flexWidth = 1});
            view.SubCategoryText =
                &texts.text("Title", "", type::heading, {.wrap = false, .height = 52});
            view.FlavorText = &texts.text("Flavor", "", type::detail,
                                          {.align = TextAnchor::UpperLeft, .flexHeight = 1});
            if (map) {
                face.text("MapTag", "MAP \u203A", type::captionAccent,
                          {.align = TextAnchor::MiddleRight, .wrap = false, .width = 120});
            }
        });
}

// One category: a header line over a column of its entries. The entries have a column of their
// own, held as contentObject, so filling or emptying it leaves the header alone.
zv::Template categoryBox() {
    return ui::templateOf<SingleCategoryBox>(
        "CategoryBox", [](ui::Node box, SingleCategoryBox& view) {
            box.asColumn({.spacing = space::s});
            view.categoryHeader =
                &box.text("Category", "", type::caption,
                          {.align = TextAnchor::LowerLeft, .height = size::captionLine});
            ui::Node entries = box.column("Entries", {.spacing = space::s});
            view.contentObject = &entries.object();
            // Six recipes from one builder: three colours, each without and with the map tag. They
            // are made anew for each box, inside the box's own template.
            view.blueTemplate = entry("GuideEntryBlue", palette::guideBlue, false);
            view.redTemplate = entry("GuideEntryRed", palette::guideRed, false);
            view.yellowTemplate = entry("GuideEntryYellow", palette::guideYellow, false);
            view.mapBlueTemplate = entry("MapEntryBlue", palette::guideBlue, true);
            view.mapRedTemplate = entry("MapEntryRed", palette::guideRed, true);
            view.mapYellowTemplate = entry("MapEntryYellow", palette::guideYellow, true);
        });
}

// An item of a guide list: title and subtitle, an accent band while selected.
zv::Template guideItem() {
    return ui::templateOf<SingleGuideBox>("GuideItem", [](ui::Node root, SingleGuideBox& view) {
        root.sized({.height = size::guideItem});
        ui::Node button = root.button("Button", {.color = palette::surfaceRaised});
        view.button = &button.get<zv::Button>();
        // Built before the texts so that it lies under them. Band and ground are one node, so
        // showing or hiding selectedBox switches the whole selected look at once; an item starts
        // unselected.
        ui::Node selected = button.panel("Selected", {.color = palette::surface});
        selected.image("Band", {.color = palette::accent, .place = ui::Place::left(size::stripe)});
        view.selectedBox = &selected.object();
        selected.show(false);
        ui::Node texts =
            button.column("Texts", {.padding = {space::xl, space::side, space::s, space::s},
                                    .spacing = space::xs,
                                    .align = TextAnchor::MiddleLeft});
        view.title = &texts.text("Title", "", type::heading, {.wrap = false, .height = 52});
        view.subTitle = &texts.text("SubTitle", "", type::detail, {.wrap = false, .height = 44});
    });
}

// A bare column with no view component, hence a plain lambda instead of templateOf. It returns the
// new object, as a template must.
zv::Template guideList() {
    return [](zv::GameObject& parent) -> zv::GameObject& {
        return ui::Node(parent).column("GuideList", {.spacing = space::s});
    };
}

// One guide's text, scrolling when it is longer than the page.
zv::Template guidePage() {
    // Returns the page and not the text node inside it, so that the caller gets the whole page
    // with its scroll. The label has to be looked up below the page, since no view component holds
    // it.
    return [](zv::GameObject& parent) -> zv::GameObject& {
        ui::Node page = ui::Node(parent).panel("GuidePage");
        ui::Node text =
            page.scroll("Text", {}, {.padding = {space::side, space::side, space::l, space::xl}});
        // The page has no colour of its own, so the text stands on the screen's background and is
        // matched to that ground.
        text.text("Text", "", type::body, {.align = TextAnchor::UpperLeft})
            .setReadableOn(grounds::background);
        return page;
    };
}

// Stacks the top bar, a list of fixed height, a rule, the guide pages and the step buttons. Only
// the pages have a flexible height, so they take whatever the others leave. The screen is the
// return value; the view goes out through viewOut, which is set before the function returns.
zv::GameObject& buildListAndGuide(ui::Node canvas, zv::Navigator& navigator,
                                  ListAndGuideView*& viewOut) {
    ui::Node screen = canvas.column("ListAndGuide", {.color = palette::background});
    auto& view = screen.add<ListAndGuideView>();
    ui::Node bar = buildTopBar(screen, "GUIDES", navigator);
    // The child must carry the name buildTopBar gives it, because the result is dereferenced at
    // once. Holding the label lets the view replace the starting "GUIDES".
    view.topTitle = &ui::Node(*bar.object().findChild("Title")).get<zv::Label>();
    ui::Node list = screen.scroll("List", {.height = size::guideList},
                                  {.padding = {space::side, space::side, space::m, space::m}});
    view.buttonContainer = &list.object();
    view.guideListTemplate = guideList();
    view.singleGuideBoxTemplate = guideItem();
    screen.image("Rule", {.color = palette::outline, .height = 2});
    // The guides' texts as pages: swipe to the next guide, or step with the buttons below.
    ui::Node pagesView = screen.panel("Guide", {.flexHeight = 1});
    // The outer scroll moves sideways only; up and down belongs to the scroll inside each
    // guidePage. Without this the two would both answer a vertical drag.
    auto& scroll = pagesView.add<zv::ScrollRect>();
    scroll.vertical = false;
    ui::Node pages = pagesView.panel("Pages");
    scroll.content = &pages.object();
    // Sits on the same object as the ScrollRect whose pages it snaps. Its two buttons are set
    // further down, once the row that holds them exists.
    auto& pager = pagesView.add<ScrollSnapRect>();
    view.guidePager = &pager;
    view.guidePageTemplate = guidePage();
    // The height is one tap target plus the padding above and below. With a target of 100, s of 10
    // and m of 20 the row is 130 high, which leaves the buttons their full 100.
    ui::Node steps = screen.row("Steps", {.padding = {space::side, space::side, space::s, space::m},
                                          .spacing = space::m,
                                          .spread = true,
                                          .height = size::minTarget + space::s + space::m});
    // Width 0 with an equal flexible share gives both buttons the same width, however long their
    // captions are.
    ui::Node prev = captionedButton(steps, "Previous",
                                    {.color = palette::surfaceRaised, .width = 0, .flexWidth = 1},
                                    "\u2039 PREVIOUS");
    ui::Node next = captionedButton(steps, "Next",
                                    {.color = palette::surfaceRaised, .width = 0, .flexWidth = 1},
                                    "NEXT \u203A");
    pager.prevButton = &prev.object();
    pager.nextButton = &next.object();
    pager.labelColor = type::control.color;
    pager.disabledLabelColor = palette::textDim;
    viewOut = &view;
    // Hidden only after everything is wired; the screen starts closed.
    screen.show(false);
    return screen;
}

// A marker: the coloured spot on its place, the text under it on a dark ground. The marker
// object is the tap target around the spot.
zv::Template marker() {
    // Three layers share one centre, in drawing order: ring, rim, spot. The label hangs below
    // them, outside the tap target.
    return ui::templateOf<MapGuideMarker>("Marker", [](ui::Node root, MapGuideMarker& view) {
        // The rect is cleared first so that nothing of an earlier placement remains. The marker is
        // then anchored to its parent's upper-left corner at offset zero, the same corner the map
        // picture is anchored and pivoted on.
        root.object().rect = {};
        root.object().rect.place({0.0f, 1.0f}, {0.0f, 0.0f}, {size::minTarget, size::minTarget});
        // A clear image draws nothing but still takes taps, which gives the button an area
        // independent of the size of the visible spot.
        auto& hit = root.add<zv::Image>();
        hit.color = zv::Color::clear();
        view.markerButton = &root.add<zv::Button>();
        // The tapped marker: a ring around its spot, and its text.
        zv::Image& ring = root.image(
            "Ring", {.color = palette::accent,
                     .place = ui::Place::centre({size::markerSpot + 2 * size::markerRing,
                                                 size::markerSpot + 2 * size::markerRing})});
        // Ring, rim and text ground let taps through, so that these decorations do not catch a tap
        // meant for the map or another marker beneath them.
        ring.raycastTarget = false;
        view.selectedRing = &ring.gameObject();
        // The rim covers the inside of the ring and leaves a thin accent band. With a spot of 40
        // and a ring of 8 the sides are 56, 48 and 40: 4 of accent, then 4 of background, then the
        // spot. As a child of the ring it appears and disappears with it.
        ui::Node(ring.gameObject())
            .image("Rim", {.color = palette::background,
                           .place = ui::Place::centre({size::markerSpot + size::markerRing,
                                                       size::markerSpot + size::markerRing})})
            .raycastTarget = false;
        view.markerImage =
            &root.image("Spot", {.color = palette::text,
                                 .place = ui::Place::centre({size::markerSpot, size::markerSpot})});
        // Anchored at the middle of the target's lower edge and pivoted on its own upper edge, so
        // the text starts right where the tap target ends and stays centred under the spot.
        ui::Node label = root.panel(
            "TextGround",
            {.color = palette::markerLabel,
             .place = ui::Place::at({0.5f, 0.0f}, {0.0f, 0.0f}, size::markerText, {0.5f, 1.0f})});
        label.object().getComponent<zv::Image>()->raycastTarget = false;
        view.textGround = &label.object();
        view.markerText = &label.text("Text", "", type::control,
                                      {.align = TextAnchor::MiddleCenter, .wrap = false});
    });
}

// A row of the map's guide list, with the height and side padding of guideItem but no subtitle and
// no selected state.
zv::Template mapGuideButton() {
    return ui::templateOf<MapGuideButton>("MapGuide", [](ui::Node root, MapGuideButton& view) {
        root.sized({.height = size::guideItem});
        ui::Node button = root.button(
            "Button", {.color = palette::surfaceRaised, .padding = {space::xl, space::side, 0, 0}});
        view.button = &button.get<zv::Button>();
        view.title = &button.text("Title", "", type::heading, {.wrap = false});
    });
}

// Stacks the top bar, a map of fixed height and, in the space left, two boxes of which one shows
// at a time at the start. Like buildListAndGuide it returns the screen and passes the view out
// through viewOut.
zv::GameObject& buildMap(ui::Node canvas, zv::Navigator& navigator, WarzoneMapView*& viewOut) {
    ui::Node screen = canvas.column("MapView", {.color = palette::background});
    auto& view = screen.add<WarzoneMapView>();
    ui::Node bar = buildTopBar(screen, "MAP", navigator);
    view.mapNameLabel1 = &ui::Node(*bar.object().findChild("Title")).get<zv::Label>();

    // The map: a zoomable view whose content is the picture, in the picture's own units.
    ui::Node frame = screen.panel("MapFrame", {.color = palette::surface,
                                               .padding = {space::side, space::side, 0, 0},
                                               .height = size::mapView});
    // The frame holds both this viewport and the zoom buttons. As the buttons are not part of the
    // scrolled picture, they stay in place and keep their size while it moves or is zoomed.
    ui::Node viewport = frame.panel("Map", {.color = palette::surface});
    auto& scroll = viewport.add<PinchableScrollRect>();
    // Anchor and pivot are both the upper-left corner, so the picture grows to the right and
    // downwards from there. 512 by 512 is only its starting size.
    zv::Image& picture = viewport.image(
        "MapImage", {.color = palette::surfaceRaised,
                     .place = ui::Place::at({0.0f, 1.0f}, {0.0f, 0.0f}, {512, 512}, {0.0f, 1.0f})});
    scroll.content = &picture.gameObject();
    // Stops the picture at its edges, so it cannot be dragged out of the viewport.
    scroll.movementType = zv::ScrollRect::MovementType::Clamped;
    view.mapImage = &picture;
    view.mapScroll = &scroll;
    // + and - over the map's lower-right corner, besides the pinch and the wheel.
    ui::Node zoom = frame.column(
        "Zoom",
        {.spacing = space::s,
         .place = ui::Place::at({1.0f, 0.0f}, {-space::side - space::s, space::s},
                                {size::minTarget, 2 * size::minTarget + space::s}, {1.0f, 0.0f})});
    // The column is two targets and one gap high, so both buttons keep their full size. Its offset
    // first undoes the frame's side padding, then moves in by the small gap from the map's edge.
    ui::onTap(captionedButton(zoom, "ZoomIn",
                              {.color = palette::surfaceRaised, .height = size::minTarget}, "+"),
              view, &WarzoneMapView::ZoomIn);
    ui::onTap(captionedButton(zoom, "ZoomOut",
                              {.color = palette::surfaceRaised, .height = size::minTarget},
                              "\u2212"),
              view, &WarzoneMapView::ZoomOut);
    // The map's name is the top bar's title: the row under the map stays hidden.
    ui::Node nameRow = screen.row("MapNameRow", {.padding = {space::side, space::side, space::s, 0},
                                                 .height = size::captionLine + space::s});
    // Built although its row is hidden, so that the view's second name label refers to a real
    // node.
    view.mapNameLabel2 = &nameRow.text("MapName", "", type::captionAccent, {.wrap = false});
    nameRow.show(false);

    // A panel and not a column: the list and the info box lie in the same space instead of sharing
    // it, and the info box starts hidden.
    ui::Node boxes = screen.panel("Boxes", {.flexHeight = 1});
    // The guide list: its heading ("Label") and a button per guide.
    ui::Node list = boxes.scroll(
        "GuideList", {},
        {.padding = {space::side, space::side, space::m, space::m}, .spacing = space::s});
    // The component goes on the list's parent, while guideBox refers to the list itself. The
    // heading is named by the component's own constant, so that both use one name; it shares the
    // list with the guide buttons.
    auto& listBox = list.parent().add<MapGuideBox>();
    listBox.guideLabel = &list.text(std::string(MapGuideBox::kLabel), "", type::caption,
                                    {.align = TextAnchor::LowerLeft, .height = size::captionLine});
    listBox.guideBox = &list.object();
    listBox.mapGuideButtonTemplate = mapGuideButton();
    // Markers belong on the map and not in this list, yet their template is kept by the same box
    // as the button template. The info box gets neither.
    listBox.mapGuideTemplate = marker();
    view.mapGuideBox = &listBox;

    // The info box: back to the list, and the description of the guide or marker.
    ui::Node info = boxes.column(
        "InfoBox", {.padding = {space::side, space::side, space::m, 0}, .spacing = space::m});
    // The same component in another role: its guideLabel is the description text here, not a
    // heading.
    auto& infoBox = info.add<MapGuideBox>();
    ui::Node back = captionedButton(info, "ToGuides",
                                    {.color = palette::surfaceRaised,
                                     .width = size::wideActionButton,
                                     .height = size::minTarget},
                                    "\u2039 GUIDES");
    ui::onTap(back, view, &WarzoneMapView::HideInfo);
    // Only the text scrolls; the button above it stays within reach however long the description
    // is.
    ui::Node about = info.scroll("About", {.flexHeight = 1},
                                 {.padding = {0, 0, 0, space::xl}, .spacing = space::s});
    // Hint and description are separate nodes, so the hint can be hidden without touching the text
    // under it.
    infoBox.hint = &about
                        .text("Hint", "Tap a marker on the map to read about it.", type::detail,
                              {.align = TextAnchor::UpperLeft})
                        .gameObject();
    infoBox.guideLabel =
        &about.text("Description", "", type::body, {.align = TextAnchor::UpperLeft});
    infoBox.guideBox = &about.object();
    view.mapGuideInfoBox = &infoBox;
    info.show(false);
    viewOut = &view;
    screen.show(false);
    return screen;
}

} // namespace

// Only the menu is laid out in the given place; the other two screens get none and are added to
// the canvas after it, so they lie over it. All three start hidden.
GuidesScreens buildGuides(ui::Node canvas, const ui::Place& place, zv::Navigator& navigator) {
    ui::Node screen = canvas.column("Guides", {.color = palette::background, .place = place});
    auto& menu = screen.add<GuidesMenuData>();
    buildTopBar(screen, "GUIDES", navigator);
    ui::Node boxes = screen.scroll(
        "Categories", {.flexHeight = 1},
        {.padding = {space::side, space::side, space::m, space::xl}, .spacing = space::l});
    menu.contentObject = &boxes.object();
    menu.singleCategoryBoxTemplate = categoryBox();
    screen.show(false);

    // Null only until the builder below sets it; the menu's fields are filled after both builders
    // have run.
    ListAndGuideView* listView = nullptr;
    zv::GameObject& listScreen = buildListAndGuide(canvas, navigator, listView);
    WarzoneMapView* mapView = nullptr;
    zv::GameObject& mapScreen = buildMap(canvas, navigator, mapView);
    menu.listAndGuideView = listView;
    menu.listAndGuideScreen = &listScreen;
    menu.warzoneMapView = mapView;
    menu.warzoneMapScreen = &mapScreen;
    // The order must follow the fields of GuidesScreens. The last two have the same type, so
    // swapping them would still compile and open the wrong screen.
    return {screen, menu, listScreen, mapScreen};
}

} // namespace zorvik
