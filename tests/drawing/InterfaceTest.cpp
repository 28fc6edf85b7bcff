/*
 * Plays a small scene, draws it into pictures and checks single pixels, whole pictures or the
 * painter's counts of its work. The fixture hangs new nodes under the scene's Interface node,
 * where a later sibling is drawn over an earlier one; many tests rely on that to lay a test image
 * over a plain ground. Counts are read straight after the draw or warm-up they are about. The last
 * two tests do without the fixture, because they compare runs that each need a fresh Driver.
 */
#include <sstream>

#include "drawing/DrawingTest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "platform/render/Renderer.h"
#include "playtest/Commands.h"

namespace playtest {
namespace {

using testing::HasSubstr;

const Pixel Red(255, 0, 0, 255), Green(0, 255, 0, 255), Blue(0, 0, 255, 255);

class Fixture : public DrawingTest {
protected:
    Fixture() : DrawingTest("start") {}

    // Gives false when the script fails. What the commands print gathers in m_Output over all
    // calls in a test.
    bool Run(const std::string& script) {
        std::istringstream lines(script);
        return RunScript(m_Driver, lines, m_Output);
    }

    SceneObject& Add(const std::string& yaml) { return Spawn(yaml, &Named("Interface")); }

    std::ostringstream m_Output;
};

TEST_F(Fixture, ScriptTapsDragsAndReportsWhatIsShown) {
    EXPECT_EQ(m_Driver.Draw().At(84, 190), Red);
    // The state reports a time of 0.583: the wait accounts for 0.5 s, the tap and the drag for the
    // other 0.083 s.
    EXPECT_TRUE(Run("wait 0.5\ntap Switch\npress 60 1280\nmove 60 680\nrelease\nstate\n"));
    EXPECT_EQ(m_Driver.Draw().At(84, 190), Green);
    EXPECT_THAT(m_Output.str(), HasSubstr(R"({"time":0.583,"buttons":["Row9","Row8","Row7","Row6","Switch"],)"
                                          R"("labels":["Fresh pizza 新鲜披萨","Table 6 餐桌",)"));

    // This image stretches over the whole interface, so the tap on Switch that worked above must
    // now fail. The other lines fail by themselves: an unknown name, a wait that is no number or
    // is negative, a press with one coordinate, an unknown command, and a directory as the place
    // for a picture.
    Add("{rect: {anchor: stretch}, components: {Image: {}}}");
    for (const char* line : {"tap Switch", "tap Nothing", "wait soon", "wait -1", "press 1", "dance", "shot /"}) {
        EXPECT_FALSE(Run(line)) << line;
    }
}

TEST_F(Fixture, ModelMovesAndTheSameMomentGivesTheSamePicture) {
    const Pixels before = m_Driver.Draw();
    // Drawing must not move time on: two draws with no wait between them have to agree in every
    // byte.
    EXPECT_TRUE(m_Driver.Draw().Data == before.Data);
    const Mat4 head = Named("Guest").FindBelow("Head")->WorldMatrix();
    m_Driver.Wait(0.4);
    EXPECT_FALSE(m_Driver.Draw().Data == before.Data);
    // The picture could differ because of something else that moves, so the head's own matrix is
    // compared as well.
    EXPECT_NE(Named("Guest").FindBelow("Head")->WorldMatrix(), head);
}

TEST_F(Fixture, ModelUnderACanvasIsDrawnInSiblingOrder) {
    Add("{rect: {size: 300}, components: {Image: {Color: '#FF0000'}}}");
    Add("parts: [{box: 200, glow: 1, colour: '#00FF00'}]");
    Add("{rect: {size: 100}, components: {Image: {Color: '#0000FF'}}}");
    const Pixels picture = m_Driver.Draw();
    // The three squares share the centre (375, 667) and reach 150, 100 and 50 to each side. So 75
    // to the right is past the blue but still on the green, and 125 is past the green but still on
    // the red.
    EXPECT_EQ(picture.At(375, 667), Blue);
    EXPECT_EQ(picture.At(375 + 75, 667), Green);
    EXPECT_EQ(picture.At(375 + 125, 667), Red);
}

TEST_F(Fixture, FillsCoverTheirShare) {
    Add("{rect: {size: 200}, components: {Image: {Color: '#FF0000'}}}");
    const Ref<Image> fill =
        Add("{rect: {size: 200}, components: {Image: {Color: '#0000FF', Type: Filled}}}").GetComponent<Image>();
    // The quarters, clockwise from the top right.
    const std::tuple<FillMethod, FillOrigin, float, const char*> cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.5f, "..##"},
        {FillMethod::Vertical, FillOrigin::Top, 0.5f, "#..#"},
        {FillMethod::Radial, FillOrigin::Top, 0.75f, "###."},
        {FillMethod::Radial, FillOrigin::Bottom, 0.25f, "..#."},
    };
    // One image is set anew for each case, and red shows wherever its blue does not reach. A
    // radial fill runs clockwise from its origin: 0.75 from the top covers top right, bottom right
    // and bottom left, which reads "###.", while 0.25 from the bottom covers only bottom left,
    // "..#.".
    for (const auto& [method, origin, amount, expected] : cases) {
        std::tie(fill->FillMethod, fill->FillOrigin, fill->FillAmount) = std::tie(method, origin, amount);
        const Pixels picture = m_Driver.Draw();
        std::string quarters;
        for (const auto& [x, y] : {std::pair(50, -40), {50, 40}, {-50, 40}, {-50, -40}}) {
            quarters += picture.At(375 + x, 667 + y) == Blue ? '#' : '.';
        }
        EXPECT_EQ(quarters, expected);
    }
}

