// The grid widgets: cells and rows of the run-time grid, the grid sizers and the flexible grid,
// laid out in small trees.

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/NavigationButton.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/Node.h"
#include "tests/engine_ui/UiTestHost.h"
#include "tests/support/LogCapture.h"
#include "widgets/FlexibleGridLayout.h"
#include "widgets/GridLayoutAdjuster.h"
#include "widgets/ThreeColumnGrid.h"
#include "widgets/ZVGridComponent.h"
#include "widgets/ZVGridLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvik {
namespace {

using zv::GameObject;
using zv::Vec2;
using zv::test::UiTestHost;
namespace ui = zv::ui;

// A cell template whose root is `size`.
zv::Template cellOf(Vec2 size, std::string name = "Cell") {
    // Size and name are captured by value because the template is called long after this function
    // has returned.
    return [size, name](GameObject& parent) -> GameObject& {
        GameObject& cell = parent.createChild(name);
        cell.rect.sizeDelta = size;
        return cell;
    };
}

// A grid object of `width` at the top of the canvas whose rows stack in a column.
ZVGridComponent& makeGrid(GameObject& parent, float width, int columns, float spacing,
                          zv::Template cell) {
    GameObject& object = parent.createChild("Grid");
    // The height starts at 0; the tests look at the heights of the rows and cells, not at this
    // one.
    zv::test::place(object, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, 0}, {width, 0}, {0.5f, 1.0f});
    auto& column = object.addComponent<zv::VerticalLayoutGroup>();
    // Otherwise the column would stretch the rows over spare height, and they would lose the
    // height that follows from the cell's shape.
    column.childForceExpandHeight = false;
    auto& grid = object.addComponent<ZVGridComponent>();
    grid.numberOfColumns = columns;
    grid.cellSpacingX = spacing;
    grid.cellTemplate = std::move(cell);
    return grid;
}

// Returns a copy of the child list, so a test can destroy the rows while it loops over the result.
std::vector<GameObject*> rowsOf(const ZVGridComponent& grid) {
    return grid.gameObject().children();
}

// Children built as `name` (a template's later copies are "Name (2)", "Name (3)", ...).
int countNamed(const GameObject& row, const std::string& name) {
    // Counts "Cell" and "Cell (2)" alike, so the numbering of later copies does not matter.
    int n = 0;
    for (GameObject* c : row.children()) {
        n += c->name() == name || c->name().starts_with(name + " (") ? 1 : 0;
    }
    return n;
}

