/*
 * Builds the home screen: a header, then a body with the content notice, the game buttons, the
 * news, the content changes and quick access. One MainMenu component on the root ties it together:
 * each helper adds its section and stores in the menu the nodes that change later. Taps go either
 * to a method of the menu or through a NavigationButton that names its target by category and
 * name. Quick access mixes fixed rows with templates for further rows, cells and camo cards.
 * Optional parts are built in full and then hidden, so the menu only has to show them.
 */
#include "scenes/home/HomeLayout.h"

#include "content/Games.h"
#include "engine/ui/AnimationFlags.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/NavigationButton.h"
#include "scenes/frame/CaptionedButton.h"
#include "scenes/home/CamosQuickAccessLayout.h"
#include "screens/home/GameModeButton.h"
#include "screens/home/MainMenu.h"
#include "screens/home/QuickAccessCell.h"
#include "screens/home/QuickAccessRow.h"
#include "style/Style.h"

#include <string>

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// The app's name on the left, SETTINGS and the version of the content on display on the right,
// an accent rule along the bottom.
void header(ui::Node home, MainMenu& menu) {
    // The panel holds the padded line and, beside it, the accent rule. The rule is not part of the
    // line, so it spans the full width of the header.
    ui::Node header = home.panel("Header", {.color = palette::surface, .height = size::header});
    ui::Node line = header.row(
        "Line", {.padding = {space::side, space::side, 40, 40}, .align = TextAnchor::MiddleLeft});

    ui::Node brand = line.column("Brand", {.spacing = space::xs, .stretch = false});
    brand.text("Title", "ZORVIK", type::brand, {.wrap = false});
    brand.text("Tagline", "STATS  \u00B7  LOADOUTS  \u00B7  CAMOS", type::note, {.wrap = false});
    // Takes all the free width, which keeps the brand at the left and moves the button and the
    // version to the right.
    line.spacer("Gap", {.flexWidth = 1});
    ui::Node settings = captionedButton(
        line, "Settings",
        {.color = palette::surfaceRaised, .width = size::settingsButton, .height = size::minTarget},
        "SETTINGS", type::control, CaptionFit::OneLine);
    // The target is given by category and name, so no handler of the menu is needed here.
    auto& openSettings = settings.add<zv::NavigationButton>();
    openSettings.category = "Settings";
    openSettings.name = "Settings";
    line.spacer("SettingsGap", {.width = space::m});

    ui::Node version = line.column("Version", {.align = TextAnchor::UpperRight, .stretch = false});
    version.text("StatsVersionCaption", "STATS VERSION", type::captionSmall,
                 {.align = TextAnchor::LowerRight, .wrap = false});
    menu.statsVersionText = &version.text("StatsVersionText", "\n", type::number,
                                          {.align = TextAnchor::UpperRight, .wrap = false});

    header.image("AccentRule",
                 {.color = palette::accent, .place = ui::Place::bottom(size::accentRule)});
}

// One game button: a card whose look follows the animation flag "Open" (the selected game):
// open, an accent card with dark text and the selection marker; closed, a raised card with dim
// text.
void gameButton(ui::Node row, MainMenu& menu, const std::string& name, const std::string& codGame,
                const std::string& title, const std::string& subtitle) {
    // Width 0 and a flexible share make the cards equally wide whatever their titles are.
    ui::Node card = row.button(name, {.color = palette::surfaceRaised, .width = 0, .flexWidth = 1});
    ui::Node face = card.column("Face", {.padding = {12, 12, 60, 24}, .spacing = space::s / 2});
    zv::Label& big = face.text("Title", title, type::display,
                               {.align = TextAnchor::MiddleCenter, .wrap = false, .height = 110});
    zv::Label& small = face.text("Subtitle", subtitle, type::detail,
                                 {.align = TextAnchor::MiddleCenter, .height = 50});
    // Placed on the card itself and not in the face's column, so showing or hiding it does not
    // move the texts.
    zv::Image& marker =
        card.image("SelectedMarker", {.color = palette::textOnAccent,
                                      .place = ui::Place::bottom(size::marker, 90, space::m)});

    // All four looks hang on the one flag, so a single change switches card, title, subtitle and
    // marker together. In each tint the first colour is for the open state and the second for the
    // closed one.
    auto& flags = card.add<zv::AnimationFlags>();
    flags.bind(GameModeButton::kOpenFlag,
               ui::tint(card.get<zv::Image>(), palette::accent, palette::surfaceRaised));
    flags.bind(GameModeButton::kOpenFlag, ui::tint(big, palette::textOnAccent, palette::textDim));
    flags.bind(GameModeButton::kOpenFlag, ui::tint(small, palette::textOnAccent, palette::textDim));
    flags.bind(GameModeButton::kOpenFlag, ui::shown(marker.gameObject()));

    auto& button = card.add<GameModeButton>();
    button.codGame = codGame;
    button.animator = &flags;
    // The game's key is bound to the tap: the "CW" card calls SetCODGame with "CW". The card does
    // not set its own flag here.
    ui::onTap(card, menu, &MainMenu::SetCODGame, codGame);

    // Whatever is neither MW nor CW ends up in WZButton. A fourth game therefore needs a branch of
    // its own, or it would replace the WARZONE button in the menu.
    if (Games::IsMW(codGame)) {
        menu.MWButton = &button;
    } else if (Games::IsCW(codGame)) {
        menu.CWButton = &button;
    } else {
        menu.WZButton = &button;
    }
}

