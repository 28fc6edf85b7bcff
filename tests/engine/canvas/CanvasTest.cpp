#include "engine/canvas/Canvas.h"

#include "base/Format.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/GivesWayBySliding.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/input/Input.h"
#include "engine/model/MeshRenderer.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr Vec2 Middle(375, 667);

class Interface : public support::EngineTest {
protected:
    Interface() {
        Define("button", "{rect: {size: 200}, components: {Image: {}, Button: {}}}");
        Spawn("{position: 1000, components: {Camera: {IsMain: true, Orthographic: true, FarClipPlane: 300}}}");
        m_Canvas = &Spawn("components: {Canvas: {Mode: Camera, PlaneDistance: 300}}");
    }

    SceneObject& Add(const std::string& yaml) {
        SceneObject& added = Spawn(yaml, m_Canvas);
        for (const Ref<Button>& button : added.GetComponentsInChildren<Button>()) Listen(button);
        Frames();
        return added;
    }

    void Listen(Button* button) {
        button->Clicked.Add([this, button] { m_Clicks += button->Node().Name; });
    }

    // Presses at the first point and releases at the last; returns the names of the buttons that were clicked.
    std::string Stroke(std::initializer_list<Vec2> points) {
        Input& input = SystemOf<Input>();
        for (const Vec2& point : points) {
            input.MoveMouse(point);
            if (&point == points.begin()) input.SetMouseButton(true);
            Frames();
        }
        input.SetMouseButton(false);
        Frames();
        return std::exchange(m_Clicks, {});
    }

    Ref<ScrollRect> AddList() {
        return Add(R"({rect: {size: 400}, components: {RectMask: {}, ScrollRect: {Content: Rows}}, children: [
                       {name: Rows, rect: {anchor: top}, components: {ColumnLayout: {FitContent: true}},
                        children: [{name: Row$n, use: button, repeat: {count: 6}}]}]})")
            .GetComponent<ScrollRect>();
    }

    Vec2 CornerOf(const SceneObject& node, int index) {
        return glm::round(
            Vec2(Camera::Main()->WorldToScreenPoint(node.GetComponent<RectTransform>()->WorldCorners()[index])));
    }

    Ref<SceneObject> m_Canvas;
    std::string m_Clicks;
};

TEST_F(Interface, RectanglesKeepToTheirAnchorsWhenTheScreenChangesShape) {
    const SceneObject& corner = Add("rect: {anchor: top-right, at: [-20, -30], size: [100, 50]}");
    const SceneObject& bar = Add("rect: {anchor: stretch-bottom, size: 80, margin: [10, 0]}");
    EXPECT_EQ(CornerOf(corner, 0), Vec2(630, 1254));
    EXPECT_EQ(CornerOf(bar, 2), Vec2(740, 80));

    SystemOf<Screen>().SetNativeSize(500, 667);
    Frames();
    EXPECT_EQ(CornerOf(corner, 0), Vec2(440, 627));
    EXPECT_EQ(CornerOf(bar, 2), Vec2(495, 40));
}

TEST_F(Interface, TheLastDrawnTakesTheClick) {
    Add("{name: A, use: button}");
    SceneObject& later = Add("{name: B, use: button, components: {CanvasGroup: {}}}");
    EXPECT_EQ(Stroke({Middle}), "B");
    EXPECT_EQ(Stroke({Middle, {10, 10}}), "");

    later.GetComponent<Button>()->Interactable = false;
    EXPECT_EQ(Stroke({Middle}), "");
    EXPECT_TRUE(SystemOf<Pointer>().TappableControls().empty());
    later.GetComponent<CanvasGroup>()->BlocksRaycasts = false;
    EXPECT_EQ(Stroke({Middle}), "A");

    Add("{name: C, use: button, components: {Canvas: {OverrideSorting: true, SortingLayer: Tips}}}")
        .SetAsFirstSibling();
    EXPECT_EQ(Stroke({Middle}), "C");
}

TEST_F(Interface, HoleMaskLetsThePointerThroughItsHoleOnly) {
    Add("{name: A, use: button}");
    Add("{rect: {anchor: stretch}, components: {Image: {Material: HoleMask, _HoleCenter: 0.5, _HoleSize: 0.1}}}");
    EXPECT_EQ(Stroke({Middle}), "A");
    EXPECT_EQ(Stroke({Middle + 90.f}), "");
    EXPECT_TRUE(SystemOf<Pointer>().IsOverInterface({5, 5}));
}

TEST_F(Interface, ButtonInTheWorldIsClickedThroughTheCamera) {
    Listen(Spawn("{name: W, use: button, position: [1002, 1000, 1020], scale: 0.01, components: {Canvas: {}}}")
               .GetComponent<Button>());
    EXPECT_EQ(Stroke({Middle}), "");
    EXPECT_EQ(Stroke({Camera::Main()->WorldToScreenPoint({1002.9f, 1000, 1020})}), "W");
}

