/*
 * Checks that saved values write themselves to Preferences in a fixed text or number form and read
 * it back. Tests set values through the Bindable types and look at the raw entries through Store.
 * The stored forms matter because existing saves have to stay readable.
 */
#include "tarnikhost/persistence/SavedValues.h"

#include "engine/prefs/Preferences.h"
#include "support/HostTest.h"
#include "tarnikhost/host/GameEntry.h"

namespace tarnikhost {
namespace {

class SavedValues : public support::HostTest {
protected:
    static Preferences& Store() { return SystemOf<Preferences>(); }
};

TEST_F(SavedValues, EveryKindSurvivesARestartInItsEncoding) {
    // With a null third argument this is stored as 1 under "<Root>.A.b", even though true is also
    // the default. The long, double, enum and list names serve as keys unchanged.
    BindableBoolSave::Create("A.b", true, nullptr)->SetValue(true);
    BindableLongSave::Create("long")->SetValue(-7);
    BindableDoubleSave::Create("double")->SetValue(1e20 / 3);
    BindableFloatSave::Create("float")->SetValue(0.1f);
    BindableTimeSave::Create("time")->SetValue(TicksOf(2026, 3, 4, 17, 6, 7));
    BindableEnumSave<ShutdownType>::Create("enum")->SetValue(ShutdownType::Quit);
    BindableListSave<int>::Create("list", {4})->AddValue(5);
    Restart();

    EXPECT_EQ(Store().GetInt("<Root>.A.b"), 1);
    EXPECT_EQ(Store().GetString("long"), "-7");
    // Doubles are written with 15 significant digits, so the last bits may be lost. The float
    // below has to come back exactly.
    EXPECT_EQ(Store().GetString("double"), "3.33333333333333E+19");
    EXPECT_EQ(Store().GetString("enum"), "Quit");
    EXPECT_EQ(Store().GetString("list"), "4;5");
    EXPECT_EQ(BindableFloatSave::Create("float")->Value(), 0.1f);
    EXPECT_EQ(BindableTimeSave::Create("time")->ToString(), "3/4/2026 5:06:07 PM");
    EXPECT_EQ(BindableListSave<int>::Create("list")->IndexOf(5), 1);
}

TEST_F(SavedValues, StrangeStoredTextsAreNotGuessedAt) {
    Store().SetString("odd", "3x");
    // An unreadable enum becomes None and not the given default, whereas an unreadable double
    // throws and names the key. Neither overwrites the stored text.
    EXPECT_EQ(BindableEnumSave<ShutdownType>::Create("odd", ShutdownType::Quit)->Value(), ShutdownType::None);
    EXPECT_THAT([] { BindableDoubleSave::Create("odd"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("'odd'")));
    EXPECT_EQ(Store().GetString("odd"), "3x");
}

TEST_F(SavedValues, TheStoreEndsWithTheLastValueWhateverACallbackDoes) {
    BindableIntSave* value = BindableIntSave::Create("key");
    value->Register([value](int number) {
        // The nested call stores 2 while the outer one for 1 is still running. The outer one must
        // not write its older value over it.
        if (number == 1) value->SetValue(2);
        // The exception reaches the caller of SetValue, but 3 is stored nonetheless.
        if (number == 3) throw Error("refused");
        // The value goes back to the pool during its own notification, so 4 must be stored without
        // relying on it afterwards.
        if (number == 4) ReferencePool::Release(value);
    });
    value->SetValue(1);
    EXPECT_EQ(Store().GetInt("key"), 2);
    EXPECT_THROW(value->SetValue(3), Error);
    EXPECT_EQ(Store().GetInt("key"), 3);
    value->SetValue(4);
    EXPECT_EQ(Store().GetInt("key"), 4);
}

}  // namespace
}  // namespace tarnikhost
