// Keeps the books of what the game pays out against what the outside services answered, while the monkey plays. It
// stands between the game and the stand-in services, and reads only wallets, notices and the reward tables.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/goods/GoodStruct.h"

namespace game {
struct ShowWatchADSuccessEventArg;
}  // namespace game

namespace platform {
struct LocalServices;
}  // namespace platform

namespace playtest {

// Every wallet there is, by owner and currency. The player is owner 0, and each world owns its gold.
using Purses = std::map<std::pair<int, game::GoodType>, double>;
Purses PursesNow();
// Those that differ, by how much.
Purses Changes(const Purses& before, const Purses& after);

class Ledger {
public:
    // Puts itself between the game, which must have loaded, and the stand-ins for ads and the store; the destructor
    // puts them back.
    explicit Ledger(platform::LocalServices& services);
    ~Ledger();
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    // Between moves: catches up with a game that made itself known to the ads once more.
    void Keep();
    // Once no answer is on its way: every ad watched must have been paid for.
    void Close();

    // Each in words, in the order found.
    const std::vector<std::string>& Faults() const { return m_Faults; }
    void Note(std::string fault);

    int AdsWatched = 0;
    int AdsPaid = 0;
    int Purchases = 0;

private:
    struct Front;
    struct Notices;

    void OnAdPaid(const game::ShowWatchADSuccessEventArg& e);

    platform::LocalServices& m_Services;
    std::unique_ptr<Front> m_Front;
    std::vector<std::string> m_Faults;
};

}  // namespace playtest