TEST_F(Interface, LabelsStandingInTheWorldGiveWayToTheInterface) {
    Add("{name: Settings, use: button, rect: {anchor: top-left, at: [24, -24], size: 100}}");
    Add("{rect: {anchor: top, at: [0, -300], size: [440, 80]}, components: {Label: {Text: Add a table}}}");
    Add("{rect: {anchor: stretch}, components: {Image: {Color: \"#00000040\"}}}");
    Add("{rect: {size: [300, 80]}, components: {Label: {Text: \"\"}}}");
    Add("{rect: {at: [0, -250], size: 88}, components: {Image: {RaycastTarget: false, OverStandingLabels: true}}}");
    // A counter's pill, which does not take the pointer.
    Add("{rect: {anchor: top-right, at: [-24, -200], size: [180, 52]}, components: {Image: {RaycastTarget: false}}}");
    // A button that has faded to let the world be seen through it.
    Add("{name: Faded, use: button, rect: {anchor: top-right, at: [-24, -400], size: 100}, components: {CanvasGroup: "
        "{Alpha: 0.2}}}");
    const auto standAt = [&](std::string_view text, Vec2 screenPoint, bool facesCamera) {
        const Vec3 place = Camera::Main()->ScreenToWorldPoint({screenPoint, 20});
        Spawn(
            Format("{{position: [{0}, {1}, {2}], scale: 0.0075, components: {{Canvas: {{FaceCamera: {3}}}}},"
                   " children: [{{rect: {{size: [120, 40]}}, components: {{Label: {{Text: {4}}}}}}}]}}",
                   place.x, place.y, place.z, facesCamera ? "true" : "false", text));
    };
    standAt("under the button", {90, 1240}, true);
    standAt("beside the button", {180, 1230}, true);
    // The line's box is 80 high and its words about 28, in its middle; the rest of its box is free.
    standAt("under the line", {375, 994}, true);
    standAt("in the line's box beside its words", {560, 994}, true);
    standAt("in the middle", {375, 667}, true);
    standAt("cut by the edge", {20, 667}, true);
    standAt("inside the edge", {680, 400}, true);
    standAt("on the floor", {90, 1240}, false);
    standAt("under the arrow", {375, 417}, true);
    standAt("under the pill", {636, 1108}, true);
    standAt("under the faded button", {676, 884}, true);
    Frames();
    EXPECT_THAT(SystemOf<CanvasSystem>().VisibleTexts(),
                testing::UnorderedElementsAre("Add a table", "in the middle", "inside the edge", "on the floor",
                                              "under the faded button", "in the line's box beside its words"));
    // The ones that face the camera and are drawn, or would be but for the arrow.
    EXPECT_EQ(SystemOf<CanvasSystem>().StandingLabels().size(), 5u);
    // The arrow lets the pointer through, and the world's markers need not keep off it.
    EXPECT_TRUE(std::ranges::none_of(SystemOf<CanvasSystem>().InterfaceCover(), [](const Rect& part) {
        return part.Contains({375, 417});
    }));
}

