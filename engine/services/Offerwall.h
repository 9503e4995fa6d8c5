#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WorldSystem.h"
#include "engine/services/AnswerQueue.h"
#include "engine/services/ServiceRecord.h"

namespace engine {

// One placement of the offerwall, known by its name.
struct OfferwallPlacement {
    std::string name;
};

// The offerwall SDK: connect with an SDK key, placements and their content,
// the content-dismissed answer, the player's currency balance (an item id
// and a quantity) and spending that currency, which the SDK confirms.
class Offerwall : public WorldSystem {
public:
    using BalanceHandler = std::function<void(const std::string& itemId, int quantity)>;
    // Whether the spend went through, and for which item and quantity.
    using SpendAnswer = std::function<void(bool spent, const std::string& itemId, int quantity)>;

    virtual void SetConnectHandler(std::function<void()> onConnected) = 0;
    virtual void SetContentDismissedHandler(
        std::function<void(const OfferwallPlacement&)> onDismissed) = 0;
    virtual void SetCurrencyBalanceHandler(BalanceHandler onBalance) = 0;
    virtual void Connect(std::string_view sdkKey) = 0;
    virtual bool IsConnected() const = 0;
    virtual OfferwallPlacement CreatePlacement(std::string_view name) = 0;
    virtual void RequestContent(const OfferwallPlacement& placement) = 0;
    virtual bool IsContentReady(const OfferwallPlacement& placement) const = 0;
    virtual void ShowContent(const OfferwallPlacement& placement) = 0;
    virtual void RequestCurrencyBalance() = 0;
    virtual void SpendCurrency(int quantity, SpendAnswer answer) = 0;
};

class LocalOfferwall : public Offerwall {
public:
    explicit LocalOfferwall(std::string filePath) : record_(std::move(filePath)) {}

    void SetConnectHandler(std::function<void()> onConnected) override {
        onConnected_ = std::move(onConnected);
    }
    void SetContentDismissedHandler(
        std::function<void(const OfferwallPlacement&)> onDismissed) override {
        onDismissed_ = std::move(onDismissed);
    }
    void SetCurrencyBalanceHandler(BalanceHandler onBalance) override {
        onBalance_ = std::move(onBalance);
    }
    // Connects at the next frame; without a key, or when a test says so, never.
    void Connect(std::string_view sdkKey) override;
    bool IsConnected() const override { return connected_; }
    OfferwallPlacement CreatePlacement(std::string_view name) override;
    void RequestContent(const OfferwallPlacement& placement) override;
    // Content is ready once requested while connected, until it is shown.
    bool IsContentReady(const OfferwallPlacement& placement) const override;
    void ShowContent(const OfferwallPlacement& placement) override;
    void RequestCurrencyBalance() override;
    // Takes `quantity` off the balance at the next frame; refused when the
    // balance is short, the quantity not positive or a test says so.
    void SpendCurrency(int quantity, SpendAnswer answer) override;
    void BeginFrame(World&) override { answers_.Deliver(); }

    // --- for tests ---
    void SetConnectSucceeds(bool succeeds) { connectSucceeds_ = succeeds; }
    // The SDK reports a connection again (it may, after a network change).
    void ReportConnected();
    // The player closes the placement's content.
    void DismissContent(const std::string& placementName);
    void SetBalance(int balance) { balance_ = balance; }
    // The item id the balance answers carry ("coins" unless a test changes it).
    void SetCurrencyItem(std::string itemId) { currencyItem_ = std::move(itemId); }
    void SetSpendSucceeds(bool succeeds) { spendSucceeds_ = succeeds; }
    int balance() const { return balance_; }
    const std::vector<std::string>& shown() const { return shown_; }
    const std::vector<std::string>& placements() const { return placements_; }
    const std::vector<std::string>& contentRequests() const { return contentRequests_; }
    int balanceRequests() const { return balanceRequests_; }

private:
    ServiceRecord record_;
    AnswerQueue answers_{"Offerwall"};
    std::function<void()> onConnected_;
    std::function<void(const OfferwallPlacement&)> onDismissed_;
    BalanceHandler onBalance_;
    bool connected_ = false;
    bool connectSucceeds_ = true;
    bool spendSucceeds_ = true;
    int balance_ = 0;
    std::string currencyItem_ = "coins";
    std::vector<std::string> ready_;
    std::vector<std::string> shown_;
    int balanceRequests_ = 0;
    std::vector<std::string> placements_;
    std::vector<std::string> contentRequests_;
};

}  // namespace engine
