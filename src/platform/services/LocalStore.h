// Stands in for the platform's store with a sheet that charges nothing. Permanent products are remembered in the save.
#pragma once

#include "engine/services/PurchaseService.h"
#include "platform/services/StandIn.h"

namespace platform {

class LocalStore : public PurchaseService, public StandIn {
public:
    void SetListener(Listener listener) override { m_Listener = std::move(listener); }
    void Offer(std::vector<Product> products) override { m_Products = std::move(products); }
    std::span<const Product> Products() const override { return m_Products; }
    void Purchase(const std::string& productId) override;
    void Restore() override;

    // Public so that a test can play a store that misbehaves.
    void Notify(PurchaseNotice notice, const std::string& productId = "", int count = 0) const;

private:
    void Decide(bool isConfirmed);
    void Deliver(const Product& product) const;

    Listener m_Listener;
    std::vector<Product> m_Products;
    Ref<SceneObject> m_Sheet;
    Product m_Asked;
};

}  // namespace platform
