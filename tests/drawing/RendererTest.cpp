#include "platform/render/Renderer.h"

#include <optional>

#include "drawing/DrawingTest.h"
#include "engine/model/Gizmos.h"
#include "engine/model/MeshRenderer.h"
#include "engine/scene/Camera.h"

namespace playtest {
namespace {

const Pixel White(255), Red(255, 0, 0, 255), Blue(0, 0, 255, 255);

class Floor : public DrawingTest {
protected:
    Floor() : DrawingTest("floor", {200, 200}) {}

    // A block two units high, of exactly that colour.
    SceneObject& Block(const std::string& colour, Vec3 position, SceneObject* parent = nullptr) {
        SceneObject& block = Spawn("parts: [{box: [1, 2, 1], on: 0, glow: 1, colour: '" + colour + "'}]", parent);
        block.SetPosition(position);
        return block;
    }

    Pixel SeenAt(float x, float z) { return SeenIn(m_Driver.Draw(), x, z); }

    // Plays a frame and draws a picture: whether the player's ghost is drawn follows what hid his head a picture
    // before.
    void Look() {
        m_Driver.Frames();
        m_Driver.Draw();
    }

    Pixel SeenIn(const Pixels& picture, float x, float z) {
        const glm::ivec2 point(m_Camera->WorldToScreenPoint({x, 0, z}));
        return picture.At(point.x, picture.Height - 1 - point.y);
    }

    bool IsShadedBeside(float x, float z) { return IsShadedIn(m_Driver.Draw(), x, z); }
    bool IsShadedIn(const Pixels& picture, float x, float z) { return SeenIn(picture, x + 0.8f, z - 0.8f).r < 230; }

    // Draws until the shadows ahead of the view are cast too.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            m_Driver.Draw();
            if (m_Driver.Painter().Counts().ShadowTiles == 0) return;
        }
        ADD_FAILURE() << "The shadows never settled";
    }

    Ref<Camera> m_Camera = Camera::Main();
};

TEST_F(Floor, ProjectorShadesWhatLiesUnderItsCasters) {
    Spawn(R"({position: [0, 20, 0], rotation: [90, 0, 0], components: {Projector: {}, ProjectionComponent:
              {mProjectorSize: 8, mRenderTexSize: 128, mLayerCaster: [Caster]}}})");
    Block("#FF0000", {1, 3, 2}).SetLayerRecursively(LayerNamed("Caster"));
    m_Camera->CullingMask &= ~MaskOf(LayerNamed("Caster"));
    m_Driver.Frames();
    EXPECT_NEAR(SeenAt(1, 2).r, SeenAt(1, -2).r * 0.65, 3);
}

TEST_F(Floor, BatchAndShadowsFollowAnObjectThatIsSwitchedMovedAndDestroyed) {
    SceneObject& block = Block("#FF0000", {0, 0, 0}, &Named("Still"));
    EXPECT_EQ(SeenAt(0, 0), Red);
    EXPECT_TRUE(IsShadedBeside(0, 0));

    block.SetActive(false);
    EXPECT_EQ(SeenAt(0, 0), White);
    EXPECT_FALSE(IsShadedBeside(0, 0));

    block.SetActive(true);
    block.SetPosition({-5, 0, 5});
    EXPECT_EQ(SeenAt(-5, 5), Red);
    EXPECT_EQ(SeenAt(0, 0), White);
    m_Driver.Wait(1);
    EXPECT_TRUE(IsShadedBeside(-5, 5));

    // The shadows wrap around in their texture every 64 units.
    m_Camera->Node().SetPosition({64, 30, 0});
    EXPECT_FALSE(IsShadedBeside(59, 5));
    m_Camera->Node().SetPosition({0, 30, 0});

    block.Destroy();
    m_Driver.Frames();
    Block("#0000FF", {-5, 0, 5}, &Named("Still"));
    EXPECT_EQ(SeenAt(-5, 5), Blue);
}

// A station that pops in near many tiles must not cost one long frame: the changed tiles are spread over a few.
TEST_F(Floor, ShadowsOfThingsBuiltAllAtOnceArriveOverAFewFrames) {
    Settle();
    std::vector<Vec3> places;
    for (float x = -8; x <= 8; x += 4) {
        for (float z = -8; z <= 8; z += 4) places.push_back({x, 0, z});
    }
    for (const Vec3& place : places) Block("#FF0000", place, &Named("Still"));
    size_t mostAFrame = 0, frames = 0;
    for (size_t cast = 1; cast > 0; ++frames) {
        m_Driver.Frames();
        m_Driver.Draw();
        cast = m_Driver.Painter().Counts().ShadowTiles;
        mostAFrame = std::max(mostAFrame, cast);
    }
    EXPECT_LE(mostAFrame, 4u);
    EXPECT_LE(frames, 8u);
    for (const Vec3& place : places) EXPECT_TRUE(IsShadedBeside(place.x, place.z)) << place.x << ", " << place.z;
}

