// The tip line. It shows the oldest tip, and an arrow beside the player while the tip's place is far away.
#pragma once

#include <optional>
#include <span>

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "progression/guide/GuideTipData.h"
#include "ui/widgets/CustomLabel.h"

namespace engine {
class CharacterController;
}

namespace game {

class AdRewardEntity;
class ClientCharacterEntity;
class CustomerEntity;
struct ChangeGuideTipEventArg;

struct UIGuideTipBind : UIBindSceneBehaviour {
    // The arrow beside the player, while the tip's place is far. It points up when it is not turned, and is not drawn
    // while it lies under the HUD or over a bubble, or while the arrow at the edge is shown and points about its way.
    Ref<RectTransform> jiantou;
    // Stands at the edge of what the HUD leaves free while the tip's place is off the screen or under the HUD.
    Ref<RectTransform> EdgeArrow;
    // Lies under the line, as wide and high as its words, while there are any.
    Ref<RectTransform> Backing;
    // How the arrow at the edge is drawn while the one beside the player leads round a wall, away from it: it still
    // says where the place lies, but two arrows alike that point apart leave him not knowing which to follow. So it is
    // drawn faint, as a marker of the place rather than an arrow, and the arrow beside him is the one to follow.
    float LedRoundEdgeOpacity = 1;
    Sprite LedRoundEdgeSprite;
    // Points at the guest of a running special order, the courier or the streamer, while he can not be seen: his face
    // at the free edge nearest to him, with an arrow beside it that points at him. The order is not the guide's, and
    // its guest stands apart, often off the screen once his dialog is closed, and no other arrow leads there.
    Ref<RectTransform> OrderPointer;
    // Ahead of the face, which stands upright, while the arrow turns to point at the guest; it points up when it is not
    // turned.
    Ref<RectTransform> OrderPointerArrow;
    Ref<Image> OrderPointerFace;
    Sprite TakeOutFace;
    Sprite LiveFace;

