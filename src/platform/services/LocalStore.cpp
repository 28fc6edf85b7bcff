/*
 * Plays a purchase in two steps: Purchase opens a sheet, and its buttons lead through Decide to a
 * later Deliver or Failed notice. A permanent product leaves a key in Preferences, which bars
 * buying it twice and lets Restore deliver it again. The listener hears of the outcome through
 * Notify.
 */
#include "platform/services/LocalStore.h"

#include "engine/canvas/Button.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Engine.h"

namespace platform {
namespace {

std::string KeyOf(const Product& product) {
    return "TestStore_Owns_" + product.Id;
}

// Having the key is what counts; its value is not read.
bool IsOwned(const Product& product) {
    return SystemOf<Preferences>().HasKey(KeyOf(product));
}

}  // namespace

void LocalStore::Purchase(const std::string& productId) {
    const auto product = std::ranges::find(m_Products, productId, &Product::Id);
    if (product == m_Products.end() || IsOwned(*product) || m_Sheet || Answers == Answer::Refuse) {
        return Reply([this, productId] { Notify(PurchaseNotice::Failed, productId); });
    }
    // A copy, since Offer may replace the list while the sheet is open.
    m_Asked = *product;
    m_Sheet = &ShowScreen("purchase_sheet");
    SetText(*m_Sheet, "Price", product->PriceText);
    // The sheet names what is bought, as the store's own listing does, where it lists the product.
    if (const Ref<SceneObject> title = m_Sheet->FindBelow("Product_" + product->Id)) title->SetActive(true);
    m_Sheet->FindBelow("PurchaseConfirm")->GetComponent<Button>()->Clicked.Add([this] { Decide(true); });
    m_Sheet->FindBelow("PurchaseCancel")->GetComponent<Button>()->Clicked.Add([this] { Decide(false); });
    Notify(PurchaseNotice::Pending, productId);
}

void LocalStore::Decide(bool isConfirmed) {
    std::exchange(m_Sheet, nullptr)->Destroy();
    // The product is captured by value, since another Purchase may overwrite m_Asked before this
    // runs. Ownership is checked again for the same reason: of two waiting purchases of one
    // permanent product, the second fails.
    Reply([this, isConfirmed, product = m_Asked] {
        const bool isSold = isConfirmed && Answers == Answer::Succeed && !IsOwned(product);
        isSold ? Deliver(product) : Notify(PurchaseNotice::Failed, product.Id);
    });
}

void LocalStore::Restore() {
    Reply([this] {
        if (Answers != Answer::Succeed) return Notify(PurchaseNotice::RestoreFailed);
        for (const Product& product : m_Products) {
            if (IsOwned(product)) Deliver(product);
        }
        Notify(PurchaseNotice::Restored);
    });
}

void LocalStore::Deliver(const Product& product) const {
    // Saved before the notices, so that a listener already finds it owned. Consumables leave no
    // key: they can be bought again but not restored.
    if (!product.IsConsumable) SystemOf<Preferences>().SetInt(KeyOf(product), 1);
    Notify(PurchaseNotice::Completed, product.Id, 1);
    Notify(PurchaseNotice::Rewarded, product.Id, 1);
    Notify(PurchaseNotice::StateChanged);
}

void LocalStore::Notify(PurchaseNotice notice, const std::string& productId, int count) const {
    if (m_Listener) m_Listener(notice, productId, count);
}

}  // namespace platform
