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
// answer, preloading of placements and the application's pause state. The
// rewarded video itself comes with the advert screen.
class AdMediation : public WorldSystem {
public:
    enum class Status { Undetermined, Yes, No };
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
    void BeginFrame(World&) override { answers_.Deliver(); }

    // --- for tests ---
    void SetConfigLoads(bool loads) { configLoads_ = loads; }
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
};

}  // namespace engine
