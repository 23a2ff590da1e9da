#include "scenes/V2Scene.h"

#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "content/DataController.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Navigator.h"
#include "scenes/AppControllers.h"
#include "scenes/ContentStart.h"
#include "scenes/camos/CamosLayout.h"
#include "scenes/changes/WhatChangedLayout.h"
#include "scenes/charts/StatChartsLayout.h"
#include "scenes/compare/CompareLayout.h"
#include "scenes/compare/TTKGraphLayout.h"
#include "scenes/frame/BottomBarLayout.h"
#include "scenes/frame/LoadingScreenLayout.h"
#include "scenes/frame/ToastLayout.h"
#include "scenes/guides/GuidesLayout.h"
#include "scenes/home/HomeLayout.h"
#include "scenes/news/NewsLayout.h"
#include "scenes/settings/SettingsLayout.h"
#include "scenes/weapons/StatOptionsLayout.h"
#include "scenes/weapons/WeaponListLayout.h"
#include "scenes/weapons/WeaponStatCardLayout.h"
#include "screens/camos/CamosView.h"
#include "screens/changes/WhatChangedView.h"
#include "screens/charts/StatChartsView.h"
#include "screens/charts/StatOptions.h"
#include "screens/compare/CompareWeaponsController.h"
#include "screens/compare/CompareWeaponsView.h"
#include "screens/compare/TTKGraphView.h"
#include "screens/guides/GuidesMenuData.h"
#include "screens/home/MainMenu.h"
#include "screens/settings/SettingsView.h"
#include "screens/weapons/LoadoutView.h"
#include "screens/weapons/WeaponStatAttachmentsGroup.h"
#include "screens/weapons/WeaponStatCard.h"
#include "screens/weapons/WeaponStatsList.h"
#include "style/Style.h"
#include "widgets/Toast.h"