TEST(ZVGridComponent, RowsFillUpAndTheLastIsPaddedWithEmptyCells) {
    struct Case {
        int columns;
        int cells;
        std::size_t rows;
        int lastTemplateCells;
        int lastEmptyCells;
    };
    // In the first case 5 cells in 2 columns make rows of 2, 2 and 1, so the last row holds 1
    // template cell and 1 empty one. The set also covers a last row that is already full, a single
    // column, where padding is never needed, and a row with a single real cell.
    const Case cases[] = {
        {2, 5, 3, 1, 1}, {2, 4, 2, 2, 0}, {3, 7, 3, 1, 2}, {1, 3, 3, 1, 0}, {4, 1, 1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns, " + std::to_string(c.cells) + " cells");
        UiTestHost h;
        ZVGridComponent& grid = makeGrid(*h.canvas, 1000, c.columns, 20, cellOf({200, 100}));
        for (int i = 0; i < c.cells; ++i) {
            grid.AddCell();
        }
        grid.FillerIfNeeded();
        const auto rows = rowsOf(grid);
        ASSERT_EQ(rows.size(), c.rows);
        for (GameObject* row : rows) {
            EXPECT_EQ(row->name(), ZVGridComponent::kRowName);
            EXPECT_EQ(static_cast<int>(row->childCount()), c.columns);
        }
        EXPECT_EQ(countNamed(*rows.back(), "Cell"), c.lastTemplateCells);
        EXPECT_EQ(countNamed(*rows.back(), ZVGridComponent::kEmptyCellName), c.lastEmptyCells);
        // The fillers count as cells too: 5 added cells in 2 columns end up as 3 * 2 = 6.
        EXPECT_EQ(grid.cellCount, static_cast<int>(c.rows) * c.columns);
        EXPECT_EQ(grid.rowObject.get(), rows.back());
    }
}

// The width is (1000 - 20) / 2 = 490. The template is 200 by 100, a ratio of 2, so the height is
// 490 / 2 = 245. Three cells in two columns leave the second row with an empty cell on the right,
// which has to get the same size.
TEST(ZVGridComponent, CellsShareTheWidthAndKeepTheTemplatesShape) {
    UiTestHost h;
    ZVGridComponent& grid = makeGrid(*h.canvas, 1000, 2, 20, cellOf({200, 100}));
    for (int i = 0; i < 3; ++i) {
        grid.AddCell();
    }
    grid.FillerIfNeeded();
    EXPECT_FLOAT_EQ(grid.cellWidth, 490);
    EXPECT_FLOAT_EQ(grid.ratio, 2);
    EXPECT_FLOAT_EQ(grid.cellHeight, 245);

    // The rectangles of rows and cells are read only after this rebuild, as it is what places
    // them.
    zv::LayoutRebuilder::forceRebuildLayoutImmediate(*h.canvas);
    const auto rows = rowsOf(grid);
    for (GameObject* row : rows) {
        EXPECT_FLOAT_EQ(zv::rectSize(*row).y, 245);
        const zv::Rect left = zv::rectOnCanvas(*row->child(0));
        const zv::Rect right = zv::rectOnCanvas(*row->child(1));
        EXPECT_FLOAT_EQ(left.width, 490) << row->child(1)->name();
        EXPECT_FLOAT_EQ(right.width, 490) << "the empty cell is as wide as a template cell";
        EXPECT_FLOAT_EQ(right.height, 245);
        // One cell width plus the spacing: 490 + 20.
        EXPECT_FLOAT_EQ(right.x - left.x, 510);
    }
    // y grows upwards, so the first row has the larger value. The difference equals the row
    // height, which means there is no gap between the rows.
    EXPECT_FLOAT_EQ(zv::rectOnCanvas(*rows[0]).y - zv::rectOnCanvas(*rows[1]).y, 245);
}

// Destroys the rows from outside, without telling the grid, and then checks that it neither pads a
// missing row nor goes on counting from the old cells.
TEST(ZVGridComponent, AClearedGridStartsAgainAndANewTemplateGivesItsShape) {
    UiTestHost h;
    ZVGridComponent& grid = makeGrid(*h.canvas, 1000, 2, 0, cellOf({200, 100}));
    for (int i = 0; i < 3; ++i) {
        grid.AddCell();
    }
    for (GameObject* row : rowsOf(grid)) {
        zv::destroy(row);
    }
    grid.FillerIfNeeded(); // nothing left to pad
    EXPECT_TRUE(rowsOf(grid).empty());

    // With no spacing the width is 1000 / 2 = 500. The new template is square, so the height is
    // 500 as well; the old ratio of 2 would give 250.
    grid.cellTemplate = cellOf({100, 100}, "Square");
    GameObject& cell = grid.AddCell();
    EXPECT_EQ(grid.cellCount, 1) << "the first cell after clearing starts a new grid";
    ASSERT_EQ(rowsOf(grid).size(), 1u);
    // The cell has to sit in the newly made row, not in one that was destroyed.
    EXPECT_EQ(cell.parent(), rowsOf(grid).front());
    EXPECT_FLOAT_EQ(grid.cellHeight, 500) << "square cells from the new template";
    zv::LayoutRebuilder::forceRebuildLayoutImmediate(*h.canvas);
    EXPECT_FLOAT_EQ(zv::rectSize(cell).y, 500);
}

TEST(ZVGridComponent, CellsFilledWhileHiddenFollowTheWidthTheGridGets) {
    // A screen fills its grid before it was ever laid out: the cells follow the width the
    // layout then gives the grid, and a later change of width.
    UiTestHost h;
    // The expected sizes fit a canvas 1080 wide: the padding of 40 on both sides leaves 1000 for
    // the grid, and two columns get 500 each.
    ui::Node screen = ui::Node(*h.canvas).column("Screen", {.padding = {40, 40, 0, 0}});
    screen.show(false);
    GameObject& gridObject = screen.column("Grid", {.flexHeight = 0});
    auto& grid = gridObject.addComponent<ZVGridComponent>();
    grid.cellTemplate = cellOf({200, 100});
    // Sizing the cells once from this width would leave them 50 wide, so the checks below fail if
    // the grid does not follow the layout.
    gridObject.rect.sizeDelta = {100, 0}; // what it has before any layout
    // Four cells make two full rows, so the call to FillerIfNeeded has nothing to add.
    for (int i = 0; i < 4; ++i) {
        grid.AddCell();
    }
    grid.FillerIfNeeded();
    screen.show(true);
    ASSERT_TRUE(h.run("frames 3").ok);
    GameObject& cell = *gridObject.child(0)->child(0);
    EXPECT_FLOAT_EQ(zv::rectSize(cell).x, 500);
    // The template's ratio of 2 holds at the new width: 500 / 2 = 250.
    EXPECT_FLOAT_EQ(zv::rectSize(cell).y, 250);

    // Takes 200 off the screen's width: 1080 - 200 - 80 leaves 800 for the grid, so the cells
    // become 400 by 200.
    screen.object().rect.sizeDelta.x = -200;
    ASSERT_TRUE(h.run("frames 1").ok);
    EXPECT_FLOAT_EQ(zv::rectSize(cell).x, 400);
    EXPECT_FLOAT_EQ(zv::rectSize(cell).y, 200);
    // The second row has to follow as well, not only the one that holds the checked cell.
    EXPECT_FLOAT_EQ(zv::rectSize(*gridObject.child(1)).y, 200);
}

// A container of `width` with a vertical group and a grid below it, sized by ZVGridLayout.
struct GridLayoutTree {
    // Plain pointers into the host's scene; the tree must not be used after the host is gone.
    GameObject* container;
    zv::GridLayoutGroup* grid;
    ZVGridLayout* sizer;
};

GridLayoutTree makeGridLayoutTree(GameObject& parent, float width) {
    GameObject& container = parent.createChild("Container");
    zv::test::place(container, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, 0}, {width, 800}, {0.5f, 1.0f});
    auto& column = container.addComponent<zv::VerticalLayoutGroup>();
    // Left and right differ, and their sum is what matters: 1000 - 20 - 30 leaves an inner width
    // of 950.
    column.padding = {20, 30, 0, 0};
    // With both controls off the column does not resize the grid, so any change of its size comes
    // from the sizer.
    column.childControlWidth = false;
    column.childControlHeight = false;
    GameObject& gridObject = container.createChild("Grid");
    // The width of 100 is there to be replaced and the height of 600 to be kept. The cell size of
    // 10 by 120 below works the same way.
    gridObject.rect.sizeDelta = {100, 600};
    auto& grid = gridObject.addComponent<zv::GridLayoutGroup>();
    grid.cellSize = {10, 120};
    // The sizer sits on the container, whose width it reads, and reaches the grid through the Ref.
    auto& sizer = container.addComponent<ZVGridLayout>();
    sizer.gridLayoutGroup = zv::Ref<zv::GridLayoutGroup>(&grid);
    sizer.numberOfColumns = 3;
    sizer.spacingX = 15;
    sizer.spacingY = 25;
    sizer.paddingLeft = sizer.paddingRight = 10;
    sizer.paddingTop = 5;
    return {&container, &grid, &sizer};
}

