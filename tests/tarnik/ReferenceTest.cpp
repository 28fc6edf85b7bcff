/*
 * Tests the reference pool: the order in which instances are reused, how Refs to earlier lives
 * behave, and what strict checking catches. Token counts its clears across all its lives, so the
 * count still shows its history after the pool is emptied.
 */
#include "tarnik/CoreTest.h"

#include "tarnik/reference/ReferencePool.h"

namespace tarnik {
namespace {

struct Token : IReference {
    void Clear() override { ++Clears; }
    int Clears = 0;
};

TEST(References, ComeBackInOrderAndLeaveEarlierRefsDead) {
    Token* a = ReferencePool::Acquire<Token>();
    Token* b = ReferencePool::Acquire<Token>();
    const Ref earlier = a;
    ReferencePool::Release(a);
    ReferencePool::Release(b);
    // The token released first comes back first. earlier belongs to a's previous life and stays
    // dead, although the address is in use again.
    EXPECT_EQ(ReferencePool::Acquire<Token>(), a);
    EXPECT_EQ(ReferencePool::Acquire<Token>(), b);
    EXPECT_FALSE(earlier);
    EXPECT_TRUE(Ref(a));
}

TEST(References, StrictCheckCatchesASecondReleaseAndBadTypes) {
    EXPECT_THAT([] { ReferencePool::Acquire(nullptr); }, Fails("ReferenceType is invalid."));
    ReferencePool::SetEnableStrictCheck(true);
    EXPECT_THAT([] { ReferencePool::Acquire(nullptr); }, Fails("Reference type is invalid."));
    EXPECT_THAT([] { ReferencePool::Acquire(&TypeOf<int>()); }, Fails("Reference type 'int' is invalid."));

    Token* token = ReferencePool::Acquire<Token>();
    ReferencePool::Release(token);
    // Refused, but the token is cleared before the error is raised, which accounts for the second
    // of the two clears checked at the end.
    EXPECT_THAT([&] { ReferencePool::Release(token); }, Fails("The reference has been released. name:Tarnik.Token"));

    ReferencePool::Add(&Types::Register<Token>(), 1);
    ReferencePool::Remove<Token>(5);
    const ReferencePoolInfo info = ReferencePool::GetAllReferencePoolInfos().at(0);
    EXPECT_EQ(info.ReleaseReferenceCount, 1);
    // One released token and one added make two, so a request to remove five takes just those.
    EXPECT_EQ(info.RemoveReferenceCount, 2);

    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
    EXPECT_EQ(token->Clears, 2) << "an instance outlives its pool";
}

}  // namespace

}  // namespace tarnik
