// The names and figures that the whole game shares, and lookups by world, item and costume.
#pragma once

#include <string>
#include <string_view>

#include "base/Format.h"
#include "game/Prelude.h"
#include "game/common/ProgressionEnums.h"
#include "game/common/RestaurantEnums.h"
#include "game/common/RewardEnums.h"

namespace game::ConstClassValue {

// Data nodes of a world. Their full names are the keys of the save, so none may change.
inline constexpr char WorldStr[] = "World{0}";
// A name without a placeholder stands for a single node, while one with {0} is a pattern for a
// family of nodes and has to be filled in before it is used as a name.
inline constexpr char LevelInfo[] = "LevelInfo";
inline constexpr char LevelStr[] = "WorldLevel";
inline constexpr char ExpStr[] = "Exp";
// Filled with 3, this gives Gold_3. Used unfilled, it would be the literal name Gold_{0}, the same
// for every number.
inline constexpr char GoldStr[] = "Gold_{0}";
inline constexpr char MissionStr[] = "Mission_{0}";
inline constexpr char UnlockStr[] = "Unlock";
inline constexpr char RoomStr[] = "Room";
inline constexpr char DiningTableStr[] = "DiningTable_{0}";
inline constexpr char CashierDeskStr[] = "CashierDesk_{0}";
inline constexpr char ProduceStr[] = "Produce_{0}";
inline constexpr char TrashCanStr[] = "TrashCan_{0}";
inline constexpr char AreaStr[] = "Area_{0}";
inline constexpr char HRStr[] = "HRRoom";
inline constexpr char UpgradeOfficeStr[] = "UpgradeOffice";
inline constexpr char DriveThruStr[] = "DriveThru";
inline constexpr char PackageTableStr[] = "PackageTable";
inline constexpr char PickUpRoom[] = "PickUpRoom";
inline constexpr char DressRoom[] = "DressRoom";
inline constexpr char Toilet[] = "Toilet";
inline constexpr char HireStr[] = "Hire_{0}";
// The text keeps the Level_ prefix. Level_Capacity further down is another constant, whose text is
// only Capacity, so the Str at the end decides which name a lookup uses.
inline constexpr char Level_CapacityStr[] = "Level_Capacity";
inline constexpr char Level_MoveSpeedStr[] = "Level_MoveSpeed";
inline constexpr char Level_IncomeInfoStr[] = "Level_IncomeInfo";
inline constexpr char IsOpen[] = "IsOpen";
inline constexpr char isSpecialStr[] = "isSpecial";
inline constexpr char ShowADCount[] = "ShowADCount";

// Steps of the progression.
inline constexpr char GameEventStr[] = "GameEvent_{0}";
inline constexpr char CurrentProgressStr[] = "Velloway_CurrentProgress";

// The managers of the features, and their records.
inline constexpr char WorldOfflineManagerStr[] = "WorldOfflineManager";
inline constexpr char LastLineTime[] = "LastLineTime";
inline constexpr char LevelRewardManagerStr[] = "LevelRewardManager";
inline constexpr char LevelRewardStr[] = "LevelReward_{0}";
inline constexpr char isGetNormalStr[] = "isGetNormal";
inline constexpr char isGetAdStr[] = "isGetAd";
inline constexpr char isGetDoubleAdStr[] = "isGetDoubleAd";
inline constexpr char isGetManagerStr[] = "isGetManager";
inline constexpr char isGetCEOStr[] = "isGetCEO";
inline constexpr char WatchDoubleADCountStr[] = "WatchDoubleADCount";
inline constexpr char DisturbingCustomerManagerStr[] = "DisturbingCustomerManager";
inline constexpr char SpecialOrderManagerStr[] = "SpecialOrderManager";
inline constexpr char ClearBotManagerStr[] = "ClearBotManager";
inline constexpr char SpecialMissionManagerStr[] = "SpecialMissionManager";
inline constexpr char SpecialMissionRewardIndexStr[] = "SpecialMissionRewardIndex";
inline constexpr char SpecialMissionTypeStr[] = "SpecialMissionType";
inline constexpr char CurrentCompleteCountStr[] = "CurrentCompleteCount";
inline constexpr char AllCompleteCountStr[] = "AllCompleteCount";
inline constexpr char DeliveryManagerStr[] = "DeliveryManager";
inline constexpr char DeliveryAllInfoStr[] = "DeliveryAllInfo";
inline constexpr char DeliveryInfoStr[] = "DeliveryInfo_{0}";
inline constexpr char StartTimeStr[] = "StartTime";
inline constexpr char IsGetStr[] = "IsGet";
inline constexpr char ChallengeManagerStr[] = "ChallengeManager";
// Takes an argument, unlike DeliveryAllInfo above, so each value filled in names its own record.
inline constexpr char ChallengeAllInfoStr[] = "ChallengeAllInfo_{0}";
inline constexpr char ChallengeInfoStr[] = "ChallengeInfo_{0}";
inline constexpr char CurrentIntegralStr[] = "CurrentIntegral_{0}";
// Differs from CurrentIntegralStr in its letters and in having no placeholder. The two texts can
// never be equal, so a value stored under one is not found under the other.
inline constexpr char CurrentIntrgralStr[] = "CurrentIntrgral";
inline constexpr char RankChallengeManagerStr[] = "RankChallengeManager";
inline constexpr char RankChallengeInfoStr[] = "RankChallengeInfo_{0}";
inline constexpr char PlayerRankInfoStr[] = "PlayerRankInfo_{0}";
inline constexpr char RankRoundRewardTakenStr[] = "RankRoundRewardTaken_{0}";
inline constexpr char RankIntegralInfoStr[] = "RankIntegralInfo";
inline constexpr char CurrentRewardIndexStr[] = "CurrentRewardIndex_{0}";

// Costumes.
inline constexpr char DressStr[] = "Dress_{0}";
inline constexpr char IsOwner[] = "IsOwner";
// The prefix differs from that of DressStr, so the same argument gives two names: 1 makes Dress_1
// there and DressUse_1 here.
inline constexpr char DressUseStr[] = "DressUse_{0}";

// The figures of a station's level.
inline constexpr char Level_Speed[] = "Speed";
inline constexpr char Level_Capacity[] = "Capacity";
inline constexpr char Level_Price[] = "Price";

// Data of the procedures' state machine.
inline constexpr char TransitionAction[] = "TransitionAction";
inline constexpr char BattleToMap[] = "BattleToMap";
inline constexpr char MapToBattle[] = "MapToBattle";
// The only one of these transition names with a placeholder. It must be filled in the same way
// where the data is written and where it is read, or the two names will not match.
inline constexpr char MapToMain[] = "MapToMain_{0}";
inline constexpr char CurrentEnterWorldID[] = "CurrentEnterWorldID";

// Sounds.
inline constexpr char MoneyGetSound[] = "Cash";
inline constexpr char GetItemSound[] = "GetItem";
inline constexpr char CarGetFoodSound[] = "CarGetFood";
inline constexpr char TrashSound[] = "Trash";
inline constexpr char GetRewardSound[] = "GetReward";
inline constexpr char BgMusic[] = "BackGround";
inline constexpr char PizzaProduceSound[] = "PizzaProduce";
inline constexpr char FruitJuiceProduceSound[] = "FruitJuiceProduce";
inline constexpr char BuildUnlockSound[] = "BuildUnlock";
inline constexpr char BuildUpgradeSound[] = "BuildUpgrade";
inline constexpr char CostMoneySound[] = "CostMoney";
// This and the next constant name groups that sounds belong to, not sounds that can be played.
inline constexpr char EffectGroup[] = "EFF";
inline constexpr char MusicGroup[] = "BGM";

// Data of the characters' state machines.
inline constexpr char PutItemPlace[] = "PutItemPlace";
inline constexpr char WorkPlace[] = "WorkPlace";
inline constexpr char CustomerLineTypeStr[] = "CustomerLineType";
inline constexpr char LineUpIndex[] = "LineUpIndex";
inline constexpr char LineUpPosition[] = "LineUpPosition";
// The text has no final r, unlike the constant. Go through the constant on both the writing and
// the reading side, because a literal typed from its name would miss the data.
inline constexpr char HaveDinnerStr[] = "HaveDinne";
inline constexpr char IsSleep[] = "IsSleep";
inline constexpr char WalkUpTime[] = "WalkUpTime";
inline constexpr char PlayModule[] = "PlayModule";
// The text is ReceiveMission and shares nothing with the constant's name, so a search for
// WorkModule in data or logs finds nothing.
inline constexpr char WorkModule[] = "ReceiveMission";
inline constexpr char IsGettingItem[] = "IsGettingItem";
inline constexpr char CustomerGetItemCount[] = "CustomerGetItemCount";
inline constexpr char ChatFinish[] = "ChatFinish";
// Starts with a small i, while Animation_IsStomachache starts with a capital. One is a key of
// state machine data and the other belongs to the animator, so they cannot replace each other.
inline constexpr char IsStomachache[] = "isStomachache";

// Animator parameters and states.
inline constexpr char Animation_Speed[] = "Speed";
// The same text as Level_Speed, but that one names a figure of a station's level. Keep the two
// constants apart so that either can change alone.
inline constexpr char Animation_IsTake[] = "IsTake";
// The animator knows this parameter as WorkIndex, not IsWork.
inline constexpr char Animation_IsWork[] = "WorkIndex";
inline constexpr char Animation_IsSit[] = "IsSit";
inline constexpr char Animation_IsWindow[] = "IsWindow";
inline constexpr char Animation_IsEat[] = "IsEat";
inline constexpr char Animation_IsOrder[] = "IsOrder";
inline constexpr char Aniamtion_Dangce[] = "Dance";
// Holds the same text as Animation_IsSleep on the next line. If the animator's parameter is
// renamed, both constants have to change together.
inline constexpr char Aniamtion_IsSleep[] = "IsSleep";
inline constexpr char Animation_IsSleep[] = "IsSleep";
inline constexpr char Animation_IsStomachache[] = "IsStomachache";
inline constexpr char Aniamtion_IsCallPhone[] = "IsCallPhone";
inline constexpr char Aniamtion_IsAngry[] = "IsAngry";
inline constexpr char Aniamtion_WalkName[] = "walk";
inline constexpr char Aniamtion_TakeWalkName[] = "take walk";
// The text has to equal the animator's own name letter for letter, so its spelling can change only
// together with the animator.
inline constexpr char Aniamtion_StomachacheWalkName[] = "somachache walk";
inline constexpr char Animation_ShowPost[] = "ShowPost";
inline constexpr char Animation_RideDuck[] = "RideDuck";
inline constexpr char Animation_RideCar[] = "RideCar";

// Patterns of sprite names and text keys.
inline constexpr char upgradeIconImg[] = "upgradeIcon_{0}";
inline constexpr char upgradeRewardIconImg[] = "upgradeReward_{0}";
// Takes three arguments. Produce, 2 and 1, in that order, give ModuleLevelIcon_Produce_2_1.
inline constexpr char ModuleLevelImage[] = "ModuleLevelIcon_{0}_{1}_{2}";
inline constexpr char ModuleLevelImage2[] = "ModuleLevelIcon2_{0}_{1}_{2}";
inline constexpr char ModuleLevelValue[] = "ModuleLevelValue_{0}";
// Shares its prefix with ModuleLevelValue and adds a second part: Produce and Speed give
// ModuleLevelValue_Produce_Speed, where the shorter pattern gives ModuleLevelValue_Produce.
inline constexpr char ModuleLevelValue2[] = "ModuleLevelValue_{0}_{1}";
// The placeholders stand in reverse order, so the second argument comes first in the result. The
// arguments 7 and Character give dress_Character_7, and dressName below works the same way.
inline constexpr char dressIconImg[] = "dress_{1}_{0}";
inline constexpr char dressName[] = "dressName_{1}_{0}";

// The highest levels of the player's upgrades.
inline constexpr int CapacityMaxLevel = 5;
inline constexpr int MoveSpeedMaxLevel = 5;
inline constexpr int IncomeInfoMaxLevel = 5;

inline constexpr float CharacterHeight = 3;
// In seconds: a character's turn, an item's jump between stacks, and its jump to a customer.
inline constexpr float TurnRoundTime = 0.1f;
inline constexpr float ItemGetJumpTime = 0.2f;
// Two and a half times ItemGetJumpTime, so code that waits for a jump to end has to use the
// constant that belongs to that jump.
inline constexpr float CustomerGetJumpTime = 0.5f;

// Worlds beyond the last template, or beyond the last set of table rows, use that last one.
int GetWorldTemplateID(int worldID);
// Returns a reference, so the caller has no empty result to test for. If world 4 had the last
// template, world 6 would get that one too.
SceneObject& GetWorldTemplate(int worldID);
// Templates and table rows are separate limits and may end at different worlds, so the ID for one
// should not be used to look up the other.
int GetMaxWorldID(int worldID);

// As the item looks in the current world. None logs an error.
Ref<SceneObject> GetItemTemplate(ProduceItemType itemType);
// The height depends on the current world as well as on the item, so a value kept from one world
// may be wrong in the next.
float GetItemHeight(ProduceItemType itemType);

// Sprite names.
std::string GetUpgradeIconStr(LevelUnlockType type);
std::string GetUpgradeRewardIconStr(RewardType type);
std::string GetModuleLevelImage(std::string_view type, int level, int index);
std::string GetHireImage(int id);
// The ID comes before the type here, although the finished name shows the type first.
std::string GetDressImage(int dressID, DressType type);
std::string GetDressAblityIcon(DressAblityType type);
std::string GetSpecialMissionIcon(SpecialMissionType type);
// Has the same parameter and result as GetSpecialMissionIcon, so the compiler will not notice if
// one is called in place of the other.
std::string GetSpecial2MissionIcon(SpecialMissionType type);

// The text key of a costume's name.
std::string GetDressName(int dressID, DressType type);

// Texts for the player.
std::string GetModuleLevelValue(ModuleType type, std::initializer_list<FormatArg> values);
// `key` is a view that owns no characters. The caller's string has to outlive the call.
std::string GetModuleLevelValue2(ModuleType type, std::string_view key, std::initializer_list<FormatArg> values);
std::string GetDressAblityValue(DressAblityType type, float value);

}  // namespace game::ConstClassValue