TEST_F(Fixture, EverySpriteAndPortraitCanBeDrawn) {
    // 36 cells of 20 take up 720 of the picture's 750 across. Its height of 1334 holds 66 whole
    // rows, so there is room for 2376 names.
    constexpr int Side = 20, PerRow = 36;
    Add("{rect: {anchor: stretch}, components: {Image: {Color: '#0000FF'}}}");
    ContentLibrary& content = Engine::Current().Content();
    std::vector<std::string> names;
    // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps to
    // 0, which keeps the whole path.
    for (const std::string& path : content.List("sprites", ".svg")) names.push_back(path.substr(path.rfind('/') + 1));
    for (const std::string& path : content.List("sprites")) {
        for (const ContentEntry& entry : content.Document(path).Entries()) names.push_back(entry.Key);
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const Ref<Image> image =
            Add("{rect: {anchor: top-left, size: 20}, components: {Image: {Type: Simple}}}").GetComponent<Image>();
        image->Sprite = Sprite::Named(names[i]);
        // Anchored positions count upwards and the rows go down, hence the minus. Name 40 is in
        // column 4 of row 1: it is placed at (80, -20) and read back from pixel (80, 20) on.
        image->Transform().SetAnchoredPosition(Vec2(i % PerRow, i / PerRow) * Vec2(Side, -Side));
    }
    const Pixels picture = m_Driver.Draw();
    for (int i = 0; i < std::ssize(names); ++i) {
        int inked = 0;
        // Walks the 400 pixels of a cell row by row. One that differs from the blue ground is
        // enough to show that the sprite was drawn.
        for (int k = 0; k < Side * Side; ++k)
            inked += picture.At(i % PerRow * Side + k % Side, i / PerRow * Side + k / Side) != Blue;
        EXPECT_GT(inked, 0) << names[i];
    }
}

// A form pops in from smaller than its size and overshoots; its text and pictures are drawn for its resting size once,
// not again at each step of the animation.
TEST_F(Fixture, PanelThatPopsInIsRasterisedOnce) {
    SceneObject& panel = Add(R"({rect: {anchor: top-left, at: [50, -300], size: [600, 300]},
        components: {Image: {Sprite: logo}},
        children: [{rect: {anchor: top-left, at: [0, 0], size: [600, 100]},
                    components: {Label: {Text: "Clean-up robots 0123456789", Size: 40, Color: white, Outline: 3}}}]})");
    size_t redrawn = 0;
    for (const float scale : {0.6f, 0.75f, 0.9f, 1.05f, 1.12f, 1.0f}) {
        panel.SetLocalScale(Vec3(scale));
        m_Driver.Draw();
        // The first scale is left out, as the panel has to be rasterised once. The other five must
        // add nothing, not even 1.12, which is larger than the resting size.
        if (scale != 0.6f) redrawn += m_Driver.Painter().Counts().Pictures;
    }
    EXPECT_EQ(redrawn, 0u);
}

