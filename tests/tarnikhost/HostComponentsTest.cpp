/*
 * Drives the framework's components inside a running engine and checks what they leave behind.
 * Tests reach a component through Host, act on it, and play frames or seconds where the effect
 * comes later. Scenes and tables are defined as text under a path before they are loaded. Errors
 * that a test provokes on purpose are announced with ExpectedErrors. Refs to objects turn false
 * once those are gone, which is how destruction is observed.
 */
#include "engine/animation/Tween.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Time.h"
#include "support/HostTest.h"
#include "support/Log.h"
#include "tarnikhost/debug/DebugComponent.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/BaseComponent.h"
#include "tarnikhost/host/DataComponent.h"
#include "tarnikhost/host/GiftComponent.h"
#include "tarnikhost/host/Helper.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/procedure/ProcedureComponent.h"
#include "tarnikhost/procedure/ProcedureSubscriberBase.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/tables/FrameworkTables.h"

namespace tarnikhost {
namespace {

using namespace std::chrono_literals;
using HostComponents = support::HostTest;

struct BellEventArg : PooledEvent<BellEventArg> {};

struct CoatRack : EntityLogic {};

struct Waiter : EntityLogic {
    int Inits = 0, Bells = 0;

    void OnInit(const UserData& userData) override {
        EntityLogic::OnInit(userData);
        ++Inits;
    }
    // Runs at each showing, unlike OnInit, so the subscription and the tween belong to one showing
    // and have to end with it. Any user data makes it throw, which lets a test check a failing
    // showing.
    void OnShow(const UserData& userData) override {
        EntityLogic::OnShow(userData);
        Subscribe<BellEventArg>([this] { ++Bells; });
        // Due after one second. If hiding did not cancel it, the two seconds played afterwards
        // would reach the throw.
        Tween::After(*this, 1, [] { throw Error("a tween outlived its entity's showing"); });
        if (userData) throw Error("tripped");
    }
};

TEST_F(HostComponents, HiddenEntitiesFallSilentAndAreReused) {
    auto& entities = Host<EntityComponent>();
    entities.AddEntityGroup<Waiter>();
    SceneObject& tray = SceneObject::Create("tray");
    const Ref waiter = entities.ShowEntity<Waiter>("waiter", &tray, SceneObject::Create("look"));
    // Refers to this one showing and not to the entity, so it must be false later although the
    // entity itself is reused.
    const Ref showing = waiter->ThisShowing();
    Host<EventComponent>().FireNow(nullptr, BellEventArg::Create());

    entities.HideGroupEntity<Waiter>();
    // Fired while the waiter is hidden. Bells staying at 1 shows that its subscription ended.
    Host<EventComponent>().FireNow(nullptr, BellEventArg::Create());
    Play(2s);
    EXPECT_EQ(waiter->Bells, 1);
    // Once hidden, the entity is kept below the node of its group.
    EXPECT_EQ(waiter->Node().Parent()->Name, "Entity Group - Waiter");

    support::ExpectedErrors errors{"]waiter' OnShow with exception 'tripped'."};
    // The user data 1 makes OnShow throw. The error is logged, yet the same entity comes back, and
    // Inits stays 1 because a reused entity is not initialised again.
    EXPECT_EQ(entities.ShowEntity<Waiter>("waiter", tray, 1), waiter);
    EXPECT_EQ(waiter->Inits, 1);
    EXPECT_FALSE(showing);
}

struct Opening : ProcedureSubscriberBase {};
struct Serving : ProcedureSubscriberBase {
    std::string Dish;
    void OnEnter(ProcedureOwner& owner) override {
        ProcedureSubscriberBase::OnEnter(owner);
        // Reading here works only if the value sent with the event is stored in the owner before
        // the procedure is entered.
        Dish = owner.GetValue<std::string>("Dish");
    }
};
struct Pantry : Data {
    void Init() override {}
    void Load() override {}
    void Shutdown() override {}
};

TEST_F(HostComponents, AnEventChangesTheProcedureAndOneBadDataItemRegistersNone) {
    support::ExpectedErrors errors{"Can not find data type 'Cellar'."};
    Types::Register<Opening>("Opening");
    Types::Register<Serving>("Serving");
    Types::Register<Pantry>("Pantry");
    // Cellar is not a registered type. The list is taken as a whole, so Pantry, though valid, is
    // not kept either and the count is 0.
    Define("scenes/kitchen", R"(
use: templates/framework
components:
  ProcedureComponent: {AvailableProcedureTypeNames: [Opening, Serving], EntranceProcedureTypeName: Opening}
override:
  Data: {components: {DataComponent: {dataItems: [{dataTypeName: Pantry}, {dataTypeName: Cellar}]}}})");
    m_Engine.LoadScene("kitchen");
    Frames();
    EXPECT_EQ(Host<DataComponent>().DataCount(), 0);

    // Fire leaves the event for a later frame, unlike FireNow, so frames have to pass before the
    // procedure is checked.
    Host<EventComponent>().Fire(nullptr,
                                ChangeProcedureEventArg::Create(&TypeOf<Serving>(), "Dish", VarString::Create("soup")));
    Frames();
    EXPECT_EQ(Host<ProcedureComponent>().CurrentProcedure().As<Serving>()->Dish, "soup");
}

TEST_F(HostComponents, PausingKeepsTheSpeedToReturnTo) {
    auto& heartbeat = Host<BaseComponent>();
    heartbeat.SetGameSpeed(1.5f);
    heartbeat.PauseGame();
    // The second pause finds the speed already at 0 and must not remember that as the speed to
    // return to, or resuming would leave the game standing.
    heartbeat.PauseGame();
    EXPECT_EQ(Time::Scale(), 0);
    heartbeat.ResumeGame();
    EXPECT_EQ(Time::Scale(), 1.5f);
}

TEST_F(HostComponents, DebugButtonsFillAColumnAndThenTheNextAndAreRemadeInPlace) {
    const auto& debug = Host<DebugComponent>();
    // Buttons are 240 by 70. At height 1334 the first column runs to index 18, at 18 * 70 = 1260
    // and ending at 1330. Index 19 is expected at 70 in the second column, while 36 sits at the
    // top of the third, so the columns do not begin alike.
    const struct {
        int Index;
        Vec2 TopLeft;
    } places[] = {{0, {40, 0}}, {18, {40, 1260}}, {19, {280, 70}}, {36, {520, 0}}};
    for (const auto& [index, topLeft] : places) {
        EXPECT_EQ(debug.ButtonRect(index, 1334).Min, topLeft) << index;
        EXPECT_EQ(debug.ButtonRect(index, 1334).Size(), Vec2(240, 70)) << index;
    }

    std::string pressed;
    Host<DebugComponent>().AddButton([&] { pressed += "old"; }, "Gold", 3);
    // The same index replaces the earlier button, so one button is left, with the new text and the
    // new action.
    Host<DebugComponent>().AddButton([&] { pressed += "new"; }, "More gold", 3);
    const std::vector buttons = debug.Node().GetComponentsInChildren<Button>();
    ASSERT_EQ(buttons.size(), 1);
    buttons[0]->OnClick();
    EXPECT_EQ(pressed, "new");
    EXPECT_EQ(buttons[0]->Node().GetComponentInChildren<Label>()->Text, "More gold");
    // Index 3 lies 3 * 70 = 210 below the top. It is negative because anchored positions count
    // upwards.
    EXPECT_EQ(buttons[0]->Transform().AnchoredPosition(), Vec2(40, -210));
}

TEST_F(HostComponents, LowMemoryDestroysOnlyTheHiddenEntities) {
    auto& entities = Host<EntityComponent>();
    entities.AddEntityGroup<CoatRack>();
    SceneObject& look = SceneObject::Create("look");
    const Ref shown = entities.ShowEntity<CoatRack>("rack", look);
    // The first rack is still shown, so this showing needs a second entity from the same look.
    const Ref hidden = entities.ShowEntity<CoatRack>("rack", look);
    entities.HideEntity(*hidden);
    Frames();
    m_Engine.NotifyLowMemory();
    // Destruction is checked after further frames, not straight after the notice.
    Frames();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(hidden);
}

TEST_F(HostComponents, ARestartBringsUpANewFramework) {
    // Watches the old component. The gift made on it must not turn up in the list of the new
    // framework.
    const Ref before = &Host<GiftComponent>();
    before->CreateGift();
    GameEntry::Shutdown(ShutdownType::Restart);
    Frames(2);
    EXPECT_FALSE(before);
    EXPECT_TRUE(Host<GiftComponent>().GiftList().empty());
    Host<GiftComponent>().CreateGift();
    EXPECT_EQ(Host<GiftComponent>().GiftList().size(), 1);
}

TEST_F(HostComponents, ACustomHelperServesOnceAndIsThenCopied) {
    const Ref custom = &SceneObject::Create("custom").AddComponent<DefaultGiftHelp>();
    // The first request hands out the given object itself. With 1 as the last argument the result
    // is another object, so two users do not share one helper.
    EXPECT_EQ(Helper::CreateHelper<GiftHelpBase>("", custom).Get(), custom.Get());
    const Ref copy = Helper::CreateHelper<GiftHelpBase>("", custom, 1);
    EXPECT_TRUE(copy && copy.Get() != custom.Get());
    // A type name takes precedence over the custom helper: an unknown one gives null and does not
    // fall back to it.
    EXPECT_FALSE(Helper::CreateHelper<GiftHelpBase>("TarnikHost.Nobody", custom));
    // The named type is a gift helper and not a debugger helper, so the result is null.
    EXPECT_FALSE(Helper::CreateHelper<DebuggerHelperBase>("TarnikHost.DefaultGiftHelp", nullptr));
}

TEST_F(HostComponents, TablesLoadFromFoldersAndLabelsFollowTheLanguage) {
    Define("tables/LanguageConfig/a", "tableList: [{Key: hi, English: Hello, ChineseSimplified: 你好}]");
    Define("tables/LanguageConfig/b", "tableList: [{Key: pair, English: '{0} {1}', ChineseSimplified: '{1}'}]");
    Define("tables/SpriteConfig", "tableList: []");
    auto& tables = Host<DataTableComponent>();
    for (const auto& asset : ConfigurationAsset::LoadAll("tables")) tables.LoadDataTable(asset.get());
    // Both files of the folder feed one table, a before b. Rows count from 1, so with two rows
    // number 4 wraps round to the second, "pair".
    EXPECT_EQ(tables.GetDataTableRowCanCyclic<LanguageConfigInfo>(4)->Key, "pair");
    // An empty table gives null, as there is no row to wrap round to.
    EXPECT_FALSE(tables.GetDataTableRowCanCyclic<SpriteConfigInfo>(1));

    auto& texts = Host<LocalizationComponent>();
    texts.LoadData();
    // The blanks around the key are ignored, so ' hi ' finds "hi".
    const Ref label =
        Spawn("{rect: {size: 9}, components: {Label: , LocalizeText: {dictionaryKey: ' hi '}}}").GetComponent<Label>();
    EXPECT_EQ(label->Text, "Hello") << "A device without a language gets English.";
    EXPECT_EQ(texts.GetString("bye"), "<NoKey>bye");
    // The pattern needs two arguments and gets one. The failure is returned as text holding the
    // key, the pattern and the arguments.
    EXPECT_THAT(texts.GetString("pair", 7), testing::StartsWith("<Error>pair,{0} {1},7,"));

    texts.SetLanguage(Language::ChineseSimplified);
    texts.LoadData();
    // Switching the node off and on enables the label anew under the new language before its text
    // is read.
    label->Node().SetActive(false);
    label->Node().SetActive(true);
    EXPECT_EQ(label->Text, "你好");
}

}  // namespace
}  // namespace tarnikhost
