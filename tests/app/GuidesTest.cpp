// The guides on the demo content and on odd content, driven by taps: the menu of the selected
// game and of "ALL", the list-and-guide screen, and the map screen with its markers, zoomed with
// the wheel and with two fingers.

#include "app/AppController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/ScrollRect.h"
#include "screens/guides/GuidesMenuData.h"
#include "screens/guides/GuidesSubCategoryButton.h"
#include "screens/guides/ListAndGuideView.h"
#include "screens/guides/MapGuideBox.h"
#include "screens/guides/MapGuideMarker.h"
#include "screens/guides/SingleCategoryBox.h"
#include "screens/guides/SingleGuideBox.h"
#include "screens/guides/WarzoneMapView.h"
#include "screens/home/MainMenu.h"
#include "tests/app/AppHarness.h"
#include "tests/content/ContentDocument.h"
#include "widgets/PinchableScrollRect.h"
#include "widgets/ScrollSnapRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

// Opens the guide screens by taps and then checks the live view components: which boxes exist,
// which are active, their texts, colours and positions. The helpers walk the children of a view's
// containers, and guidesMenu starts from the navigator's current screen, so they must be called
// once the wanted screen is open and filled. The demo tests load the demo folder by file URL, one
// test writes its own content before the app starts, and two table tests call static functions
// with no app at all. View references are kept across BACK, which relies on the screen being
// reused for the next entry.
constexpr const char* kDemo = ZV_SOURCE_DIR "/demo/content";

// The function returns a reference, and ASSERT macros need a void function, so the checks only
// record a failure and go on. Call it only while the guides menu is the current screen.
GuidesMenuData& guidesMenu() {
    zv::GameObject* screen = zv::Navigator::current()->currentScreen();
    EXPECT_NE(screen, nullptr);
    auto* menu = screen->getComponent<GuidesMenuData>();
    EXPECT_NE(menu, nullptr);
    return *menu;
}

// One header per category box, in the order on screen. Every child of the content object must
// carry a SingleCategoryBox, because the component is used directly.
std::vector<std::string> categoriesShown(GuidesMenuData& menu) {
    std::vector<std::string> out;
    for (zv::GameObject* box : menu.contentObject->children()) {
        out.push_back(box->getComponent<SingleCategoryBox>()->categoryHeader->text());
    }
    return out;
}

// The guide items of the list-and-guide screen, and which of them are highlighted.
std::vector<SingleGuideBox*> guideItems(ListAndGuideView& view) {
    std::vector<SingleGuideBox*> out;
    // The items lie two levels down: the container holds lists and each list holds the items.
    // Children without a SingleGuideBox are passed over.
    for (zv::GameObject* list : view.buttonContainer->children()) {
        for (zv::GameObject* item : list->children()) {
            if (auto* box = item->getComponent<SingleGuideBox>()) {
                out.push_back(box);
            }
        }
    }
    return out;
}

// One flag per guide item in list order, so {true, false, false} means that the first of three is
// marked.
std::vector<bool> highlights(ListAndGuideView& view) {
    std::vector<bool> out;
    for (SingleGuideBox* box : guideItems(view)) {
        out.push_back(box->selectedBox->activeSelf());
    }
    return out;
}

// The text of the guide page on show.
std::string shownText(ListAndGuideView& view) {
    // The pager sits on the same object as a ScrollRect, whose content has one child per page, so
    // the current page number is the child's index. The label search includes inactive objects.
    zv::GameObject* pages =
        view.guidePager->gameObject().getComponent<zv::ScrollRect>()->content.get();
    zv::GameObject* page = pages->child(static_cast<std::size_t>(view.guidePager->currentPage()));
    return page->getComponentInChildren<zv::Label>(true)->text();
}

std::vector<MapGuideMarker*> markers(WarzoneMapView& view) {
    std::vector<MapGuideMarker*> out;
    for (zv::GameObject* child : view.mapImage->gameObject().children()) {
        if (auto* marker = child->getComponent<MapGuideMarker>()) {
            out.push_back(marker);
        }
    }
    return out;
}