// A view that walks on finds the tiles ahead of it cast already, a few a frame, rather than a whole row in one.
TEST_F(Floor, ShadowsAheadOfAWalkingViewAreCastAFewAFrame) {
    for (float x = -8; x <= 40; x += 4) Block("#FF0000", {x, 0, 4}, &Named("Still"));
    Settle();
    size_t mostAFrame = 0;
    for (float x = 0; x <= 24; x += 0.5f) {
        m_Camera->Node().SetPosition({x, 30, 0});
        m_Driver.Draw();
        mostAFrame = std::max(mostAFrame, m_Driver.Painter().Counts().ShadowTiles);
    }
    EXPECT_LE(mostAFrame, 2u);
    for (float x = 16; x <= 32; x += 4) EXPECT_TRUE(IsShadedBeside(x, 4)) << x;
}

// A view that cuts to a new place has its shadows in its first frame, from one coarse cast of the whole view, and its
// tiles cast properly in the three frames after; then it looks as one that panned there.
TEST_F(Floor, ViewThatCutsHasItsShadowsAtOnceAndSettlesAsOneThatPanned) {
    const Vec3 places[] = {{196, 0, 4}, {200, 0, -6}, {205, 0, 2}, {192, 0, 7}, {203, 0, 8}};
    for (const Vec3& place : places) Block("#FF0000", place, &Named("Still"));
    Settle();
    m_Camera->Node().SetPosition({200, 30, 0});
    const Pixels first = m_Driver.Draw();
    EXPECT_LE(m_Driver.Painter().Counts().ShadowTiles, 3u);
    for (const Vec3& place : places) EXPECT_TRUE(IsShadedIn(first, place.x, place.z)) << place.x << ", " << place.z;
    std::vector<Pixels> pictures{first};
    while (m_Driver.Painter().Counts().ShadowTiles > 0 && pictures.size() < 30) pictures.push_back(m_Driver.Draw());
    const Pixels cut = m_Driver.Draw();
    const auto isSettled = [&](const Pixels& picture) { return picture.Data == cut.Data; };
    EXPECT_LE(std::ranges::find_if(pictures, isSettled) - pictures.begin(), 3);

    m_Camera->Node().SetPosition({0, 30, 0});
    Settle();
    for (float x = 0; x <= 200; x += 1) {
        m_Camera->Node().SetPosition({x, 30, 0});
        m_Driver.Draw();
    }
    Settle();
    EXPECT_TRUE(m_Driver.Draw().Data == cut.Data);
}

// A form that shows a set of its own, on a storey above, and closes again finds the restaurant's shadows as it left
// them.
TEST_F(Floor, ShadowsOfAStoreyAreKeptWhileAnotherIsSeen) {
    for (float x = -8; x <= 8; x += 4) Block("#FF0000", {x, 0, 4}, &Named("Still"));
    Settle();
    const Pixels restaurant = m_Driver.Draw();

    SceneObject& set = Spawn(R"({position: [200, 100, 0], components: {StaticBatch: {}},
                                 parts: [{quad: 40, colour: '#FFFFFF', glow: 1}]})");
    Block("#0000FF", {200, 100, 0}, &set);
    m_Camera->Node().SetPosition({200, 130, 0});
    m_Driver.Wait(1);
    Settle();
    EXPECT_TRUE(IsShadedBeside(200, 0));

    m_Camera->Node().SetPosition({0, 30, 0});
    const Pixels back = m_Driver.Draw();
    EXPECT_EQ(m_Driver.Painter().Counts().ShadowTiles, 0u);
    EXPECT_TRUE(back.Data == restaurant.Data);
}

TEST_F(Floor, InstancesKeepTheirOwnPlaceAndTintAndMirroredOnesTheirOutside) {
    std::vector<SceneObject*> blocks;
    for (int i = 0; i < 50; ++i) blocks.push_back(&Block("#FF00FF", Vec3(i % 10 - 5, 0, i / 10) * 1.5f));
    blocks[5]->GetComponent<MeshRenderer>()->Tint = {1, 0, 0};
    blocks[6]->GetComponent<MeshRenderer>()->Tint = {0, 0, 1};
    blocks[6]->SetLocalScale({-1, 1, 1});
    blocks[7]->GetComponent<MeshRenderer>()->Tint = {1, 1, 1, 0.5f};
    Settle();
    EXPECT_EQ(SeenAt(0, 0), Red);
    EXPECT_EQ(SeenAt(1.5f, 0), Blue);
    EXPECT_NEAR(SeenAt(3, 0).g, 128, 2);
    EXPECT_LE(m_Driver.Painter().Counts().Calls, 4u);

    m_Camera->Node().SetPosition({50, 30, 0});
    Settle();
    EXPECT_LE(m_Driver.Painter().Counts().Triangles, 2u);
}

