/*
 * Feeds touches to the input system and compares the events that TouchScreenComponent raises. Each
 * call of Do plays one frame and returns what was heard in it. A touch is reported once in
 * general, and again as "WithOutUI" if it also counts as off the interface. Two fingers give zoom
 * events instead of moves.
 */
#include "tarnikhost/touch/TouchScreenComponent.h"

#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "support/HostTest.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/UIComponent.h"

namespace tarnikhost {
namespace {

using enum ScreenTouchType;
using testing::ElementsAre;

struct Phone : Device {
    DeviceType Type() const override { return DeviceType::Handheld; }
    std::string Locale() const override { return "en"; }
    void PlayHaptic(HapticPreset) override {}
};

class Touches : public support::HostTest {
protected:
    Touches() {
        // Static, because the engine goes on using the device after this constructor has returned.
        static Phone phone;
        m_Engine.Install<Device>(phone);
        const auto listener =
            Subscription::To<ShowTouchEventArg>([this](const ShowTouchEventArg& e) { m_Heard.push_back(e.Type); });
        Host<EventComponent>().Subscribe(listener.Id, listener.Handler);
    }

    // Plays one frame in which each finger does that, at its distance from the left edge.
    std::vector<ScreenTouchType> Do(TouchPhase phase, std::vector<float> fingers) {
        for (int i = 0; i < std::ssize(fingers); ++i) SystemOf<Input>().PostTouch(i, phase, {fingers[i], 667});
        Frames();
        // Hands over the list and empties it, so the next call reports its own frame alone.
        return std::exchange(m_Heard, {});
    }

    std::vector<ScreenTouchType> m_Heard;
};

TEST_F(Touches, OnlyATouchThatBeganOffTheInterfaceCountsAsOffIt) {
    // The image covers 375 but neither 100 nor 600.
    Spawn("{rect: {size: 100}, components: {Image: {}}}", Host<UIComponent>().GetuiGroupParent("Normal"));
    EXPECT_THAT(Do(TouchPhase::Began, {375}), ElementsAre(TouchStart));
    // The finger has left the image, but the touch began on it, so the event off the interface is
    // not raised for the move or the end.
    EXPECT_THAT(Do(TouchPhase::Moved, {100}), ElementsAre(TouchMoving));
    EXPECT_THAT(Do(TouchPhase::Ended, {100}), ElementsAre(TouchEnd));

    EXPECT_THAT(Do(TouchPhase::Began, {100}), ElementsAre(TouchStart, TouchStartWithOutUI));
    // Begun off the interface, the touch does not count as off it while over the image, and does
    // again at 600.
    EXPECT_THAT(Do(TouchPhase::Moved, {375}), ElementsAre(TouchMoving));
    EXPECT_THAT(Do(TouchPhase::Moved, {600}), ElementsAre(TouchMoving, TouchMovingWithOutUI));
    // A cancelled touch ends like a lifted one.
    EXPECT_THAT(Do(TouchPhase::Cancelled, {600}), ElementsAre(TouchEnd, TouchEndWithOutUI));
}

TEST_F(Touches, TwoFingersPinchAndEndTheTouchWhenLiftedTogether) {
    Do(TouchPhase::Began, {300, 400});
    // The gap between the fingers grows from 100 to 300.
    EXPECT_THAT(Do(TouchPhase::Moved, {200, 500}), ElementsAre(EnlargeScreen));
    // Both fingers move by 10, so the gap stays at 300. An unchanged gap is reported as shrinking.
    EXPECT_THAT(Do(TouchPhase::Moved, {210, 510}), ElementsAre(ShrinkScreen));
    // Two lifted fingers give a single end, without the event for off the interface.
    EXPECT_THAT(Do(TouchPhase::Ended, {210, 510}), ElementsAre(TouchEnd));
}

}  // namespace
}  // namespace tarnikhost
