/*
 * Shows the results of a game that has already been booked: the Outcome decides the title and the
 * optional parts, and the remaining figures come from GameManager and the daily challenge. init
 * builds the fixed parts first, then plans the level button for later and opens the rating
 * question if one is due. The enabled state of m_menu links these two: the question switches it
 * off, a level button that arrives meanwhile copies it, and closing the question switches both on.
 * Leaving goes through Navigator.
 */
#include "screens/EndGameScene.h"

#include "data/GameManager.h"
#include "platform/AnalyticsHelper.h"
#include "platform/VisibleRect.h"
#include "progress/DailyChallenge.h"
#include "progress/PlayerLevelButton.h"
#include "progress/PlayerUpgradeBox.h"
#include "reef/Actions.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "screens/EndGameBox.h"
#include "screens/RatingHelper.h"
#include "kit/ButtonWithText.h"
#include "kit/CreateNode.h"
#include "kit/GameSound.h"
#include "kit/ModalPopup.h"
#include "kit/QuestText.h"
#include "kit/Navigator.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

using namespace reef;

namespace {

const Color3B kGreen(6, 117, 0);
const Color3B kRed(212, 0, 0);
constexpr float kScreenMargin = 10;
constexpr float kButtonsRowY = -100;  // the row under the results box, which stands on the centre
constexpr float kCauseY = -288;  // the cause's line: under the level button's warning, over the banners
constexpr float kCauseTextSize = 36;
constexpr float kCausePictureSize = 70;
constexpr float kMissingY = -190;     // under the row

struct Title {
    const char* key;
    const char* group;
    Color3B color;
};

Title titleOf(EndGameRecords::Result result) {
    switch (result) {
        case EndGameRecords::Result::ChallengeComplete: return {"challenge_complete", "calendar", kGreen};
        case EndGameRecords::Result::ChallengeNotComplete: return {"challenge_not_complete", "calendar", kRed};
        case EndGameRecords::Result::Won: return {"game_won", "main", kGreen};
        // Lost leaves the switch and shares the return below, which also serves a value outside
        // the enum.
        case EndGameRecords::Result::Lost: break;
    }
    return {"you_were_eaten", "main", kRed};
}

// What ended the game: a text of group "main" and the picture beside it ("" for the eater's own).
struct Cause {
    const char* key;
    const char* picture;
};

// The causes are static, so the returned pointer stays valid after the call. Null means that there
// is no cause to show.
const Cause* causeOf(GameManager::Death death) {
    static const Cause eaten{"death_eaten_by", ""};
    static const Cause caught{"death_caught", "images/game/bonus/boat.png"};
    static const Cause harpoon{"death_harpoon", "images/game/bonus/harpoon.png"};
    static const Cause poisoned{"death_poisoned", "images/game/bonus/blowfish.png"};
    switch (death) {
        case GameManager::Death::EatenBy: return &eaten;
        case GameManager::Death::Caught: return &caught;
        case GameManager::Death::Harpoon: return &harpoon;
        case GameManager::Death::Poisoned: return &poisoned;
        case GameManager::Death::None: break;
    }
    return nullptr;
}

// Grows the node from nothing to the scale it has now.
void popIn(Node* node, float seconds) {
    // The current scale is the target, so any fitting to the screen has to be done before this
    // call; afterwards the node's scale reads 0.
    const float scale = node->getScale();
    node->setScale(0.0f);
    node->runAction(ScaleTo::create(seconds, scale));
}

// On a narrow (portrait) window a box shrinks to the visible width, keeping a margin.
void fitToScreen(Node* node) { fitToWidth(node, VisibleRect::getVisibleRect().size.width - 2 * kScreenMargin); }

}  // namespace

Scene* EndGameScene::scene(const EndGameRecords::Outcome& outcome) {
    Scene* scene = Scene::create();
    scene->addChild(createNode<EndGameScene>(outcome));
    return scene;
}

void EndGameScene::announce() { AnalyticsHelper::logEvent("ui", "create", "EndGameScene"); }

