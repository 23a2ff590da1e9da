/*
 * Builds the weapon list screen: the top bar, a row with the game mode buttons and a date, and a
 * scrolling list for the weapon classes. The classes are not created here; WeaponStatsList
 * receives the container together with templates for a class group and a weapon cell. A group's
 * grid carries a cell template of its own, so templates are nested. The list also gets the stat
 * card and its screen, which are built elsewhere and must outlive it.
 */
#include "scenes/weapons/WeaponListLayout.h"

#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/frame/CaptionedButton.h"
#include "scenes/frame/TopBarLayout.h"
#include "screens/weapons/WeaponStatCard.h"
#include "screens/weapons/WeaponStatsList.h"
#include "screens/weapons/WeaponStatsListClassGroup.h"
#include "screens/weapons/WeaponStatsSingleWeaponButton.h"
#include "style/Style.h"
#include "widgets/ZVGridComponent.h"

#include <string>

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// A mode button of a pair; its colours follow the mode (WeaponStatsList::SetGameModeButtons).
zv::Button& modeButton(ui::Node box, const std::string& name, const std::string& text,
                       WeaponStatsList& list, int mode) {
    // White is only the starting colour. Width 0 with equal flexible width makes the two buttons
    // of a pair equally wide whatever their text.
    ui::Node button = captionedButton(
        box, name,
        {.color = zv::Color::white(), .width = 0, .height = size::minTarget, .flexWidth = 1}, text,
        type::control, CaptionFit::OneLine);
    ui::onTap(button, list, &WeaponStatsList::SelectGameMode, mode);
    return button.get<zv::Button>();
}

// One weapon cell: the picture over the name, tappable as a whole.
zv::Template weaponCell() {
    return ui::templateOf<
        WeaponStatsSingleWeaponButton>("WeaponCell", [](ui::Node cell,
                                                        WeaponStatsSingleWeaponButton& view) {
        // The cells keep this aspect ratio at any width.
        cell.object().rect.sizeDelta = {size::weaponCell.x, size::weaponCell.y};
        ui::Node button = cell.button("Button", {.color = palette::surfaceRaised});
        ui::Node face = button.column("Face", {.padding = {16, 16, 16, 12}, .spacing = space::xs});
        // Clear at first, so that a cell without a picture shows no white block. The picture takes
        // the height left over: in a cell 240 high, 240 - 28 padding - 56 name = 156, less the
        // spacing between the two.
        view.weaponImage = &face.image("Picture", {.color = zv::Color::clear(), .flexHeight = 1});
        view.weaponImage->preserveAspect = true;
        view.weaponName = &face.text("Name", "", type::heading,
                                     {.align = TextAnchor::MiddleCenter, .height = 56});
        view.weaponButton = &button.get<zv::Button>();
    });
}

// One class: its heading and the grid of its weapons.
zv::Template classGroup() {
    return ui::templateOf<WeaponStatsListClassGroup>(
        "WeaponClassGroup", [](ui::Node group, WeaponStatsListClassGroup& view) {
            group.asColumn({.spacing = space::s});
            view.weaponClassText =
                &group.text("ClassName", "", type::caption,
                            {.align = TextAnchor::LowerLeft, .height = size::captionLine});
            ui::Node grid = group.column("WeaponsGrid", {.spacing = space::m});
            auto& cells = grid.add<ZVGridComponent>();
            // Two cells to a row, so five weapons take three rows. The grid is given only its
            // horizontal spacing; the gap between the column's own children was set to the same
            // size above.
            cells.numberOfColumns = 2;
            cells.cellSpacingX = space::m;
            cells.cellTemplate = weaponCell();
            view.weaponsGrid = &grid.object();
        });
}

} // namespace

zv::GameObject& buildWeaponList(ui::Node canvas, const ui::Place& place, zv::Navigator& navigator,
                                WeaponStatCard& card, zv::GameObject& cardScreen) {
    ui::Node screen = canvas.column("Weapons", {.color = palette::background, .place = place});
    auto& list = screen.add<WeaponStatsList>();
    buildTopBar(screen, "WEAPONS", navigator);

    // The top padding counts as part of the row's height, so it is added here; otherwise the
    // buttons would end up lower than the minimum target.
    ui::Node modes = screen.row("Modes", {.padding = {space::side, space::side, space::m, 0},
                                          .spacing = space::m,
                                          .align = TextAnchor::MiddleLeft,
                                          .height = size::minTarget + space::m});
    ui::Node mw = modes.row("MWBox", {.spacing = space::s, .flexWidth = 1});
    // Mode numbers have a meaning only within their box: 2 is MULTIPLAYER here but ZOMBIES in the
    // CW box below. The list has to know which box applies before it reads one.
    list.multiplayerButton = &modeButton(mw, "Multiplayer", "MULTIPLAYER", list, 2);
    list.cdlButton = &modeButton(mw, "CDL", "CDL", list, 3);
    ui::Node cw = modes.row("CWBox", {.spacing = space::s, .flexWidth = 1});
    list.cwMultiplayerButton = &modeButton(cw, "Multiplayer", "MULTIPLAYER", list, 1);
    list.cwZombiesButtonButton = &modeButton(cw, "Zombies", "ZOMBIES", list, 2);
    // This box offers no choice, so it holds a caption in place of buttons.
    ui::Node wz = modes.row("WZBox", {.align = TextAnchor::MiddleLeft, .flexWidth = 1});
    wz.text("Mode", "BATTLE ROYALE", type::caption, {.wrap = false});
    list.MWBox = &mw.object();
    list.CWBox = &cw.object();
    list.WZBox = &wz.object();
    // The fixed width keeps the date's place at the right, and the boxes share the rest of the
    // row.
    list.dateLabel = &modes.text("Date", "", type::captionSmall,
                                 {.align = TextAnchor::MiddleRight, .wrap = false, .width = 150});

    ui::Node classes = screen.scroll(
        "List", {.flexHeight = 1},
        {.padding = {space::side, space::side, space::m, space::xl}, .spacing = space::l});
    // Names the scrolled content, since that is the node scroll() returned; the scroll area around
    // it stays "List".
    classes.named("WeaponStatContainer");
    list.weaponStatContainer = &classes.object();
    list.weaponStatGroup = classGroup();
    // A second, separate cell template: the one made in classGroup() belongs to the grid of each
    // group, this one to the list itself.
    list.cellTemplate = weaponCell();
    list.weaponStatView = &cardScreen;
    list.weaponStatCard = &card;
    screen.show(false);
    return screen;
}

} // namespace zorvik
