/*
 * Exercises the data modules of the framework through their public interfaces, mostly by the exact
 * text of their errors. The modules come from the shared entry point, and the order of calls is
 * recorded in run state.
 */
#include "base/RunState.h"
#include "tarnik/CoreTest.h"
#include "tarnik/data/IDataManager.h"
#include "tarnik/datanode/IDataNodeManager.h"
#include "tarnik/datatable/IDataTableManager.h"
#include "tarnik/gift/IGiftManager.h"
#include "tarnik/localization/ILocalizationManager.h"

namespace tarnik {
namespace {

// Writes a letter for each hook and its own letter into a shared string, so one comparison checks
// the order across all stores. With Loads false the store never counts as loaded.
template <char Letter, bool Loads = true>
struct Store : Data {
    void Note(char hook) { RunState<std::string>() += {hook, Letter, ' '}; }
    void Init() override { Note('i'); }
    void Load() override { IsLoaded = Loads; }
    void OnUpdate(float, float) override { Note('u'); }
    void Shutdown() override { Note('s'); }
};

TEST(DataModules, RunByPriorityAndShutDownInReverse) {
    auto& data = Module<IDataManager>();
    data.AddData<Store<'A'>>();
    data.AddData<Store<'B', false>>();
    // The higher priority puts C first, although it was added last.
    data.AddData<Store<'C'>>(5);
    EXPECT_THROW(data.AddData<Store<'A'>>(), TarnikException);
    data.InitAllData();
    data.LoadAllData();
    TarnikEntry::Update(0, 0);
    data.RemoveData<Store<'A'>>();
    EXPECT_THROW(data.GetData<Store<'A'>>(), TarnikException);
    TarnikEntry::Shutdown();
    // A and B share a priority and keep the order in which they were added. B never loaded, so it
    // gets no update. Removing A shuts it down at once, and the rest follow in reverse.
    EXPECT_EQ(RunState<std::string>(), "iC iA iB uC uA sA sB sC ");
}

TEST(DataNodes, AreFoundByAnySpellingOfTheirPath) {
    auto& nodes = Module<IDataNodeManager>();
    IDataNode* node = nodes.GetOrAddNode("A.{0}");
    // Dots and both slashes separate names, and empty parts are skipped. The braces are plain
    // text, even when the path appears in an error message.
    for (const char* path : {"A/{0}", "A\\{0}", ".A..{0}."}) EXPECT_EQ(nodes.GetNode(path).Get(), node) << path;
    EXPECT_EQ(node->ToString(), "<Root>.A.{0}: <Null>");
    EXPECT_THAT([&] { node->GetOrAddChild("a.b"); }, Fails("Name is invalid."));
    EXPECT_THAT([&] { nodes.GetData("x", node); }, Fails("Data node is not exist, path 'x', node '<Root>.A.{0}'."));
}

TEST(DataNodes, ReleaseTheirDataButTheRootKeepsItsName) {
    auto& nodes = Module<IDataNodeManager>();
    const Ref value = VarInt32::Create(5);
    nodes.SetData("A.B", value);
    // Setting the value that is already there must not release it, as the next read shows.
    nodes.SetData("A.B", value);
    nodes.GetOrAddNode("A.Empty");
    EXPECT_EQ(nodes.GetData<VarInt32>("A.B")->Value(), 5);
    std::vector<VarInt32*> found;
    nodes.GetNode("A")->GetAllChildData(&found);
    // The node without data adds nothing to the list.
    EXPECT_EQ(found.size(), 1u);

    // An empty path removes nothing, so the value lives on. Removing A then releases the data of
    // the node below it.
    nodes.RemoveNode("");
    EXPECT_TRUE(value);
    nodes.RemoveNode("A");
    EXPECT_FALSE(value);
    nodes.Clear();
    EXPECT_EQ(nodes.GetOrAddNode("C")->FullName(), "<Root>.C");
}

struct Price : IDataRow {
    explicit Price(int id = 0) : ID(id) {}
    int Id() const override { return ID; }
    int ID;
};

TEST(DataTables, MadeByRunTimeTypeAreReadByRowTypeInOrder) {
    auto& tables = Module<IDataTableManager>();
    EXPECT_FALSE(tables.GetDataTable<Price>());
    DataTableBase& untyped = tables.CreateDataTable(&Types::Register<Price>());
    // The ids are out of order on purpose: rows keep the order of adding, so the first above zero
    // is 7 and the second row is 0.
    for (int id : {7, 0, 3}) untyped.AddDataRow(std::make_shared<Price>(id));

    const auto table = tables.GetDataTable<Price>();
    EXPECT_EQ(table->GetDataRow([](const Price& row) { return row.ID > 0; })->ID, 7);
    EXPECT_EQ(table->GetAllDataRows().at(1)->ID, 0);
    // Looks up by id, not by position, and no row has the id 1.
    EXPECT_FALSE(table->GetDataRow(1));
    EXPECT_THAT([&] { table->AddDataRow(Price(3)); }, Fails("Already exist '3' in data table 'Tarnik.Price'."));
    EXPECT_THAT([&] { tables.CreateDataTable<Price>(); }, Fails("Already exist data table 'Tarnik.Price'."));
    // A type that is not a data row is refused, even for a mere question.
    EXPECT_THAT([&] { tables.HasDataTable(&TypeOf<int>()); }, Fails("Data row type 'int' is invalid."));
}

TEST(Localization, NeedsAHelperAndARealLanguage) {
    auto& texts = Module<ILocalizationManager>();
    EXPECT_THAT([&] { texts.SetLanguage(Language::Unspecified); }, Fails("Language is invalid."));
    EXPECT_THAT([&] { texts.SystemLanguage(); }, Fails("You must set localization helper first."));
    EXPECT_THAT([&] { texts.GetString("key", 1); }, Fails("Localization helper is invalid."));
}

// Allows one gift, with 2 seconds for the one timer and 3 for the other.
struct Giver : Object, IGiftHelper {
    bool IsCanGiftStart() override { return true; }
    int GetGiftMaxGiftCount() override { return 1; }
    float GetGiftTime() override { return 2; }
    float GetGoldProduceTime() override { return 3; }
    double GetGiftReward(GiftType) override { return 5; }
    void GetGiftEvent(const GiftInfo&) override {}
};

TEST(Gifts, PileUpToOneAboveTheMaximumAndThenTheTimersStand) {
    Giver giver;
    auto& gifts = Module<IGiftManager>();
    gifts.SetGiftHelper(&giver);
    // The gift timer fires at 2 seconds and the gold timer at 3. That makes two, one above the
    // maximum, and the remaining 17 seconds add nothing.
    for (int second = 0; second < 20; ++second) TarnikEntry::Update(1, 1);
    ASSERT_EQ(gifts.GiftList().size(), 2u);
    EXPECT_EQ(gifts.GiftList()[1]->Type, GiftType::GoldProduct);

    gifts.RemoveGift(gifts.GiftList()[0]);
    // The gift timer stood at 1 of its 2 seconds, so two halves complete it. Just the first
    // argument counts: with the second, this update would already bring the gift.
    TarnikEntry::Update(0.5f, 1);
    EXPECT_EQ(gifts.GiftList().size(), 1u);
    TarnikEntry::Update(0.5f, 1);
    EXPECT_EQ(gifts.GiftList().size(), 2u);
}

}  // namespace

}  // namespace tarnik