// A label that stands in the world, whose place a button, a counter or a caption covers or the screen's edge cuts, is
// read beside what covers it, whole, on the side nearest what it stands over, and holds still there while its place
// moves on under the cover; once its place is free it eases back to it. A price off its owner points at it, its
// pointer clear of the interface too. One whose place is off the screen is not brought in, nor one whose owner the
// interface hides: a price by a counter with nothing of its pad in sight reads as the price of nothing.
TEST_F(Interface, CoveredLabelIsReadBesideTheCoverAndEasesBackOnceFree) {
    Add("{name: Settings, use: button, rect: {anchor: top-left, at: [24, -24], size: 100}}");
    Add("{rect: {anchor: top-left, at: [10, -112], size: [128, 32]}, components: {Label: {Text: Settings}}}");
    // A counter's pill, which does not take the pointer, and the guidance line below it.
    Add("{rect: {anchor: top, at: [0, -30], size: [220, 52]}, components: {Image: {RaycastTarget: false}}}");
    Add("{rect: {anchor: top, at: [0, -200], size: [440, 80]}, components: {Label: {Text: Add a table}}}");
    Add("{name: Builds, use: button, rect: {anchor: bottom-right, at: [-24, 24], size: 100}}");
    const Camera& camera = *Camera::Main();
    const Rect screen{Vec2(0), Vec2(750, 1334)};
    const auto onScreen = [&](const SceneObject& node) {
        Rect bounds = Rect::Nothing();
        for (const Vec3& corner : node.GetComponent<RectTransform>()->WorldCorners())
            bounds = bounds.Including(Vec2(camera.WorldToScreenPoint(corner)));
        return bounds;
    };
    const auto isRead = [](std::string_view text) {
        return std::ranges::count(SystemOf<CanvasSystem>().VisibleTexts(), text) == 1;
    };
    // A price over what it stands over, or over a pad of its own, and a sign that stands over its owner's head and
    // moves with him.
    constexpr const char* Price = "{Pointer: Tail}";
    constexpr const char* PadPrice = "{Pointer: Tail, Owner: ../Pad}";
    constexpr const char* Sign = "{StepsAside: false}";
    const struct {
        const char* where;
        Vec2 place;
        bool isAside;
        bool isRead;
        const char* kind = Price;
        // Where what it stands over is, as far below it on the screen.
        float above = 0;
        // The size of its pad on the screen, about that point.
        Vec2 pad{0};
        // A piece of the interface that stands only for this case.
        const char* extra = nullptr;
        // Whether it is read over the middle of its owner.
        bool isOverOwner = false;
    } cases[] = {
        {"under a side button", {60, 1250}, true, true, Price, 80},
        {"under the button's caption", {120, 1200}, true, true, Price, 50},
        {"under the counter", {400, 1285}, true, true, Price, 100},
        {"under the guidance line", {300, 1100}, true, true, Price, 60},
        // Nearer the line's lower edge, but read by its owner, not below the line over whatever stands there.
        {"under the guidance line, its owner above it", {300, 1105}, true, true, Price, -135},
        {"under Builds", {690, 60}, true, true, Price, -120},
        {"cut by the screen's edge", {30, 667}, true, true},
        {"in the free middle", {375, 667}, false, true},
        {"off the screen", {-120, 667}, false, false},
        {"over an owner under the button", {60, 1250}, false, false},
        // Its pad's middle under the counter, but much of the pad in sight below it.
        {"under the counter, over a pad seen below it", {400, 1285}, true, true, PadPrice, 25, {240, 160}},
        // Its pad under the counter and beyond the screen's top, but for slivers between the two.
        {"under the counter, over a pad hidden there", {375, 1285}, false, false, PadPrice, -45, {200, 120}},
        // Its pad in a nook between a bar over the line and the line, too low for the label with room for its pointer:
        // read over the pad, where it needs no pointer, rather than pushed far from it to point back.
        {"under the guidance line, its pad in a nook above it",
         {375, 1094},
         true,
         true,
         PadPrice,
         -47,
         {120, 50},
         "{rect: {anchor: top, at: [0, -120], size: [440, 40]}, components: {Image: {RaycastTarget: false}}}",
         true},
        {"over an owner in view", {60, 1250}, true, true, Sign, 150},
        {"over an owner under the button", {60, 1290}, false, false, Sign, 40},
    };
    const Vec3 free = camera.ScreenToWorldPoint({screen.Center() - Vec2(0, 200), 20});
    for (const auto& each : cases) {
        SceneObject* extra = each.extra ? &Add(each.extra) : nullptr;
        const Vec3 at = camera.ScreenToWorldPoint({each.place - Vec2(0, each.above), 20});
        const Vec3 over = camera.ScreenToWorldPoint({each.place, 20}) - at;
        const Vec2 padSize =
            each.pad / (camera.WorldToScreenPoint(Vec3(1, 0, 0)).x - camera.WorldToScreenPoint(Vec3(0)).x);
        SceneObject& owner = Spawn(Format(
            "{{position: [{0}, {1}, {2}], children: [{{name: Pad, rect: {{size: [{6}, {7}]}}, components: {{Canvas: "
            "{{}}}}}}, {{name: Tag, position: [{3}, {4}, {5}], scale: 0.0075, rect: {{size: [120, 40]}}, components: "
            "{{Canvas: {{FaceCamera: true}}, GivesWayToFigures: {8}}}, children: [{{rect: {{anchor: stretch}}, "
            "components: {{Label: {{Text: \"{9}\"}}}}}}, {{name: Tail, active: false, rect: {{size: [24, 20]}}, "
            "components: {{Image: {{RaycastTarget: false}}}}}}]}}]}}",
            at.x, at.y, at.z, over.x, over.y, over.z, padSize.x, padSize.y, each.kind, each.where));
        SceneObject& tag = *owner.Find("Tag");
        const Rect home = onScreen(tag);
        const SceneObject& tail = *tag.Find("Tail");
        const Vec2 ownerAt = each.place - Vec2(0, each.above);
        Frames(2);
        const Rect shown = onScreen(tag);
        EXPECT_EQ(tail.IsActiveSelf(), each.kind != Sign && each.isAside && !shown.Contains(ownerAt))
            << each.where << ": points at its owner once off it";
        EXPECT_EQ(isRead(each.where), each.isRead) << each.where;
        if (each.isOverOwner) {
            EXPECT_TRUE(shown.Contains(ownerAt)) << each.where << ": over its owner";
        }
        EXPECT_EQ(shown != home, each.isAside) << each.where << ": stands aside";
        if (each.isAside) {
            EXPECT_EQ(screen.Intersection(shown), shown) << each.where << ": whole on the screen";
            for (const Rect& part : SystemOf<CanvasSystem>().InterfaceCover())
                EXPECT_TRUE(shown.Intersection(part).IsEmpty()) << each.where << ": clear of the interface";
            const Vec2 aside = shown.Center() - home.Center();
            // With room for its pointer.
            EXPECT_LT(glm::length(aside), 180) << each.where << ": near its place";
            if (each.above != 0) {
                EXPECT_GT(glm::dot(aside, ownerAt - home.Center()), 0) << each.where << ": toward its owner";
            }
            if (tail.IsActiveSelf()) {
                const Rect pointer = onScreen(tail);
                EXPECT_EQ(screen.Intersection(pointer), pointer) << each.where << ": its pointer on the screen";
                for (const Rect& part : SystemOf<CanvasSystem>().InterfaceCover())
                    EXPECT_TRUE(pointer.Intersection(part).IsEmpty()) << each.where << ": its pointer clear";
                const Vec2 up = Vec2(camera.WorldToScreenPoint(tail.LocalToWorld({0, 1, 0})) -
                                     camera.WorldToScreenPoint(tail.Position()));
                EXPECT_GT(glm::dot(Normalized(up), Normalized(ownerAt - pointer.Center())), 0.95f)
                    << each.where << ": its pointer points at its owner";
                EXPECT_LT(glm::distance(pointer.Center(), shown.Center()), glm::length(shown.Size()))
                    << each.where << ": its pointer by it";
            }

            // Its place moves a little further under the cover, as the view carries it: the label stays put.
            const Vec2 deeper = glm::abs(aside.x) > glm::abs(aside.y) ? Vec2(-glm::sign(aside.x) * 6, 0)
                                                                      : Vec2(0, -glm::sign(aside.y) * 6);
            owner.SetPosition(camera.ScreenToWorldPoint({each.place - Vec2(0, each.above) + deeper, 20}));
            Frames(1);
            EXPECT_LT(glm::distance(onScreen(tag).Center(), shown.Center()), 0.5f) << each.where << ": holds still";

            owner.SetPosition(free);
            Frames(1);
        }
        const Vec2 place =
            Vec2(camera.WorldToScreenPoint(owner.Position())) + home.Center() - each.place + Vec2(0, each.above);
        EXPECT_EQ(glm::distance(onScreen(tag).Center(), place) > 0.5f, each.isAside) << each.where << ": eases back";
        Play(1s);
        EXPECT_LT(glm::distance(onScreen(tag).Center(), place), 0.1f) << each.where << ": back in place";
        EXPECT_FALSE(tail.IsActiveSelf()) << each.where << ": no pointer at its place";
        owner.Destroy();
        if (extra) extra->Destroy();
        Frames(1);
    }
}