// Where a marker's coordinates lie on the canvas, from the map picture's top-left corner at the
// picture's current scale.
zv::Vec2 spotOnCanvas(WarzoneMapView& view, const MapGuideMarker& marker) {
    zv::GameObject& map = view.mapImage->gameObject();
    // Marker y counts down from the picture's top while the rect's y goes up, hence height - y: in
    // a picture 1000 high, y 412.2 lies 587.8 above the lower edge. localToCanvas then applies the
    // picture's current scale, so the result follows the zoom.
    return zv::localToCanvas(map).apply(zv::localRect(map).min() +
                                        zv::Vec2{marker.x, zv::localRect(map).height - marker.y});
}

TEST(Guides, TheMenuShowsTheSelectedGamesCategoriesAndThoseOfEveryGame) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    // Both lists end in the same two categories, which belong to every game and come after the
    // game's own.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases{
        {"MW",
         {"Weapon Basics", "Field Tips", "Battle Maps", "Getting Started", "Training Grounds"}},
        {"WARZONE",
         {"Drop Zones", "Economy", "Island Maps", "Getting Started", "Training Grounds"}},
    };
    for (const auto& [game, categories] : cases) {
        // Back to the home screen, as the second game is picked there and not on the first game's
        // menu.
        zv::Navigator::current()->showFirst("Main", "Home");
        app.run(std::string("tap \"") + game + "\"");
        app.run("tap GUIDES");
        app.run("settle");
        EXPECT_EQ(categoriesShown(guidesMenu()), categories) << game;
    }
    // The stickers arrive from the asset loader.
    auto* entry =
        guidesMenu().contentObject->child(0)->getComponentInChildren<GuidesSubCategoryButton>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->SubCategoryImage->sprite.name, "Stickers/Parachute.png");
}

