#pragma once

#include "engine/graphics/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Node.h"

// The app's look: palette, type scale, spacing and control sizes. Layouts and views take every
// colour and size from here. Sizes are canvas units of the 1080-wide reference canvas.
namespace zorvik::style {

namespace palette {
inline constexpr zv::Color background = zv::Color::rgba8(14, 17, 22);
inline constexpr zv::Color surface = zv::Color::rgba8(24, 29, 37);
inline constexpr zv::Color surfaceRaised = zv::Color::rgba8(33, 40, 51);
inline constexpr zv::Color outline = zv::Color::rgba8(52, 61, 75);
inline constexpr zv::Color accent = zv::Color::rgba8(234, 184, 76);
inline constexpr zv::Color accentDeep = zv::Color::rgba8(176, 128, 32);
inline constexpr zv::Color text = zv::Color::rgba8(242, 244, 247);
inline constexpr zv::Color textDim = zv::Color::rgba8(176, 185, 200);
inline constexpr zv::Color textOnAccent = zv::Color::rgba8(20, 22, 28);
inline constexpr zv::Color overlay = zv::Color::rgba8(8, 10, 14, 235);
// The light ground of the stat card's toggles, slots and attachment rows.
inline constexpr zv::Color paper = zv::Color::rgba8(214, 206, 190);
// An empty slot's text on the light ground: dimmer than a chosen attachment's, still readable.
inline constexpr zv::Color paperTextDim = zv::Color::rgba8(88, 84, 78);
// The ground of good effects (their green reads on light).
inline constexpr zv::Color chipLight = zv::Color::rgba8(248, 246, 242);
// A change that helps the player (it reads on the light chip) and one that hurts (it reads on
// the dark grounds).
inline constexpr zv::Color better = zv::Color::rgba8(0x11, 0x77, 0x22);
inline constexpr zv::Color worse = zv::Color::rgba8(0xFE, 0x60, 0x43);
// The line graph's lines: told apart with the common colour-vision deficiencies, each at least
// 3:1 against the plot's ground.
inline constexpr zv::Color lines[] = {
    zv::Color::rgba8(230, 159, 0),   zv::Color::rgba8(86, 180, 233),
    zv::Color::rgba8(0, 158, 115),   zv::Color::rgba8(240, 228, 66),
    zv::Color::rgba8(204, 121, 167), zv::Color::rgba8(213, 94, 0),
    zv::Color::rgba8(0, 114, 178),   zv::Color::rgba8(242, 242, 242),
    zv::Color::rgba8(160, 120, 220), zv::Color::rgba8(150, 200, 80),
};
// Destructive controls.
inline constexpr zv::Color danger = zv::Color::rgba8(176, 38, 28);
// The grounds of the guide entries' stickers, by the entry's colour.
inline constexpr zv::Color guideBlue = zv::Color::rgba8(58, 110, 196);
inline constexpr zv::Color guideRed = zv::Color::rgba8(190, 62, 52);
inline constexpr zv::Color guideYellow = zv::Color::rgba8(222, 172, 48);
// The ground of a map marker's text, over any map picture.
inline constexpr zv::Color markerLabel = zv::Color::rgba8(8, 10, 14, 220);
// The pair of a choice that shows whether it is chosen (a filter, a builder option, a tab, a
// slot or attachment name): `selected` is the light one.
inline constexpr zv::Color selected{0.9294118f, 0.8627452f, 0.7333333f, 1.0f};
inline constexpr zv::Color deselected{0.2075472f, 0.2075472f, 0.2075472f, 1.0f};
inline constexpr zv::Color selection(bool isSelected) {
    return isSelected ? selected : deselected;
}
// The two game-mode buttons of a screen: the mode shown, and the other one.
inline constexpr zv::Color currentMode{0.245f, 0.245f, 0.245f, 1.0f};
inline constexpr zv::Color otherMode{0.85f, 0.28f, 0.16f, 1.0f};
} // namespace palette

// Text that carries colour tags of its own (changes, notes, guides) on a ground: a stretch whose
// colour does not read there is drawn on a mark of the light or the dark ground, whichever it
// reads on (good changes' green on light, bad ones' red on dark).
namespace grounds {
inline constexpr zv::Label::Grounds background{palette::background, palette::chipLight,
                                               palette::background};
} // namespace grounds

// The type scale. One sp is 1080 / 411 canvas units at the reference width: running text is at
// least 14 sp (37 units), captions and control labels at least 12 sp (32 units).
namespace type {
using zv::FontStyleBold;
inline constexpr const char* kBold = "Roboto-Bold";
// The app's name in the header.
inline constexpr zv::ui::TextLook brand{84, palette::accent, kBold, FontStyleBold};
// A big choice on a card (a game), shrinking to fit.
inline constexpr zv::ui::TextLook display{64, palette::textDim, "Roboto-Regular", FontStyleBold,
                                          40};
// A screen's one big title.
inline constexpr zv::ui::TextLook hero{72, palette::accent, "Roboto-Regular", FontStyleBold};
// The title in a screen's top bar.
inline constexpr zv::ui::TextLook screenTitle{44, palette::text, "Roboto-Regular", FontStyleBold,
                                              34};
// The heading of an overlay or a screen.
inline constexpr zv::ui::TextLook title{48, palette::accent, "Roboto-Regular", FontStyleBold};
// The heading of a card or tile.
inline constexpr zv::ui::TextLook heading{38, palette::text, "Roboto-Regular", FontStyleBold};
// A heading the player named (a saved loadout or chart), shrinking to fit.
inline constexpr zv::ui::TextLook headingFit{38, palette::text, "Roboto-Regular", FontStyleBold,
                                             32};
// Running text; `bodyFit` shrinks to fit its box.
inline constexpr zv::ui::TextLook body{38, palette::text};
inline constexpr zv::ui::TextLook bodyFit{38, palette::text, "Roboto-Regular", 0, 32};
inline constexpr zv::ui::TextLook bodyDim{38, palette::textDim};
// Secondary text: descriptions, hints.
inline constexpr zv::ui::TextLook detail{32, palette::textDim};
inline constexpr zv::ui::TextLook note{32, palette::textDim};
// Section captions and small labels in capitals.
inline constexpr zv::ui::TextLook caption{32, palette::textDim, "Roboto-Regular", FontStyleBold};
inline constexpr zv::ui::TextLook captionSmall{32, palette::textDim, "Roboto-Regular",
                                               FontStyleBold};
inline constexpr zv::ui::TextLook captionAccent{32, palette::accent, "Roboto-Regular",
                                                FontStyleBold};
// The labels of controls (bottom bar, buttons).
inline constexpr zv::ui::TextLook control{32, palette::text, "Roboto-Regular", FontStyleBold};
inline constexpr zv::ui::TextLook controlDim{32, palette::textDim, "Roboto-Regular", FontStyleBold};
// The label of a control on an accent background.
inline constexpr zv::ui::TextLook onAccent{40, palette::textOnAccent, "Roboto-Regular",
                                           FontStyleBold};
// The range labels of a damage table, shown at 80 % by their own size tag.
inline constexpr zv::ui::TextLook tableRange{40, palette::textDim, "Roboto-Regular", FontStyleBold};
// A weapon's name as the title of its card, shrinking to fit.
inline constexpr zv::ui::TextLook titleFit{48, palette::accent, "Roboto-Regular", FontStyleBold,
                                           34};
// Dark text on the light ground: slot names, attachment names, effects.
inline constexpr zv::ui::TextLook captionDark{32, palette::textOnAccent, "Roboto-Regular",
                                              FontStyleBold};
inline constexpr zv::ui::TextLook slotName{32, palette::textOnAccent};
inline constexpr zv::ui::TextLook effects{32, palette::textOnAccent};
// A saved loadout's attachments: slot names at 80 % by their own tag, names at full size.
inline constexpr zv::ui::TextLook attachmentList{40, palette::textDim};
// Secondary text in the text colour (table cells).
inline constexpr zv::ui::TextLook detailBright{32, palette::text};
// The graph's tick labels, one size for all.
inline constexpr zv::ui::TextLook axis{32, palette::textDim, "Roboto-Regular", 0, 32};
// A control's label on an accent background, at control size.
inline constexpr zv::ui::TextLook controlOnAccent{32, palette::textOnAccent, "Roboto-Regular",
                                                  FontStyleBold};
// The label of a destructive control.
inline constexpr zv::ui::TextLook onDanger{32, palette::text, "Roboto-Regular", FontStyleBold};
// A change that helps the player, on the light chip; one that hurts, on a dark ground.
inline constexpr zv::ui::TextLook better{32, palette::better, "Roboto-Regular", FontStyleBold};
inline constexpr zv::ui::TextLook worse{32, palette::worse, "Roboto-Regular", FontStyleBold};
// Figures: versions, progress.
inline constexpr zv::ui::TextLook number{34, palette::text};
inline constexpr zv::ui::TextLook numberLarge{36, palette::text};
// A camo box's step, on the box and on its completed fill.
inline constexpr zv::ui::TextLook camoStep{40, palette::text, "Roboto-Regular", FontStyleBold};
// The step labels under a step slider, all shrunk to one size.
inline constexpr zv::ui::TextLook stepLabel{36, palette::textDim, "Roboto-Regular", FontStyleBold,
                                            32};
// "current out of last" of the camo detail box: its middle line is at half size.
inline constexpr zv::ui::TextLook progressFigure{64, palette::text, "Roboto-Regular",
                                                 FontStyleBold};
} // namespace type

// Spacing.
namespace space {
inline constexpr int xs = 8;
inline constexpr int s = 16;
inline constexpr int m = 24;
inline constexpr int l = 32;
inline constexpr int xl = 40;
// The margin between the screen's edges and its content.
inline constexpr int side = 40;
} // namespace space

// Standard sizes of controls and bands.
namespace size {
// The smallest tappable control, each way (48 dp at the reference width).
inline constexpr float minTarget = 126;
inline constexpr float header = 230;
// The home header's SETTINGS.
inline constexpr float settingsButton = 196;
inline constexpr float topBar = 150;
inline constexpr float backButton = 200;
inline constexpr float bottomBar = 170;
// The message band over the foot of the screen: two lines of running text beside a control.
inline constexpr float toast = 190;
inline constexpr float captionLine = 44;
inline constexpr float gameCard = 280;
inline constexpr float newsBox = 270;
inline constexpr float tile = 236;
inline constexpr float accentRule = 6;
inline constexpr float stripe = 10;
inline constexpr float marker = 8;
// The ring around a tapped map marker's spot.
inline constexpr float markerRing = 12;
inline constexpr float progressBar = 28;
// The handle of a slider, each way.
inline constexpr float sliderHandle = 64;
// A weapon cell of the weapon lists (width and height give its aspect ratio).
inline constexpr zv::Vec2 weaponCell{480, 330};
// A control in a top bar beside the title.
inline constexpr float barButton = 240;
// A picker's class filter beside its title.
inline constexpr float classFilter = 370;
// The stat card.
inline constexpr float cardHeader = 270;
inline constexpr zv::Vec2 cardPicture{380, 220};
inline constexpr zv::Vec2 slotBox{241, 190};
inline constexpr float slotTypeBand = 48;
inline constexpr float actionButton = 180;
inline constexpr float wideActionButton = 300;
// About the height of a row of the saved loadouts or charts: the lists' guess before a row
// has been laid out.
inline constexpr float savedRecordRow = 400;
// The longest name of a saved loadout or chart, in characters.
inline constexpr int nameLimit = 60;
inline constexpr zv::Vec2 filterButton{328, 126};
inline constexpr float statLine = 96;
inline constexpr float changeColumn = 190;
// The damage tables.
inline constexpr float tableTitle = 200;
inline constexpr float tableCell = 224;
inline constexpr float tableRow = 72;
// The expected row: its label wraps to two lines in the title column.
inline constexpr float expectedRow = 96;
// The comparison table.
inline constexpr float compareName = 300;
inline constexpr float compareColumn = 260;
inline constexpr float compareCell = 120;
// The gap between the comparison table's cells.
inline constexpr int compareGap = 2;
inline constexpr float rangeCaption = 170;
inline constexpr float sliderKnob = 60;
// The line graph.
inline constexpr float graphDot = 12;
// The side column of the landscape graph: legend, fastest-by-range list, bar graph.
inline constexpr float graphSide = 480;
inline constexpr float graphYAxis = 160;
inline constexpr float graphXAxis = 56;
inline constexpr float graphXLabel = 120;
inline constexpr float graphMaxRange = 100;
inline constexpr zv::Vec2 legendItem{320, 126};
inline constexpr zv::Vec2 graphOption{320, 140};
// The range sliders hold half metres: up to 100 m.
inline constexpr float maxRangeHalfMetres = 200;
// The guides: an entry of a category, its sticker, an item of a guide list, the height of the
// guide list above the selected guide's text.
inline constexpr float guideEntry = 200;
inline constexpr float sticker = 150;
inline constexpr float guideItem = 150;
inline constexpr float guideList = 560;
// The map view: the map's square, a marker's spot and its text.
inline constexpr float mapView = 1000;
inline constexpr float markerSpot = 56;
inline constexpr zv::Vec2 markerText{380, 56};
// The news page: the main story's picture (16:9 across the page) and a list story's.
inline constexpr float newsPicture = 562;
inline constexpr zv::Vec2 storyPicture{320, 180};
// The stat charts: a builder option (two to a row), the place column of a ranked row, the
// title band over the ranked rows.
inline constexpr zv::Vec2 chartOption{492, 126};
inline constexpr float chartPlace = 100;
inline constexpr float chartTitle = 150;
// The camo tracker and the camo cards: five boxes a line.
inline constexpr int camoColumns = 5;
inline constexpr zv::Vec2 camoBox{180, 140};
inline constexpr zv::Vec2 camoColumnName{180, 48};
inline constexpr float foldButton = 200;
// A step slider: the track and handle over a band of step labels.
inline constexpr float stepSlider = 176;
inline constexpr float stepLabelBand = 48;
// The instructions under the tracker's list, and the directions of an opened box.
inline constexpr float camoInfoText = 300;
inline constexpr float camoDirections = 130;
// A camo card of the home screen and its detail box.
inline constexpr float camoCard = 482;
inline constexpr zv::Vec2 camoCardPicture{240, 130};
inline constexpr zv::Vec2 camoInfoBox{960, 680};
inline constexpr float camoProgress = 230;
} // namespace size

// A panel over a screen that leaves its top bar (and BACK) free.
inline zv::ui::Place belowTopBar() {
    return zv::ui::Place::fill({0, 0, static_cast<int>(size::topBar), 0});
}

} // namespace zorvik::style
