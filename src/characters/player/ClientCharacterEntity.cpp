#include "characters/player/ClientCharacterEntity.h"

#include <cmath>

#include "characters/common/Carrying.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/common/camera/ObserveData.h"
#include "game/shell/DataSystem.h"
#include "game/shell/Lauch.h"
#include "progression/buffs/DataBuff.h"
#include "progression/dress/DataDress.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/sound/SoundComponent.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "world/model/DataWorld.h"
#include "world/model/HireInfo.h"
#include "world/model/WorldInfo.h"
#include "world/scene/TriggerComponent.h"

namespace game {
namespace {

using namespace ConstClassValue;

constexpr float BodyRadius = 0.5f;
constexpr float BodyHeight = 1;
constexpr float PickHeight = 1.5f;
// Half the width of the widest thing carried, a pizza.
constexpr float HeldRadius = 0.36f;
// Slower than this he stands, as far as the sign over his head goes: held against what he pushes at, or barely sliding.
constexpr float StillSpeed = 0.25f;
// A walk turned aside by less than this is not along what turned it.
constexpr float LeastTurnedAside = glm::radians(10.f);
// The stack is turned towards the way that he goes by so much at a time, the smallest turn that clears it first, and
// at most square to the way that he is pushed.
constexpr float HeldTurnStep = glm::radians(5.f);
constexpr float MostHeldTurn = glm::radians(90.f);
// Below so much of a walk in a second he went nowhere.
constexpr float LeastHeldTurnWalk = 0.2f;
// The figure that the camera shows, hat and all, which the price tags behind it let be seen.
constexpr float FigureRadius = 0.35f;
constexpr float FigureHeight = 1.9f;
constexpr float DanceTime = 6.5f;
constexpr int CustomCapacityFactor = 10;
constexpr float LowestPitch = 0.5f;
constexpr float PitchStep = 0.1f;
constexpr float PitchWindow = 0.5f;

WorldInfo& World() {
    return *Lauch::World->WorldInfo;
}

float BuffFactor(BuffType buff) {
    return Lauch::Buff->CheckActive(buff) ? 1 + Lauch::Buff->GetBuffRatio(buff) : 1;
}

}  // namespace

void ClientCharacterEntity::OnInit(const UserData& userData) {
    EntiyLogicBindBehaviour::OnInit(userData);
    controller = &Node().GetOrAddComponent<CharacterController>();
    controller->Radius = BodyRadius;
    controller->Height = BodyHeight;
    controller->Center = Axis::Up * (BodyHeight / 2);
    rubbishHeldAt = BindComponent->rubbish->LocalPosition();
    m_Animator = Node().GetComponentInChildren<Animator>();
    refusalSign = Node().GetComponent<RefusalSign>();
}

void ClientCharacterEntity::OnShow(const UserData& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    Data = &userData.Get<ClientCharacterData>();
    Node().SetPosition(Data->Transform.Position);
    Node().SetEulerAngles(Data->Transform.EulerAngles);
    RefreshDressInfo();
    Subscribe<ChangeDressEventArg>(this, &ClientCharacterEntity::RefreshDressInfo);
    Subscribe<UnstuckEventArg>(this, &ClientCharacterEntity::OnEvent_Unstuck);
    Lauch::Cinema->SetClientControl(Node());

    CurrentProduceItemType = ProduceItemType::None;
    BindComponent->MaxObj->SetActive(false);
    refusalSign->Show({}, false, 0);
    m_WasAt = Node().Position();
    canShowTranSound = true;

    unlockCashierDesk = World().FirstGameEvent(GameEventType::Unlock, ModuleType::CashierDesk);
    const Ref<GameEventInfo> door = World().FirstGameEvent(GameEventType::Unlock, ModuleType::Door);
    if (door && !door->IsFinished())
        Register(*door->CurrentPrgress, {this, &ClientCharacterEntity::OnValueChange_CurrentPrgress});
}

void ClientCharacterEntity::OnHide(bool isShutdown, const UserData& userData) {
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
    ReferencePool::ReleaseIfHeld(Data);
    ClearTimeKeep();
    m_Touches.Clear();
    // The items are hidden with all the others of the world.
    itemEntities.clear();
}

void ClientCharacterEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntiyLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    const int maxCount = Capacity();
    m_Touches.RefreshTouchInfo(*this, elapseSeconds, maxCount);

