// The daily sign-in: one a local calendar day, in a cycle as long as its table.
#pragma once

#include "game/Prelude.h"
#include "tarnik/data/Data.h"
#include "tarnikhost/persistence/SavedValues.h"

namespace game {

enum class SiginState { Init, SignIned };

class DataSignIn : public Data {
public:
    game::SiginState SiginState() const;
    // From 1: the day that was signed today, or else the one that is next.
    int CurrentSiginDay() const;

    void Siginin();
    void ClearSignin() { lastSigninTimeInfo->SetValue(0); }

    void Init() override;
    void Load() override;
    void Shutdown() override {}

private:
    Ref<BindableLongSave> lastSigninTimeInfo;
    Ref<BindableIntSave> signinCountInfo;
};

}  // namespace game