// The player behind a wall shows through it as a faint figure, tinted once where his parts lie one over another; what
// he carries neither shows through nor hides him. In plain view, he is drawn as he is.
TEST_F(Floor, FigureHiddenBehindSomethingShowsFaintlyThroughItButWhatItCarriesDoesNot) {
    SceneObject& figure = Spawn("{components: {SeenThrough: {}}}");
    SceneObject& body = Spawn("{components: {SeenThrough: {Ghost: true}}}", &figure);
    Block("#0000FF", {0, 0, 0}, &body);
    Block("#0000FF", {0.5f, 0.5f, 0}, &body);
    Block("#00FF00", {3, 0, 0}, &figure);
    SceneObject& wall = Block("#FF0000", {0, 3, 0});
    SceneObject& wallOverTheLoad = Block("#FF0000", {3, 3, 0});
    Look();
    const Pixel ghost = SeenAt(-0.3f, 0);
    EXPECT_NE(ghost, Red);
    EXPECT_GT(ghost.r, ghost.b) << "the wall still reads";
    EXPECT_EQ(SeenAt(0.3f, 0), ghost) << "both parts";
    EXPECT_EQ(SeenAt(3, 0), Red) << "the load";

    wall.Destroy();
    wallOverTheLoad.Destroy();
    Block("#00FF00", {0.5f, 3, 0}, &figure);
    Look();
    EXPECT_EQ(SeenAt(-0.3f, 0), Blue);
    EXPECT_EQ(SeenAt(0.3f, 0), Pixel(0, 255, 0, 255)) << "the load over him";
}

// Seen at a slant, a table or a counter in front of the player hides his legs as it would anyone's, with no ghost over
// it; a tall station there still shows him through it, legs and all. So does all else that hides his head, but what
// hides only his legs, as the end of a wall or a door's post that he stands behind, shows him behind it: a ghost there
// read as legs inside the wall.
TEST_F(Floor, OnlyWhatStandsAboveACountersHeightShowsTheFigureThroughIt) {
    constexpr float Pitch = 50;
    m_Camera->Node().SetEulerAngles({Pitch, 0, 0});
    m_Camera->Node().SetPosition(Vec3(0, std::sin(glm::radians(Pitch)), -std::cos(glm::radians(Pitch))) * 30.0f);
    SceneObject& figure = Spawn("{components: {SeenThrough: {}}}");
    Block("#0000FF", {0, 0, 0}, &Spawn("{components: {SeenThrough: {Ghost: true}}}", &figure));
    const Vec3 legs(0, 0.4f, -0.5f);
    struct Case {
        const char* What;
        float Height;
        bool IsGhostSeen;
    };
    for (const Case& in :
         {Case{"a table", 0.75f, false}, Case{"a counter", 0.95f, false}, Case{"a tall station", 2.5f, true},
          Case{"the end of a wall, over his legs but below his head", 1.6f, false}}) {
        SceneObject& hider = Block("#FF0000", {0, 0, -1.2f});
        hider.SetLocalScale({1, in.Height / 2, 1});
        Look();
        const Pixels picture = m_Driver.Draw();
        const glm::ivec2 point(m_Camera->WorldToScreenPoint(legs));
        const Pixel seen = picture.At(point.x, picture.Height - 1 - point.y);
        EXPECT_EQ(seen != Red, in.IsGhostSeen) << in.What;
        hider.Destroy();
    }
}

