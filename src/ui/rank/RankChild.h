// The leaderboard of the rank challenge: its rows, and the list that scrolls them.
#pragma once

#include "engine/canvas/Image.h"
#include "progression/rank/PlayerRankInfo.h"
#include "ui/lists/ViewListComponents.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

// One currency of a reward: its icon and amount.
struct UIChallengeRewardUnitBind : BindSceneBehaviour {
    Ref<Image> Icon;
    Ref<CustomLabel> lb_Count;

    void Describe(Fields& fields) override;
};

// Shows a unit under the root for each entry of the reward, adding copies of the template as needed, and hides the
// rest.
void ShowRewardUnits(SceneObject& root, const SceneObject& unitTemplate, int rewardID);

// A row of the list, or the player's row that is pinned over it. Only the background and the badges are required.
struct RankChildBind : UIBindSceneBehaviour {
    Ref<CustomLabel> lb_Rank;
    Ref<CustomLabel> lb_Name;
    Ref<CustomLabel> lb_Score;
    Ref<Image> DressIcon;
    Ref<SceneObject> MeTag;
    Ref<SceneObject> RewardRoot;
    Ref<SceneObject> RewardUnitTemplate;
    // A badge for each of the first places; the last serves all the others.
    std::vector<Ref<SceneObject>> RankLabels;
    Sprite bgPlayer;
    Sprite bgBot;
    Ref<Image> imgRankBg;

    // A rank below 1 means that the participant has none.
    void Show(const PlayerRankInfo& participant, int rank);
    void ShowScore(const PlayerRankInfo& participant);
    void RefreshRankBg(bool isPlayer) { imgRankBg->Sprite = isPlayer ? bgPlayer : bgBot; }
    void ShowRankInfo(int rank);
    void Describe(Fields& fields) override;

private:
    void RefreshReward(int rank);
};

class RankChild : public ScrollNodeEntity<RankChildBind> {
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    Ref<PlayerRankInfo> playerRankInfo;
};

// Asking for a participant who is not listed throws.
class RankScrollView : public VerticalViewListComponent<RankChild> {
public:
    ViewHolderData& GetViewHolderData(const PlayerRankInfo& playerRankInfo) const;
    IScrollGridEntityInterface& GetEntityData(const PlayerRankInfo& playerRankInfo) const;
    // These are of the top edge of the participant's slot.
    Vec3 GetLocalPosition(const PlayerRankInfo& playerRankInfo) const;
    Vec3 GetWorldPosition(const PlayerRankInfo& playerRankInfo) const;
    Vec3 GetScreenPoint(const PlayerRankInfo& playerRankInfo) const;

    // Brings that edge as near to the middle of the view as the ends of the list allow.
    void ScrollTo(int index, float time);
    void ScrollTo(const PlayerRankInfo& playerRankInfo, float time) { ScrollTo(IndexOf(playerRankInfo), time); }

private:
    int IndexOf(const PlayerRankInfo& playerRankInfo) const;
};

}  // namespace game
