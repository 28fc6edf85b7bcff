// The tip line. It shows the oldest tip, and an arrow beside the player while the tip's place is far away.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "progression/guide/GuideTipData.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

class ClientCharacterEntity;
struct ChangeGuideTipEventArg;

struct UIGuideTipBind : UIBindSceneBehaviour {
    // The arrow. It points up when it is not turned.
    Ref<RectTransform> jiantou;
    // Stands at the edge of what the HUD leaves free while the tip's place is near but off the screen or under the HUD,
    // or while its sign in the world gives way to the HUD; never with the other arrow.
    Ref<RectTransform> EdgeArrow;

    void Describe(Fields& fields) override {
        fields.Required("jiantou", jiantou);
        fields.Optional("EdgeArrow", EdgeArrow);
    }
};

class UIGuideTip : public UIFormLogicBindBehaviour<UIGuideTipBind> {
public:
    void AddMessage(GuideTipData* tip);
    void RemoveMessage(GuideTipData* tip);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnTipChanged(const ChangeGuideTipEventArg& e);
    void ShowText(std::string_view key);
    // False if there is no need for the arrow.
    bool AimArrow(const Vec3& place, const Camera& camera);
    // False while the place can be seen and its sign in the world is shown.
    bool AimEdgeArrow(const Vec3& place, bool isSignHidden, const Camera& camera);

    Ref<CustomLabel> lb;
    std::string m_ShownKey;
    std::vector<Ref<GuideTipData>> guideTipDataList;
    Ref<ClientCharacterEntity> clientCharacterEntity;
    std::vector<Rect> m_Cover;
};

}  // namespace game
