/*
 * Opens small forms through the UI component in a hosted scene and checks how they open, close,
 * reopen and stack. Each form writes its lifecycle into a string as it goes, so a test can compare
 * the exact order of events. The fixture supplies the main camera, whose culling mask shows
 * whether the world is drawn behind full-screen forms. Animations advance only as a test plays
 * time, so what is checked before and after a wait differs on purpose.
 */
#include "tarnikhost/ui/UIComponent.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Time.h"
#include "support/HostTest.h"
#include "support/Log.h"
#include "tarnikhost/ui/HierarchyOrderHelper.h"

namespace tarnikhost {
namespace {

using namespace std::chrono_literals;

struct Ping : PooledEvent<Ping> {};

// Each value of Which makes a distinct form type, so several can be open at once and one can be
// closed by its type.
template <int Which>
struct Probe : UIFormLogic {
    void OnInit(const UserData& userData) override {
        UIFormLogic::OnInit(userData);
        // The checks of IsWorldDrawn depend on this: the world is hidden while such a form is
        // open.
        UIForm()->IsFullScreenUI = true;
    }
    void OnOpen(const UserData& userData) override {
        UIFormLogic::OnOpen(userData);
        Subscribe<Ping>([] {});
        Story += "open ";
        // Written when the form releases what it holds. In a normal close that happens inside the
        // base OnClose, so "let-go " comes before "close ".
        Hold([this] { Story += "let-go "; });
    }
    void OnClose() override {
        // Thrown before the base OnClose is reached, so this override neither releases anything
        // nor records "close ".
        if (Throws) throw Error("stuck");
        UIFormLogic::OnClose();
        Story += "close ";
    }

    std::string Story;
    bool Throws = false;
};

class Forms : public support::HostTest {
protected:
    // The form's name joins the animation and Which, as in "Alpha0", so a second call with the
    // same arguments asks for the same form. The animation serves for both opening and closing.
    template <int Which = 0>
    Ref<Probe<Which>> Open(const std::string& animation = "Alpha", std::string_view group = "Modal") {
        const std::string name = Format("{0}{1}", animation, Which);
        SceneObject& original =
            Spawn("active: false\nrect: {anchor: stretch}\ncomponents:\n  WindowInfo: {openAnimType: " + animation +
                  ", closeAnimType: " + animation +
                  ", PoisitionMoveList: [{MoveNode: Ok, OfficePos: [0.5, 0, 0]}]}\nchildren: [{name: Ok, rect: {}, "
                  "components: {Button: {}}}]");
        return UI().OpenUIForm<Probe<Which>>(name, group, original, {});
    }

    static UIComponent& UI() { return Host<UIComponent>(); }
    // A mask of 0 leaves the camera no layer to draw.
    bool IsWorldDrawn() const { return m_Camera->CullingMask != 0; }

