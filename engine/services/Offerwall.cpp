#include "engine/services/Offerwall.h"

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
    record_.Append({{"call", "requestContent"}, {"placement", placement.name}});
}

void LocalOfferwall::GetCurrencyBalance() {
    if (!connected_) return;
    ++balanceRequests_;
    record_.Append({{"call", "getCurrencyBalance"}});
    answers_.Post([this, balance = balance_] {
        if (onBalance_) onBalance_(balance);
    });
}

void LocalOfferwall::DismissContent(const std::string& placementName) {
    if (onDismissed_) onDismissed_(OfferwallPlacement{placementName});
}

}  // namespace engine
