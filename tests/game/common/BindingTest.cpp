/*
 * Checks two moments in the life of a child view: being taken again on the same root after it was
 * released to the pool, and leaving its owner in the middle of the owner's update. The panels
 * count their own clicks and updates, and the tests read these counts after pressing buttons or
 * updating the owner.
 */
#include "game/common/binding/EntityChildView.h"
#include "support/HostTest.h"

namespace game {
namespace {

struct PanelBind : UIBindSceneBehaviour {};

struct Panel : EntityChildViewUIBindBehaviour<PanelBind> {
    ButtonRoutes Buttons() override {
        return {{"Ok", [this] { ++Clicks; }}};
    }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
        EntityChildView::OnUpdate(elapseSeconds, realElapseSeconds);
        ++Updates;
        // The view takes itself out while the owner is still updating its children, so the owner's
        // walk has to survive a removal.
        if (Leaves) Leaves->RemoveChildEntity(this);
    }

    int Clicks = 0;
    int Updates = 0;
    Ref<Panel> Leaves;
};

struct FancyPanel : Panel {};

class ChildViews : public support::HostTest {
protected:
    ChildViews() { Types::Register<PanelBind>(); }

    SceneObject& Make() {
        return Spawn(R"(
components: {PanelBind: {}}
children:
  - {name: Ok, active: false, components: {Button: {}, AutoAddListenerButton: {}}}
  - name: Inner
    components: {PanelBind: {}}
    children: [{name: Ok, components: {Button: {}, AutoAddListenerButton: {target: ..}}}]
)");
    }
};

TEST_F(ChildViews, ReusedViewStartsAfreshAndHearsEachOfItsButtonsOnce) {
    SceneObject& root = Make();
    const auto click = [&](const char* path) { root.Find(path)->GetComponent<Button>()->Clicked(); };
    const Ref<Panel> first = EntityChildView::Create<Panel>(root);
    click("Ok");
    ReferencePool::Release(first);

    const Ref<Panel> again = EntityChildView::Create<Panel>(root);
    click("Ok");
    click("Inner/Ok");
    // Of the three clicks, the first came before the release and the last was on the button whose
    // target is Inner. A leftover listener would make this 2.
    EXPECT_EQ(again->Clicks, 1);
}

TEST_F(ChildViews, ViewMayLeaveDuringTheUpdateWithoutCostingTheNextItsTurn) {
    const Ref<Panel> owner = EntityChildView::Create<Panel>(Make());
    owner->AddChildEntity<Panel>(Make())->Leaves = owner;
    const Ref<FancyPanel> next = owner->AddChildEntity<FancyPanel>(Make());
    owner->OnUpdate(0, 0);
    EXPECT_EQ(next->Updates, 1);
    EXPECT_FALSE(owner->GetEntityChild<Panel>()) << "a subclass does not match";

    ReferencePool::Release(owner);
    // Releasing the owner releases its children too, which empties the Ref still held here.
    EXPECT_FALSE(next);
}

}  // namespace
}  // namespace game
