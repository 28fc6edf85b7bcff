/*
 * Pins down whom BindableProperty notifies when a callback changes the registrations or the value,
 * and what a handle may still end. The trace or the call count shows who was called. Properties
 * come from a pool, so a handle can outlive the use it was made for.
 */
#include "tarnik/CoreTest.h"

#include "tarnik/reference/ReferencePool.h"
#include "tarnik/variable/BindableProperty.h"

namespace tarnik {
namespace {

TEST(Observables, CallbacksMayRegisterUnregisterAndSetAgain) {
    auto* property = BindableProperty<int>::Create(5);
    Trace trace;
    // Declared ahead of the first callback, which captures it by reference before it is assigned.
    IUnRegister second;
    property->Register([&](int value) {
        trace.push_back(Format("first {0}", value));
        if (value != 6) return;
        second.UnRegister();
        property->Register([&](int later) { trace.push_back(Format("late {0}", later)); });
        property->SetValue(7);
    });
    second = property->Register([&](int) { trace.push_back("second"); });
    property->SetValue(5);
    // "first" removes "second" before its turn, adds "late" and sets 7. The nested round reaches
    // "first" and "late"; the outer round does not bring 6 to "late".
    property->SetValue(6);
    EXPECT_EQ(trace, (Trace{"first 6", "first 7", "late 7"}));
}

TEST(Observables, AHandleEndsOnlyItsOwnRegistration) {
    int calls = 0;
    const BindableProperty<float>::Callback count = [&](float) { ++calls; };
    auto* property = BindableProperty<float>::Create(0);
    IUnRegister used = property->Register(count), copy = used, outliving = property->Register(count);
    used.UnRegister();
    // A used-up handle must not remove the other registration of the same callback. The second NaN
    // counts as unchanged, so one call remains.
    copy.UnRegister();
    property->SetValue(NAN);
    property->SetValue(NAN);
    EXPECT_EQ(calls, 1);

    ReferencePool::Release(property);
    ASSERT_EQ(BindableProperty<float>::Create(1), property);
    property->Register(count);
    // The pool returned the same object, but this handle belongs to its earlier use and must leave
    // the new registration alone.
    outliving.UnRegister();
    property->SetValue(2);
    EXPECT_EQ(calls, 2);
}

}  // namespace

}  // namespace tarnik
