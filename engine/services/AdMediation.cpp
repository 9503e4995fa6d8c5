#include "engine/services/AdMediation.h"

#include <algorithm>

namespace engine {

namespace {
const char* Name(AdMediation::Status s) {
    switch (s) {
        case AdMediation::Status::Yes:
            return "yes";
        case AdMediation::Status::No:
            return "no";
        case AdMediation::Status::Undetermined:
            break;
    }
    return "undetermined";
}
}  // namespace

void LocalAdMediation::Init(const Consent& consent) {
    ++initCalls_;
    consent_ = consent;
    initialized_ = true;
    record_.Append({{"call", "init"},
                    {"subjectToGdpr", Name(consent.subjectToGdpr)},
                    {"consentGiven", Name(consent.consentGiven)},
                    {"ageRestricted", Name(consent.ageRestricted)}});
    if (!configLoads_) return;
    answers_.Post([this] {
        if (onConfigLoaded_) onConfigLoaded_();
    });
}

void LocalAdMediation::LoadVideo(std::string_view placement) {
    if (!initialized_) return;
    preloaded_.emplace_back(placement);
    record_.Append({{"call", "loadVideo"}, {"placement", placement}});
}

bool LocalAdMediation::IsVideoReady(std::string_view placement) const {
    if (!initialized_ || !videosAvailable_) return false;
    return std::find(preloaded_.begin(), preloaded_.end(), placement) != preloaded_.end();
}

void LocalAdMediation::SetPaused(bool paused) {
    ++pauseReports_;
    paused_ = paused;
    record_.Append({{"call", "pause"}, {"paused", paused}});
}

}  // namespace engine
