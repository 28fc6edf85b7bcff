// The rooms that open a form when the player walks in: hiring, upgrades and costumes.
#pragma once

#include "world/model/HireInfo.h"
#include "world/model/StationInfos.h"
#include "world/views/BaseModuleChild.h"

namespace game {

class RoomView : public UnlockStationView, public IOpenUIInterface {
public:
    void OpenUI() override;
    void CloseUI() override { m_IsOpen = false; }

    void OnShow(const UserData& userData) override;

private:
    virtual std::string_view FormName() const = 0;

    bool m_IsOpen = false;
};

class UpgradeOfficeEntityChild : public BaseModuleChild<UpgradeOfficeBind, UpgradeOfficeInfo, RoomView> {
    std::string_view FormName() const override { return "UIUpgrade"; }
};

class DressRoomEntityChild : public BaseModuleChild<DressRoomBind, DressRoomInfo, RoomView> {
    std::string_view FormName() const override { return "UIDress"; }
};

// It also puts the hired staff into the world.
class HRRoomEntityChild : public BaseModuleChild<HRRoomBind, HRRoomInfo, RoomView> {
public:
    void ShowUnlockInfo() override;
    void OnShow(const UserData& userData) override;

private:
    std::string_view FormName() const override { return "UIHr"; }
    void ShowNewHires();
    bool AwaitsShow(size_t index) const;
    SceneObject& ShowHire(size_t index, const SceneObject& place);
};

}  // namespace game