// What the player is led to, in screen points, while it is enabled.
struct Goal : Component {
    Rect OnScreen;
    void OnFrame() override { SystemOf<CanvasSystem>().AddFocus(OnScreen); }
};

// A side button over the goal a while slides to its edge of the screen, and a counter up to the top, each leaving a tab
// that still takes the pointer; the price under them is drawn meanwhile, and a while after the goal has moved on they
// come back. One that the view only carries past moves nothing.
TEST_F(Interface, HudSlidesOutOfTheGoalsWayAndBack) {
    Types::Register<Goal>();
    Add(R"({rect: {anchor: top-left, at: [24, -170], size: [100, 400]},
            components: {ColumnLayout: {Spacing: 24, VerticalAlign: Top}},
            children: [{name: Settings, use: button, rect: {size: 100}, components: {GivesWayBySliding: {Tab: 30}},
                        children: [{rect: {anchor: bottom, size: [120, 30]}, components: {Label: {Text: Settings}}}]},
                       {name: Shop, use: button, rect: {size: 100}, components: {GivesWayBySliding: {}}}]})");
    Add(R"({name: Money, rect: {anchor: top-right, at: [-214, -30], size: [200, 52]},
            components: {Image: {RaycastTarget: false}, GivesWayBySliding: {Edge: Top, Tab: 20, Dwell: 0, Linger: 0}},
            children: [{rect: {anchor: stretch}, components: {Label: {Text: "40"}}}]})");
    for (const auto& [text, screenPoint] :
         {std::pair{"under the button", Vec2(100, 1114)}, {"under the counter", Vec2(436, 1278)}}) {
        const Vec3 place = Camera::Main()->ScreenToWorldPoint({screenPoint, 20});
        Spawn(
            Format("{{position: [{0}, {1}, {2}], scale: 0.0075, components: {{Canvas: {{FaceCamera: true}}}},"
                   " children: [{{rect: {{size: [120, 40]}}, components: {{Label: {{Text: {3}}}}}}}]}}",
                   place.x, place.y, place.z, text));
    }
    const SceneObject& settings = *m_Canvas->FindBelow("Settings");
    const SceneObject& shop = *m_Canvas->FindBelow("Shop");
    const SceneObject& money = *m_Canvas->FindBelow("Money");
    Frames();
    const Vec2 settingsAtRest = CornerOf(settings, 2), shopAtRest = CornerOf(shop, 2), moneyAtRest = CornerOf(money, 0);
    const auto texts = [] { return SystemOf<CanvasSystem>().VisibleTexts(); };
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("Settings", "40"));

    Goal& goal = SceneObject::Create("Goal").AddComponent<Goal>();
    goal.OnScreen = Rect::Around({100, 1114}, Vec2(40));
    Play(600ms);
    EXPECT_EQ(CornerOf(settings, 2), settingsAtRest) << "not for a goal that the view carries past it";
    goal.OnScreen = Rect::Around({436, 667}, Vec2(40));
    Play(100ms);
    goal.OnScreen = Rect::Around({100, 1114}, Vec2(40));
    Play(700ms);
    EXPECT_EQ(CornerOf(settings, 2), settingsAtRest) << "the wait begins again";
    Play(200ms);
    EXPECT_GT(CornerOf(settings, 2).x, 30) << "on its way";
    EXPECT_LT(CornerOf(settings, 2).x, settingsAtRest.x) << "on its way";
    Play(200ms);
    EXPECT_EQ(CornerOf(settings, 2), Vec2(30, settingsAtRest.y)) << "only its tab left";
    EXPECT_EQ(CornerOf(shop, 2), shopAtRest);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("under the button", "40"));
    EXPECT_EQ(Stroke({{15, 1114}}), "Settings");
    EXPECT_EQ(Stroke({{74, 1114}}), "");

    goal.OnScreen = Rect::Around({436, 1278}, Vec2(40));
    Play(300ms);
    EXPECT_EQ(CornerOf(settings, 2), Vec2(30, settingsAtRest.y)) << "a moment longer";
    EXPECT_EQ(CornerOf(money, 0), Vec2(moneyAtRest.x, 1334 - 20)) << "one that waits for nothing";
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("under the button", "under the counter"));
    Play(500ms);
    EXPECT_EQ(CornerOf(settings, 2), settingsAtRest);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("Settings", "under the counter"));
    EXPECT_EQ(Stroke({{74, 1114}}), "Settings");

    goal.Node().SetActive(false);
    Play(300ms);
    EXPECT_EQ(CornerOf(money, 0), moneyAtRest);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("Settings", "40"));
}