bool EndGameScene::init(const EndGameRecords::Outcome& outcome) {
    if (!Layer::init()) return false;
    Sprite* background = Sprite::create("images/game/bg_game.png");
    background->setPosition(VisibleRect::center());
    background->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(background);
    addTitle(outcome.result);
    // Adds nothing when the game ended without a recorded death, as a won game may.
    addCause();
    if (outcome.result == EndGameRecords::Result::ChallengeNotComplete) addMissing();
    EndGameBox* box = EndGameBox::create();
    // Anchored at its bottom edge, the box rises from the screen's centre and leaves the lower
    // half to the buttons and lines.
    box->setAnchorPoint(Vec2(0.5f, 0.0f));
    box->setPosition(VisibleRect::center());
    box->setVisibleAnchor(VisibleRect::kCenterAnchor);
    fitToScreen(box);
    addChild(box);
    // Has to precede the rating question below, which disables the menu created here.
    addButtons();
    listenForBackKey();
    playGameSound(EndGameRecords::applauseFor(GameManager::getInstance()->currentXP()));
    // The button comes after a delay, so the rating question may already be open, or answered, by
    // the time it appears.
    if (outcome.levelGained) scheduleOnce([this](float) { showLevelUp(); }, kLevelUpDelay, "level_up");
    if (outcome.askRating) showRatingBox();
    return true;
}

void EndGameScene::addTitle(EndGameRecords::Result result) {
    const Title title = titleOf(result);
    Label* label = styledLabel(tr(title.key, title.group),
                               TextStyle{70, title.color, VisibleRect::getVisibleRect().size.width - 4 * kScreenMargin});
    label->setPosition(VisibleRect::center() + Vec2(0, 300));
    label->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(label);
}

// Under the buttons, where the results box leaves room: the text, then the picture of what
// did it, as one line centred on the screen.
void EndGameScene::addCause() {
    const GameManager& game = *GameManager::getInstance();
    const Cause* cause = causeOf(game.death());
    if (!cause) return;
    // An empty picture name selects the eater's own image by its size: size 3 gives
    // "images/game/enemies/3.png".
    const std::string picture = *cause->picture
                                    ? std::string(cause->picture)
                                    : "images/game/enemies/" + std::to_string(game.deathBySize()) + ".png";
    Node* line = Node::create();
    Label* text = styledLabel(tr(cause->key, "main"), TextStyle{kCauseTextSize, Color3B::WHITE});
    text->setAnchorPoint(Vec2(0, 0.5f));
    line->addChild(text);
    Sprite* image = Sprite::create(picture);
    const Size size = image->getContentSize();
    // The longer side becomes 70: a picture of 140 x 100 is halved. The 1 in the list keeps an
    // empty picture from dividing by zero.
    image->setScale(kCausePictureSize / std::max({size.width, size.height, 1.0f}));
    image->setAnchorPoint(Vec2(0, 0.5f));
    image->setPosition(text->getContentSize().width + 16, 0);
    line->addChild(image, 0, CAUSE_PICTURE_TAG);
    // Reserves the full 70 for the picture, even if it is tall and thus drawn narrower.
    const float width = image->getPositionX() + kCausePictureSize;
    // A plain node has no size of its own; both the centring anchor and fitToScreen need this one.
    line->setContentSize(Size(width, kCausePictureSize));
    line->setAnchorPoint(Vec2(0.5f, 0));
    // Text and picture are anchored at half their height, so y 35 puts both on the middle of the
    // line, which is 70 high.
    for (Node* part : line->getChildren()) part->setPositionY(kCausePictureSize / 2);
    line->setPosition(VisibleRect::center() + Vec2(0, kCauseY));
    line->setVisibleAnchor(VisibleRect::kCenterAnchor);
    fitToScreen(line);
    addChild(line, 0, CAUSE_TAG);
}

// Under the buttons, where nothing else stands: the failed challenge's shortfall in words.
void EndGameScene::addMissing() {
    const Quest* quest = DailyChallenge::quest();
    // Without a quest the text is empty and the method ends without a label, as it does for a
    // quest that has no shortfall to describe.
    const std::string missing = quest ? QuestText::missing(*quest) : "";
    if (missing.empty()) return;
    Label* label = styledLabel(missing, TextStyle{36, Color3B::WHITE, VisibleRect::getVisibleRect().size.width - 4 * kScreenMargin});
    label->setPosition(VisibleRect::center() + Vec2(0, kMissingY));
    label->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(label, 0, MISSING_TAG);
}

void EndGameScene::addButtons() {
    // Both buttons share one callback, which tells them apart by the tag given here.
    auto button = [this](const char* key, float dx, int tag) {
        MenuItem* item = ButtonWithText::createPlate(tr(key, "main"), [this](Ref* sender) { menuCloseCallback(sender); });
        item->setPosition(VisibleRect::center() + Vec2(dx, kButtonsRowY));
        item->setVisibleAnchor(VisibleRect::kCenterAnchor);
        item->setTag(tag);
        return item;
    };
    m_menu = Menu::create(button("menu", -200, MENU_TAG), button("replay", 200, REPLAY_TAG));
    // With the menu at the origin, the buttons' positions can be given in the layer's coordinates.
    m_menu->setPosition(Vec2());
    addChild(m_menu, 0);
}