    void Describe(Fields& fields) override {
        fields.Required("jiantou", jiantou);
        fields.Optional("EdgeArrow", EdgeArrow);
        fields.Optional("Backing", Backing);
        fields.Optional("LedRoundEdgeOpacity", LedRoundEdgeOpacity);
        fields.Optional("LedRoundEdgeSprite", LedRoundEdgeSprite);
        fields.Optional("OrderPointer", OrderPointer);
        fields.Optional("OrderPointerArrow", OrderPointerArrow);
        fields.Optional("OrderPointerFace", OrderPointerFace);
        fields.Optional("TakeOutFace", TakeOutFace);
        fields.Optional("LiveFace", LiveFace);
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
    void FitBacking();
    // The player as he stands, and the tip's place with its sign, in screen points.
    Rect Figure(const Camera& camera) const;
    // Any character by its body, as drawn with a head of the player's height at least.
    static Rect FigureOf(const SceneObject& character, const Camera& camera);
    Rect GoalArea(const Vec3& place, bool isSignShown, const Camera& camera) const;
    // Where the sign over a place is drawn, sunk as far as it goes: just above its pad, up to its top.
    Rect SignArea(const Vec3& place, const Camera& camera) const;
    // False if there is no need for the arrow beside the player: the place is near, and the way there does not lead
    // well aside from it. It points along the way there.
    bool AimArrow(const Vec3& place, const Camera& camera);
    // Where the player heads for to walk to the place: the place itself, where nothing stands in the straight line
    // there or no way is found, otherwise the first bend of the way round. Searched again only once he has stepped
    // into another cell of the path grid, the place has changed or the grid has.
    Vec3 WayTo(const Vec3& place);
    // Whether pushing straight at the way's end, sliding past what he meets as he would, soon brings him there or to
    // where nothing stands in the straight line on.
    bool IsWalkedStraightTo(const Vec3& end, CharacterController& body) const;
    // Whether pushing straight at the place, sliding past what he meets, soon brings him into the touch of what stands
    // there, as over a chair to a table.
    bool IsPushedIntoTheTouchOf(const Vec3& place) const;
    // Whether pushing straight at a place near him, sliding past what he meets, brings him there.
    bool IsPushedTo(const Vec3& end, CharacterController& body) const;
    // Where the way leads to a bend near him, heads further along the way instead, as far as a push at that point
    // brings him past the bend and onto the way on.
    void LookPastTheBend(const Vec3& here, CharacterController& body);
    // The way the arrow beside the player points, led round a bend seen at `bend`: turned off furniture that stands
    // at the bend, as a bin at the corner that the way goes round, so that it does not seem to point at that.
    Vec2 TurnedOffWhatStandsAtTheBend(Vec2 bend) const;
    // Draws that arrow while it lies clear of the HUD and of the bubbles and has been for a moment, `seconds` having
    // passed since the last frame, unless the arrow at the edge is shown.
    void ShowArrow(float seconds, bool isEdgeArrowShown);
    // What of the interface the arrows keep off, and what the view keeps the place clear of, in the form's space.
    void FindCover();
    // What the arrow beside the player keeps off where it can, and the furniture in view, which the arrow at the edge
    // keeps off before all else.
    void FindThings();
    // The furniture and the piles of money within `reach` of the point on the floor, as seen, in the form's space.
    void AddFurnitureNear(Vec2 point, float reach, const Camera& camera, std::vector<Rect>& into) const;
    // Leans the view to show the tip's place, or its middle where the whole would take the player out of the middle,
    // or, if that needs nothing, a boost lying in the world. True while it leans for the tip's place.
    bool LeanToShowWhatIsLedTo(const GuideTipData* tip, const Camera& camera);
    // Asks the view to lean as little as brings the place, seen as `areaOnScreen`, out from under `cover`: aside, or
    // down where it lies under the guidance line or beyond it, keeping the player in the free middle, judged from the
    // view as it would be without the lean; or asks nothing and gives false.
    bool Lean(const Vec3& place, const Rect& areaOnScreen, const Camera& camera, std::span<const Rect> cover);
    // The top of the buttons along the bottom of the screen, in the form's space; its foot where there are none.
    float TopOfTheBottomRow(const Rect& screen) const;
    // Whether the area, in the form's space, lies under the guidance line or above it, across from the player below.
    bool IsAtOrBeyondTheLine(const Rect& area) const;
    // Where what is seen as `onScreen`, by the place, would be seen without the lean, in the form's space.
    Rect Unleaned(const Vec3& place, const Rect& onScreen, const Camera& camera) const;
    // False while the place can be seen, with its sign.
    bool AimEdgeArrow(const GuideTipData& tip, const Camera& camera);
    // Shows the pointer at a running special order's guest while he is out of sight, clear of the arrow at the edge.
    void AimOrderPointer(const GuideTipData* tip, bool isViewAway, const Camera& camera);
    // Whether the arrow beside the player, led round a wall, points well away from the one at the edge, which it would
    // otherwise seem to point out.
    bool IsLedAwayFromTheEdge(const RectTransform& edge) const;
    // From screen points to the form's space.
    Rect OnForm(const Rect& onScreen) const;

    Ref<CustomLabel> lb;
    std::string m_ShownKey;
    std::vector<Ref<GuideTipData>> guideTipDataList;
    Ref<ClientCharacterEntity> clientCharacterEntity;
    std::vector<Rect> m_Cover;
    // Less the guidance line, which a pickup under it sees through.
    std::vector<Rect> m_HudCover;
    // The guidance line's words and pill, while it has any, and what the view keeps the tip's place clear of: the HUD
    // and that line.
    Rect m_Line = Rect::Nothing();
    std::vector<Rect> m_GoalCover;
    // The bubbles and the guests, which the arrow at the edge keeps off where it can: over a guest it would seem to
    // point at him.
    std::vector<Rect> m_Labels;
    std::vector<Ref<AdRewardEntity>> m_Pickups;
    // What stands on the floor round the player, the furniture and the piles of money, with the bubbles, the guests and
    // the player himself: the arrow beside him keeps off them where it can, as over one of them it would seem to point
    // at it.
    std::vector<Rect> m_Things;
    // The furniture in view: the arrow at the edge, laid on the bin or a table, would seem to point at it.
    std::vector<Rect> m_Furniture;
    // What the arrow beside the player is not drawn over: the labels, and the HUD but the joystick.
    std::vector<Rect> m_Hiders;
    std::vector<Ref<CustomerEntity>> m_Guests;
    float m_ArrowClearFor = 0;
    // The middle of the player as drawn, round which the arrow beside him stands, and which way it points, in the
    // form's space.
    Vec2 m_ArrowFrom{0};
    Vec2 m_ArrowWay{0, 1};
    // Whether the arrow beside the player points at a bend of the way rather than at the place.
    bool m_IsLedRound = false;
    // Whether the arrow at the edge stands in for a sign that gives way, away from where the sign would hang, while
    // the place's pad lies whole in the free part of the screen.
    bool m_IsMarkerOffThePadInView = false;
    // The arrow at the edge's own picture, drawn while it leads alone.
    Sprite m_EdgeSprite;
    // The parts of the pointer at a special order's guest, and where each stands while it points up.
    std::vector<std::pair<Ref<RectTransform>, Vec2>> m_OrderPointerParts;
    struct Way {
        int From = -1;
        Vec3 Goal{0};
        int GridVersion = -1;
        Vec3 Heading{0};
        // Whether it heads past a bend near him, at a point that a push slides him round to.
        bool IsPastTheBend = false;
    };
    Way m_Way;
    std::vector<Vec3> m_WayCorners;
};

}  // namespace game