// A piece of the HUD over the goal a while fades where it is; faded, it lets the pointer through and keeps neither the
// world's labels nor its markers off, and a while after the goal has moved on it is back to full. One that the view
// only carries past changes nothing.
TEST_F(Interface, HudFadesInPlaceOverTheGoalAndBack) {
    Types::Register<Goal>();
    SceneObject& line = Add(R"({name: Line, use: button, rect: {anchor: top, at: [0, -300], size: [400, 100]},
            components: {GivesWayToFocus: {Opacity: 0.25, Dwell: 0.5, Linger: 0.5}},
            children: [{rect: {anchor: stretch}, components: {Label: {Text: Expand}}}]})");
    const Vec3 place = Camera::Main()->ScreenToWorldPoint({Vec2(375, 984), 20});
    Spawn(
        Format("{{position: [{0}, {1}, {2}], scale: 0.0075, components: {{Canvas: {{FaceCamera: true}}}},"
               " children: [{{rect: {{size: [120, 40]}}, components: {{Label: {{Text: price}}}}}}]}}",
               place.x, place.y, place.z));
    const CanvasGroup& fade = *line.GetComponent<CanvasGroup>();
    const Vec2 atRest = CornerOf(line, 0);
    const auto texts = [] { return SystemOf<CanvasSystem>().VisibleTexts(); };
    const auto isCovered = [] {
        return std::ranges::any_of(SystemOf<CanvasSystem>().InterfaceCover(), [](const Rect& part) {
            return part.Contains({375, 984});
        });
    };
    Goal& goal = SceneObject::Create("Goal").AddComponent<Goal>();
    const Rect under = Rect::Around({375, 984}, Vec2(40)), elsewhere = Rect::Around({375, 400}, Vec2(40));
    for (int pass = 0; pass < 3; ++pass) {
        goal.OnScreen = under;
        Play(300ms);
        EXPECT_EQ(fade.Alpha, 1) << "carried past";
        goal.OnScreen = elsewhere;
        Play(300ms);
    }
    goal.OnScreen = under;
    Play(300ms);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("Expand"));
    EXPECT_TRUE(isCovered());
    EXPECT_EQ(Stroke({{375, 984}}), "Line");
    Play(500ms);
    EXPECT_EQ(fade.Alpha, 0.25f);
    EXPECT_EQ(CornerOf(line, 0), atRest) << "in its place";
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("Expand", "price"));
    EXPECT_FALSE(isCovered()) << "the marker over the goal need not keep off it";
    EXPECT_EQ(Stroke({{375, 984}}), "") << "the pointer passes";

    goal.OnScreen = elsewhere;
    Play(300ms);
    EXPECT_EQ(fade.Alpha, 0.25f) << "a moment longer";
    Play(500ms);
    EXPECT_EQ(fade.Alpha, 1);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("Expand"));
    EXPECT_EQ(Stroke({{375, 984}}), "Line");
}

