#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Template;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

// The publisher's cross-promotion package, as a local stand-in: the featured
// game of the full-screen promotion (shown once per game), the more-games
// list, the colours its screens are tinted with, and the callbacks through
// which its screens report every step (the game root routes them to
// analytics). The promotion documents are resources under "CrossPromo/";
// a click on a promoted game opens its address only when the settings file
// lists it under "crosspromo.".
class VantorCrossPromo : public engine::Component {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using IntCallback = std::function<void(int)>;
    using Callback = std::function<void()>;

    enum ColorType : int { primary = 0, secondary = 1, logo = 2, text = 3 };
    enum AssetType : int {
        video = 0,
        previewImage = 1,
        bannerImage = 2,
        iconImage = 3,
        largeImage = 4
    };

    struct PromoGameData {
        std::string folderName, appName, videoClip, videoPreviewImage, iconImage, bannerImage,
            iOSUrl, androidUrl, iOSBundleId, androidBundleId;
    };
    struct PromoGameDataCollection {
        std::vector<PromoGameData> promoGameData;
    };
    struct GlobalGameData {
        std::string folderName, appName, largeImage, iconImage, iOSUrl, androidUrl, iOSBundleId,
            androidBundleId;
        bool largeImageAvailable = false;
        bool iconImageAvailable = false;
        bool shownToPlayer = false;
    };
    struct PromoGame {
        bool clipAvailable = false;
        bool iconImageAvailable = false;
        bool bannerImageAvailable = false;
        bool previewImageAvailable = false;
        PromoGameData gameData;
    };

    static constexpr const char* kLastShownPref = "vcp_lastShownGlobalPromo";
    // What a picture shows when the game's own is not there.
    static constexpr const char* kDefaultBanner = "vcp_default_banner";
    static constexpr const char* kDefaultIcon = "vcp_default_icon";

    // The scene's one package; none before it is made or after it is gone.
    static VantorCrossPromo* Instance() { return instance; }
    // The promotion server's base address, ending in "xpromo/" (configuration).
    static std::string serverUrl;

    std::string gameId;  // this game in the promotion service (set in the scene)
    bool showLog = false;
    bool testCrossPromo = false;  // read "testglobal.json" in place of "global.json"
    bool disablePlugin() const { return pluginDisabled; }
    void SetDisablePlugin(bool disabled) { pluginDisabled = disabled; }

    std::vector<PromoGame> promoGames;
    std::optional<GlobalGameData> globalPromoGame;
    // The package's screens (the template's): drawer, single card, more-games list, full screen.
    engine::Ref<engine::SceneObject> mainScreen;
    engine::Ref<engine::SceneObject> singleScreen;
    engine::Ref<engine::SceneObject> moreGamesScreen;
    engine::Ref<engine::SceneObject> fullscreenPromo;
    // The package's own screens, made under its object at start when the
    // scene binds none of the four.
    std::shared_ptr<const engine::Template> pfbScreens;

    TextCallback crosspromo_interstitial_available;
    TextCallback crosspromo_interstitial_shown;
    TextCallback crosspromo_interstitial_clicked;
    TextCallback crosspromo_interstitial_closed;
    Callback crosspromo_single_requested;
    TextCallback crosspromo_single_shown;
    TextCallback crosspromo_single_clicked;
    Callback crosspromo_single_closed;
    Callback crosspromo_drawer_requested;
    IntCallback crosspromo_drawer_shown;
    TextCallback crosspromo_drawer_clicked;
    Callback crosspromo_drawer_moregamesclicked;
    Callback crosspromo_drawer_closed;
    Callback crosspromo_moregames_requested;
    Callback crosspromo_moregames_shown;
    TextCallback crosspromo_moregames_clicked;
    Callback crosspromo_moregames_closed;

    engine::Vector4 primaryColor{0.12f, 0.55f, 0.95f, 1.0f};
    engine::Vector4 secondaryColor{0.1f, 0.12f, 0.16f, 1.0f};
    engine::Vector4 logoColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Vector4 textColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Awake() override;
    void OnDestroy() override;

    // The featured game, once, at the first opening after it became available.
    void ShowFullscreenPromo();
    // The more-games list moves in over `transitionDuration` seconds.
    void ShowMoreGames(float transitionDuration);
    // A promoted game was clicked in the list: its store address, when listed.
    void OnClickedGame(const PromoGameData& gameData);
    void OnClickedMoreGames();
    void OnClickedFullscreenPromo();
    void CloseFullscreenPromo();
    void CloseMoreGames();
    // The single-game card on the next promoted game in turn.
    void ShowSingleGame(float transitionTime, const engine::Vector2& offsetFromScreenCenter,
                        float rotation);
    void HideSingleGame(float transitionTime);
    void OnClickedSingleGame(int index);
    void ShowDrawer(float transitionTime);
    void HideDrawer(float transitionTime);
    void OnClickedDrawerGame(int index);

    // A game's picture into `image`: its own when the resource is there, else
    // the default for its kind, else the image's plain colour.
    void ShowPicture(engine::UiImage* image, const std::string& picture, AssetType type) const;
    // A list row, drawer tile or card: the "Name" label and the "Icon" image.
    void ShowGameTile(engine::SceneObject& tile, const PromoGameData& game) const;

    void SetColorConfiguration(const engine::Vector4& primaryColor,
                               const engine::Vector4& secondaryColor,
                               const engine::Vector4& logoColor, const engine::Vector4& textColor);
    engine::Vector4 GetColor(ColorType colorType) const;
    // Called whenever the colours change; the handle removes it again.
    int AddColorsChanged(Callback callback);
    void RemoveColorsChanged(int handle);

    // The featured game as the documents gave it; marked shown already when
    // it was shown before (the preference) or is this game itself.
    void SetGlobalPromoGame(GlobalGameData game);
    // Reads the documents under "CrossPromo/"; a missing or bad one leaves its part empty.
    void LoadPromotions();
    // --- for tests ---
    bool FullscreenShowing() const;
    bool MoreGamesShowing() const;
    bool SingleShowing() const;
    bool DrawerShowing() const;

private:
    static VantorCrossPromo* instance;
    void log(const std::string& line) const;
    // A callback that is not set is skipped with the package's error line.
    template <class F, class... A>
    void raise(const F& callback, const char* name, A&&... args) const;
    bool picturesAvailable(const std::string& resource) const;
    // The resource path of a picture under the folder; empty when there is none.
    std::string picturePath(const std::string& picture) const;
    void makeScreens();
    int singleGameIndex = -1;

    bool pluginDisabled = false;
    std::map<int, Callback> colorsChanged;
    int nextColorsHandle = 1;
};

// Tints an image and a label of a UI element with one of the package's colours.
class VantorCrossPromo_GetColor : public engine::Component {
public:
    VantorCrossPromo::ColorType colorType = VantorCrossPromo::primary;
    engine::Ref<engine::UiImage> image;  // either may be absent
    engine::Ref<engine::UiText> label;

    void Start() override;
    void OnDestroy() override;
    void SetColor();

private:
    int handle = 0;
};

}  // namespace zandrel
