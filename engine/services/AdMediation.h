#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WorldSystem.h"
#include "engine/services/AnswerQueue.h"
#include "engine/services/ServiceRecord.h"

namespace engine {

// The ad-mediation SDK: consent, initialisation with a configuration-loaded
// answer, preloading of placements, the application's pause state and the
// rewarded video with its callbacks.
class AdMediation : public WorldSystem {
public:
    enum class Status { Undetermined, Yes, No };
    // What a display callback carries: the SDK's advert type text and the placement tag.
    struct AdEvent {
        std::string adType;
        std::string placement;
    };
    struct VideoReward {
        bool RewardValid = false;
        std::string placement;
    };
    // The rewarded video's callbacks; any may be left empty. `closed` comes when
    // the player leaves the video, rewarded or not.
    struct Listener {
        std::function<void(const AdEvent&)> showFailed;
        std::function<void(const VideoReward&)> rewarded;
        std::function<void(const AdEvent&)> clicked;
        std::function<void(const AdEvent&)> displayed;
        std::function<void(const AdEvent&)> closed;
    };
    struct Consent {
        Status subjectToGdpr = Status::Undetermined;
        Status consentGiven = Status::Undetermined;
        Status ageRestricted = Status::Undetermined;
    };

    virtual void SetConfigLoadedHandler(std::function<void()> handler) = 0;
    virtual void Init(const Consent& consent) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LoadVideo(std::string_view placement) = 0;
    // A video of that placement is loaded and can be shown now.
    virtual bool IsVideoReady(std::string_view placement) const = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool IsRewardedVideoReady(std::string_view placement) const = 0;
    // The answers come later through the listeners, on the main thread.
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

protected:
    std::vector<Listener> listeners_;
};

class LocalAdMediation : public AdMediation {
public:
    explicit LocalAdMediation(std::string filePath) : record_(std::move(filePath)) {}

    void SetConfigLoadedHandler(std::function<void()> handler) override {
        onConfigLoaded_ = std::move(handler);
    }
    // The configuration answer comes at the next frame, unless a test holds it back.
    void Init(const Consent& consent) override;
    bool IsInitialized() const override { return initialized_; }
    void LoadVideo(std::string_view placement) override;
    // Ready once loaded, unless a test says no video is to be had.
    bool IsVideoReady(std::string_view placement) const override;
    void SetPaused(bool paused) override;
    bool IsRewardedVideoReady(std::string_view placement) const override;
    void ShowRewardedVideo(std::string_view placement) override;
    void BeginFrame(World&) override { answers_.Deliver(); }

    // What a showing answers, one step a frame, in order: a video that is
    // watched to the end by default.
    enum class VideoStep { Displayed, Clicked, Rewarded, InvalidReward, ShowFailed, Closed };
    static std::vector<VideoStep> WatchedVideo() {
        return {VideoStep::Displayed, VideoStep::Rewarded, VideoStep::Closed};
    }

    // --- for tests ---
    void SetConfigLoads(bool loads) { configLoads_ = loads; }
    void SetVideoReady(bool ready) { videoReady_ = ready; }
    // An empty script never answers at all.
    void SetVideoScript(std::vector<VideoStep> steps) { videoScript_ = std::move(steps); }
    int videosShown() const { return videosShown_; }
    void SetVideosAvailable(bool available) { videosAvailable_ = available; }
    const Consent& consent() const { return consent_; }
    int initCalls() const { return initCalls_; }
    const std::vector<std::string>& preloaded() const { return preloaded_; }
    bool paused() const { return paused_; }
    int pauseReports() const { return pauseReports_; }

private:
    ServiceRecord record_;
    AnswerQueue answers_{"Ad mediation"};
    std::function<void()> onConfigLoaded_;
    Consent consent_;
    bool initialized_ = false;
    bool configLoads_ = true;
    bool videosAvailable_ = true;
    bool paused_ = false;
    int initCalls_ = 0;
    int pauseReports_ = 0;
    std::vector<std::string> preloaded_;
    bool videoReady_ = true;
    std::vector<VideoStep> videoScript_ = WatchedVideo();
    int videosShown_ = 0;

    void postStep(std::size_t index, std::string placement);
};

}  // namespace engine
