/*
 * Checks payouts by comparing wallets around each store notice and by counting rewarded ads
 * against the rewards handed over. Front takes the store's place in the engine, forwards its calls
 * and measures in Hear, while Notices wraps the ad callback and OnAdPaid counts the other side.
 * Keep has to run again and again, because the game may replace the ad callback; Close is for the
 * end, when no answer is pending. What doesn't add up goes to Note, and the destructor gives the
 * game back its own listeners.
 */
#include "playtest/Ledger.h"

#include "base/Format.h"
#include "engine/scene/Engine.h"
#include "game/common/GameEvents.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "monetization/InitializeGamingServices.h"
#include "platform/services/LocalServices.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/DataComponent.h"
#include "world/model/DataWorld.h"

namespace playtest {

using namespace game;
using namespace platform;

namespace {

// Prices and rewards are sums of floats.
constexpr double Slack = 1e-6;

// What rose, by currency: gold is one currency whichever world holds it.
std::map<GoodType, double> Gains(const Purses& before, const Purses& after) {
    std::map<GoodType, double> gains;
    // Only rises are summed, without setting falls against them: gold up 30 in one world and down
    // 10 in another counts as 30.
    for (const auto& [purse, change] : Changes(before, after)) {
        if (change > 0) gains[purse.second] += change;
    }
    return gains;
}

std::string InWords(const std::map<GoodType, double>& goods) {
    std::string words;
    for (const auto& [type, count] : goods) words += Format("{0}{1} {2}", words.empty() ? "" : ", ", count, type);
    return words.empty() ? "nothing" : words;
}

}  // namespace

Purses PursesNow() {
    Purses purses;
    // Before the game has loaded there are no wallets, and the result is empty.
    if (!Lauch::PlayerData || !Lauch::World) return purses;
    for (const base::EnumMember& member : NamesOf(GoodType{})) {
        const auto type = static_cast<GoodType>(member.Value);
        // Gold is left out here because it is filed below under each world's id. Those start at 1,
        // which keeps owner 0 free for the player.
        if (type == GoodType::Gold || type == GoodType::None) continue;
        if (const Ref<GoodInfo> wallet = Lauch::PlayerData->GetGoodInfo(type)) purses[{0, type}] = wallet->Count();
    }
    for (int id = 1; id <= Lauch::World->MaxWorldID->Value(); ++id) {
        if (const Ref<WorldInfo> world = Lauch::World->GetWorldInfo(id))
            purses[{id, GoodType::Gold}] = world->GoldData->Count();
    }
    return purses;
}

Purses Changes(const Purses& before, const Purses& after) {
    Purses changes;
    for (const auto& [purse, count] : after) {
        const auto was = before.find(purse);
        // A purse that wasn't there before counts from zero, so a newly opened world shows all its
        // gold as a change.
        const double change = count - (was == before.end() ? 0 : was->second);
        if (std::abs(change) > Slack) changes[purse] = change;
    }
    return changes;
}

// Stands where the game looks for its store, so that each answer can be weighed against what the game paid for it.
struct Ledger::Front : PurchaseService {
    Front(Ledger& books, LocalStore& store) : Books(books), Store(store) {}

    void SetListener(Listener listener) override {
        // The game's listener is kept aside and the store gets one that leads to Hear, so that
        // wallets can be read on both sides of the game's answer.
        Game = std::move(listener);
        Store.SetListener(
            [this](PurchaseNotice notice, const std::string& productId, int count) { Hear(notice, productId, count); });
    }
    void Offer(std::vector<Product> products) override { Store.Offer(std::move(products)); }
    std::span<const Product> Products() const override { return Store.Products(); }
    void Purchase(const std::string& productId) override { Store.Purchase(productId); }
    void Restore() override { Store.Restore(); }