    const bool hasSpeedBuff = Lauch::Buff->CheckActive(BuffType::Speed);
    const bool isRiding = ShowBuffs(hasSpeedBuff);
    const bool carriesFood = !itemEntities.empty() && CurrentProduceItemType != ProduceItemType::Rubbish;
    const bool isFull = carriesFood && std::ssize(itemEntities) >= maxCount;
    BindComponent->MaxObj->SetActive(isFull);
    // Where both would show, the refusal is drawn in place of MAX: it says what MAX does not.
    const Vec3 here = Node().Position();
    const bool isStill =
        glm::distance(here * Vec3(1, 0, 1), std::exchange(m_WasAt, here) * Vec3(1, 0, 1)) <= StillSpeed * elapseSeconds;
    refusalSign->Show(m_Touches.Refusal(), isStill, elapseSeconds);
    if (const Ref<Camera> camera = Camera::Main()) {
        const Vec3 at = Node().Position(), reach(FigureRadius, 0, FigureRadius);
        SystemOf<CanvasSystem>().AddFigure(
            {CanvasSystem::BoxOnScreen(*camera, at - reach, at + reach + Axis::Up * FigureHeight), at});
    }

    if (Lauch::Cinema->CanMove()) {
        Walk(hasSpeedBuff, isRiding);
    } else {
        SetSpeed(0);
        RefreshItem(false);
    }
    // Where he stands and faces now: what he holds is never drawn into a wall for a frame.
    HoldOut(*BindComponent->ItemParent, HandsAt(ProduceItemType::None));
    HoldOut(*BindComponent->rubbish, HandsAt(ProduceItemType::Rubbish));
}

void ClientCharacterEntity::OnTriggerStay(Collider& other) {
    if (unlockCashierDesk && !unlockCashierDesk->IsFinished()) return;
    if (TriggerComponent* trigger = other.Node().GetComponent<TriggerComponent>()) m_Touches.Stay(*trigger);
}

void ClientCharacterEntity::OnTriggerExit(Collider& other) {
    if (TriggerComponent* trigger = other.Node().GetComponent<TriggerComponent>()) m_Touches.Exit(*this, *trigger);
}

int ClientCharacterEntity::Capacity() const {
    const float base = World().UpgradeOfficeInfo->Level_Capacity->GetGrowUpValue() +
                       Lauch::Dress->GetDressAblityValue(DressAblityType::ClientCapity);
    int count = static_cast<int>(std::trunc(base) * BuffFactor(BuffType::Capacity));
    if (const Tuning& tuning = *Lauch::App; tuning.CustomCapacity) {
        count = tuning.CapacityMaxCount != 0 ? tuning.CapacityMaxCount : count * CustomCapacityFactor;
    }
    return Lauch::World->IsDoubleCapacity->Value() ? count * 2 : count;
}

bool ClientCharacterEntity::ShowBuffs(bool hasSpeedBuff) {
    const ClientCharacterBind& bind = *BindComponent;
    const bool hasGloves = Lauch::Buff->CheckActive(BuffType::Capacity);
    bind.Gloves->SetActive(hasGloves);
    bind.Gloves2->SetActive(hasGloves);

    const bool onScooter = hasSpeedBuff && Lauch::Buff->IsRideCar->Value();
    const bool onDuck = hasSpeedBuff && Lauch::Buff->IsRideDuck->Value();
    bind.ShoeObj->SetActive(onScooter);
    bind.Duck_ride->SetActive(onDuck);
    isOnScooter = onScooter;
    m_Animator->SetBool(Animation_RideDuck, onDuck);
    m_Animator->SetBool(Animation_RideCar, onScooter);
    return onScooter || onDuck;
}