TEST(Guides, TappingAGuideMovesTheHighlightAndShowsItsText) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    app.run("tap MW");
    app.run("tap GUIDES");
    app.run("settle");
    app.run("tap \"Reading a stat card\"");
    app.run("settle");
    ListAndGuideView& view =
        *zv::Navigator::current()->currentScreen()->getComponent<ListAndGuideView>();
    EXPECT_EQ(view.topTitle->text(), "Reading a stat card");
    ASSERT_EQ(guideItems(view).size(), 3u);
    EXPECT_EQ(highlights(view), (std::vector<bool>{true, false, false}));
    EXPECT_NE(shownText(view).find("weapon's <b>name</b>"), std::string::npos);

    app.run("tap \"Stat lines\"");
    EXPECT_EQ(highlights(view), (std::vector<bool>{false, true, false}));
    const std::string second = shownText(view);
    EXPECT_NE(second.find("base value"), std::string::npos) << second;
    app.run("tap \"Stat lines\"");
    EXPECT_EQ(highlights(view), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(shownText(view), second);

    // A fast swipe to the left shows the next guide and moves the highlight with it.
    app.run("drag Canvas/ListAndGuide/Guide -300 0 0.2");
    app.run("frames 60");
    EXPECT_EQ(highlights(view), (std::vector<bool>{false, false, true}));
    EXPECT_NE(shownText(view).find("damage"), std::string::npos) << shownText(view);
    app.run("tap \"\u2039 PREVIOUS\"");
    app.run("frames 60");
    EXPECT_EQ(highlights(view), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(shownText(view), second);

    // Another entry replaces the list.
    app.run("tap BACK");
    app.run("tap \"Range bands\"");
    // The view found for the first entry is read again: the screen is filled anew, not built a
    // second time.
    EXPECT_EQ(view.topTitle->text(), "Range bands");
    EXPECT_EQ(highlights(view).front(), true);
    EXPECT_EQ(guideItems(view).front()->title->text(), "What a band is");
}

// Settle has to outlast the pager's glide, or a script would read a page that is still halfway
// across.
TEST(Guides, SettleWaitsForThePagerToReachTheTappedGuide) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    app.run("tap MW");
    app.run("tap GUIDES");
    app.run("settle");
    app.run("tap \"Reading a stat card\"");
    app.run("settle");
    ListAndGuideView& view =
        *zv::Navigator::current()->currentScreen()->getComponent<ListAndGuideView>();
    zv::GameObject& screen = *zv::Navigator::current()->currentScreen();
    // The second guide, then back to the first: each time the script reads the page at rest.
    for (const char* guide : {"Stat lines", "The header"}) {
        app.run(std::string("tap \"") + guide + "\"");
        app.run("settle");
        EXPECT_FALSE(view.guidePager->gliding()) << guide;
        zv::GameObject* pages =
            view.guidePager->gameObject().getComponent<zv::ScrollRect>()->content.get();
        zv::GameObject* page =
            pages->child(static_cast<std::size_t>(view.guidePager->currentPage()));
        const zv::Rect shown = zv::rectOnCanvas(*page);
        const zv::Rect onScreen = zv::rectOnCanvas(screen);
        // At rest the page's left edge meets the pager's left edge within half a unit; halfway
        // through a glide it would be off by part of a page.
        EXPECT_NEAR(shown.x, zv::rectOnCanvas(view.guidePager->gameObject()).x, 0.5f) << guide;
        EXPECT_GE(shown.x, onScreen.x - 0.5f) << guide;
        EXPECT_LE(shown.x + shown.width, onScreen.x + onScreen.width + 0.5f) << guide;
    }
    // PREVIOUS on the first page and NEXT on the last are disabled, and look it.
    const auto usable = [&](const zv::ObjectRef& button) {
        return button->getComponent<zv::Button>()->isInteractable();
    };
    ScrollSnapRect& pager = *view.guidePager;
    ASSERT_EQ(pager.currentPage(), 0);
    EXPECT_FALSE(usable(pager.prevButton));
    EXPECT_TRUE(usable(pager.nextButton));
    EXPECT_EQ(pager.prevButton->getComponentInChildren<zv::Label>()->color,
              *pager.disabledLabelColor);
    // Both taps come without a wait, so the second may arrive while the first still glides; it has
    // to count on from the page aimed at. With three guides, 0 goes to 1 and then to 2, the last.
    app.run("tap \"NEXT \u203a\"");
    app.run("tap \"NEXT \u203a\"");
    app.run("settle");
    ASSERT_EQ(pager.currentPage(), pager.pageCount() - 1);
    EXPECT_TRUE(usable(pager.prevButton));
    EXPECT_FALSE(usable(pager.nextButton));
    // The refusal is the expected result, so the driver is asked directly and its ok flag is read.
    EXPECT_FALSE(app.driver().run("tap \"NEXT \u203a\"").ok) << "a disabled control takes no tap";
    app.run("audit");
}