void selectGame(ui::Node body, MainMenu& menu) {
    ui::Node section = body.column("SelectGame", {.spacing = space::s});
    section.text("SelectGameCaption", "SELECT GAME", type::caption,
                 {.align = TextAnchor::LowerLeft, .height = size::captionLine});
    ui::Node games =
        section.row("GameButtons", {.spacing = 30, .spread = true, .height = size::gameCard});
    // The second string is the game's key and the third the title on the card. They match for MW
    // but differ for the others, as in "CW" and "COLD WAR", so a title can change without touching
    // the key.
    gameButton(games, menu, "MWButton", "MW", "MW", "MULTIPLAYER");
    gameButton(games, menu, "CWButton", "CW", "COLD WAR", "MULTIPLAYER");
    gameButton(games, menu, "WZButton", "WZ", "WARZONE", "BATTLE ROYALE");
}

// Why the content could not be loaded, with RETRY (and, over cached content, DISMISS).
void contentNotice(ui::Node body, MainMenu& menu) {
    // First in the body, so it appears above the game buttons and moves the sections below it down
    // while it is shown.
    ui::Node notice = body.column(
        "ContentNotice",
        {.color = palette::surfaceRaised, .padding = {32, 32, 24, 24}, .spacing = space::s});
    // Starts with the title for missing content; the menu holds both labels and can replace them
    // along with the reason.
    menu.contentNoticeTitle = &notice.text("Title", std::string(MainMenu::kNoContentTitle),
                                           type::captionAccent, {.wrap = false});
    menu.contentNoticeText =
        &notice.text("Reason", "", type::body, {.align = TextAnchor::UpperLeft});
    ui::Node actions = notice.row("Actions", {.spacing = space::m, .height = size::minTarget});
    ui::Node retry = captionedButton(
        actions, "Retry",
        {.color = palette::accent, .width = size::wideActionButton, .height = size::minTarget},
        "RETRY", type::onAccent);
    ui::onTap(retry, menu, &MainMenu::RetryContent);
    ui::Node dismiss = captionedButton(
        actions, "Dismiss",
        {.color = palette::surface, .width = size::wideActionButton, .height = size::minTarget},
        "DISMISS");
    ui::onTap(dismiss, menu, &MainMenu::DismissContentNotice);
    // Kept apart from the notice itself, so that DISMISS can be left out while RETRY stays.
    menu.contentNoticeDismiss = &dismiss.object();
    menu.contentNotice = &notice.object();
    notice.show(false);
}

// The latest app-update note; tapping it opens the news page.
void newsBox(ui::Node body, MainMenu& menu) {
    // The whole box is the tap area. Its button is handed to the menu, with no action bound at
    // this point.
    ui::Node box = body.button("NewsBox", {.color = palette::surface, .height = size::newsBox});
    menu.newsBoxButton = &box.get<zv::Button>();
    box.image("Stripe", {.color = palette::accent, .place = ui::Place::left(size::stripe)});

    ui::Node content = box.column("Content", {.padding = {44, 44, 28, 30}, .spacing = space::m});
    ui::Node top = content.row("TopLine", {.height = 40});
    top.text("Caption", "LATEST UPDATE", type::captionAccent, {.wrap = false, .flexWidth = 1});
    top.text("More", "READ MORE \u203A", type::controlDim,
             {.align = TextAnchor::MiddleRight, .wrap = false});
    // The sentence is a placeholder in the same label that the menu holds for the note. The box's
    // height is fixed, so the text gets what remains under the top line.
    menu.newsBox =
        &content.text("NewsText", "Update notes appear here as soon as the content has loaded.",
                      type::bodyFit, {.align = TextAnchor::UpperLeft, .flexHeight = 1});
}

