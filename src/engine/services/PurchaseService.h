// The platform's store for real money. Outcomes arrive later, on the main thread.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Product {
    std::string Id;
    bool IsConsumable = true;
    double Price = 0;
    std::string PriceText;
    std::string OfferKind;
    int RewardId = 0;
    std::string Extra;
};

enum class PurchaseNotice { Pending, Completed, Failed, Rewarded, StateChanged, Restored, RestoreFailed };

class PurchaseService {
public:
    // The id is empty, and the count 0, for a notice that is about no one product.
    using Listener = std::function<void(PurchaseNotice notice, const std::string& productId, int count)>;

    virtual ~PurchaseService() = default;

    virtual void SetListener(Listener listener) = 0;
    virtual void Offer(std::vector<Product> products) = 0;
    virtual std::span<const Product> Products() const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    // Completes every permanent product that was bought before once more.
    virtual void Restore() = 0;
};

}  // namespace engine