TEST(Guides, AMapShowsItsMarkersOnTheirSpotsAtEveryZoomAndTheyOpenTheirDescriptions) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    app.run("tap MW");
    app.run("tap GUIDES");
    app.run("settle");
    app.run("tap Harrowgate");
    app.run("settle");
    WarzoneMapView& view =
        *zv::Navigator::current()->currentScreen()->getComponent<WarzoneMapView>();
    EXPECT_EQ(view.mapNameLabel1->text(), "Harrowgate");
    EXPECT_EQ(view.mapImage->sprite.name, "Maps/Harrowgate.png");
    EXPECT_TRUE(view.mapGuideBox->gameObject().activeInHierarchy());
    // No guide of the map is chosen yet, so the list of guides shows and the picture bears no
    // markers.
    EXPECT_TRUE(markers(view).empty());

    app.run("tap \"Supply caches\"");
    app.run("settle");
    EXPECT_FALSE(view.mapGuideBox->gameObject().activeInHierarchy());
    EXPECT_TRUE(view.mapGuideInfoBox->gameObject().activeInHierarchy());
    EXPECT_FALSE(view.mapGuideInfoBox->guideLabel->gameObject().activeSelf());
    std::vector<MapGuideMarker*> placed = markers(view);
    ASSERT_FALSE(placed.empty());
    // "Red tower" names no colour word (the test is case-sensitive): the built colour stays.
    EXPECT_EQ(placed.front()->markerText->text(), "Red tower");
    EXPECT_FLOAT_EQ(placed.front()->x, 202.3f);
    EXPECT_FLOAT_EQ(placed.front()->y, 412.2f);

    PinchableScrollRect& scroll = *view.mapScroll;
    const float fitted = scroll._currentZoom;
    app.run("wheel Canvas/MapView/MapFrame/Map 2");
    // Two wheel steps make a factor of 1.2 on the zoom at opening: a fitted zoom of 0.5 has to
    // become 0.6.
    EXPECT_NEAR(scroll._currentZoom, fitted * 1.2f, 1e-3f);
    app.run("settle");
    app.run("frames 60");
    // _currentZoom is the zoom aimed at and the picture's scale follows over several frames, so
    // they are compared only after a wait.
    EXPECT_NEAR(view.mapImage->gameObject().rect.localScale.x, scroll._currentZoom, 2e-3f);
    app.run("pinch Canvas/MapView/MapFrame/Map 1.5 0.3");
    app.run("frames 60");
    EXPECT_GT(scroll._currentZoom, fitted * 1.2f);
    // With the fingers lifted, panning has to be possible again.
    EXPECT_FALSE(scroll.blockPan);
    for (MapGuideMarker* marker : markers(view)) {
        // The picture is zoomed by now, so a marker placed without regard to the scale would drift
        // off its spot by more than the half unit allowed.
        const zv::Vec2 centre = zv::rectOnCanvas(marker->gameObject()).center();
        const zv::Vec2 spot = spotOnCanvas(view, *marker);
        EXPECT_NEAR(centre.x, spot.x, 0.5f) << marker->markerText->text();
        EXPECT_NEAR(centre.y, spot.y, 0.5f) << marker->markerText->text();
        // Same size on screen at any zoom.
        EXPECT_NEAR(zv::rectOnCanvas(marker->gameObject()).width, 126.0f, 0.5f);
    }

    // A marker still on screen takes the tap and shows its description.
    bool tapped = false;
    // Zooming may have moved some markers out of the frame, where a tap fails, so they are tried
    // in turn until one takes it. One success is enough.
    for (MapGuideMarker* marker : markers(view)) {
        const std::string path = marker->gameObject().path();
        zv::DriverResult result = app.driver().run("tap-path \"" + path + "\"");
        if (result.ok) {
            tapped = true;
            EXPECT_TRUE(view.mapGuideInfoBox->guideLabel->gameObject().activeSelf());
            EXPECT_FALSE(view.mapGuideInfoBox->guideLabel->text().empty());
            break;
        }
    }
    EXPECT_TRUE(tapped);

    // Another map starts without the first one's markers.
    app.run("tap BACK");
    app.run("tap Saltmarsh");
    app.run("settle");
    EXPECT_TRUE(markers(view).empty());
    EXPECT_TRUE(view.mapGuideBox->gameObject().activeInHierarchy());
}

