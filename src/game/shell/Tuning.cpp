/*
 * Binds each tuning figure to a field name, so that scene data can replace the default set in the
 * header. Lauch::Describe calls it on itself before listing its own templates. The members already
 * hold their defaults by then, since their initialisers run at construction.
 */
#include "game/shell/Tuning.h"

#include "engine/content/Fields.h"

namespace game {

// The strings are the names looked up in the data, so they have to match it letter for letter, odd
// spellings included. Renaming a member is harmless as long as its string stays.
void Tuning::DescribeTuning(Fields& fields) {
    // Lauch::OnStart hands both names to the button feedback, so they have to be read before it
    // runs.
    fields.Optional("BtnClockSoundName", BtnClockSoundName);
    fields.Optional("BtnCloseSoundName", BtnCloseSoundName);
    fields.Optional("FoodInitMoney", FoodInitMoney);
    fields.Optional("BuildExp", BuildExp);
    fields.Optional("ItemRadius", ItemRadius);
    fields.Optional("moneyKuangWidthScale", moneyKuangWidthScale);
    fields.Optional("moneyKuangLengthScale", moneyKuangLengthScale);
    // This and the other guest chances are fractions, not percentages: 0.05 means one in twenty.
    fields.Optional("ShowVipCustomer", ShowVipCustomer);
    fields.Optional("SleepCustomerProbability", SleepCustomerProbability);
    fields.Optional("PhotoCustomerProbability", PhotoCustomerProbability);
    fields.Optional("AwakeSleepAllTime", AwakeSleepAllTime);
    fields.Optional("AwakeUpMoney", AwakeUpMoney);
    fields.Optional("GoToiletProbability", GoToiletProbability);
    fields.Optional("ToToiletTime", ToToiletTime);
    fields.Optional("HireInitMoveSpeed", HireInitMoveSpeed);
    fields.Optional("HireSleepPossibility", HireSleepPossibility);
    fields.Optional("SleepMinTime", SleepMinTime);
    fields.Optional("SleepMaxTime", SleepMaxTime);
    fields.Optional("HireWakeUpTime", HireWakeUpTime);
    fields.Optional("SpeedupRatio", SpeedupRatio);
    fields.Optional("CapacityRatio", CapacityRatio);
    fields.Optional("AdRewardBuffTime", AdRewardBuffTime);
    fields.Optional("AdRobotTime", AdRobotTime);
    fields.Optional("SpecialOrderIntervalTime", SpecialOrderIntervalTime);
    fields.Optional("SpecialOrderADRatio", SpecialOrderADRatio);
    fields.Optional("DeliveryDuration", DeliveryDuration);
    fields.Optional("StoreTimeFreeRewardIDList", StoreTimeFreeRewardIDList);
    fields.Optional("StoreTimeFreeRewardTime", StoreTimeFreeRewardTime);
    fields.Optional("UnlockDoorCameraOrthograpSize", UnlockDoorCameraOrthograpSize);
    fields.Optional("UnlockDoorCameraAngle", UnlockDoorCameraAngle);
    // By default these four features are on and HasOpenADTick is off, so a scene has to name only
    // the ones it changes.
    fields.Optional("IsOpenRankChallenge", IsOpenRankChallenge);
    fields.Optional("IsOpenChallenge", IsOpenChallenge);
    fields.Optional("IsOpenDelivery", IsOpenDelivery);
    fields.Optional("IsOpenSpecialMission", IsOpenSpecialMission);
    fields.Optional("HasOpenADTick", HasOpenADTick);
    fields.Optional("CancelGuide", CancelGuide);
    // Each switch goes with the count after it. The counts start at 0, so a scene that sets only
    // the switch gets the tenfold rule.
    fields.Optional("CustomCapacity", CustomCapacity);
    fields.Optional("CapacityMaxCount", CapacityMaxCount);
    fields.Optional("CustomProduce", CustomProduce);
    fields.Optional("ProduceMaxCount", ProduceMaxCount);
    fields.Optional("TurnOffCarSound", TurnOffCarSound);
    fields.Optional("DontShowVIPUI", DontShowVIPUI);
    fields.Optional("DefaultStartRankChanllenge", DefaultStartRankChanllenge);
    fields.Optional("IsFirstTest", IsFirstTest);
    fields.Optional("TestOpenNextLevel", TestOpenNextLevel);
}

}  // namespace game
