/*
 * Checks how YAML content becomes scene objects: the fixture defines a colour palette and a table
 * template, and the tests spawn documents that use them and then read the resulting components and
 * positions. Describe is the bridge, since it ties a YAML key to a C++ member. Further tests copy
 * a spawned object, provoke errors and hand the library a document parsed beforehand.
 */
#include "engine/content/Fields.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Seat {
    Ref<SceneObject> Place;
    void Describe(Fields& fields) { fields.Required("Place", Place); }
};

struct Furniture : Component {
    int ID = 0;
    Color Paint;
    Ref<Furniture> Partner;
    std::vector<Seat> Seats;
    Template Dish;
    // Describe does not list this member, so a copy starts again at 0 whatever the original holds.
    int Guests = 0;

    void Describe(Fields& fields) override {
        fields.Required("ID", ID);
        fields.Optional("Paint", Paint);
        fields.Optional("Partner", Partner);
        fields.Optional("Seats", Seats);
        fields.Optional("Dish", Dish);
    }
};

class ContentTest : public support::EngineTest {
protected:
    ContentTest() {
        Types::Register<Furniture>();
        Define("palette", "red: '#FF0000'");
        // The id has no default, so whoever uses the template must give it, while width falls back
        // to 2. The repeated child takes its number from $n and so becomes Chair1 and Chair2,
        // names that the seat and the overrides rely on.
        Define("table", R"(
params: {id: ~, width: 1 + 1}
components:
  Furniture: {ID: $id, Paint: red, Seats: [{Place: Chair2}]}
children:
  - {name: Chair$n, position: [$width / 2, 0, 0], repeat: {count: 2, step: [0, 0, 3]}})");
    }

    SceneObject& SpawnRoom() {
        return Spawn(R"(
children:
  - {name: A, use: table, with: {id: 1}, components: {Furniture: {Partner: /B, Dish: {use: table, with: {id: 9}}}}}
  - {name: B, use: table, with: {id: 2, width: 6}, override: {Chair1: {active: false}}})");
    }
};

TEST_F(ContentTest, TemplatesNestWithParamsAndOverrides) {
    SceneObject& room = SpawnRoom();
    const Ref a = room.Find("A")->GetComponent<Furniture>();
    EXPECT_EQ(a->Paint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(a->Partner->ID, 2);
    // Chair2 is the second copy: x is the default width 2 / 2 = 1, and one step of the repeat adds
    // 3 to z.
    EXPECT_EQ(a->Seats.at(0).Place->LocalPosition(), Vec3(1, 0, 3));
    EXPECT_EQ(a->Dish->GetComponent<Furniture>()->ID, 9);
    // B passes a width of 6, so its chairs stand at 6 / 2 = 3.
    EXPECT_EQ(room.Find("B/Chair1")->LocalPosition().x, 3);
    EXPECT_FALSE(room.Find("B/Chair1")->IsActiveSelf());
}

TEST_F(ContentTest, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    const Ref original = SpawnRoom().Find("A")->GetComponent<Furniture>();
    original->Guests = 4;
    const Ref copy = Instantiate(original->Node()).GetComponent<Furniture>();
    // Chair2 lies inside the copied object, so the reference must move to the copy's own chair.
    // The partner lies outside it and stays shared.
    EXPECT_EQ(copy->Seats.at(0).Place, copy->Node().Find("Chair2"));
    EXPECT_EQ(copy->Partner, original->Partner);
    EXPECT_EQ(copy->Guests, 0);
}

TEST_F(ContentTest, AMistakeNamesItsFileAndLine) {
    Define("loop", "\nuse: loop");
    const std::pair<const char*, const char*> cases[] = {
        {"position: [1, 2]]", "expected YAML"},
        {"postion: 1", "unknown key 'postion'"},
        {"position: [1, 2]", "a list of 3 numbers"},
        {"name: b", "written twice"},
        {"components: {Sofa: }", "none is named 'Sofa'"},
        {"components: {Furniture: }", "a value for 'ID'"},
        {"components: {Furniture: {ID: 1.5}}", "a whole number"},
        {"components: {Furniture: {ID: 1, Legs: 3}}", "unknown field 'Legs'"},
        {"components: {Furniture: {ID: 1, Paint: teal}}", "a colour"},
        {"components: {Furniture: {ID: 1, Partner: Nobody}}", "the path of an object"},
        {"components: {Furniture: {ID: 1, Dish: nothing}}", "the path of a content file"},
        {"use: table", "to give 'id'"},
        {"scale: $size", "'size' to be declared"},
        {"use: ../table", "inside the content folder"},
        {"use: loop", "uses itself"},
    };
    for (const auto& [line, complaint] : cases) {
        using testing::HasSubstr;
        EXPECT_THAT([&] { Spawn(std::string("name: a\n") + line); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(".yaml:2: "), HasSubstr(complaint))));
    }
}

// The game parses ahead on another thread what loading will ask for.
TEST_F(ContentTest, ADocumentParsedElsewhereIsKeptUnlessItWasParsedAlready) {
    ContentLibrary& content = Engine::Current().Content();
    Define("early", "components: {Furniture: {ID: 1}}");
    Define("late", "components: {Furniture: {ID: 1}}");
    const ContentNode early = content.ParseDocument("early");
    content.Document("late");
    Define("early", "components: {Furniture: {ID: 2}}");
    Define("late", "components: {Furniture: {ID: 2}}");

    content.Adopt("early", early);
    content.Adopt("late", content.ParseDocument("late"));
    // Both give 1 for opposite reasons: the early parse was adopted before anything else had
    // loaded that document, while the late one was already held and the newer parse was ignored.
    EXPECT_EQ(Spawn("use: early").GetComponent<Furniture>()->ID, 1);
    EXPECT_EQ(Spawn("use: late").GetComponent<Furniture>()->ID, 1);
    EXPECT_THAT([&] { (void)content.ParseDocument("missing"); }, testing::Throws<ContentError>());
}

}  // namespace
}  // namespace engine