// Two tags read through one another are two broken ones: only one is drawn, the one that takes precedence or else the
// nearer, and one left out, or hidden by the interface, keeps no other out.
TEST_F(Interface, OfLabelsStandingOverOneAnotherOnlyOneIsDrawn) {
    Add("{name: Settings, use: button, rect: {anchor: top-left, at: [24, -24], size: 100}}");
    // Tags may be drawn by a second camera that follows the first and sees only their layer.
    Camera::Main()->CullingMask = ~MaskOf(UILayer);
    Spawn("{components: {Camera: {Orthographic: true, FarClipPlane: 300, Layers: [UI], Clear: DepthOnly, Depth: 1}}}",
          &Camera::Main()->Node());
    const auto standAt = [&](std::string_view text, Vec2 screenPoint, float distance, int precedence = 0,
                             std::string_view layer = "Default") {
        const Vec3 place = Camera::Main()->ScreenToWorldPoint({screenPoint, distance});
        Spawn(
            Format("{{position: [{0}, {1}, {2}], layer: {5}, scale: 0.0075, components: {{Canvas: {{FaceCamera: "
                   "true, Precedence: {3}}}}}, children: [{{rect: {{size: [120, 40]}}, components: {{Label: {{Text: "
                   "{4}}}}}}}]}}",
                   place.x, place.y, place.z, precedence, text, layer));
    };
    standAt("far", {375, 667}, 30);
    standAt("near", {400, 680}, 20);
    standAt("beside", {375 + 150, 667}, 30);
    standAt("overhead", {200, 400}, 30, 1);
    standAt("under it", {220, 410}, 20);
    standAt("under it on the other camera", {190, 395}, 20, 0, "UI");
    standAt("behind the button", {74, 1200}, 20);
    standAt("by the button", {74, 1180}, 30);
    Frames();
    EXPECT_THAT(SystemOf<CanvasSystem>().VisibleTexts(),
                testing::UnorderedElementsAre("near", "beside", "overhead", "by the button"));
    EXPECT_EQ(SystemOf<CanvasSystem>().StandingLabels().size(), 4u);
}

TEST_F(Interface, MarkerInTheWorldIsSwitchedOffWhileItWouldShowThroughTheInterfaceOrBeCutByTheScreen) {
    Add("{name: Settings, use: button, rect: {anchor: top-left, at: [24, -24], size: 100}}");
    SceneObject& marker = Spawn("{components: {GivesWayToInterface: {}}, children: [{parts: [{box: 0.2}]}]}");
    const Ref<MeshRenderer> mesh = marker.GetComponentInChildren<MeshRenderer>();
    for (const auto& [screenPoint, isShown] : {std::pair{Vec2(74, 1260), false},
                                               {Vec2(375, 667), true},
                                               {Vec2(135, 1260), false},
                                               {Vec2(160, 1260), true},
                                               {Vec2(3, 667), false},
                                               {Vec2(747, 667), false},
                                               {Vec2(375, 1331), false},
                                               {Vec2(375, 3), false}}) {
        marker.SetPosition(Camera::Main()->ScreenToWorldPoint({screenPoint, 20}));
        Frames(2);
        EXPECT_EQ(mesh->IsEnabled(), isShown) << screenPoint.x << ", " << screenPoint.y;
    }
}