void ClientCharacterEntity::Walk(bool hasSpeedBuff, bool isRiding) {
    const float speed = (World().UpgradeOfficeInfo->Level_MoveSpeed->GetGrowUpValue() +
                         Lauch::Dress->GetDressAblityValue(DressAblityType::ClientSpeed)) *
                        BuffFactor(BuffType::Speed);
    const bool isDoubled = Lauch::World->IsDoubleSpeed->Value();
    const Vec2 input = Lauch::TouchScreen->ClientControlData->PlayerInput;
    const float push = glm::length(input);
    if (hasSpeedBuff && push > 0) {
        SetSpeed(isRiding || isDoubled ? 2 : 1);
    } else {
        SetSpeed(speed * push);
    }

    const Vec3 velocity = Vec3(input.x, 0, input.y) * (isDoubled ? speed * 2 : speed);
    const bool isMove = !Coincide(velocity, Vec3(0));
    RefreshItem(isMove);
    if (!isMove) return;
    const Vec3 from = Node().Position();
    Node().SetRotation(LookRotation(velocity));
    controller->SimpleMove(velocity);
    // What he carries stays out of walls and the dome of an oven, and pulled back it would be drawn through his face:
    // he keeps as far off them as he holds it out, and steps back so when he turns to face one.
    if (!itemEntities.empty()) {
        const Vec3 heldAt = HandsAt(CurrentProduceItemType);
        const Vec3 out = heldAt * Vec3(1, 0, 1);
        const float height = Node().Position().y + heldAt.y;
        TurnHeldOffWhatHeTurnsFrom(Node().Position() - from, out, height);
        controller->MakeRoomFor(Node().Rotation() * out, HeldRadius, height, glm::length(velocity) * Time::Delta());
    }
    SetWorking(false);
}

// Pushed at a slant along something low that he slides along, such as a worktable, he holds his stack out over it,
// and there it may meet what stands beyond, such as the bin at the worktable's end, that his body would pass: stepped
// back from it, he would be held in the corner between the two for as long as he pushed. He turns towards the way that
// he goes instead, no further than the stack comes clear, as one carrying a tray turns it past a corner: as far as that
// way, or beyond it where the stack held straight along it would graze what his body rounds, such as the bin's rim,
// though never further than square to his push.
void ClientCharacterEntity::TurnHeldOffWhatHeTurnsFrom(const Vec3& walked, const Vec3& out, float height) {
    const Vec3 went = walked * Vec3(1, 0, 1);
    const Quat facing = Node().Rotation();
    if (glm::length(went) < LeastHeldTurnWalk * Time::Delta()) return;
    const Vec3 pushed = facing * Axis::Forward;
    const float turnedAside = std::acos(std::clamp(glm::dot(Normalized(went), pushed), -1.f, 1.f));
    if (turnedAside < LeastTurnedAside) return;
    if (controller->ReachAlong(facing * out, HeldRadius, height) == 1) return;
    const float towards = glm::cross(pushed, went).y < 0 ? -1.f : 1.f;
    for (float turn = HeldTurnStep; turn <= MostHeldTurn; turn += HeldTurnStep) {
        const Quat turned = glm::angleAxis(turn * towards, Axis::Up) * facing;
        if (controller->ReachAlong(turned * out, HeldRadius, height) < 1) continue;
        Node().SetRotation(turned);
        return;
    }
}

Vec3 ClientCharacterEntity::HandsAt(ProduceItemType load) const {
    if (load == ProduceItemType::Rubbish) return rubbishHeldAt;
    return isOnScooter ? BindComponent->posCarItemParent : BindComponent->posItemParent;
}

// Where a wall or a counter is nearer than the hands, they are drawn in towards the body, so that what they carry stays
// on the player's side of it rather than showing through: where he can step back no further.
void ClientCharacterEntity::HoldOut(SceneObject& hands, const Vec3& heldAt) {
    const Vec3 out = heldAt * Vec3(1, 0, 1);
    const float reach = controller->ReachAlong(Node().Rotation() * out, HeldRadius, Node().Position().y + heldAt.y);
    hands.SetLocalPosition(reach == 1 ? heldAt : heldAt - out * (1 - reach));
}

// On the move the stack bends back along a circle, and at a stop it springs upright.
void ClientCharacterEntity::RefreshItem(bool isMove) {
    if (itemEntities.empty()) return;
    const float radius = Lauch::App->ItemRadius;
    const float arcStep = std::asin(GetItemHeight(CurrentProduceItemType) / radius);
    for (size_t i = 0; i < itemEntities.size(); ++i) {
        ItemEntity& item = *itemEntities[i];
        if (isMove) {
            const float arc = arcStep * static_cast<float>(i);
            item.RefreshEndPos(Space::Self, Vec3(0, std::sin(arc), std::cos(arc) - 1) * radius,
                               Vec3(-glm::degrees(arc), 0, 0), Ease::Linear);
        } else {
            item.RefreshEndPos(Space::Self, StackOffset(CurrentProduceItemType, i), Vec3(0), Ease::OutElastic);
        }
    }
}