namespace zorvik {

namespace ui = zv::ui;
using namespace style;

void buildV2Scene(zv::Scene& scene, const SceneSettings& settings) {
    AppControllers controllers = addAppControllers(scene, settings);

    ui::Node canvas = scene.create("Canvas");
    controllers.app->zorvikCanvas = &canvas.add<zv::Canvas>();
    auto& navigator = canvas.add<zv::Navigator>();
    canvas.image("Background", {.color = palette::background});

    // The top-level screens fill the canvas above the bottom bar; the screens opened from them
    // cover it.
    const ui::Place aboveBar = ui::Place::fill({0, 0, 0, static_cast<int>(size::bottomBar)});
    zv::GameObject& home = buildHome(canvas, aboveBar);
    navigator.addScreen("Main", "Home", home);
    // The home screen shows the content on display and how its refreshes end; the app's data
    // comes up where the home screen starts.
    MainMenu& menu = *home.getComponent<MainMenu>();
    DataController& data = *controllers.data;
    ui::onChange(data.contentReplaced, menu, &MainMenu::Initialize);
    ui::onChange(data.refreshFailed, menu, &MainMenu::ShowContentProblem);
    ui::onChange(data.refreshEnded, menu, &MainMenu::OnRefreshEnded);
    auto& contentStart = home.addComponent<ContentStart>();
    contentStart.data = &data;
    contentStart.home = &menu;

    // Built before the list that opens it, placed over the bar below.
    WeaponStatCardScreen card = buildWeaponStatCard(canvas, navigator);
    ui::onChange(controllers.stats->settingsChanged, card.card, &WeaponStatCard::OnSettingsChanged);
    zv::GameObject& weapons = buildWeaponList(canvas, aboveBar, navigator, card.card, card.screen);
    zv::Ref<WeaponStatsList> list(weapons.getComponent<WeaponStatsList>());
    navigator.addScreen("Main", "WEAPONS", weapons,
                        [list] { list->Initialize(AppController::SelectedGame()); });
    zv::GameObject& compare = buildCompare(canvas, aboveBar, navigator);
    // The comparison's FROM MY LOADOUTS: the weapon list whose cells show a weapon's loadouts.
    navigator.addScreen(CompareWeaponsView::kFromLoadoutsCategory,
                        CompareWeaponsView::kFromLoadoutsName, weapons,
                        [list] { list->InitializeCompareWeapons(); });
    zv::Ref<CompareWeaponsView> compareView(compare.getComponent<CompareWeaponsView>());
    navigator.addScreen("Main", "COMPARE", compare,
                        [compareView] { compareView->InitializeFromMenu(); });
    // The stat card's COMPARE, and a loadout row of the comparison's weapon list, move on to the
    // comparison as it is.
    // TTK GRAPH of the comparison opens the graph screen with its picker.
    zv::GameObject& graph = buildTTKGraph(canvas, navigator);
    zv::Ref<TTKGraphView> graphView(graph.getComponent<TTKGraphView>());
    navigator.addScreen("Compare", "TTKGraph", graph, [graphView] {
        const CompareWeaponsController* comparison = CompareWeaponsController::Instance();
        graphView->InitializeWith(comparison ? comparison->Compared()
                                             : CompareWeaponsController::WeaponList{});
    });
    navigator.addScreen(WeaponStatCard::kCompareCategory, WeaponStatCard::kCompareName, compare,
                        [compareView] { compareView->InitializeWithComparison(); });
    navigator.addScreen(LoadoutView::kCompareCategory, LoadoutView::kCompareName, compare,
                        [compareView] { compareView->InitializeWithComparison(); });
    zv::GameObject& camos = buildCamos(canvas, aboveBar, navigator);
    zv::Ref<CamosView> camosView(camos.getComponent<CamosView>());
    navigator.addScreen("Main", "CAMOS", camos, [camosView] { camosView->Initialize(); });
    zv::GameObject& charts = buildStatCharts(canvas, aboveBar, navigator, card.card, card.screen);
    zv::Ref<StatChartsView> chartsView(charts.getComponent<StatChartsView>());
    navigator.addScreen("Main", "CHARTS", charts, [chartsView] { chartsView->Initialize(true); });
    // The home screen's quick-access loadouts and charts open these two.
    menu.weaponStatCard = &card.card;
    menu.statChartsView = chartsView;
    GuidesScreens guides = buildGuides(canvas, aboveBar, navigator);
    zv::Ref<GuidesMenuData> guidesMenu(&guides.menuData);
    navigator.addScreen("Main", "GUIDES", guides.menu, [guidesMenu] { guidesMenu->Initialize(); });

    buildBottomBar(canvas);
    // The screens opened from the top-level ones cover the bar.
    card.screen.setSiblingIndex(canvas.object().childCount());
    graph.setSiblingIndex(canvas.object().childCount());
    guides.listAndGuide.setSiblingIndex(canvas.object().childCount());
    guides.map.setSiblingIndex(canvas.object().childCount());
    navigator.addScreen("Guides", "Guide", guides.listAndGuide);
    navigator.addScreen("Guides", "Map", guides.map);
    // Opened by the home screen's news box and NEWS tile (MainMenu::OpenNews fills it).
    zv::GameObject& news = buildNewsPage(canvas, navigator);
    menu.newsPageView = &news;
    navigator.addScreen("News", "Page", news);
    // Opened by the home header's SETTINGS.
    zv::GameObject& settingsScreen = buildSettings(canvas, navigator);
    zv::Ref<SettingsView> settingsView(settingsScreen.getComponent<SettingsView>());
    navigator.addScreen("Settings", "Settings", settingsScreen,
                        [settingsView] { settingsView->Initialize(); });
    // Opened by the home screen's WHAT CHANGED; a weapon there opens the card, drawn over it.
    zv::GameObject& whatChanged = buildWhatChanged(canvas, ui::Place::fill(), navigator, card.card);
    zv::Ref<WhatChangedView> whatChangedView(whatChanged.getComponent<WhatChangedView>());
    navigator.addScreen("Main", "WHAT CHANGED", whatChanged,
                        [whatChangedView] { whatChangedView->Initialize(); });
    card.screen.setSiblingIndex(canvas.object().childCount());
    // OPTIONS opens the stat options panel over the card.
    zv::GameObject& options = buildStatOptions(card.screen, card.card);
    zv::ui::onTap(card.options, *options.getComponent<StatOptions>(), &StatOptions::Show);
    navigator.addScreen("Weapons", "Card", card.screen);
    navigator.showFirst("Main", "Home");

    // Confirmations and failures the player must read, over every screen.
    Toast& toast = buildToast(canvas);
    zv::Ref<Toast> toastRef(&toast);
    card.card.weaponStatAttachmentsGroup->toast = toastRef;
    settingsView->toast = toastRef;
    chartsView->toast = toastRef;
    card.card.loadoutView->getComponent<LoadoutView>()->toast = toastRef;
    zv::ui::onChange(controllers.data->onSaveFailed, toast, &Toast::ShowUntilClosed);

    buildLoadingScreen(canvas, *controllers.zorvik);
}

} // namespace zorvik
