/*
 * Checks the object basics: references that notice the end of an object, types created by name,
 * signals, type-checked user data and a map in insertion order. Dish and Pizza serve throughout;
 * the second base of Pizza makes casts between unrelated bases part of the checks.
 */
#include "base/Error.h"
#include "base/OrderedMap.h"
#include "base/Signal.h"
#include "base/UserData.h"

namespace base {
namespace {

struct IEdible {
    virtual ~IEdible() = default;
};
struct Dish : Object {
    int Bites = 0;
    void Bite(int count) { Bites += count; }
};
struct Pizza : Dish, IEdible {};

TEST(Ref, DiesWithItsObjectAndIgnoresItsNextLife) {
    auto pizza = std::make_unique<Pizza>();
    const Ref<IEdible> first = static_cast<IEdible*>(pizza.get());
    EXPECT_EQ(first.As<Dish>(), pizza.get());

    pizza->Expire();
    // Taken between Expire and Renew, this reference stays empty even after the object is renewed,
    // as does the one from before. Only a reference taken after Renew holds.
    const Ref<Dish> whileReleased = pizza.get();
    pizza->Renew();
    const Ref<Dish> second = Ref(pizza.get());
    EXPECT_FALSE(first || whileReleased);
    EXPECT_TRUE(second);

    pizza.reset();
    const Pizza successor;
    EXPECT_THAT([&] { second->Bite(1); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Dish is gone")));
}

TEST(Types, CreateByName) {
    Types::Register<Pizza, Dish>("Menu.Pizza");
    const Type& type = *Types::Find("Menu.Pizza");
    EXPECT_EQ(type.Create()->GetType().Name, "Pizza");
    EXPECT_TRUE(type.Is(TypeOf<Dish>()));
    EXPECT_EQ(TypeOf<Dish>().FullName, "Dish");
    EXPECT_FALSE(Types::Find("Dish"));
}

TEST(Signal, ListenersCompareByObjectAndFunctionAndMayLeaveDuringACall) {
    Pizza a, b;
    Signal<int> eaten;
    // Runs first and removes a's listener in mid-call. The call under way still reaches a, the
    // next does not: a gets 1, b gets 1 + 2 = 3.
    eaten.Add([&](int) { eaten.Remove({static_cast<Dish*>(&a), &Dish::Bite}); });
    eaten.Add({&a, &Pizza::Bite});
    eaten.Add({&b, &Pizza::Bite});
    eaten(1);
    eaten(2);
    EXPECT_EQ(a.Bites, 1);
    EXPECT_EQ(b.Bites, 3);
}

TEST(UserData, CastsAreCheckedAndCopiesShareIdentity) {
    Pizza pizza;
    const UserData borrowed = &pizza, boxed = 5, copy = boxed;
    EXPECT_EQ(borrowed.As<IEdible>(), &pizza);
    EXPECT_EQ(copy.Get<int>(), 5);
    // Boxes are equal by identity, not by value: a copy equals its source, while another box with
    // 5 does not.
    EXPECT_TRUE(copy == boxed && boxed != UserData(5));
    EXPECT_THROW(boxed.Get<float>(), Error);
    pizza.Expire();
    EXPECT_FALSE(borrowed);
}

TEST(OrderedMap, KeepsOrderAcrossRemoval) {
    OrderedMap<std::string, int> map;
    for (const char* key : {"z", "a", "m"}) map.Add(key, *key);
    map.Remove(std::string_view("z"));
    EXPECT_EQ(map.At(0).first, "a");
    // Removing z moves the later entries up one place, and lookup by key must still find them.
    EXPECT_EQ(*map.Find("m"), 'm');
}

}  // namespace
}  // namespace base