void EndGameScene::listenForBackKey() {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [this](KeyCode key, Event*) {
        if (key == KeyCode::KEY_BACK) backCallback();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void EndGameScene::menuCloseCallback(Ref* sender) {
    // The cast relies on the senders being the items made in addButtons. Anything not tagged as
    // the menu button counts as a replay.
    if (static_cast<Node*>(sender)->getTag() == MENU_TAG) {
        AnalyticsHelper::logEvent("ui", "button_press", "end_game_menu");
        Navigator::get().showMainMenu();
        return;
    }
    AnalyticsHelper::logEvent("ui", "button_press", "end_game_restart");
    // A game played again is a game played; a daily challenge stays on, from zero.
    Navigator::get().playNewGame();
}

void EndGameScene::backCallback() {
    AnalyticsHelper::logEvent("ui", "back_button", "end_game");
    Navigator::get().saveGameAndShowMainMenu();
}

void EndGameScene::showLevelUp() {
    playGameSound("sounds/lvlup.mp3");
    MenuItem* button = PlayerLevelButton::create([this](Ref* sender) { openPlayerCallback(sender); });
    // Between "menu" and "replay", on their line: over the results box it would hide them.
    button->setPosition(VisibleRect::center() + Vec2(0, kButtonsRowY));
    // none
    button->setVisibleAnchor(VisibleRect::kCenterAnchor);
    // Starts from the button's own scale, as no fitting is needed for it.
    popIn(button, 0.2f);
    Menu* menu = Menu::create(button);
    menu->setPosition(Vec2());
    menu->setEnabled(m_menu->isEnabled());  // not under an open rating question
    addChild(menu, 0, LEVEL_BUTTON_MENU_TAG);
}

void EndGameScene::openPlayerCallback(Ref*) {
    AnalyticsHelper::logEvent("ui", "button_press", "end_game_open_player");
    PlayerUpgradeBox* box = PlayerUpgradeBox::create([this](Ref* sender) { closePlayerCallback(sender); });
    // The back key leaves the results as it always does: it saves and opens the menu.
    box->passBackKeyOn();
    box->setPosition(VisibleRect::center());
    box->setVisibleAnchor(VisibleRect::kCenterAnchor);
    fitToScreen(box);
    // Order 10 puts the box above the buttons and the level button, which are added at 0.
    addChild(box, 10, UPGRADE_BOX_TAG);
    // Runs after fitToScreen, so the box grows to its fitted size and not to its full one.
    popIn(box, 0.4f);
}

void EndGameScene::closePlayerCallback(Ref*) {
    AnalyticsHelper::logEvent("ui", "button_press", "end_game_close_player");
    // The lookup gives null when no box is open. The box is taken down through its own close, not
    // by removing the child directly.
    if (auto* box = dynamic_cast<ModalPopup*>(getChildByTag(UPGRADE_BOX_TAG))) box->close();
    // The level button goes with the box, so the upgrade can be opened from these results just
    // once.
    if (getChildByTag(LEVEL_BUTTON_MENU_TAG)) removeChildByTag(LEVEL_BUTTON_MENU_TAG);
}

void EndGameScene::showRatingBox() {
    Node* box = RatingHelper::getInstance()->createWantRateBox([this](Ref* sender) { closeRateCallback(sender); });
    box->setPosition(VisibleRect::center());
    box->setVisibleAnchor(VisibleRect::kCenterAnchor);
    fitToScreen(box);
    // The fitted scale has to be set by now, because the animation takes it as its goal.
    popIn(box, 1.2f);
    addChild(box, 10, RATING_BOX_TAG);
    // Blocks "menu" and "replay" while the question is open; closeRateCallback has to undo this,
    // or both would stay dead.
    m_menu->setEnabled(false);
}

void EndGameScene::closeRateCallback(Ref*) {
    if (getChildByTag(RATING_BOX_TAG)) removeChildByTag(RATING_BOX_TAG);
    m_menu->setEnabled(true);
    // The level button may not exist yet if the question was answered before the delay ran out. It
    // then copies the enabled state of m_menu when it appears.
    if (auto* levelMenu = dynamic_cast<Menu*>(getChildByTag(LEVEL_BUTTON_MENU_TAG))) levelMenu->setEnabled(true);
}