// A screen that opens with many sprites has them drawn side by side, and its portraits before the views; they look as
// they do when they come one a frame.
TEST(NewSprites, DrawnSideBySideLookAsWhenTheyComeOneAFrame) {
    // The logo comes at two sizes and both with and without the Grey material, so variants of one
    // sprite are prepared together too.
    const char* const images[] = {
        "{rect: {anchor: top-left, at: [0, 0], size: 700}, components: {Image: {Sprite: rays}}}",
        "{rect: {anchor: top-left, at: [0, -100], size: [600, 300]}, components: {Image: {Sprite: fade}}}",
        "{rect: {anchor: top-left, at: [20, -500], size: 200}, components: {Image: {Sprite: logo}}}",
        "{rect: {anchor: top-left, at: [300, -500], size: 40}, components: {Image: {Sprite: logo, Material: Grey}}}",
        "{rect: {anchor: top-left, at: [400, -500], size: 200}, components: {Image: {Sprite: logo, Material: Grey}}}",
        "{rect: {anchor: top-left, at: [20, -800], size: [500, 60]}, components: {Image: {Sprite: bar_back, "
        "Type: Sliced}}}",
        "{rect: {anchor: top-left, at: [20, -900], size: 90}, components: {Image: {Sprite: DressBG_Rare}}}",
        "{rect: {anchor: top-left, at: [200, -900], size: 150}, components: {Image: {Sprite: dress_Character_1}}}",
        "{rect: {anchor: top-left, at: [400, -900], size: 150}, components: {Image: {Sprite: dress_Character_2}}}",
    };
    const auto draw = [&](bool oneAFrame) {
        Driver driver(
            {.Game = {.ContentFolders = {support::SourcePath("content"), support::SourcePath("tests/drawing/content")}},
             .Scene = "start"});
        SceneObject& interface = *Engine::Current().Scene().Roots().at(0)->FindBelow("Interface");
        for (const char* image : images) {
            Instantiate(Engine::Current().Content().Prototype(ContentNode::Parse(image, "test")), &interface);
            // With a draw after each image, the final draw meets nothing new; without it, the
            // final draw meets all nine at once.
            if (oneAFrame) driver.Draw();
        }
        return driver.Draw();
    };
    const Pixels together = draw(false);
    EXPECT_TRUE(together.Data == draw(true).Data);
    // Guards against two blank pictures being equal: the first point lies within the rays, the
    // second below all the images.
    EXPECT_NE(together.At(350, 350), together.At(700, 1300));
}

// Warming up draws a portrait ahead of need; a form that then shows it at its smallest size rasterises nothing, and it
// looks as one drawn when it was needed.
TEST(WarmPortrait, IsNotRasterisedAgainWhenShown) {
    struct Shown {
        size_t Warmed = 0;
        size_t Rasterised = 0;
        Pixels Picture;
    };
    const auto show = [](bool warmsUp) {
        Driver driver(
            {.Game = {.ContentFolders = {support::SourcePath("content"), support::SourcePath("tests/drawing/content")}},
             .Scene = "start"});
        Shown shown;
        // Drawn in both runs, so that the scene's own pictures are done before the portrait is
        // added and are not counted with it.
        driver.Draw();
        if (warmsUp) {
            driver.Painter().WarmUp();
            shown.Warmed = driver.Painter().Counts().Warmed;
        }
        // Shows the first portrait in the library. The warm run can only count 0 if that is the
        // one WarmUp() has drawn.
        const std::string name(SystemOf<SpriteLibrary>().Portraits().front().Name());
        Instantiate(
            Engine::Current().Content().Prototype(ContentNode::Parse(
                "{rect: {anchor: top-left, at: [20, -20], size: 100}, components: {Image: {Sprite: " + name + "}}}",
                "test")),
            Engine::Current().Scene().Roots().at(0)->FindBelow("Interface"));
        shown.Picture = driver.Draw();
        shown.Rasterised = driver.Painter().Counts().Pictures;
        return shown;
    };
    const Shown cold = show(false), warm = show(true);
    // One call to WarmUp() prepares a single portrait.
    EXPECT_EQ(warm.Warmed, 1u);
    EXPECT_EQ(warm.Rasterised, 0u);
    // Shows that the count does register a portrait drawn on demand; without this, the 0 of the
    // warm run would prove little.
    EXPECT_GE(cold.Rasterised, 1u);
    EXPECT_TRUE(warm.Picture.Data == cold.Picture.Data);
}

}  // namespace
}  // namespace playtest