TEST_F(Interface, MarkerSinksClearOfTheInterfaceAndOnceItGaveWayToItWaitsToBeClear) {
    Add("{name: Settings, use: button, rect: {anchor: top-left, at: [24, -24], size: 100}}");
    SceneObject& holder = Spawn(
        "{children: [{name: Marker, components: {GivesWayToInterface: {Sink: 0.5, Settle: 1}},"
        " children: [{parts: [{box: 0.2}]}]}]}");
    const Ref<SceneObject> marker = holder.Find("Marker");
    const Ref<MeshRenderer> mesh = marker->GetComponentInChildren<MeshRenderer>();
    const auto isShownAt = [&](Vec2 screenPoint) {
        holder.SetPosition(Camera::Main()->ScreenToWorldPoint({screenPoint, 20}));
        Frames(2);
        return mesh->IsEnabled();
    };
    EXPECT_TRUE(isShownAt({74, 1230})) << "just under the button";
    EXPECT_LT(marker->Position().y, holder.Position().y - 0.2f) << "sunk below it";
    EXPECT_TRUE(isShownAt({375, 1331})) << "sunk inside the top of the screen";
    EXPECT_FALSE(isShownAt({375, 1400})) << "too far above the screen";
    EXPECT_FALSE(isShownAt({74, 1290})) << "too far under the button";
    EXPECT_FALSE(isShownAt({74, 1170})) << "clear, but only just, below the button";
    Play(1200ms);
    EXPECT_TRUE(mesh->IsEnabled());
    EXPECT_FALSE(isShownAt({74, 1290}));
    EXPECT_TRUE(isShownAt({375, 667})) << "carried well clear of the button at once";
    EXPECT_TRUE(Coincide(marker->Position(), holder.Position())) << "no longer sunk";
    EXPECT_FALSE(isShownAt({375, 1400}));
    EXPECT_TRUE(isShownAt({375, 667})) << "brought in from beyond the top of the screen";
}

// Over the player it fades, and stays faint while it bobs a little way above him; clear of him, it is whole again.
TEST_F(Interface, MarkerOverTheFigureThatTheEyeFollowsIsFaint) {
    SceneObject& figure = Spawn("{components: {SeenThrough: {Ghost: true}}, children: [{parts: [{box: 0.5}]}]}");
    figure.SetPosition(Camera::Main()->ScreenToWorldPoint({Vec2(375, 667), 20}));
    SceneObject& marker = Spawn(
        "{components: {GivesWayToInterface: {OverFigure: 0.4, OverFigureReach: 1}}, children: [{parts: [{box: "
        "0.2}]}]}");
    const Ref<MeshRenderer> mesh = marker.GetComponentInChildren<MeshRenderer>();
    const auto opacityAt = [&](Vec3 offset) {
        marker.SetPosition(figure.Position() + offset);
        Play(500ms);
        return mesh->Tint.a;
    };
    EXPECT_FLOAT_EQ(opacityAt(Vec3(0, 1.2f, 0)), 1) << "above him";
    EXPECT_FLOAT_EQ(opacityAt(Vec3(0, 0.3f, 0)), 0.4f) << "over him";
    EXPECT_FLOAT_EQ(opacityAt(Vec3(0, 1.2f, 0)), 0.4f) << "bobbing up";
    EXPECT_FLOAT_EQ(opacityAt(Vec3(0, 2.5f, 0)), 1) << "well above him";
    EXPECT_FLOAT_EQ(opacityAt(Vec3(3, 0, 0)), 1) << "beside him";
}

TEST_F(Interface, FingerClicksUnlessItIsCancelled) {
    Add("{name: A, use: button}");
    Input& input = SystemOf<Input>();
    input.PostTouch(7, TouchPhase::Began, Middle);
    input.ReleaseAll();
    input.PostTouch(8, TouchPhase::Began, Middle);
    input.PostTouch(8, TouchPhase::Ended, Middle);
    Frames(6);
    EXPECT_EQ(m_Clicks, "A");
}

// A finger that walks the cook from where a dialog's button has just appeared does not press it, even if it is let go
// over the button; one that slips a little still taps.
TEST_F(Interface, FingerThatSlipsFarFromWhereItPressedTapsNothing) {
    Add("{name: A, use: button}");
    EXPECT_EQ(Stroke({Middle, Middle + Vec2(20, 10)}), "A");
    EXPECT_EQ(Stroke({Middle, Middle + Vec2(90, 0)}), "");
    EXPECT_EQ(Stroke({Middle, Middle + Vec2(90, 0), Middle}), "") << "back where it pressed";
}

TEST_F(Interface, DragThatStartsOnAButtonScrollsCoastsAndDoesNotClick) {
    const Ref<ScrollRect> list = AddList();
    EXPECT_EQ(Stroke({{375, 800}, {375, 803}}), "Row1");
    EXPECT_EQ(Stroke({{375, 400}}), "") << "the third row is clipped away";

    EXPECT_EQ(Stroke({{375, 500}, {375, 550}, {375, 600}}), "");
    const float atRelease = list->VerticalNormalizedPosition();
    EXPECT_NEAR(atRelease, 1 - 100.f / 800, 0.03f);
    Play(5s);
    EXPECT_LT(list->VerticalNormalizedPosition(), atRelease - 0.1f);
    EXPECT_GE(list->VerticalNormalizedPosition(), 0);
}

