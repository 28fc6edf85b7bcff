/*
 * Checks how the scroll lists lay out their cells and which cells exist at a given scroll
 * position. Each test spawns a small layout from text, hands it data and compares positions worked
 * out from cell size, spacing and padding. Heights run downwards from the top of the content, so
 * the expected y values are negative.
 */
#include "ui/lists/GridViewAnyEntityComponent.h"
#include "ui/lists/ViewListComponents.h"

#include "support/HostTest.h"
#include "tarnikhost/events/EventComponent.h"

namespace game {
namespace {

using testing::ElementsAre;

struct CellBind : UIBindSceneBehaviour {};
struct Cell : ScrollNodeEntity<CellBind> {};
struct CellColumn : VerticalViewListComponent<Cell> {};
struct CellGrid : GridViewListComponent<Cell> {};

class ScrollLists : public support::HostTest {
protected:
    // The layout text names these components, so they must be registered before Make spawns
    // anything. The entity and event hosts are put in place here too, since the tests reach
    // entities through Lauch::Entity.
    ScrollLists() {
        Types::RegisterAll<CellBind, CellColumn, CellGrid, GridViewAnyEntityComponent>();
        Lauch::Entity = &Host<EntityComponent>();
        Lauch::Event = &Host<EventComponent>();
    }

    // In a viewport of 700 by 150.
    template <class List>
    List& Make(const std::string& fields, const std::string& cellSize) {
        // Cell is inactive because it is only the pattern for rows, found by name, and not a row
        // itself.
        return *Spawn("rect: {size: [700, 150]}\ncomponents: {ScrollRect: {Content: Content}, " + TypeOf<List>().Name +
                      ": {" + fields + "}}\nchildren:\n- {name: Content, rect: {}}\n" +
                      "- {name: Cell, active: false, rect: {size: " + cellSize + "}, components: {CellBind: {}}}")
                    .template GetComponent<List>();
    }

    // The height at which each shown row hangs, by its index.
    static std::map<int, float> Shown() {
        std::map<int, float> rows;
        // Returning false turns down each entity, so the search runs through them all and collects
        // on the way.
        Lauch::Entity->GetEntity<Cell>([&](const Cell& cell) {
            rows[cell.Data->Index] = cell.Node().GetComponent<RectTransform>()->AnchoredPosition().y;
            return false;
        });
        return rows;
    }

    using Rows = std::map<int, float>;
};

TEST_F(ScrollLists, OnlyRowsInViewExistAndRemovingOneClosesTheGap) {
    auto& list = Make<CellColumn>("ChildNode: Cell, Top: 10, Bottom: 20, SpaceY: 5", "100");
    const std::vector<UserData> items = {1, 2, 3};
    list.SetData(items);
    // 10 + 3 * 100 + 2 * 5 + 20 = 340. The view first covers 0 to 150, which row 2 at 220 misses;
    // at the bottom it covers 190 to 340, and row 0 has ended at 110.
    EXPECT_EQ(list.Content->Height(), 340);
    EXPECT_EQ(Shown(), (Rows{{0, -10}, {1, -115}}));
    list.ScrollRect->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Shown(), (Rows{{1, -115}, {2, -220}}));

    list.ScrollRect->SetVerticalNormalizedPosition(1);
    list.RemoveData(items[0]);
    // The rows are read a frame after the removal; the remaining two have then moved up and count
    // from 0 again.
    Frames();
    EXPECT_EQ(Shown(), (Rows{{0, -10}, {1, -115}}));
}

TEST_F(ScrollLists, RowTallerThanTheViewportStaysWhileItCoversIt) {
    auto& list = Make<CellColumn>("ChildNode: Cell", "600");
    list.SetData(std::vector{1});
    // The view now covers about 225 to 375 of 600, so neither edge of the row is in sight.
    list.ScrollRect->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(ScrollLists, GridFillsItsLinesInTurn) {
    auto& grid = Make<CellGrid>("ChildNode: Cell, LieOrLineCount: 3, Space: [10, 20]", "100");
    grid.SetData(std::vector(7, 0));
    // Three cells and two gaps give 3 * 100 + 2 * 10 = 320 across; seven items need three lines, 3
    // * 100 + 2 * 20 = 340. Item 5 is third in the second line, at 2 * 110 and 1 * 120.
    EXPECT_EQ(grid.Content->Size(), Vec2(320, 340));
    EXPECT_EQ(grid.Holders()[5]->LocalPos, Vec2(220, -120));
}

TEST_F(ScrollLists, FlowGridBreaksWhereAnItemDoesNotFitOrDiffersInHeight) {
    auto& grid = Make<GridViewAnyEntityComponent>("Space: [10, 10], WidthPadding: [20, 20], HeightPadding: [30, 40]",
                                                  "[210, 300]");
    Lauch::Entity->AddEntityGroup<Cell>();
    RectTransform& pack = *grid.Node().Find("Cell")->GetComponent<RectTransform>();
    RectTransform& title = *Instantiate(pack.Node()).GetComponent<RectTransform>();
    title.SetSize({100, 80});
    std::vector<IScrollGridEntityInterface*> items;
    for (RectTransform* original : {&title, &pack, &pack, &pack, &pack})
        items.push_back(ScrollDefaultEntityData<Cell>::Create(*original, {}, 0));
    grid.SetData(items, true);

    std::vector<Vec2> places;
    for (const auto& slot : grid.Holders()) places.push_back(slot->LocalPos);
    // The first pack would fit beside the title but differs in height, so it starts a line at 30 +
    // 80 + 10 = 120. Three packs end at 670, within 700 - 20; a fourth would end at 890 and wraps
    // to 120 + 300 + 10 = 430. Adding its 300 and the lower padding of 40 gives 770.
    EXPECT_THAT(places, ElementsAre(Vec2(20, -30), Vec2(20, -120), Vec2(240, -120), Vec2(460, -120), Vec2(20, -430)));
    EXPECT_EQ(grid.Content->Height(), 770);
}

}  // namespace
}  // namespace game