// Under the news box while a previous content version is kept: what the last content update
// changed, and WHAT CHANGED, which lists it.
void whatChanged(ui::Node body, MainMenu& menu) {
    // The height is the button's tap target plus the padding above and below it, so the button is
    // not squeezed.
    ui::Node row = body.row("WhatChanged", {.color = palette::surface,
                                            .padding = {44, space::m, space::s, space::s},
                                            .spacing = space::m,
                                            .align = TextAnchor::MiddleLeft,
                                            .height = size::minTarget + 2 * space::s});
    // The flexible width lets the text use all the room up to the button, which stays at the right
    // end.
    menu.whatChangedText =
        &row.text("Text", std::string(MainMenu::kWhatChangedHint), type::detailBright,
                  {.align = TextAnchor::MiddleLeft, .flexWidth = 1});
    ui::Node open = row.button("Open", {.color = palette::surfaceRaised,
                                        .width = size::wideActionButton,
                                        .height = size::minTarget});
    open.text("Label", "WHAT CHANGED", type::control,
              {.align = TextAnchor::MiddleCenter, .wrap = false});
    auto& navigation = open.add<zv::NavigationButton>();
    navigation.category = "Main";
    navigation.name = "WHAT CHANGED";
    // The menu holds the whole row, so text and button come and go together.
    menu.whatChangedBox = &row.object();
    row.show(false);
}

// A tile of the fixed quick-access rows.
ui::Node tile(ui::Node row, const std::string& name, const std::string& title,
              const std::string& text) {
    // Only the look is made here. The node is returned so that the caller can turn the tile into a
    // button and choose what a tap does.
    ui::Node tile = row.column(name, {.color = palette::surfaceRaised,
                                      .padding = {32, 32, 34, 20},
                                      .spacing = space::s,
                                      .width = 0,
                                      .flexWidth = 1});
    tile.text("Title", title, type::heading, {.wrap = false, .height = 48});
    tile.text("Text", text, type::detail, {.align = TextAnchor::UpperLeft, .flexHeight = 1});
    return tile;
}

// A quick-access row: two slots side by side, each for one cell (a loadout or a stat chart).
zv::Template quickAccessRow() {
    // Both slots have the same flexible share and exist from the start, so a cell alone in its row
    // still takes half the width and does not spread over it.
    return ui::templateOf<QuickAccessRow>("QuickAccessRow", [](ui::Node row, QuickAccessRow& view) {
        row.asRow({.spacing = space::m, .spread = true, .height = size::tile});
        view.cellLeft = &row.panel("CellLeft", {.width = 0, .flexWidth = 1}).object();
        view.cellRight = &row.panel("CellRight", {.width = 0, .flexWidth = 1}).object();
    });
}

// A quick-access cell, filling its slot: what kind of record it opens, its name, and what it is
// about.
zv::Template quickAccessCell(std::string name, std::string kind) {
    // The lambda owns its copy of kind, as the template is run after this function has returned.
    // It only reads that copy and so can build any number of cells.
    return ui::templateOf<QuickAccessCell>(std::move(name), [kind = std::move(kind)](
                                                                ui::Node cell,
                                                                QuickAccessCell& view) {
        cell.object().rect.stretch();
        ui::Node button = cell.button("Button", {.color = palette::surfaceRaised});
        view.button = &button.get<zv::Button>();
        // The button's own image, held separately so that the view can change the ground without
        // going through the button.
        view.background = &button.get<zv::Image>();
        button.image("Stripe", {.color = palette::accent, .place = ui::Place::left(size::stripe)});
        ui::Node face = button.column("Face", {.padding = {40, 32, 24, 20}, .spacing = space::xs});
        face.text("Kind", kind, type::captionAccent, {.wrap = false, .height = 40});
        // Gets the height left between the kind above and the detail below, which are both fixed
        // at 40.
        view.title = &face.text("Title", "", type::headingFit,
                                {.align = TextAnchor::UpperLeft, .flexHeight = 1});
        view.detail = &face.text("Detail", "", type::detail, {.wrap = false, .height = 40});
    });
}