TEST_F(Interface, WheelScrollsOnlyTheListUnderThePointer) {
    const Ref<ScrollRect> list = AddList();
    const auto positionAfterANotchAt = [&](Vec2 point) {
        SystemOf<Input>().MoveMouse(point);
        SystemOf<Input>().TurnWheel(-1);
        Play(1s);
        return list->VerticalNormalizedPosition();
    };
    EXPECT_NEAR(positionAfterANotchAt({10, 10}), 1, 1e-4f);
    EXPECT_NEAR(positionAfterANotchAt(Middle), 1 - list->WheelStep / 800, 0.01f);
}

TEST_F(Interface, RowsAndGridsCentreTheirActiveChildren) {
    const auto lineUp = [&](const std::string& layout) -> SceneObject& {
        return Add("{rect: {size: 700}, components: {" + layout + "}, children: [{use: button, repeat: {count: 3}}]}");
    };
    SceneObject& row = lineUp("RowLayout: {Spacing: 10}");
    EXPECT_EQ(row.Child(2).LocalPosition(), Vec3(210, 0, 0));
    row.Child(0).SetActive(false);
    Frames();
    EXPECT_EQ(row.Child(2).LocalPosition(), Vec3(105, 0, 0));

    SceneObject& grid = lineUp("GridLayout: {Columns: 2, Spacing: 10}");
    EXPECT_EQ(grid.Child(1).LocalPosition(), Vec3(105, 105, 0));
    EXPECT_EQ(grid.Child(2).LocalPosition(), Vec3(0, -105, 0));
}

TEST_F(Interface, ScrollPositionIsRightJustAfterAResizeAndReportsMovesByCode) {
    const Ref<ScrollRect> list = AddList();
    Vec2 reported;
    list->ValueChanged.Add([&reported](Vec2 position) { reported = position; });
    list->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(reported.y, 0, 1e-4f);

    list->Content->SetSize({100, 2000});
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.5f, 1e-4f);
    list->Content->SetSize({100, 100});
    EXPECT_EQ(list->VerticalNormalizedPosition(), 1);
}

TEST_F(Interface, SliderFollowsThePointerWithinItsLimits) {
    const Ref<Slider> slider =
        Add("{rect: {size: 400}, components: {Image: {}, Slider: {Interactable: true, MaxValue: 8}}}")
            .GetComponent<Slider>();
    Stroke({{475, 667}});
    EXPECT_NEAR(slider->Value(), 6, 0.01f);
    Stroke({{475, 667}, {740, 667}});
    EXPECT_EQ(slider->Value(), 8);
}

TEST_F(Interface, TextWrapsAndThenShrinksToFit) {
    const Ref<RichLabel> label =
        Add("{rect: {size: [200, 90]}, components: {RichLabel: {Size: 30}}}").GetComponent<RichLabel>();
    for (const char* text : {"fresh <color=#FF0000>hot</color> pizza today", "新鲜出炉的披萨和果汁"}) {
        label->Text = text;
        EXPECT_EQ(label->Layout().LineCount(), 2) << text;
        EXPECT_EQ(label->Layout().FittedSize(), 30) << text;

        label->Text += label->Text + label->Text;
        EXPECT_LT(label->Layout().FittedSize(), 30) << text;
        EXPECT_TRUE(glm::all(glm::lessThanEqual(label->Layout().RenderedSize(), Vec2(200, 90)))) << text;
    }
}

// A number and its unit stay on one line when a no-break space joins them, and the space shows as a space.
TEST_F(Interface, ANoBreakSpaceHoldsItsWordsOnOneLine) {
    const Ref<RichLabel> label =
        Add("{rect: {size: [300, 200]}, components: {RichLabel: {Size: 30}}}").GetComponent<RichLabel>();
    label->Text = "Build an oven: +3\xC2\xA0XP";
    const std::vector<PlacedCharacter>& placed = label->Layout().Characters();
    ASSERT_EQ(placed.size(), 16u);
    const PlacedCharacter &plus = placed[12], &three = placed[13], &x = placed[14];
    EXPECT_EQ(plus.Code, U'+');
    EXPECT_EQ(x.Code, U'X');
    EXPECT_EQ(plus.Origin.y, x.Origin.y);
    EXPECT_GT(x.Origin.x - three.Origin.x, three.Origin.x - plus.Origin.x);
}

}  // namespace
}  // namespace engine
