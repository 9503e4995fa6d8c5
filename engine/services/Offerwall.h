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
// the content-dismissed answer and the player's currency balance.
class Offerwall : public WorldSystem {
public:
    virtual void SetConnectHandler(std::function<void()> onConnected) = 0;
    virtual void SetContentDismissedHandler(
        std::function<void(const OfferwallPlacement&)> onDismissed) = 0;
    virtual void SetCurrencyBalanceHandler(std::function<void(int balance)> onBalance) = 0;
    virtual void Connect(std::string_view sdkKey) = 0;
    virtual bool IsConnected() const = 0;
    virtual OfferwallPlacement CreatePlacement(std::string_view name) = 0;
    virtual void RequestContent(const OfferwallPlacement& placement) = 0;
    virtual void GetCurrencyBalance() = 0;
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
    void SetCurrencyBalanceHandler(std::function<void(int)> onBalance) override {
        onBalance_ = std::move(onBalance);
    }
    // Connects at the next frame; without a key, or when a test says so, never.
    void Connect(std::string_view sdkKey) override;
    bool IsConnected() const override { return connected_; }
    OfferwallPlacement CreatePlacement(std::string_view name) override;
    void RequestContent(const OfferwallPlacement& placement) override;
    void GetCurrencyBalance() override;
    void BeginFrame(World&) override { answers_.Deliver(); }

    // --- for tests ---
    void SetConnectSucceeds(bool succeeds) { connectSucceeds_ = succeeds; }
    // The SDK reports a connection again (it may, after a network change).
    void ReportConnected();
    // The player closes the placement's content.
    void DismissContent(const std::string& placementName);
    void SetBalance(int balance) { balance_ = balance; }
    const std::vector<std::string>& placements() const { return placements_; }
    const std::vector<std::string>& contentRequests() const { return contentRequests_; }
    int balanceRequests() const { return balanceRequests_; }

private:
    ServiceRecord record_;
    AnswerQueue answers_{"Offerwall"};
    std::function<void()> onConnected_;
    std::function<void(const OfferwallPlacement&)> onDismissed_;
    std::function<void(int)> onBalance_;
    bool connected_ = false;
    bool connectSucceeds_ = true;
    int balance_ = 0;
    int balanceRequests_ = 0;
    std::vector<std::string> placements_;
    std::vector<std::string> contentRequests_;
};

}  // namespace engine
