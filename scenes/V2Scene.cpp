#include "scenes/V2Scene.h"

#include "app/AppController.h"
#include "app/GameModeButton.h"
#include "app/MainMenu.h"
#include "app/ZorvikController.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AnimationFlags.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/NavigationButton.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/AppControllers.h"
#include "scenes/SceneKit.h"

#include <string>

namespace zorvik {

namespace {

using namespace kit;
using zv::FontStyleBold;
using zv::TextAnchor;

constexpr float kSide = 40.0f;

// Header: the app's name and the version of the content on display.
void buildHeader(zv::GameObject& home, MainMenu& menu) {
    zv::GameObject& header = panel(home, "Header", palette::surface);
    bandFromTop(header, 0, 230);

    zv::Label& title = label(header, "Title", "ZORVIK", 84, palette::accent, TextAnchor::MiddleLeft,
                             FontStyleBold);
    fill(title.gameObject(), kSide, 0, 40, 100);
    title.font = "Roboto-Bold";
    zv::Label& tagline =
        label(header, "Tagline", "STATS  \u00B7  LOADOUTS  \u00B7  CAMOS", 28, palette::textDim);
    fill(tagline.gameObject(), kSide + 4, 0, 135, 45);

    zv::Label& caption = label(header, "StatsVersionCaption", "STATS VERSION", 24, palette::textDim,
                               TextAnchor::LowerRight, FontStyleBold);
    fill(caption.gameObject(), 0, kSide, 50, 138);
    zv::Label& version =
        label(header, "StatsVersionText", "\n", 28, palette::text, TextAnchor::UpperRight);
    fill(version.gameObject(), 540, kSide, 98, 30);
    menu.statsVersionText = &version;

    zv::GameObject& rule = panel(header, "AccentRule", palette::accent);
    bandFromBottom(rule, 0, 6);
}

// The open look of a game button (the selected game): an accent card with dark text and the
// selection marker; the closed look: a raised card with dim text.
zv::AnimationFlags& addGameButtonLook(zv::GameObject& card, zv::Label& title, zv::Label& subtitle,
                                      zv::GameObject& marker) {
    auto& flags = card.addComponent<zv::AnimationFlags>();
    zv::Ref<zv::Image> background(card.getComponent<zv::Image>());
    zv::Ref<zv::Label> big(&title);
    zv::Ref<zv::Label> small(&subtitle);
    zv::ObjectRef selected(&marker);
    flags.bind(GameModeButton::kOpenFlag, [background, big, small, selected](bool open) {
        if (background) {
            background->color = open ? palette::accent : palette::surfaceRaised;
        }
        if (big) {
            big->color = open ? palette::textOnAccent : palette::textDim;
        }
        if (small) {
            small->color = open ? palette::textOnAccent : palette::textDim;
        }
        if (selected) {
            selected->setActive(open);
        }
    });
    return flags;
}

// One game button: a card whose look follows the animation flag "Open".
GameModeButton& buildGameButton(zv::GameObject& row, const std::string& name,
                                const std::string& codGame, const std::string& title,
                                const std::string& subtitle, MainMenu& menu) {
    zv::GameObject& card = panel(row, name, palette::surfaceRaised);
    layoutSize(card, -1, 280, 1, -1);
    zv::Button& button = makeButton(card);

    zv::Label& big =
        label(card, "Title", title, 64, palette::textDim, TextAnchor::MiddleCenter, FontStyleBold);
    fill(big.gameObject(), 12, 12, 60, 110);
    big.autoSizing = true;
    big.fontSizeMin = 32;
    big.fontSizeMax = 64;
    big.wordWrapping = false;
    zv::Label& small =
        label(card, "Subtitle", subtitle, 26, palette::textDim, TextAnchor::MiddleCenter);
    fill(small.gameObject(), 12, 12, 175, 55);
    zv::GameObject& marker = panel(card, "SelectedMarker", palette::textOnAccent);
    bandFromBottom(marker, 24, 8, 90);

    auto& gameButton = card.addComponent<GameModeButton>();
    gameButton.codGame = codGame;
    gameButton.animator = &addGameButtonLook(card, big, small, marker);

    zv::Ref<MainMenu> owner(&menu);
    button.onClick.addListener([owner, codGame] {
        if (owner) {
            owner->SetCODGame(codGame);
        }
    });
    return gameButton;
}

void buildGameButtons(zv::GameObject& home, MainMenu& menu) {
    zv::Label& caption = label(home, "SelectGameCaption", "SELECT GAME", 28, palette::textDim,
                               TextAnchor::LowerLeft, FontStyleBold);
    bandFromTop(caption.gameObject(), 262, 44, kSide);

    zv::GameObject& row = home.createChild("GameButtons");
    bandFromTop(row, 322, 280, kSide);
    auto& layout = row.addComponent<zv::HorizontalLayoutGroup>();
    layout.spacing = 30;
    layout.childForceExpandWidth = true;
    layout.childForceExpandHeight = true;

    menu.MWButton = &buildGameButton(row, "MWButton", "MW", "MW", "MULTIPLAYER", menu);
    menu.CWButton = &buildGameButton(row, "CWButton", "CW", "COLD WAR", "MULTIPLAYER", menu);
    menu.WZButton = &buildGameButton(row, "WZButton", "WZ", "WARZONE", "BATTLE ROYALE", menu);
}

// The latest app-update note; tapping it opens the news page.
void buildNewsBox(zv::GameObject& home, MainMenu& menu) {
    zv::GameObject& box = panel(home, "NewsBox", palette::surface);
    bandFromTop(box, 642, 270, kSide);
    menu.newsBoxButton = &makeButton(box);

    zv::GameObject& stripe = panel(box, "Stripe", palette::accent);
    stripe.rect.anchorMin = {0, 0};
    stripe.rect.anchorMax = {0, 1};
    stripe.rect.pivot = {0, 0.5f};
    stripe.rect.sizeDelta = {10, 0};

    zv::Label& caption = label(box, "Caption", "LATEST UPDATE", 28, palette::accent,
                               TextAnchor::MiddleLeft, FontStyleBold);
    bandFromTop(caption.gameObject(), 28, 40, 44);
    zv::Label& more = label(box, "More", "READ MORE \u203A", 26, palette::textDim,
                            TextAnchor::MiddleRight, FontStyleBold);
    bandFromTop(more.gameObject(), 28, 40, 44);

    zv::Label& note =
        label(box, "NewsText", "Update notes appear here as soon as the content has loaded.", 34,
              palette::text, TextAnchor::UpperLeft);
    fill(note.gameObject(), 44, 44, 90, 30);
    note.autoSizing = true;
    note.fontSizeMin = 22;
    note.fontSizeMax = 34;
    menu.newsBox = &note;

    zv::GameObject& page = home.createChild("NewsPageView");
    fill(page);
    page.setActive(false);
    menu.newsPageView = &page;
}

// A tile of the fixed quick-access rows.
void buildTile(zv::GameObject& row, const std::string& name, const std::string& title,
               const std::string& text) {
    zv::GameObject& tile = panel(row, name, palette::surfaceRaised);
    layoutSize(tile, -1, 190, 1, -1);
    zv::Label& heading =
        label(tile, "Title", title, 32, palette::text, TextAnchor::MiddleLeft, FontStyleBold);
    bandFromTop(heading.gameObject(), 34, 48, 32);
    zv::Label& body = label(tile, "Text", text, 26, palette::textDim, TextAnchor::UpperLeft);
    fill(body.gameObject(), 32, 32, 96, 20);
}

void buildQuickAccess(zv::GameObject& home, MainMenu& menu) {
    zv::Label& caption = label(home, "QuickAccessCaption", "QUICK ACCESS", 28, palette::textDim,
                               TextAnchor::LowerLeft, FontStyleBold);
    bandFromTop(caption.gameObject(), 940, 44, kSide);

    // The rows scroll when there are more of them than fit above the bottom bar.
    zv::GameObject& view = panel(home, "QuickAccessScroll", zv::Color::clear());
    fill(view, kSide, kSide, 1000, 200);
    zv::GameObject& container = view.createChild("QuickAccessContainer");
    bandFromTop(container, 0, 0);
    auto& column = container.addComponent<zv::VerticalLayoutGroup>();
    column.spacing = 24;
    column.padding.bottom = 24;
    column.childForceExpandHeight = false;
    column.childControlHeight = true;
    auto& fitter = container.addComponent<zv::ContentSizeFitter>();
    fitter.verticalFit = zv::ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = view.addComponent<zv::ScrollRect>();
    scroll.content = &container;
    scroll.horizontal = false;
    menu.quickAccessContainer = &container;

    zv::GameObject& newsAndTips = container.createChild("NewsAndTipRow");
    auto& newsRow = newsAndTips.addComponent<zv::HorizontalLayoutGroup>();
    newsRow.spacing = 24;
    layoutSize(newsAndTips, -1, 190, -1, 0);
    buildTile(newsAndTips, "NewsTile", "NEWS", "Patch notes and what changed in the stats.");
    buildTile(newsAndTips, "TipsTile", "TIPS", "Guides for every weapon class and map.");

    zv::GameObject& comingThisWeek = container.createChild("ComingThisWeekRow");
    auto& weekRow = comingThisWeek.addComponent<zv::HorizontalLayoutGroup>();
    weekRow.spacing = 24;
    layoutSize(comingThisWeek, -1, 190, -1, 0);
    buildTile(comingThisWeek, "ComingThisWeekTile", "COMING THIS WEEK",
              "New camo challenges, events and balance changes.");

    // The detail box of a quick-access camo card, hidden until a card asks for it.
    zv::GameObject& infoBox = panel(home, "QuickAccessInfoBox", palette::surface);
    centred(infoBox, 960, 640);
    zv::GameObject& info = infoBox.createChild("QuickAccessInfo");
    fill(info, 40, 40, 40, 40);
    infoBox.setActive(false);
    menu.quickAccessInfoBox = &infoBox;
    menu.quickAccessInfo = &info;
}

// The bottom bar: one navigation button per section of the app.
void buildBottomBar(zv::GameObject& home) {
    zv::GameObject& bar = panel(home, "BottomBar", palette::surface);
    bandFromBottom(bar, 0, 170);
    auto& row = bar.addComponent<zv::HorizontalLayoutGroup>();
    row.padding = {20, 20, 20, 20};
    row.spacing = 12;

    const char* sections[] = {"WEAPONS", "COMPARE", "CHARTS", "CAMOS", "GUIDES"};
    for (const char* section : sections) {
        zv::GameObject& item = panel(bar, std::string(section) + "Button", palette::surface);
        layoutSize(item, -1, -1, 1, 1);
        makeButton(item);
        auto& nav = item.addComponent<zv::NavigationButton>();
        nav.category = "Main";
        nav.name = section;
        zv::Label& text = label(item, "Label", section, 26, palette::text, TextAnchor::MiddleCenter,
                                FontStyleBold);
        text.wordWrapping = false;
    }
}

// The loading screen: covers everything while content downloads.
void buildLoadingScreen(zv::GameObject& canvas, ZorvikController& zorvik) {
    zv::GameObject& screen = panel(canvas, "LoadingScreen", palette::overlay);
    fill(screen);

    zv::GameObject& card = panel(screen, "LoadingCard", palette::surface);
    centred(card, 880, 360);
    zv::Label& title = label(card, "Title", "UPDATING CONTENT", 48, palette::accent,
                             TextAnchor::MiddleCenter, FontStyleBold);
    bandFromTop(title.gameObject(), 50, 70, 40);
    zv::Label& hint = label(card, "Hint", "Fetching the latest weapon stats", 28, palette::textDim,
                            TextAnchor::MiddleCenter);
    bandFromTop(hint.gameObject(), 122, 44, 40);

    zv::GameObject& track = panel(card, "ProgressBarTrack", palette::surfaceRaised);
    bandFromTop(track, 200, 28, 60);
    zv::GameObject& fillObject = panel(track, "ProgressBarFill", palette::accent);
    fill(fillObject);
    auto* bar = fillObject.getComponent<zv::Image>();
    bar->type = zv::Image::Type::Filled;
    bar->setFillAmount(0);

    zv::Label& progress = label(card, "ProgressText", "Download Progress: 0%", 32, palette::text,
                                TextAnchor::MiddleCenter);
    bandFromTop(progress.gameObject(), 256, 56, 40);

    zorvik.loadingScreen = &screen;
    zorvik.loadingScreenProgressBar = bar;
    zorvik.loadingScreenProgressText = &progress;
    screen.setActive(false);
}

} // namespace

void buildV2Scene(zv::Scene& scene, const SceneSettings& settings) {
    AppControllers controllers = addAppControllers(scene, settings);

    zv::GameObject& canvasObject = scene.create("Canvas");
    auto& canvas = canvasObject.addComponent<zv::Canvas>();
    controllers.app->zorvikCanvas = &canvas;
    auto& navigator = canvasObject.addComponent<zv::Navigator>();

    zv::GameObject& background = panel(canvasObject, "Background", palette::background);
    fill(background);

    zv::GameObject& home = canvasObject.createChild("Home");
    fill(home);
    auto& menu = home.addComponent<MainMenu>();
    buildHeader(home, menu);
    buildGameButtons(home, menu);
    buildNewsBox(home, menu);
    buildQuickAccess(home, menu);
    buildBottomBar(home);
    navigator.addScreen("Main", "Home", home);

    buildLoadingScreen(canvasObject, *controllers.zorvik);
}

} // namespace zorvik