void ClientCharacterEntity::GetItem(ItemEntity* itemEntity) {
    if (!itemEntity) return;
    const ProduceItemType type = itemEntity->Data->ItemType;
    if (CurrentProduceItemType != ProduceItemType::None && CurrentProduceItemType != type) {
        Log::Error("cant get this item itemType:{0} CurrentProduceItemType:{1}", type, CurrentProduceItemType);
    } else {
        if (type == ProduceItemType::Pizza || type == ProduceItemType::FruitJuice || type == ProduceItemType::Package) {
            itemEntity->Money = World().GetFoodPrize();
        }
        Carry(*itemEntity, type == ProduceItemType::Rubbish ? *BindComponent->rubbish : *BindComponent->ItemParent,
              itemEntities);
        CurrentProduceItemType = type;
        m_Animator->SetBool(Animation_IsTake, true);
        PlayGetItemSound();
        Lauch::SystemSet->PlayVibrate(HapticPreset::Selection);
    }
    Lauch::Event->Fire(this, ClientGetItemEventArg::Create(CurrentProduceItemType));
}

Ref<ItemEntity> ClientCharacterEntity::PutOutItem(ProduceItemType produceItemType) {
    if (produceItemType != CurrentProduceItemType) return nullptr;
    const Ref<ItemEntity> item = TakeTop(itemEntities);
    if (item) {
        if (produceItemType != ProduceItemType::Rubbish) {
            PlayGetItemSound();
        } else if (std::exchange(canShowTranSound, false)) {
            Lauch::PlayEffect(TrashSound);
        }
        item->StopMove();
    }
    if (itemEntities.empty()) {
        CurrentProduceItemType = ProduceItemType::None;
        m_Animator->SetBool(Animation_IsTake, false);
    }
    return item;
}

void ClientCharacterEntity::PlayGetItemSound() {
    if (timeKeepData && timeKeepData->Progress() == 1) addPitch = 0;
    ClearTimeKeep();
    timeKeepData = TimeKeepData::Create(PitchWindow, true);

    PlaySoundParams* params = PlaySoundParams::Create();
    params->Pitch = LowestPitch + addPitch;
    addPitch += PitchStep;
    Lauch::Sound->PlaySound(GetItemSound, EffectGroup, params);
}

void ClientCharacterEntity::SetWorking(bool isWorking) {
    m_Animator->SetInt(Animation_IsWork, isWorking ? 1 : 0);
}

void ClientCharacterEntity::SetSpeed(float speed) {
    m_Animator->SetFloat(Animation_Speed, speed);
    m_Animator->Speed = 1;
}

Vec3 ClientCharacterEntity::GetPickToPos(Space space) {
    return (space == Space::Self ? Vec3(0) : Node().Position()) + Axis::Up * PickHeight;
}

void ClientCharacterEntity::RefreshDressInfo() {
    const int worn = Lauch::Dress->UseDressDict.at(DressType::Character)->Value();
    DressObjectInfo::ShowOnly(BindComponent->DressObjectInfos, worn - 1);
}

void ClientCharacterEntity::OnEvent_Unstuck() {
    Node().SetPosition(Data->Transform.Position);
    Lauch::Cinema->SetClientControl(Node());
}

void ClientCharacterEntity::OnValueChange_CurrentPrgress(const GameEventProgress& progress) {
    if (progress != GameEventProgress::Finish) return;
    m_Animator->SetTrigger(Aniamtion_Dangce);
    if (const Camera* camera = Camera::Main()) {
        Node().SetRotation(LookRotation((camera->Node().Position() - Node().Position()) * Vec3(1, 0, 1)));
    }
    Lauch::Cinema->AddObserveData(ObserveTimeData::Create(Node(), DanceTime, Lauch::App->UnlockDoorCameraOrthograpSize,
                                                          Lauch::App->UnlockDoorCameraAngle));
    Lauch::Event->FireNow(this, ChangeGuideStateEventArg::Create(true));
    Tween::After(*this, DanceTime, [this] {
        Lauch::Event->FireNow(this, ChangeGuideStateEventArg::Create(false));
    }).Unscaled();
}

}  // namespace game