    // A sale pays its reward row once; nothing else pays at all.
    void Hear(PurchaseNotice notice, const std::string& productId, int count) {
        // Whatever the game pays must happen inside its listener to be seen, as the wallets are
        // read right before and right after that call.
        const Purses before = PursesNow();
        if (Game) Game(notice, productId, count);
        const std::map<GoodType, double> gains = Gains(before, PursesNow());
        if (notice != PurchaseNotice::Completed) {
            if (!gains.empty())
                Books.Note(Format("the store's notice {0} for '{1}' paid {2}", static_cast<int>(notice), productId,
                                  InWords(gains)));
            return;
        }
        ++Books.Purchases;
        std::map<GoodType, double> due;
        const auto product = std::ranges::find(Store.Products(), productId, &Product::Id);
        if (product != Store.Products().end()) {
            std::vector<GoodStruct> row;
            InitializeGamingServices::GetGoodStructsInRewardConfig(product->RewardId, &row);
            // A row that gives 50, bought twice, makes 100 due. A product the store doesn't list
            // leaves nothing due, so any gain from it is noted.
            for (const GoodStruct& good : row) due[good.Type] += good.Count * count;
        }
        for (const auto& [type, gain] : gains) {
            // Asking for a currency that the reward lacks enters it with 0, so any gain in it is
            // too much. A sale is noted once, at the first currency that exceeds its due.
            if (gain > due[type] + Slack) {
                Books.Note(Format("buying '{0}' {1} times paid {2}; its reward is {3}", productId, count,
                                  InWords(gains), InWords(due)));
                return;
            }
        }
    }

    Ledger& Books;
    LocalStore& Store;
    Listener Game;
};

// Wraps what the game hears from the ads; its type tells whether the game has made itself known once more.
struct Ledger::Notices {
    // Tells the destructor whether the wrapper in place belongs to this ledger.
    Ledger* Books;
    std::function<void(AdNotice, const AdInfo&)> Game;

    void operator()(AdNotice notice, const AdInfo& ad) const {
        // Counted before the game hears of it, so a reward paid during that call already finds its
        // ad in the books.
        if (notice == AdNotice::Rewarded && ad.Format == AdFormat::Rewarded) ++Books->AdsWatched;
        if (Game) Game(notice, ad);
    }
};

Ledger::Ledger(LocalServices& services)
    : m_Services(services), m_Front(std::make_unique<Front>(*this, services.Store)) {
    // Must come before Load, which is where the game hands over its listener.
    Engine::Current().Install<PurchaseService>(*m_Front);
    try {
        // The game hands its listener to whatever store it finds as it loads its offers.
        Lauch::Data->GetData<InitializeGamingServices>()->Load();
    } catch (...) {
        // A constructor that throws gets no destructor call, and the front is about to be
        // destroyed, so the engine must get the real store back here.
        Engine::Current().Install<PurchaseService>(services.Store);
        throw;
    }
    const Subscription paid(this, &Ledger::OnAdPaid);
    Lauch::Event->Subscribe(paid.Id, paid.Handler);
    Keep();
}

Ledger::~Ledger() {
    // Built from the same object and method as in the constructor, to match that subscription. The
    // event component may already be gone.
    if (const Subscription paid(this, &Ledger::OnAdPaid); Lauch::Event)
        Lauch::Event->Unsubscribe(paid.Id, paid.Handler);
    if (const Notices* notices = m_Services.Ads.Given.OnNotice.target<Notices>(); notices && notices->Books == this) {
        // Works on a copy, because the assignment destroys the wrapper that holds the game's
        // callback.
        m_Services.Ads.Given.OnNotice = Notices(*notices).Game;
    }
    // The store gets the game's own listener back before the front, which the present one points
    // to, is destroyed.
    m_Services.Store.SetListener(std::move(m_Front->Game));
    Engine::Current().Install<PurchaseService>(m_Services.Store);
}

void Ledger::Keep() {
    std::function<void(AdNotice, const AdInfo&)>& heard = m_Services.Ads.Given.OnNotice;
    // If the game has set its callback anew, the wrapper is gone and is put around the new one.
    // The check also prevents wrapping twice, which would count each ad double.
    if (!heard.target<Notices>()) heard = Notices{this, std::move(heard)};
    if (AdsPaid > AdsWatched) {
        Note(Format("{0} ad rewards were handed over for {1} ads watched to the end", AdsPaid, AdsWatched));
        // Evens out the count so that one surplus is noted once: 3 paid for 2 watched is noted,
        // then both stand at 3.
        AdsWatched = AdsPaid;
    }
}

void Ledger::Close() {
    Keep();
    // Too few rewards are noted only here, since between moves one may still be on its way.
    if (AdsPaid < AdsWatched) Note(Format("{0} ads were watched to the end and {1} paid", AdsWatched, AdsPaid));
}

void Ledger::Note(std::string fault) {
    // The same words are kept once, so something that recurs on every move doesn't flood the list.
    if (std::ranges::find(m_Faults, fault) == m_Faults.end()) m_Faults.push_back(std::move(fault));
}

void Ledger::OnAdPaid(const ShowWatchADSuccessEventArg& e) {
    if (e.AdvertisingType == AdvertisingType::Reward) ++AdsPaid;
}

}  // namespace playtest