TEST(Guides, TheQuickAccessTilesOpenTheNewsTheGuidesAndTheCamoTracker) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    zv::GameObject* row =
        MainMenu::Instance()->quickAccessContainer->findChild(MainMenu::kNewsAndTipRow);
    ASSERT_NE(row, nullptr);
    zv::Navigator* navigator = zv::Navigator::current();
    app.run("tap-path \"" + row->findChild("NewsTile")->path() + "\"");
    EXPECT_EQ(navigator->currentScreen()->name(), "NewsPage");
    app.run("tap BACK");
    // By their titles, as a player taps them.
    app.run("tap TIPS");
    EXPECT_EQ(navigator->currentName(), "GUIDES");
    // No game was picked before, yet the menu must not be empty.
    EXPECT_FALSE(categoriesShown(guidesMenu()).empty());
    app.run("tap BACK");
    zv::GameObject* week =
        MainMenu::Instance()->quickAccessContainer->findChild(MainMenu::kComingThisWeekRow);
    ASSERT_NE(week, nullptr);
    app.run("tap \"COMING THIS WEEK\"");
    EXPECT_EQ(navigator->currentName(), "CAMOS");
}

TEST(Guides, EntryStylesFollowThePrefabExactly) {
    using S = SingleCategoryBox::EntryStyle;
    using C = SingleCategoryBox::EntryColour;
    // The match is exact, case and spaces included: MapBlue1 is a blue map entry, while mapblue1
    // and MapBlue1 with a trailing blank match nothing and fall back to a yellow guide entry, as
    // the empty name does. The flag beside the colour is true for map entries.
    const std::vector<std::pair<const char*, S>> cases{
        {"Blue1", {C::Blue, false}},      {"Red1", {C::Red, false}},
        {"Yellow1", {C::Yellow, false}},  {"MapBlue1", {C::Blue, true}},
        {"MapRed1", {C::Red, true}},      {"MapYellow1", {C::Yellow, true}},
        {"mapblue1", {C::Yellow, false}}, {"Green1", {C::Yellow, false}},
        {"", {C::Yellow, false}},         {"MapBlue1 ", {C::Yellow, false}},
    };
    for (const auto& [prefab, style] : cases) {
        EXPECT_EQ(SingleCategoryBox::StyleOf(prefab), style) << '"' << prefab << '"';
    }
    EXPECT_EQ(GuidesSubCategoryButton::GetStickerAddress("Knife"), "Stickers/Knife.png");
    EXPECT_EQ(WarzoneMapView::GetSpriteAddress("M"), "Maps/M.png");
}

TEST(Guides, MarkerColoursComeFromTheFirstColourWordOfTheirText) {
    const zv::Color green{0, 1, 0, 1};
    const zv::Color yellow{1, 0.9215686f, 0.01568628f, 1};
    // A word counts anywhere in the text, even inside another, so "shredded" is red. The order in
    // which the words are tried decides, not their place: "blue and green" gives green. Capitals
    // do not match, and no match gives no colour.
    const std::vector<std::pair<const char*, std::optional<zv::Color>>> cases{
        {"green door", green},           {"blue and green", green},
        {"a yellow crate", yellow},      {"orange", zv::Color{0.937255f, 0.5254902f, 0.2f, 1}},
        {"blue", zv::Color{0, 0, 1, 1}}, {"shredded", zv::Color{1, 0, 0, 1}},
        {"Red tower", std::nullopt},     {"", std::nullopt},
    };
    for (const auto& [text, colour] : cases) {
        EXPECT_EQ(MapGuideMarker::ColourOf(text), colour) << text;
    }
}

