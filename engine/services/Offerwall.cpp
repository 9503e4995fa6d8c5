/*
 * Plays the offerwall in memory and records calls as they arrive. Connection, balance and spend
 * answers wait in a queue that BeginFrame delivers. Content and balance requests do nothing until
 * connected; a placement then goes from requested to ready to shown.
 */
#include "engine/services/Offerwall.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

void LocalOfferwall::Connect(std::string_view sdkKey) {
    // The key is a credential: it is checked for presence and never recorded.
    record_.Append({{"call", "connect"}});
    if (sdkKey.empty()) {
        Log::Error("# # # OFFERWALL: no SDK key in the settings; not connecting !!!");
        return;
    }
    if (!connectSucceeds_) return;
    answers_.Post([this] { ReportConnected(); });
}

void LocalOfferwall::ReportConnected() {
    // Set before the handler runs, so the handler can request content straight away.
    connected_ = true;
    if (onConnected_) onConnected_();
}

OfferwallPlacement LocalOfferwall::CreatePlacement(std::string_view name) {
    placements_.emplace_back(name);
    record_.Append({{"call", "createPlacement"}, {"placement", name}});
    return OfferwallPlacement{std::string(name)};
}

void LocalOfferwall::RequestContent(const OfferwallPlacement& placement) {
    if (!connected_) return;
    contentRequests_.push_back(placement.name);
    // Every request is counted, but a name is ready only once: two requests still allow one
    // showing.
    if (std::find(ready_.begin(), ready_.end(), placement.name) == ready_.end())
        ready_.push_back(placement.name);
    record_.Append({{"call", "requestContent"}, {"placement", placement.name}});
}

bool LocalOfferwall::IsContentReady(const OfferwallPlacement& placement) const {
    return connected_ && std::find(ready_.begin(), ready_.end(), placement.name) != ready_.end();
}

void LocalOfferwall::ShowContent(const OfferwallPlacement& placement) {
    if (!IsContentReady(placement)) return;
    std::erase(ready_, placement.name);
    shown_.push_back(placement.name);
    record_.Append({{"call", "showContent"}, {"placement", placement.name}});
}

void LocalOfferwall::RequestCurrencyBalance() {
    if (!connected_) return;
    ++balanceRequests_;
    record_.Append({{"call", "getCurrencyBalance"}});
    // Item and balance are copied now, so a balance changed before delivery does not alter this
    // answer.
    answers_.Post([this, item = currencyItem_, balance = balance_] {
        if (onBalance_) onBalance_(item, balance);
    });
}

void LocalOfferwall::SpendCurrency(int quantity, SpendAnswer answer) {
    record_.Append({{"call", "spendCurrency"}, {"quantity", quantity}});
    answers_.Post([this, quantity, answer = std::move(answer)] {
        // Judged at delivery against the balance left by then: with 100, spends of 70 and 50
        // delivered in that order leave 30 and refuse the second, which answers quantity 0.
        const bool spent = connected_ && spendSucceeds_ && quantity > 0 && quantity <= balance_;
        if (spent) balance_ -= quantity;
        if (answer) answer(spent, currencyItem_, spent ? quantity : 0);
    });
}

void LocalOfferwall::DismissContent(const std::string& placementName) {
    // Calls the handler at once, not through the queue.
    if (onDismissed_) onDismissed_(OfferwallPlacement{placementName});
}

}  // namespace engine