TEST(ZVGridLayout, TheGridTakesTheContainersInnerWidthInEqualColumns) {
    UiTestHost h;
    // Has to exist before RefreshGrid runs, or the line checked at the end of the test is not
    // collected.
    zv::test::LogCapture log;
    GridLayoutTree t = makeGridLayoutTree(*h.canvas, 1000);
    t.sizer->RefreshGrid();
    const std::vector<std::string> lines = log.messages();

    EXPECT_FLOAT_EQ(zv::rectSize(t.grid->gameObject()).x, 950);
    EXPECT_FLOAT_EQ(zv::rectSize(t.grid->gameObject()).y, 600) << "the height stays";
    EXPECT_EQ(t.grid->gameObject().rect.pivot, (Vec2{0, 1}));
    EXPECT_FLOAT_EQ(t.grid->cellSize.x, 300); // (950 - 10 - 10 - 15 * 2) / 3
    EXPECT_FLOAT_EQ(t.grid->cellSize.y, 120);
    EXPECT_EQ(t.grid->spacing, (Vec2{15, 25}));
    EXPECT_EQ(t.grid->padding.left, 10);
    EXPECT_EQ(t.grid->padding.top, 5);
    EXPECT_EQ(t.grid->constraint, zv::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(t.grid->constraintCount, 3);
    // The logged width is the container's full 1000, not the 950 that the grid receives.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[ZV] RefreshGrid: Width = 1000"), lines.end());
}

// The flag works once each time it is set. The column count changes while the flag is off, and the
// cells stay 300 wide until the flag is set again; only then do two columns show.
TEST(ZVGridLayout, RefreshesOnTheFrameAfterItIsAskedTo) {
    UiTestHost h;
    GridLayoutTree t = makeGridLayoutTree(*h.canvas, 1000);
    ASSERT_TRUE(h.run("frames 1").ok);
    EXPECT_FALSE(t.sizer->refreshLayoutInPlay) << "the first frame refreshes and clears it";
    t.sizer->numberOfColumns = 2;
    ASSERT_TRUE(h.run("frames 1").ok);
    EXPECT_FLOAT_EQ(t.grid->cellSize.x, 300) << "no refresh without the flag";
    t.sizer->refreshLayoutInPlay = true;
    ASSERT_TRUE(h.run("frames 1").ok);
    EXPECT_FLOAT_EQ(t.grid->cellSize.x, 457.5f); // (950 - 20 - 15) / 2
    EXPECT_FALSE(t.sizer->refreshLayoutInPlay);
}

TEST(ZVGridLayout, AddedButtonsNavigateToTheirScreenAndAreDestroyedTogether) {
    UiTestHost h;
    auto& navigator = h.canvas->addComponent<zv::Navigator>();
    GameObject& home = h.canvas->createChild("Home");
    GameObject& camos = h.canvas->createChild("Camos");
    // The grid is built inside the Home screen, so its buttons can be tapped while that screen is
    // shown.
    GridLayoutTree t = makeGridLayoutTree(home, 1000);
    navigator.addScreen("Main", "Home", home);
    navigator.addScreen("Main", "Camos", camos);
    ASSERT_TRUE(navigator.showFirst("Main", "Home"));
    // Every button gets the same caption, whatever its target. The NavigationButton is part of the
    // template, so AddButton finds it on the new object.
    t.sizer->buttonTemplate = [](GameObject& parent) -> GameObject& {
        zv::Button& b = zv::test::makeButton(parent, "Entry", "CAMOS", {0, 0}, {300, 150});
        b.gameObject().addComponent<zv::NavigationButton>();
        return b.gameObject();
    };
    t.sizer->RefreshGrid();
    GameObject& entry = t.sizer->AddButton("Main", "Camos");
    // Added without a target, to have a second button in the grid when they are destroyed.
    t.sizer->AddButton();
    ASSERT_EQ(t.grid->gameObject().childCount(), 2u);
    EXPECT_EQ(t.grid->gameObject().child(0), &entry);

    // Both buttons read CAMOS, so the tap needs a number to pick one. Arriving at the Camos screen
    // shows that #1 is the button with the target.
    ASSERT_TRUE(h.run("tap CAMOS #1").ok);
    EXPECT_EQ(navigator.currentScreen(), &camos);

    t.sizer->destroyButtons();
    EXPECT_EQ(t.grid->gameObject().childCount(), 0u);
}

// A parent of `size` with a stretched grid inside it, carrying the adjuster.
struct AdjusterTree {
    GameObject* parent;
    zv::GridLayoutGroup* grid;
    GridLayoutAdjuster* adjuster;
};

AdjusterTree makeAdjusterTree(GameObject& root, Vec2 size) {
    GameObject& parent = root.createChild("Parent");
    zv::test::place(parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    GameObject& gridObject = parent.createChild("Grid");
    // The stretched grid changes size with its parent, which is how a resized parent reaches the
    // adjuster in the test of following.
    gridObject.rect.stretch();
    auto& grid = gridObject.addComponent<zv::GridLayoutGroup>();
    // In the order left, right, top, bottom. Top and bottom differ from the sides, so using the
    // padding of the wrong axis changes the expected numbers.
    grid.padding = {10, 10, 20, 30};
    grid.spacing = {5, 8};
    // The side that the adjuster does not compute keeps its value from here in the Free mode: 70
    // for the height, 40 for the width.
    grid.cellSize = {40, 70};
    grid.constraint = zv::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    auto& adjuster = gridObject.addComponent<GridLayoutAdjuster>();
    adjuster.parent = zv::ObjectRef(parent);
    return {&parent, &grid, &adjuster};
}

// The chosen axis gives one side of the cell from the parent's size. In the Fixed mode the other
// side is that length times the ratio, whichever axis was chosen: 100 * 1.5 = 150 for X and 150 *
// 1.5 = 225 for Y. In the Free mode the other side stays as it was.
TEST(GridLayoutAdjuster, CellsShareTheParentAlongTheAxis) {
    using Axis = GridLayoutAdjuster::Axis;
    using Mode = GridLayoutAdjuster::RatioMode;
    struct Case {
        Axis axis;
        Mode mode;
        Vec2 cell;
    };
    const Case cases[] = {
        {Axis::X, Mode::Fixed, {100, 150}}, // (330 - 10 - 10 - 5 * 2) / 3, x 1.5
        {Axis::X, Mode::Free, {100, 70}},
        {Axis::Y, Mode::Fixed, {225, 150}}, // (516 - 20 - 30 - 8 * 2) / 3, x 1.5
        {Axis::Y, Mode::Free, {40, 150}},
    };
    for (const Case& c : cases) {
        // The trace number has the axis in its tens and the mode in its ones.
        SCOPED_TRACE(static_cast<int>(c.axis) * 10 + static_cast<int>(c.mode));
        UiTestHost h;
        AdjusterTree t = makeAdjusterTree(*h.canvas, {330, 516});
        // These settings go in before the first frame, in which the adjuster does its sizing.
        t.adjuster->expand = c.axis;
        t.adjuster->ratioMode = c.mode;
        t.adjuster->cellRatio = 1.5f;
        ASSERT_TRUE(h.run("frames 1").ok); // first start reads the parent and the count
        EXPECT_EQ(t.adjuster->count, 3);
        EXPECT_FLOAT_EQ(t.adjuster->width, 330);
        EXPECT_FLOAT_EQ(t.grid->cellSize.x, c.cell.x);
        EXPECT_FLOAT_EQ(t.grid->cellSize.y, c.cell.y);
    }
}

// Neither the axis nor the ratio is set, so this test also relies on their defaults: the width is
// computed and the cells are square.
TEST(GridLayoutAdjuster, FollowsTheParentWhenItsOwnRectangleChanges) {
    UiTestHost h;
    AdjusterTree t = makeAdjusterTree(*h.canvas, {330, 516});
    t.adjuster->ratioMode = GridLayoutAdjuster::RatioMode::Fixed;
    ASSERT_TRUE(h.run("frames 2").ok);
    EXPECT_FLOAT_EQ(t.grid->cellSize.x, 100);
    // With 5 columns the later width would be (630 - 20 - 5 * 4) / 5 = 118. The expected 200 is
    // (630 - 20 - 5 * 2) / 3, which proves that the old count of 3 is still in use.
    t.grid->constraintCount = 5; // the count is read only at the start
    t.parent->rect.sizeDelta.x = 630;
    ASSERT_TRUE(h.run("frames 1").ok);
    EXPECT_FLOAT_EQ(t.adjuster->width, 630);
    EXPECT_FLOAT_EQ(t.grid->cellSize.x, 200);
    EXPECT_FLOAT_EQ(t.grid->cellSize.y, 200);
}

// A third of 330 is 110, and the margin takes 10 of it. The height of 80 is not touched.
TEST(ThreeColumnGrid, CellsAreAThirdOfTheGridLessTheMargin) {
    UiTestHost h;
    GameObject& gridObject = h.canvas->createChild("Grid");
    gridObject.rect.sizeDelta = {330, 400};
    auto& grid = gridObject.addComponent<zv::GridLayoutGroup>();
    grid.cellSize = {50, 80};
    gridObject.addComponent<ThreeColumnGrid>().gridLayoutGroup =
        zv::Ref<zv::GridLayoutGroup>(&grid);
    ASSERT_TRUE(h.run("frames 1").ok);
    EXPECT_FLOAT_EQ(grid.cellSize.x, 100);
    EXPECT_FLOAT_EQ(grid.cellSize.y, 80);
}

// A container of `size` at the top left of the canvas with `children` plain children.
FlexibleGridLayout& makeFlexible(GameObject& root, Vec2 size, int children) {
    GameObject& object = root.createChild("Flexible");
    // Anchors and pivot are at the top left, so the container keeps that corner when the layout
    // changes its height.
    zv::test::place(object, {0, 1}, {0, 1}, {0, 0}, size, {0, 1});
    auto& flexible = object.addComponent<FlexibleGridLayout>();
    for (int i = 0; i < children; ++i) {
        object.createChild("Child " + std::to_string(i));
    }
    return flexible;
}

TEST(FlexibleGridLayout, FitRulesChooseRowsAndColumns) {
    using Fit = FlexibleGridLayout::FitType;
    struct Case {
        Fit fit;
        int rows;
        int columns;
        int expectedRows;
        int expectedColumns;
    };
    // For 5 children the free rules start from 3, the square root of 5 rounded up: Uniform and
    // Width take it as columns, Height as rows. The other count is 5 divided by it, rounded up.
    // The fixed rules start from the given number instead, so 4 rows need 2 columns, and 7 columns
    // need 1 row even though two places stay empty.
    const Case cases[] = {
        {Fit::Uniform, 0, 0, 2, 3},   {Fit::Width, 0, 0, 2, 3},
        {Fit::Height, 0, 0, 3, 2},    {Fit::FixedColumns, 0, 2, 3, 2},
        {Fit::FixedRows, 4, 0, 4, 2}, {Fit::FixedColumns, 0, 7, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fit));
        UiTestHost h;
        FlexibleGridLayout& flexible = makeFlexible(*h.canvas, {600, 400}, 5);
        flexible.fitType = c.fit;
        flexible.rows = c.rows;
        flexible.columns = c.columns;
        flexible.cellSize = {50, 40};
        zv::LayoutRebuilder::forceRebuildLayoutImmediate(*h.canvas);
        EXPECT_EQ(flexible.rows, c.expectedRows);
        EXPECT_EQ(flexible.columns, c.expectedColumns);
    }
}

TEST(FlexibleGridLayout, CellsFillTheContainerAndTheHeightFollowsTheRows) {
    UiTestHost h;
    FlexibleGridLayout& flexible = makeFlexible(*h.canvas, {640, 430}, 5);
    flexible.padding = {20, 20, 10, 20};
    flexible.spacing = {10, 20};
    // If the hidden child were not counted, 4 children would give 2 columns and the widths below
    // would differ.
    h.canvas->child(0)->child(3)->setActive(false); // still counted, not placed
    zv::LayoutRebuilder::forceRebuildLayoutImmediate(*h.canvas);
    // Uniform: 2 rows of 3; (640 - 20 - 20 - 2 * 10) / 3 wide, (430 - 10 - 20 - 20) / 2 high.
    EXPECT_FLOAT_EQ(flexible.cellSize.x, 580.0f / 3.0f);
    EXPECT_FLOAT_EQ(flexible.cellSize.y, 190);
    GameObject& fifth = *flexible.gameObject().child(4); // placed as the fourth of the layout
    // The fourth place in a grid of 3 columns is the first one in the second row, so x is just the
    // left padding.
    const zv::Rect r = zv::rectInParent(fifth);
    EXPECT_FLOAT_EQ(r.x, 20);
    EXPECT_FLOAT_EQ(r.y + r.height, -(190 + 20 + 10)); // top edge below the first row
    EXPECT_FLOAT_EQ(r.width, 580.0f / 3.0f);
    // Two rows, the gap between them and the padding above and below add up to 430, the height the
    // container already had.
    EXPECT_FLOAT_EQ(zv::rectSize(flexible.gameObject()).y, 2 * 190 + 20 + 10 + 20);

    // Whole units: 2 x 50 + 1 x 10 for cells 50.7 high with a spacing of 10.9.
    flexible.fitType = FlexibleGridLayout::FitType::FixedRows;
    flexible.rows = 2;
    // With fitting off the cell size set below is kept instead of being computed from the
    // container.
    flexible.fitX = flexible.fitY = false;
    flexible.cellSize = {100, 50.7f};
    flexible.spacing = {0, 10.9f};
    flexible.padding = {};
    zv::LayoutRebuilder::forceRebuildLayoutImmediate(*h.canvas);
    // Without the rounding down the height would be 2 * 50.7 + 10.9 = 112.3.
    EXPECT_FLOAT_EQ(zv::rectSize(flexible.gameObject()).y, 110);
}

// The column gives a width of 1080 - 80 = 1000, so 4 columns are 250 wide each. Six children need
// 2 rows of 100, which makes the grid 200 high, and the column has to use that height when it
// places the panel below.
TEST(FlexibleGridLayout, InAColumnTheCellsFollowTheWidthTheColumnGives) {
    UiTestHost h;
    ui::Node screen = ui::Node(*h.canvas).column("Screen", {.padding = {40, 40, 0, 0}});
    GameObject& object = screen.panel("Flexible");
    auto& flexible = object.addComponent<FlexibleGridLayout>();
    flexible.fitType = FlexibleGridLayout::FitType::FixedColumns;
    flexible.columns = 4;
    flexible.fitX = true;
    flexible.cellSize = {0, 100};
    for (int i = 0; i < 6; ++i) {
        object.createChild("Child");
    }
    screen.panel("Below", {.height = 50});
    zv::LayoutRebuilder::forceRebuildLayoutImmediate(*h.canvas);
    EXPECT_FLOAT_EQ(zv::rectSize(*object.child(5)).x, 250);
    EXPECT_FLOAT_EQ(zv::rectSize(object).y, 200);
    // y is the lower edge, so a difference of 50, the height of the lower panel, means that it
    // starts right where the grid ends.
    EXPECT_FLOAT_EQ(zv::rectOnCanvas(object).y - zv::rectOnCanvas(*screen.object().child(1)).y, 50)
        << "the column gives the grid its height";
}

TEST(FlexibleGridLayout, AnEmptyContainerIsAsHighAsItsPadding) {
    using Fit = FlexibleGridLayout::FitType;
    for (Fit fit : {Fit::Uniform, Fit::Width, Fit::Height, Fit::FixedColumns, Fit::FixedRows}) {
        SCOPED_TRACE(static_cast<int>(fit));
        UiTestHost h;
        FlexibleGridLayout& flexible = makeFlexible(*h.canvas, {600, 400}, 0);
        flexible.fitType = fit;
        // These counts are leftovers as far as the free rules go: with no children they have to
        // come out as no rows at all.
        flexible.rows = flexible.columns = 2;
        flexible.padding = {5, 5, 10, 15};
        flexible.spacing = {8, 8};
        flexible.cellSize = {30, 30};
        zv::LayoutRebuilder::forceRebuildLayoutImmediate(*h.canvas);
        EXPECT_FLOAT_EQ(zv::rectSize(flexible.gameObject()).y,
                        fit == Fit::FixedRows ? 2 * 30 + 8 + 25 : 25);
        // The width must keep its value here, since there is no column count to divide by under
        // the free rules.
        EXPECT_FLOAT_EQ(flexible.cellSize.x, 30) << "no cells to share the width";
    }
}

} // namespace
} // namespace zorvik
