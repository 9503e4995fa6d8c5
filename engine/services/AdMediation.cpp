/*
 * Answers the ad-mediation calls locally: accepted calls are written to the record, and what the
 * SDK would report later is posted to the answer queue, which BeginFrame delivers. Init has to
 * come first, since loading a placement and both readiness checks depend on it. Showing a rewarded
 * video walks the script one step per delivery and hands every step to the listeners.
 */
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
    // The call is counted and recorded even when the answer is held back.
    if (!configLoads_) return;
    // The handler is looked up at delivery, so one set after Init but before the next frame still
    // runs.
    answers_.Post([this] {
        if (onConfigLoaded_) onConfigLoaded_();
    });
}

void LocalAdMediation::LoadVideo(std::string_view placement) {
    // A placement loaded before Init is neither kept nor recorded and has to be loaded again.
    if (!initialized_) return;
    preloaded_.emplace_back(placement);
    record_.Append({{"call", "loadVideo"}, {"placement", placement}});
}

bool LocalAdMediation::IsVideoReady(std::string_view placement) const {
    if (!initialized_ || !videosAvailable_) return false;
    // Nothing takes a placement out of the list, so it stays ready after a showing.
    return std::find(preloaded_.begin(), preloaded_.end(), placement) != preloaded_.end();
}

void LocalAdMediation::SetPaused(bool paused) {
    ++pauseReports_;
    paused_ = paused;
    record_.Append({{"call", "pause"}, {"paused", paused}});
}

bool LocalAdMediation::IsRewardedVideoReady(std::string_view /*placement*/) const {
    return initialized_ && videoReady_;
}

void LocalAdMediation::ShowRewardedVideo(std::string_view placement) {
    ++videosShown_;
    record_.Append({{"call", "showRewardedVideo"}, {"placement", placement}});
    postStep(0, std::string(placement));
}

// One step now, the next one frame later, as an SDK's answers trickle in.
void LocalAdMediation::postStep(std::size_t index, std::string placement) {
    // Ends the chain: with the default three steps, index 3 posts nothing more.
    if (index >= videoScript_.size()) return;
    const VideoStep step = videoScript_[index];
    answers_.Post([this, step, index, placement] {
        const AdEvent event{"REWARDED_VIDEO", placement};
        // A listener may add another: walk a copy.
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& l : listeners) {
            switch (step) {
                case VideoStep::Displayed:
                    if (l.displayed) l.displayed(event);
                    break;
                case VideoStep::Clicked:
                    if (l.clicked) l.clicked(event);
                    break;
                case VideoStep::Rewarded:
                case VideoStep::InvalidReward:
                    // Both outcomes share one callback; the flag is true only for Rewarded.
                    if (l.rewarded) l.rewarded({step == VideoStep::Rewarded, placement});
                    break;
                case VideoStep::ShowFailed:
                    if (l.showFailed) l.showFailed(event);
                    break;
                case VideoStep::Closed:
                    if (l.closed) l.closed(event);
                    break;
            }
        }
        // Posted during delivery, so it lands in the queue's new list and runs a frame later.
        postStep(index + 1, placement);
    });
}

}  // namespace engine
