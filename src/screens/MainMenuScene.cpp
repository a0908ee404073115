/*
 * Builds the main menu layer and answers its buttons. build() clears the layer, settles the music,
 * lays out the background and buttons, gathers the buttons in one menu and then listens for the
 * back key. A callback either opens a popup as a tagged child of this layer, to be found again by
 * that tag, or hands over to the Navigator. The sound switch, its picture and the music volume all
 * follow the settings store, so the store has to be loaded before the layer is built.
 */
#include "screens/MainMenuScene.h"

#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "platform/AchievementHelper.h"
#include "platform/AnalyticsHelper.h"
#include "platform/GameServiceIds.h"
#include "platform/QuorvexLeaderboardHelper.h"
#include "platform/VisibleRect.h"
#include "progress/DailyChallenge.h"
#include "progress/PlayerLevelButton.h"
#include "progress/PlayerUpgradeBox.h"
#include "progress/StatisticsBox.h"
#include "reef/Actions.h"
#include "reef/Audio.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/GLView.h"
#include "reef/Menu.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "screens/OptionsPopup.h"
#include "kit/ButtonWithText.h"
#include "kit/CreateNode.h"
#include "kit/GameSound.h"
#include "kit/ModalPopup.h"
#include "kit/Navigator.h"
#include "kit/SceneWith.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"
#include "kit/WideBackground.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kMenuZ = 20;
// Far above kMenuZ, so that a popup is drawn over the menu's buttons.
constexpr int kPopupZ = 1000;
constexpr float kPopupGrowSeconds = 0.4f;
constexpr float kRowGap = 20.0f;

CloudSaveManager& store() { return *CloudSaveManager::getInstance(); }

// Reports a press under one shared category and action; only the label tells the buttons apart.
void pressed(const char* label) { AnalyticsHelper::logEvent("ui", "button_press", label); }

bool musicOn() { return store().get(keys::musicOn); }

// An image button of "images/game/buttons/": name + ".png", selected and disabled name + "_hover.png".
reef::MenuItemImage* imageButton(const std::string& name, const reef::MenuCallback& callback) {
    const std::string path = "images/game/buttons/" + name;
    return reef::MenuItemImage::create(path + ".png", path + "_hover.png", path + "_hover.png", callback);
}

// Both the building of the switch and its later toggling take the name from here, so the picture
// cannot disagree with the stored setting.
const char* soundPicture() { return musicOn() ? "sound" : "sound_off"; }

// The switch shows what the player hears: the speaker with its waves, or crossed out.
void showSoundState(reef::MenuItemImage* sound) {
    // All three pictures are replaced together; changing only the normal one would bring back the
    // old speaker while the button is pressed.
    const std::string path = std::string("images/game/buttons/") + soundPicture();
    sound->setNormalImage(reef::Sprite::create(path + ".png"));
    sound->setSelectedImage(reef::Sprite::create(path + "_hover.png"));
    sound->setDisabledImage(reef::Sprite::create(path + "_hover.png"));
}

}  // namespace

// The layer carries kLayerTag in its scene, so code that holds only the scene can find it.
reef::Scene* MainMenuScene::scene() { return sceneWith(create(), kLayerTag); }

MainMenuScene* MainMenuScene::create() { return createNode<MainMenuScene>(); }

// When the base layer fails nothing is built, and the failure is passed on to create().
bool MainMenuScene::init() {
    if (!Layer::init()) return false;
    build();
    return true;
}

void MainMenuScene::build() {
    AnalyticsHelper::logEvent("ui", "scene", "MainMenuScene");
    removeAllChildren();
    // The back key listener belongs to the layer itself and not to a child, so removing the
    // children does not remove it. Without this line a second build() would leave two listeners,
    // and one press of back would quit twice.
    reef::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    startMusic();
    addBackground();

    PlayerLevelButton* player = PlayerLevelButton::create([this](reef::Ref* sender) { openPlayerCallback(sender); });
    player->setPosition(VisibleRect::center() + reef::Vec2(0, 40));
    player->setVisibleAnchor(VisibleRect::kCenterAnchor);
    // closePlayerCallback looks the button up in the menu by this tag to take its warning away.
    player->setTag(kPlayerLevelTag);
    const TextRow row = createTextRow();
    const ImageButtons images = createImageButtons();
    // The order of this list is not the layout: each button has its position already. row.resume
    // is null when no game was left unfinished.
    m_menu = reef::Menu::createWithArray({player, row.play, row.statistics, images.calendar, images.sound,
                                          images.achievements, images.leaderboard, images.dailyLeaderboard,
                                          row.resume, images.options});
    addChild(m_menu, kMenuZ);
    listenForBackKey();
}

