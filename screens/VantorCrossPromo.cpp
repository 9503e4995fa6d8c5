/*
 * Loads a featured game and a list of further games from JSON resources, and presents them on four
 * screens: a full-screen promotion, a more-games list, a single card and a drawer. Awake publishes
 * the shared instance, makes the screens, hides them and then loads the data. The show methods
 * fill a screen before activating it, while the click and close methods tell the registered
 * callbacks and then open a link or hide a screen. A small colour component registers with the
 * shared instance and repaints its image and label whenever the colour configuration is set.
 */
#include "screens/VantorCrossPromo.h"

#include <algorithm>
#include <cctype>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "screens/VantorCrossPromo_FullScreenPromo.h"
#include "screens/VantorCrossPromo_Main.h"
#include "screens/VantorCrossPromo_MoreGames.h"
#include "screens/VantorCrossPromo_Single.h"
#include "screens/WebLinks.h"

namespace zandrel {

VantorCrossPromo* VantorCrossPromo::instance = nullptr;
std::string VantorCrossPromo::serverUrl;

namespace {
constexpr const char* kFolder = "CrossPromo/";
// Caps the stored games, not the entries read: a list of 70 objects yields 64 games, and entries
// that are not objects don't use up a place.
constexpr std::size_t kMaxPromoGames = 64;

// A missing key and a value of another type, such as a number, both give an empty string instead
// of an exception, so callers can't tell them from a field left blank.
std::string Text(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The folder name as the service spells game ids: lower case, no spaces.
std::string AsGameId(const std::string& folderName) {
    std::string id;
    for (const char c : folderName) {
        // tolower is undefined for negative char values, hence the cast to unsigned char first.
        // "Sky Run 2" becomes "skyrun2"; tabs and hyphens are kept.
        if (c != ' ') id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return id;
}

// A screen reference can be empty when the template lacked that screen, so an empty one is passed
// over.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
engine::SceneObject* ScreenIn(engine::SceneObject& screens) {
    T* screen = screens.GetComponentInChildren<T>(true);
    return screen ? &screen->gameObject() : nullptr;
}
}  // namespace

void VantorCrossPromo::Awake() {
    instance = this;
    serverUrl = world().settings().GetString("crosspromo.serverUrl");
    makeScreens();
    // Hidden from the start, so the Showing tests are false and the close methods raise no event
    // until a show method has run.
    for (const auto* screen : {&mainScreen, &singleScreen, &moreGamesScreen, &fullscreenPromo})
        SetShown(*screen, false);
    LoadPromotions();
}

void VantorCrossPromo::makeScreens() {
    // One screen already assigned is enough to skip the template. A partly assigned set stays
    // partial, and the other methods cope with the empty references.
    if (!pfbScreens || mainScreen || singleScreen || moreGamesScreen || fullscreenPromo) return;
    engine::SceneObject* screens = world().resources().Instantiate(*pfbScreens, &transform());
    if (!screens) {
        engine::Log::Error("VCP: the screens template made nothing; no screens to show");
        return;
    }
    mainScreen = ScreenIn<VantorCrossPromo_Main>(*screens);
    singleScreen = ScreenIn<VantorCrossPromo_Single>(*screens);
    moreGamesScreen = ScreenIn<VantorCrossPromo_MoreGames>(*screens);
    fullscreenPromo = ScreenIn<VantorCrossPromo_FullScreenPromo>(*screens);
}

void VantorCrossPromo::OnDestroy() {
    // A later object may have taken over the instance in its own Awake; the comparison keeps this
    // one's destruction from clearing it.
    if (instance == this) instance = nullptr;
}

void VantorCrossPromo::log(const std::string& line) const {
    if (showLog) engine::Log::Info(line);
}

// A missing callback is logged under the given name and the caller carries on, so screens work
// without any analytics attached.
template <class F, class... A>
void VantorCrossPromo::raise(const F& callback, const char* name, A&&... args) const {
    if (!callback) {
        engine::Log::Errorf("VCP: No callback for {}, analytics not implemented?", name);
        return;
    }
    callback(std::forward<A>(args)...);
}

// The result is the path as built, without the extension that matched: "tile" gives
// "CrossPromo/tile" if one of the three kinds of file resolves. An empty result means there is no
// picture to show.
std::string VantorCrossPromo::picturePath(const std::string& picture) const {
    if (picture.empty()) return std::string();
    const std::string path = std::string(kFolder) + picture;
    const auto file = world().resources().ResolveFile(path, {".png", ".jpg", ".jpeg"});
    return file ? path : std::string();
}

void VantorCrossPromo::ShowPicture(engine::UiImage* image, const std::string& picture,
                                   AssetType type) const {
    if (!image) return;
    std::string path = picturePath(picture);
    // Every type but iconImage falls back to the banner. If the default can't be resolved either,
    // the sprite is assigned an empty path.
    if (path.empty()) path = picturePath(type == iconImage ? kDefaultIcon : kDefaultBanner);
    image->sprite = path;
}

void VantorCrossPromo::ShowGameTile(engine::SceneObject& tile, const PromoGameData& game) const {
    if (engine::SceneObject* name = tile.FindDescendant("Name")) {
        if (auto* label = name->GetComponent<engine::UiText>())
            label->SetText(game.appName.empty() ? game.folderName : game.appName);
    }
    if (engine::SceneObject* icon = tile.FindDescendant("Icon"))
        ShowPicture(icon->GetComponent<engine::UiImage>(), game.iconImage, iconImage);
}

// Also serves video clips, so it passes no list of picture extensions.
bool VantorCrossPromo::picturesAvailable(const std::string& resource) const {
    return !resource.empty() &&
           world().resources().ResolveFile(std::string(kFolder) + resource).has_value();
}

void VantorCrossPromo::SetGlobalPromoGame(GlobalGameData game) {
    const std::string lastShown = world().prefs().GetString(kLastShownPref);
    // Either match keeps ShowFullscreenPromo from showing the game. With gameId "skyrun", a
    // featured "Sky Run" matches through AsGameId, so gameId itself must be lower case without
    // spaces. The preference holds one name only, so after A and then B have been shown, A may be
    // shown again.
    if (game.folderName == lastShown || AsGameId(game.folderName) == gameId)
        game.shownToPlayer = true;
    globalPromoGame = std::move(game);
}

void VantorCrossPromo::LoadPromotions() {
    // Both results are emptied first, so a reload with a missing or malformed document leaves no
    // old games behind. References and indexes into the old list must not be kept across this
    // call.
    promoGames.clear();
    globalPromoGame.reset();
    const engine::Resources& resources = world().resources();
    const std::string globalName = testCrossPromo ? "testglobal.json" : "global.json";
    if (const auto text = resources.LoadText(std::string(kFolder) + globalName, false)) {
        std::string problem;
        const nlohmann::json doc = engine::jsontext::Parse(*text, &problem);
        if (doc.is_object()) {
            // The values fill the struct by position and are all strings, so the order must follow
            // the field declarations; two swapped fields would still compile.
            GlobalGameData game{Text(doc, "folderName"),  Text(doc, "appName"),
                                Text(doc, "largeImage"),  Text(doc, "iconImage"),
                                Text(doc, "iOSUrl"),      Text(doc, "androidUrl"),
                                Text(doc, "iOSBundleId"), Text(doc, "androidBundleId")};
            game.largeImageAvailable = picturesAvailable(game.largeImage);
            game.iconImageAvailable = picturesAvailable(game.iconImage);
            if (!game.folderName.empty()) SetGlobalPromoGame(std::move(game));
        } else {
            // A bad featured document isn't fatal: loading goes on to the games list.
            engine::Log::Errorf("VCP: {} is not a promotion document ({}); no featured game",
                                globalName, problem.empty() ? "not an object" : problem);
        }
    }
    const auto list = resources.LoadText(std::string(kFolder) + "games.json", false);
    if (!list) return;
    const nlohmann::json doc = engine::jsontext::Parse(*list);
    // find is called only on an object, and doc.end() stands for "nothing found" otherwise. The
    // test below checks is_object first, so the iterator is dereferenced only when it points at an
    // entry.
    const auto games = doc.is_object() ? doc.find("promoGameData") : doc.end();
    if (!doc.is_object() || games == doc.end() || !games->is_array()) {
        engine::Log::Error("VCP: games.json holds no promoGameData list; no more games");
        return;
    }
    for (const auto& entry : *games) {
        // Skipped entries leave no gap, so an index into promoGames can differ from the position
        // in the file.
        if (!entry.is_object() || promoGames.size() >= kMaxPromoGames) continue;
        PromoGame game;
        game.gameData = {Text(entry, "folderName"),  Text(entry, "appName"),
                         Text(entry, "videoClip"),   Text(entry, "videoPreviewImage"),
                         Text(entry, "iconImage"),   Text(entry, "bannerImage"),
                         Text(entry, "iOSUrl"),      Text(entry, "androidUrl"),
                         Text(entry, "iOSBundleId"), Text(entry, "androidBundleId")};
        game.iconImageAvailable = picturesAvailable(game.gameData.iconImage);
        game.bannerImageAvailable = picturesAvailable(game.gameData.bannerImage);
        game.previewImageAvailable = picturesAvailable(game.gameData.videoPreviewImage);
        game.clipAvailable = picturesAvailable(game.gameData.videoClip);
        promoGames.push_back(std::move(game));
    }
}

void VantorCrossPromo::ShowFullscreenPromo() {
    if (pluginDisabled || !globalPromoGame) return;
    GlobalGameData& game = *globalPromoGame;
    // Both pictures must exist and the game must not have been shown; otherwise the call ends
    // before any event is raised.
    if (!game.largeImageAvailable || !game.iconImageAvailable || game.shownToPlayer) return;
    raise(crosspromo_interstitial_available, "CrossPromo_Interstitial_Available",
          game.androidBundleId);
    // The flag stops repeats while this data is loaded; the saved name lets SetGlobalPromoGame set
    // the flag again at the next load.
    game.shownToPlayer = true;
    world().prefs().SetString(kLastShownPref, game.folderName);
    world().prefs().Save();
    if (auto* screen = fullscreenPromo
                           ? fullscreenPromo->GetComponent<VantorCrossPromo_FullScreenPromo>()
                           : nullptr)
        screen->Show(*this, game);
    SetShown(fullscreenPromo, true);
    raise(crosspromo_interstitial_shown, "CrossPromo_Interstitial_Shown", game.androidBundleId);
    log("VCP: showing the featured game " + game.folderName);
}

void VantorCrossPromo::ShowMoreGames(float transitionDuration) {
    if (pluginDisabled) return;
    raise(crosspromo_moregames_requested, "CrossPromo_MoreGames_Requested");
    if (auto* list =
            moreGamesScreen ? moreGamesScreen->GetComponent<VantorCrossPromo_MoreGames>() : nullptr)
        list->Show(*this);
    SetShown(moreGamesScreen, true);
    raise(crosspromo_moregames_shown, "CrossPromo_MoreGames_Shown");
    log("VCP: more games in " + std::to_string(transitionDuration) + " s");
}

void VantorCrossPromo::OnClickedGame(const PromoGameData& gameData) {
    raise(crosspromo_moregames_clicked, "CrossPromo_MoreGames_Clicked", gameData.androidBundleId);
    WebLinks::OpenListed(world(), gameData.androidUrl, "crosspromo.");
}

// One click raises the drawer event first, then the requested and shown events from ShowMoreGames.
void VantorCrossPromo::OnClickedMoreGames() {
    raise(crosspromo_drawer_moregamesclicked, "CrossPromo_Drawer_MoreGamesClicked");
    ShowMoreGames(0.1f);
}

void VantorCrossPromo::OnClickedFullscreenPromo() {
    if (!globalPromoGame) return;
    raise(crosspromo_interstitial_clicked, "CrossPromo_Interstitial_Clicked",
          globalPromoGame->androidBundleId);
    WebLinks::OpenListed(world(), globalPromoGame->androidUrl, "crosspromo.");
    // Closing comes last, so handlers get the clicked event before the closed one.
    CloseFullscreenPromo();
}

void VantorCrossPromo::CloseFullscreenPromo() {
    // Closing a hidden screen does nothing, so a second call raises no second closed event.
    if (!FullscreenShowing()) return;
    SetShown(fullscreenPromo, false);
    // A reload can drop the featured game while its screen is up; the event then carries an empty
    // id.
    raise(crosspromo_interstitial_closed, "CrossPromo_Interstitial_Closed",
          globalPromoGame ? globalPromoGame->androidBundleId : std::string());
}

void VantorCrossPromo::CloseMoreGames() {
    if (!MoreGamesShowing()) return;
    SetShown(moreGamesScreen, false);
    raise(crosspromo_moregames_closed, "CrossPromo_MoreGames_Closed");
}

void VantorCrossPromo::ShowSingleGame(float transitionTime,
                                      const engine::Vector2& offsetFromScreenCenter,
                                      float rotation) {
    // The empty check also protects the modulo below from dividing by zero.
    if (pluginDisabled || promoGames.empty()) return;
    raise(crosspromo_single_requested, "CrossPromo_Single_Requested");
    // Steps through the games in turn and wraps: with three games, index 2 becomes 3 % 3 = 0. It
    // also brings an index left from a longer list back into range.
    singleGameIndex = (singleGameIndex + 1) % static_cast<int>(promoGames.size());
    if (auto* card = singleScreen ? singleScreen->GetComponent<VantorCrossPromo_Single>() : nullptr)
        card->Show(*this, singleGameIndex, offsetFromScreenCenter, rotation);
    SetShown(singleScreen, true);
    raise(crosspromo_single_shown, "CrossPromo_Single_Shown",
          promoGames[singleGameIndex].gameData.androidBundleId);
    log("VCP: a single game in " + std::to_string(transitionTime) + " s");
}

void VantorCrossPromo::HideSingleGame(float /*transitionTime*/) {
    if (!SingleShowing()) return;
    SetShown(singleScreen, false);
    raise(crosspromo_single_closed, "CrossPromo_Single_Closed");
}

void VantorCrossPromo::OnClickedSingleGame(int index) {
    // The index comes from outside and may be out of step with the list after a reload, so it is
    // checked before use.
    if (index < 0 || index >= static_cast<int>(promoGames.size())) return;
    const PromoGameData& game = promoGames[index].gameData;
    raise(crosspromo_single_clicked, "CrossPromo_Single_Clicked", game.androidBundleId);
    WebLinks::OpenListed(world(), game.androidUrl, "crosspromo.");
}

void VantorCrossPromo::ShowDrawer(float transitionTime) {
    if (pluginDisabled) return;
    raise(crosspromo_drawer_requested, "CrossPromo_Drawer_Requested");
    // Stays 0 when there is no drawer component; otherwise it is the count returned by the
    // drawer's Show and goes out with the shown event.
    int tiles = 0;
    if (auto* drawer = mainScreen ? mainScreen->GetComponent<VantorCrossPromo_Main>() : nullptr)
        tiles = drawer->Show(*this);
    SetShown(mainScreen, true);
    raise(crosspromo_drawer_shown, "CrossPromo_Drawer_Shown", tiles);
    log("VCP: the drawer in " + std::to_string(transitionTime) + " s");
}

void VantorCrossPromo::HideDrawer(float /*transitionTime*/) {
    if (!DrawerShowing()) return;
    SetShown(mainScreen, false);
    raise(crosspromo_drawer_closed, "CrossPromo_Drawer_Closed");
}

void VantorCrossPromo::OnClickedDrawerGame(int index) {
    if (index < 0 || index >= static_cast<int>(promoGames.size())) return;
    const PromoGameData& game = promoGames[index].gameData;
    raise(crosspromo_drawer_clicked, "CrossPromo_Drawer_Clicked", game.androidBundleId);
    WebLinks::OpenListed(world(), game.androidUrl, "crosspromo.");
}

// The screen object's own active flag is the only record of visibility, here and in the three
// tests below, so there is no second flag to keep in step.
bool VantorCrossPromo::FullscreenShowing() const {
    return fullscreenPromo && fullscreenPromo->activeSelf();
}

bool VantorCrossPromo::MoreGamesShowing() const {
    return moreGamesScreen && moreGamesScreen->activeSelf();
}

bool VantorCrossPromo::SingleShowing() const {
    return singleScreen && singleScreen->activeSelf();
}

bool VantorCrossPromo::DrawerShowing() const {
    return mainScreen && mainScreen->activeSelf();
}

void VantorCrossPromo::SetColorConfiguration(const engine::Vector4& primaryValue,
                                             const engine::Vector4& secondaryValue,
                                             const engine::Vector4& logoValue,
                                             const engine::Vector4& textValue) {
    // All four colours are stored before any handler runs, because handlers read them back through
    // GetColor.
    primaryColor = primaryValue;
    secondaryColor = secondaryValue;
    logoColor = logoValue;
    textColor = textValue;
    // A handler may remove itself: walk a copy.
    const auto handlers = colorsChanged;
    // Because a copy is walked, a handler removed by an earlier one during this loop is still
    // called once. Empty callbacks can be registered, hence the test.
    for (const auto& [handle, callback] : handlers) {
        if (callback) callback();
    }
}

engine::Vector4 VantorCrossPromo::GetColor(ColorType colorType) const {
    switch (colorType) {
        case primary:
            return primaryColor;
        case secondary:
            return secondaryColor;
        case logo:
            return logoColor;
        case text:
            break;
    }
    // Reached for text and for any value outside the enum, so every input yields a colour.
    return textColor;
}

int VantorCrossPromo::AddColorsChanged(Callback callback) {
    // Handles count upward and are not reused after removal. VantorCrossPromo_GetColor reads 0 as
    // "not registered", so the count must start above 0.
    const int handle = nextColorsHandle++;
    colorsChanged.emplace(handle, std::move(callback));
    return handle;
}

void VantorCrossPromo::RemoveColorsChanged(int h) {
    colorsChanged.erase(h);
}

void VantorCrossPromo_GetColor::Start() {
    VantorCrossPromo* promo = VantorCrossPromo::Instance();
    if (!promo) return;
    // The callback holds a Ref and tests it, since it can still be called from the copied handlers
    // after this component has gone.
    handle = promo->AddColorsChanged([self = engine::Ref<VantorCrossPromo_GetColor>(*this)] {
        if (self) self->SetColor();
    });
    // Registration reports only later changes, so the current colour is applied here.
    SetColor();
}

void VantorCrossPromo_GetColor::OnDestroy() {
    // The shared instance may be destroyed first, and a Start that found no instance left no
    // handle to remove.
    if (VantorCrossPromo* promo = VantorCrossPromo::Instance(); promo && handle != 0)
        promo->RemoveColorsChanged(handle);
}

void VantorCrossPromo_GetColor::SetColor() {
    const VantorCrossPromo* promo = VantorCrossPromo::Instance();
    if (!promo) return;
    const engine::Vector4 color = promo->GetColor(colorType);
    if (image) image->color = color;
    if (label) label->color = color;
}

}  // namespace zandrel