// Odd guide content: an unknown style, a style that differs only in case, stickers and maps
// named with "/" or "..", markers with coordinates that are not numbers.
TEST(Guides, OddEntriesShowWithoutTheirPicturesAndOddMarkersSitAtZero) {
    AppHarness app;
    // Two sticker names here hold a path, ../Weapons/TALVEK9 and sub/Star, and the third entry's
    // is plain; its map name is the one that climbs out of its folder.
    const std::string menus =
        R"([{"Game":"ALL","Menu":"Guides","ID":"O-1","Category":"Odd","SubCategory":"Unknown style",)"
        R"("Prefab":"Purple9","Image":"../Weapons/TALVEK9"},)"
        R"({"Game":"ALL","Menu":"Guides","ID":"O-2","Category":"Odd","SubCategory":"Lower case map",)"
        R"("Prefab":"mapblue1","MapImage":"Harrowgate","Image":"sub/Star"},)"
        R"({"Game":"ALL","Menu":"Guides","ID":"O-3","Category":"Odd","SubCategory":"Escaping map",)"
        R"("Prefab":"MapRed1","MapImage":"../Stickers/Star","Image":"Star"}])";
    const std::string guides =
        R"([{"MenuID":"O-3","ID":"1","Title":"Bad spots","RelatedMap":"Odd Spots","TextArea1":"x"}])";
    // Each marker has one good coordinate and one bad one: "twelve" is no number, and the second
    // marker's Y is empty.
    const std::string spots =
        R"([{"RelatedMap":"Odd Spots","X":"twelve","Y":"40","MapText":"green","TextArea1":"a"},)"
        R"({"RelatedMap":"Odd Spots","X":"120.5","Y":"","MapText":"blue","TextArea1":"b"}])";
    // Both files must be in place before the start, since the app reads them as its server's
    // content.
    app.dir().write("server/Version.json", R"({"VersionNumber":"odd","PublishDate":"today"})");
    app.dir().write("server/ZorvikV2.json",
                    test::contentDocument(R"("version":{"VersionNumber":"odd"},"Menu":)" + menus +
                                          R"(,"Guides":)" + guides + R"(,"MapGuides":)" + spots));
    ASSERT_TRUE(app.start(20));
    app.run("tap GUIDES");
    app.run("settle");
    GuidesMenuData& menu = guidesMenu();
    ASSERT_EQ(categoriesShown(menu), (std::vector<std::string>{"Odd"}));
    zv::GameObject& entries =
        *menu.contentObject->child(0)->getComponent<SingleCategoryBox>()->contentObject;
    ASSERT_EQ(entries.childCount(), 3u);
    // The template an entry came from names it (siblings of one template are numbered).
    EXPECT_TRUE(entries.child(0)->name().starts_with("GuideEntryYellow"));
    EXPECT_TRUE(entries.child(1)->name().starts_with("GuideEntryYellow"));
    EXPECT_EQ(entries.child(2)->name(), "MapEntryRed");
    for (zv::GameObject* entry : entries.children()) {
        auto* button = entry->getComponent<GuidesSubCategoryButton>();
        // The red map entry is left out because its sticker, Star, is a plain name; the other two
        // must stay without a picture.
        if (std::string(entry->name()) != "MapEntryRed") {
            EXPECT_EQ(button->SubCategoryImage->sprite.picture, nullptr) << entry->name();
        }
    }

    // The lower-case map style opens the guide list, not a map.
    app.run("tap \"Lower case map\"");
    EXPECT_NE(zv::Navigator::current()->currentScreen()->getComponent<ListAndGuideView>(), nullptr);
    app.run("tap BACK");

    app.run("tap \"Escaping map\"");
    app.run("settle");
    WarzoneMapView& view =
        *zv::Navigator::current()->currentScreen()->getComponent<WarzoneMapView>();
    EXPECT_EQ(view.mapImage->sprite.picture, nullptr);
    app.run("tap \"Bad spots\"");
    std::vector<MapGuideMarker*> placed = markers(view);
    ASSERT_EQ(placed.size(), 2u);
    // Each coordinate falls back to 0 by itself. X "twelve" with Y 40 gives (0, -40), negative
    // because marker y runs downward from the top; X 120.5 with an empty Y gives (120.5, 0).
    EXPECT_EQ(placed[0]->gameObject().rect.anchoredPosition, (zv::Vec2{0.0f, -40.0f}));
    EXPECT_EQ(placed[1]->gameObject().rect.anchoredPosition, (zv::Vec2{120.5f, 0.0f}));
    EXPECT_EQ(placed[0]->markerImage->color, (zv::Color{0, 1, 0, 1}));
}

} // namespace
} // namespace zorvik::test