// The music of an earlier menu keeps playing; its volume follows the store, which the flow
// loaded before this menu was built, so a player who muted the game never hears it.
void MainMenuScene::startMusic() {
    // Returning to the menu must not start a second copy of the track over the first, so here only
    // the volume is brought up to date.
    if (reef::Audio::isAnythingPlaying()) {
        reef::Audio::setVolume(GameManager::m_backgroundAudioID, musicVolume());
        return;
    }
    // Muting works through the volume alone: the track is started even when the sound is off. The
    // id is kept in GameManager because the sound switch and the options popup need it to change
    // the volume of the running track.
    GameManager::m_backgroundAudioID = reef::Audio::play(kMusic, true, musicVolume());
}

void MainMenuScene::addBackground() {
    // Made as wide as the visible area of this moment; onVisibleRectChanged finds it by its tag
    // and widens it later.
    WideBackground* background = WideBackground::create("images/game/bg.png", VisibleRect::getVisibleRect().size.width);
    background->setPosition(VisibleRect::center());
    background->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(background, 0, kBackgroundTag);
    reef::Sprite* logo = reef::Sprite::create("images/game/logo.png");
    // Anchored at the middle of its top edge, so the logo hangs 5 below the top whatever its
    // height.
    logo->setAnchorPoint(reef::Vec2(0.5f, 1));
    logo->setPosition(VisibleRect::top() - reef::Vec2(0, 5));
    logo->setVisibleAnchor(VisibleRect::kTopAnchor);
    addChild(logo);
}

void MainMenuScene::onVisibleRectChanged(const reef::Rect& before, const reef::Rect& after) {
    reef::Layer::onVisibleRectChanged(before, after);
    // Before build() has added a background the lookup gives null, and the cast of null is null,
    // so an early change of size is passed over.
    if (auto* background = dynamic_cast<WideBackground*>(getChildByTag(kBackgroundTag)))
        background->coverWidth(after.size.width);
}

// "continue" (only for a game left unfinished), "play" and "statistics" in a row below the
// player-level button, starting further left when there are three.
MainMenuScene::TextRow MainMenuScene::createTextRow() {
    // Read once, so that the starting offset and the presence of "continue" rest on the same
    // answer.
    const bool gameStarted = GameManager::getInstance()->isGameStarted();
    const reef::Vec2 centre = VisibleRect::center();
    // Offsets from the centre. With plates 150 wide, two buttons land at -85 and -85 + 150 + 20 =
    // 85; three land at -170, 0 and 170. Wider texts push the later buttons to the right.
    float x = gameStarted ? -170.0f : -85.0f;
    // Holds x by reference and moves it on with each call, so the order of the calls is the order
    // on screen from left to right. The tag is what menuCloseCallback goes by, since the buttons
    // share that callback.
    auto next = [&](const char* key, int tag) {
        ButtonWithText* button =
            ButtonWithText::createPlate(tr(key, "main"), [this](reef::Ref* sender) { menuCloseCallback(sender); });
        button->setPosition(centre.x + x, centre.y - 100);
        button->setVisibleAnchor(VisibleRect::kCenterAnchor);
        button->setTag(tag);
        x += button->getContentSize().width + kRowGap;
        return button;
    };
    TextRow row;
    if (gameStarted) row.resume = next("continue", kContinueTag);
    row.play = next("play", kPlayTag);
    row.statistics = next("statistics", kStatisticsTag);
    return row;
}