// The section takes the rest of the body's height, and the scroll in it takes what the caption
// leaves.
void quickAccess(ui::Node body, MainMenu& menu) {
    ui::Node section = body.column("QuickAccess", {.spacing = space::s, .flexHeight = 1});
    section.text("QuickAccessCaption", "QUICK ACCESS", type::caption,
                 {.align = TextAnchor::LowerLeft, .height = size::captionLine});
    // The rows scroll when there are more of them than fit above the bottom bar.
    ui::Node rows = section.scroll("QuickAccessScroll", {.flexHeight = 1},
                                   {.padding = {0, 0, 0, 24}, .spacing = space::m});
    // Renames the scrolled content, not the scroll around it. This is the object the menu holds as
    // the container, and the fixed rows below are its first children.
    rows.named("QuickAccessContainer");
    menu.quickAccessContainer = &rows.object();

    // The fixed rows and the hint are named by MainMenu's own constants, so layout and menu agree
    // on which child is which. A name typed here by hand could drift from the one the menu uses.
    ui::Node newsAndTips = rows.row(std::string(MainMenu::kNewsAndTipRow),
                                    {.spacing = space::m, .spread = true, .height = size::tile});
    ui::Node news =
        tile(newsAndTips, "NewsTile", "NEWS", "Patch notes and what changed in the stats.");
    // NEWS goes through a method of the menu, unlike the other two fixed tiles, which navigate by
    // category and name.
    ui::onTap(news.add<zv::Button>(), menu, &MainMenu::OpenNews);
    ui::Node tips = tile(newsAndTips, "TipsTile", "TIPS", "Guides for every weapon class and map.");
    // A button, as NEWS: the tile is a control (pressed look, tappable by its text), and its
    // navigation follows the tap.
    tips.add<zv::Button>();
    auto& guides = tips.add<zv::NavigationButton>();
    guides.category = "Main";
    guides.name = "GUIDES";
    ui::Node week = rows.row(std::string(MainMenu::kComingThisWeekRow),
                             {.spacing = space::m, .spread = true, .height = size::tile});
    ui::Node comingThisWeek = tile(week, "ComingThisWeekTile", "COMING THIS WEEK",
                                   "New camo challenges, events and balance changes.");
    // Set up as the TIPS tile is: first the button, then the navigation that goes with it.
    comingThisWeek.add<zv::Button>();
    auto& camos = comingThisWeek.add<zv::NavigationButton>();
    camos.category = "Main";
    camos.name = "CAMOS";
    // Where the camo cards go, while there is none.
    rows.text(std::string(MainMenu::kCamoHintRow), MainMenu::kCamoHint, type::detail,
              {.align = TextAnchor::MiddleLeft});

    // Nothing is built by these four lines; they give the menu the recipes. Loadout and chart
    // cells share one builder and differ only in their name and the kind printed on them.
    menu.quickAccessRowTemplate = quickAccessRow();
    menu.loadoutQuickAccessCellTemplate = quickAccessCell("LoadoutQuickAccessCell", "LOADOUT");
    menu.chartQuickAccessCellTemplate = quickAccessCell("ChartQuickAccessCell", "STAT CHART");
    menu.camosQuickAccessTemplate = camosQuickAccessCard();
}

} // namespace

// The order of the calls is the order on the screen from top to bottom. The header stays outside
// the body, and the body takes the height below it. MainMenu is added before the sections because
// each helper writes into it.
zv::GameObject& buildHome(zv::ui::Node canvas, const zv::ui::Place& place) {
    ui::Node home = canvas.column("Home", {.place = place});
    auto& menu = home.add<MainMenu>();
    header(home, menu);
    ui::Node body = home.column(
        "Body",
        {.padding = {space::side, space::side, 32, 30}, .spacing = space::l, .flexHeight = 1});
    contentNotice(body, menu);
    selectGame(body, menu);
    newsBox(body, menu);
    whatChanged(body, menu);
    quickAccess(body, menu);

    // The detail box of a quick-access camo card, hidden until a card asks for it.
    ui::Node infoBox =
        home.panel("QuickAccessInfoBox",
                   {.color = palette::surface, .place = ui::Place::centre(size::camoInfoBox)});
    // The menu keeps the box and the panel inside it as two separate objects. The box is a child
    // of home, not of the body, and is added last, so it lies centred over all sections.
    menu.quickAccessInfo = &buildQuickAccessInfo(infoBox, menu);
    infoBox.show(false);
    menu.quickAccessInfoBox = &infoBox.object();
    return home;
}

} // namespace zorvik