// Walking away from the eye, a character's own back would hide all that he carries: it is seen over him, whole. A wall
// or a counter in front of it still hides it, also one that stands between the load and him, and so does another
// character who walks in front of it with a load of his own.
TEST_F(Floor, LoadIsSeenOverItsCarrierButNotOverAnythingElse) {
    const Pixel Green(0, 255, 0, 255);
    // The one that the eye follows is drawn last: the carrier in front is, after the load that he hides.
    const auto carrier = [&](const std::string& colour, float body, bool isFollowed) -> SceneObject& {
        SceneObject& figure = Spawn("{components: {SeenThrough: {}}}");
        const std::string part =
            isFollowed ? "{components: {SeenThrough: {Ghost: true}}}" : "{components: {SeenThrough: {}}}";
        Block(colour, {0, body, 0}, &Spawn(part, &figure));
        return figure;
    };
    struct Case {
        const char* What;
        float Body, Load;
        std::optional<float> Wall;
        bool IsLoadSeen;
        bool IsWallACarrier = false;
    };
    for (const Case& in : {Case{"walking away", 3, 0, {}, true}, Case{"walking towards the eye", 0, 3, {}, true},
                           Case{"behind a wall", 3, 0, 6, false}, Case{"a counter between", 4.4f, 0, 2.2f, false},
                           Case{"another carrier in front", 3, 0, 6, false, true}}) {
        SceneObject& figure = carrier("#0000FF", in.Body, !in.IsWallACarrier);
        SceneObject* wall = nullptr;
        if (in.IsWallACarrier) {
            wall = &carrier("#FF0000", *in.Wall, true);
            Block("#00FF00", {5, 0, 0}, wall);
        } else if (in.Wall) {
            wall = &Block("#FF0000", {0, *in.Wall, 0});
        }
        Look();
        const Pixel unloaded = SeenAt(0, 0);
        Block("#00FF00", {0, in.Load, 0}, &figure);
        Look();
        EXPECT_EQ(SeenAt(0, 0), in.IsLoadSeen ? Green : unloaded) << in.What;

        figure.Destroy();
        if (wall) wall->Destroy();
        Look();
    }
}

TEST_F(Floor, LaterCameraDrawsItsLayerOverTheFirstAndCanDrawIntoATexture) {
    Block("#FF0000", {0, 5, 0});
    Block("#0000FF", {0, 0, 0}).Layer = UILayer;
    EXPECT_EQ(SeenAt(0, 0), Red);

    const Ref<Camera> front = Spawn(
                                  "components: {Camera: {Orthographic: true, OrthographicSize: 10, Depth: 1, Clear: "
                                  "DepthOnly, Layers: [UI]}}",
                                  &m_Camera->Node())
                                  .GetComponent<Camera>();
    EXPECT_EQ(SeenAt(0, 0), Blue);
    EXPECT_EQ(SeenAt(3, 3), White);

    front->TargetTexture = std::make_shared<RenderTexture>("Inset", 128, 128);
    EXPECT_EQ(SeenAt(0, 0), Red);
    EXPECT_EQ(m_Driver.Painter().TargetOf(front->TargetTexture).Read().At(64, 64), Blue);

    m_Camera->Node().SetActive(false);
    EXPECT_EQ(SeenAt(0, 0), Pack(Backdrop));
}

TEST_F(Floor, GizmosShowOnlyWhenAskedFor) {
    struct Marker : Component, IGizmoSource {
        void OnDrawGizmos(Gizmos& gizmos) override {
            gizmos.Color = {1, 0, 0};
            gizmos.DrawSphere({2, 1, 2}, 1);
        }
    };
    Named("Still").AddComponent<Marker>();
    EXPECT_EQ(SeenAt(2, 2), White);
    SystemOf<Gizmos>().Visible = true;
    EXPECT_LT(SeenAt(2, 2).g, 30);
}

// A mistake in a list of parts would otherwise be logged only when its model first comes into a picture.
TEST_F(Floor, EveryModelThatNeedsNoParamsBuilds) {
    ContentLibrary& content = Engine::Current().Content();
    for (const std::string& path : content.List("models")) {
        const auto isGiven = [](const ContentEntry& param) { return static_cast<bool>(param.Value); };
        if (!std::ranges::all_of(content.Document(path)["params"].Entries(), isGiven)) continue;
        for (const Ref<MeshRenderer>& renderer :
             content.Prototype(path).GetComponentsInChildren<MeshRenderer>(Search::All)) {
            renderer->SharedMesh();
        }
    }
}

class BusyRestaurant : public DrawingTest {
protected:
    BusyRestaurant() : DrawingTest("busy") {}
};

// Once its shadows are cast: the first frames after the view opens cast them a few at a time.
TEST_F(BusyRestaurant, StaysWithinTheBudgetOfASoftwareRasteriser) {
    m_Driver.Draw();
    m_Driver.Wait(0.5);
    for (int i = 0; i < 10; ++i) {
        m_Driver.Draw();
        if (m_Driver.Painter().Counts().ShadowTiles == 0) break;
    }
    EXPECT_LT(m_Driver.Painter().Counts().Calls, 30u);
    EXPECT_LT(m_Driver.Painter().Counts().Triangles, 70'000u);
}

}  // namespace
}  // namespace playtest