// Achievements and the two leaderboards stacked in the bottom left corner, the sound switch,
// the calendar and the options in the bottom right, 10 apart.
MainMenuScene::ImageButtons MainMenuScene::createImageButtons() {
    ImageButtons buttons;
    buttons.achievements = imageButton("achievements", [this](reef::Ref* sender) { achievementsCallback(sender); });
    buttons.leaderboard = imageButton("leaderboard", [this](reef::Ref* sender) { leaderboardCallback(sender); });
    buttons.dailyLeaderboard =
        imageButton("leaderboard_daily", [this](reef::Ref* sender) { leaderboardDailyCallback(sender); });
    buttons.sound = imageButton(soundPicture(), [this](reef::Ref* sender) { soundOnOffCallback(sender); });
    buttons.calendar = imageButton("calendar", [this](reef::Ref* sender) { calendarCallback(sender); });
    buttons.options = imageButton("options", [this](reef::Ref* sender) { optionsCallback(sender); });
    buttons.options->setTag(kOptionsTag);

    // One height stands for each whole corner, so the pictures of a corner are expected to be
    // equally high. With a = 60 the left buttons start at 10, 20 + 60 = 80 and 30 + 120 = 150,
    // which leaves 10 between them.
    const float a = buttons.achievements->getContentSize().height;
    const float s = buttons.sound->getContentSize().height;
    const reef::Vec2 leftBottom = VisibleRect::leftBottom();
    const reef::Vec2 rightBottom = VisibleRect::rightBottom();
    // With the anchor in the picture's own bottom left corner, the positions below are plain
    // distances from the screen's corner.
    for (reef::MenuItemImage* left : {buttons.achievements, buttons.leaderboard, buttons.dailyLeaderboard}) {
        left->setAnchorPoint(reef::Vec2(0, 0));
        left->setVisibleAnchor(VisibleRect::kLeftBottomAnchor);
    }
    // The mirror image: anchored at the bottom right, so a negative x moves the button inwards by
    // the margin.
    for (reef::MenuItemImage* right : {buttons.sound, buttons.calendar, buttons.options}) {
        right->setAnchorPoint(reef::Vec2(1, 0));
        right->setVisibleAnchor(VisibleRect::kRightBottomAnchor);
    }
    buttons.achievements->setPosition(leftBottom + reef::Vec2(10, 10));
    buttons.leaderboard->setPosition(leftBottom + reef::Vec2(10, 20 + a));
    buttons.dailyLeaderboard->setPosition(leftBottom + reef::Vec2(10, 30 + 2 * a));
    buttons.sound->setPosition(rightBottom + reef::Vec2(-10, 10));
    buttons.calendar->setPosition(rightBottom + reef::Vec2(-10, 20 + s));
    buttons.options->setPosition(rightBottom + reef::Vec2(-10, 30 + 2 * s));

    // Today's challenge is still to be played.
    if (!DailyChallenge::isTodayFinished()) {
        // A child of the calendar button, placed in the button's own coordinates, so it moves
        // along with it. Whether it shows is decided here, when the buttons are made.
        reef::Sprite* warning = reef::Sprite::create("images/game/warning.png");
        warning->setPosition(10, 10);
        buttons.calendar->addChild(warning, 0, kCalendarWarningTag);
    }
    return buttons;
}

void MainMenuScene::listenForBackKey() {
    // Acts on the release of the key, and lets other keys pass without doing anything.
    auto* keys = reef::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](reef::KeyCode key, reef::Event*) {
        if (key == reef::KeyCode::KEY_BACK) onBackKey();
    };
    reef::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// An open popup hears the back key before the menu and closes itself (openPopup).
void MainMenuScene::onBackKey() {
    // Back is reported twice, here and in openPopup: first where it was pressed, then what it led
    // to.
    AnalyticsHelper::logEvent("ui", "back_button", "menu_scene");
    AnalyticsHelper::logEvent("ui", "back_button", "main_menu_quit");
    Navigator::get().quit();
}

void MainMenuScene::openPopup(ModalPopup* popup, int tag, const char* backLabel) {
    popup->setPosition(VisibleRect::center());
    popup->setVisibleAnchor(VisibleRect::kCenterAnchor);
    popup->setScale(0);
    popup->runAction(reef::ScaleTo::create(kPopupGrowSeconds, 1.0f));
    // The callback keeps the pointer and not a copy of the text, so backLabel must outlive the
    // popup. The callers here pass string literals, which do.
    popup->setOnBack([backLabel] {
        AnalyticsHelper::logEvent("ui", "back_button", "menu_scene");
        AnalyticsHelper::logEvent("ui", "back_button", backLabel);
    });
    // The tag is the only handle kept on the popup; closePopup finds it again by it.
    addChild(popup, kPopupZ, tag);
}

void MainMenuScene::closePopup(int tag) {
    // With no popup under the tag this does nothing, so a late or repeated request to close has no
    // effect.
    if (auto* popup = dynamic_cast<ModalPopup*>(getChildByTag(tag))) popup->close();
}

void MainMenuScene::menuCloseCallback(reef::Ref* sender) {
    const auto* button = dynamic_cast<reef::Node*>(sender);
    // A sender that is null or no node counts as tag 0, which no case uses, so it ends in the
    // default.
    switch (button ? button->getTag() : 0) {
    case kPlayTag: {
        pressed("menu_play_game");
        pressed("menu_continue_game");
        Navigator::get().playNewGame();
        return;
    }
    case kContinueTag:
        pressed("menu_continue_game");
        Navigator::get().playGame();
        return;
    case kStatisticsTag:
        pressed("menu_statistics");
        openStatistics();
        return;
    default: return;
    }
}