    Ref<Camera> m_Camera = Spawn("components: {Camera: {IsMain: true}}").GetComponent<Camera>();
};

TEST_F(Forms, EveryAnimationComesToRestAndFinishesItsClose) {
    // With game time stopped, the animations can come to rest only if they run on unscaled time.
    Time::SetScale(0);
    for (const EnumMember& type : NamesOf(OpenAnimType{})) {
        SCOPED_TRACE(type.Name);
        const auto form = Open(std::string(type.Name));
        Play(0.4s);
        EXPECT_TRUE(Coincide(form->Node().LocalPosition(), Vec3(0)) && Coincide(form->Node().LocalScale(), Vec3(1)));
        EXPECT_TRUE(Coincide(form->Node().Child(0).LocalPosition(), Vec3(0)));

        form->CloseForm();
        // These two types finish closing within CloseForm; the others keep the form available
        // until their animation has played.
        EXPECT_EQ(form->Available(), type.Name != "None" && type.Name != "Custom");
        Play(0.4s);
        EXPECT_EQ(form->Story, "open let-go close ");
        EXPECT_TRUE(IsWorldDrawn());
    }
}

TEST_F(Forms, OpeningAnOpenFormStartsItAfreshAndCountsOnce) {
    const auto form = Open();
    EXPECT_EQ(Open(), form);
    EXPECT_FALSE(IsWorldDrawn());
    // The mask must come back even if the camera's node is inactive as the form closes.
    m_Camera->Node().SetActive(false);
    UI().CloseAllForm();
    Play(0.4s);
    // The second opening releases what the first held without a close, and a single close then
    // gives the world back.
    EXPECT_EQ(form->Story, "open let-go open let-go close ");
    EXPECT_TRUE(IsWorldDrawn());
}

TEST_F(Forms, ClosingFormTakesNoClicksAndFinishesBeforeItReopens) {
    const auto form = Open();
    const Ref<Button> ok = form->Node().GetComponentInChildren<Button>();
    UI().CloseUIForm<Probe<0>>();
    // A second request during the closing animation must not add another "close ".
    form->CloseForm();
    EXPECT_FALSE(ok->IsInteractable());

    // Two frames leave the closing animation unfinished, so reopening has to complete it first:
    // "close " comes before the second "open ".
    Frames(2);
    EXPECT_EQ(Open(), form);
    Play(1s);
    EXPECT_EQ(form->Story, "open let-go close open ");
    EXPECT_TRUE(ok->IsInteractable());
}

TEST_F(Forms, CloseFinishesWhenTheFormIsHiddenOrThrows) {
    const auto hidden = Open<0>();
    // The form has a closing animation, but on an inactive node the close must finish without
    // waiting for it.
    hidden->Node().SetActive(false);
    hidden->CloseForm();
    EXPECT_FALSE(hidden->Available());

    support::ExpectedErrors errors{"OnClose with exception 'stuck'"};
    const auto faulty = Open<1>("None");
    faulty->Throws = true;
    faulty->CloseForm();
    EXPECT_FALSE(faulty->Node().IsActiveSelf());
    EXPECT_TRUE(IsWorldDrawn());
}

TEST_F(Forms, BackgroundStaysDirectlyBehindTheTopmostForm) {
    const Ref<SceneObject> background = UI().GetBg("Modal");
    const auto lower = Open<0>("None");
    const auto upper = Open<1>("None");
    // The background sits one sibling index before the topmost form, and moves back behind the
    // lower one when the upper closes.
    EXPECT_EQ(background->SiblingIndex() + 1, upper->Node().SiblingIndex());
    upper->CloseForm();
    EXPECT_EQ(background->SiblingIndex() + 1, lower->Node().SiblingIndex());
    lower->CloseForm();
    EXPECT_FALSE(background->IsActiveSelf());
}

TEST_F(Forms, OpenDialogIsCoveredByLaterDialogsAndHigherGroupsOnly) {
    const auto hud = Open<0>("None", "Normal");
    const auto lower = Open<1>("None", "Modal");
    const auto counters = Open<2>("None", "Coins");
    const auto upper = Open<3>("None", "Modal");
    const auto isCovered = [&] {
        std::vector<bool> covered;
        for (const UIForm* form : {hud->UIForm(), lower->UIForm(), counters->UIForm(), upper->UIForm()})
            covered.push_back(UI().IsCovered(*form));
        return covered;
    };
    // In the order hud, lower, counters, upper: the later Modal form covers the first two, but not
    // the Coins form, though that was opened earlier.
    EXPECT_EQ(isCovered(), (std::vector{true, true, false, false}));
    EXPECT_EQ(UI().TopDialog(), upper->UIForm());

    const auto page = Open<4>("None", "ModalUpCoins");
    EXPECT_EQ(isCovered(), (std::vector{true, true, true, true}));
    EXPECT_EQ(UI().TopDialog(), page->UIForm());
    page->CloseForm();
    // Hidden without being closed, it no longer covers the lower dialog, which becomes the top one
    // and still covers the hud.
    upper->Node().SetActive(false);
    EXPECT_EQ(isCovered(), (std::vector{true, false, false, false}));
    EXPECT_EQ(UI().TopDialog(), lower->UIForm());
}

TEST_F(Forms, HierarchyOrderComparesNodesOfDifferentDepth) {
    const SceneObject& root = Spawn("children: [{name: A, children: [{name: Deep}]}, {name: B}]");
    // A comes before B, so its child Deep does too, although it lies a level further down.
    EXPECT_TRUE(HierarchyOrderHelper::IsAboveInHierarchy(root.Find("A/Deep"), root.Find("B")));
    EXPECT_FALSE(HierarchyOrderHelper::IsAboveInHierarchy(root.Find("B"), root.Find("A/Deep")));
    EXPECT_TRUE(HierarchyOrderHelper::IsAboveInHierarchy(&root, root.Find("A/Deep")));
    EXPECT_FALSE(HierarchyOrderHelper::IsAboveInHierarchy(root.Find("A"), &m_Camera->Node()));
}

}  // namespace
}  // namespace tarnikhost