void MainMenuScene::openStatistics() {
    // The box's close button calls back into this layer, which logs the press and then closes the
    // box by its tag.
    openPopup(StatisticsBox::create([this](reef::Ref* sender) { closeStatisticsCallback(sender); }),
              kStatisticsPopupTag, "statistics");
}

void MainMenuScene::openPlayerCallback(reef::Ref*) {
    pressed("menu_open_player");
    openPopup(PlayerUpgradeBox::create([this](reef::Ref* sender) { closePlayerCallback(sender); }), kUpgradePopupTag,
              "player_upgrade");
}

// Closed with its button, the box takes the warning of unspent points with it; closed with
// the back key, the warning stays.
void MainMenuScene::closePlayerCallback(reef::Ref*) {
    pressed("menu_close_player");
    // A press that arrives when the box is already gone is logged, but must not take the warning
    // away.
    if (!getChildByTag(kUpgradePopupTag)) return;
    if (auto* player = dynamic_cast<PlayerLevelButton*>(m_menu->getChildByTag(kPlayerLevelTag))) player->removeWarning();
    closePopup(kUpgradePopupTag);
}

void MainMenuScene::closeStatisticsCallback(reef::Ref*) {
    pressed("menu_close_stats");
    closePopup(kStatisticsPopupTag);
}

void MainMenuScene::achievementsCallback(reef::Ref*) { AchievementHelper::showAchievements(); }

void MainMenuScene::leaderboardCallback(reef::Ref*) {
    pressed("leaderboards");
    // The serial picks the leaderboard and is turned into the identifier that the helper is given;
    // the daily button differs only in its serial and label.
    QuorvexLeaderboardHelper::showLeaderboards(GameServiceIds::identifier(GameServiceIds::kExperienceLeaderboardSerial));
}

void MainMenuScene::leaderboardDailyCallback(reef::Ref*) {
    pressed("leaderboards_daily");
    QuorvexLeaderboardHelper::showLeaderboards(GameServiceIds::identifier(GameServiceIds::kDailyLeaderboardSerial));
}

// The new setting holds for every later sound of the game too.
void MainMenuScene::soundOnOffCallback(reef::Ref* sender) {
    const bool on = !musicOn();
    // Stored first: both the volume and the switch's picture below are worked out from the store
    // and would otherwise show the old setting.
    store().set(keys::musicOn, on);
    reef::Audio::setVolume(GameManager::m_backgroundAudioID, musicVolume());
    if (auto* sound = dynamic_cast<reef::MenuItemImage*>(sender)) showSoundState(sound);
    AnalyticsHelper::logEvent("ui", "button_press", "sound_to", on ? 1 : 0);
}

void MainMenuScene::optionsCallback(reef::Ref*) {
    pressed("menu_options");
    // Kept apart from the callback, so that opening the options from code reports no button press.
    openOptions();
}

void MainMenuScene::openOptions() {
    // The popup does not change screens or touch the window itself; it calls these hooks for it.
    OptionsPopup::Hooks hooks;
    hooks.onLanguage = [] { Navigator::get().showLanguageForOptions(); };
    hooks.onFullScreen = [](bool on) {
        // Without a view the request is dropped, though the popup has stored the choice by then.
        if (reef::GLView* view = reef::Director::getInstance()->getOpenGLView()) view->requestFullScreen(on);
    };
    openPopup(OptionsPopup::create(std::move(hooks)), kOptionsPopupTag, "options");
}

void MainMenuScene::calendarCallback(reef::Ref*) {
    pressed("calendar");
    Navigator::get().showCalendar();
}

// Static, as it uses nothing of the layer: the calendar can call it when no menu exists.
void MainMenuScene::startChallengeCallback(reef::Ref*) {
    const reef::LocalDate day = DailyChallenge::chosenDay();
    char label[32];
    // Month 3 and day 7 are written as 03 and 07, so labels sort as text in the order of the days.
    // snprintf cuts the text to the buffer if it should be longer.
    std::snprintf(label, sizeof label, "%d-%02d-%02d", day.year, day.month, day.day);
    AnalyticsHelper::logEvent("calendar", "start_challenge", label);
    Navigator::get().playNewDailyChallenge();
}
