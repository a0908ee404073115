/*
 * Builds one layer that shows off sprites, actions, labels, a menu button, a scrolling table and
 * input. init creates the children in turn, each placed from the visible area, and connects the
 * input last. From then on the layer is driven by callbacks: touches and arrow keys end in swimTo,
 * while the button and the table rows report through showStatus. The layer is also the table's
 * data source and delegate, and hands out its rows on request.
 */
#include "showcase/ShowcaseScene.h"

#include "showcase/ShowcaseArt.h"
#include "reef/Actions.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/MenuItem.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"

using namespace reef;

namespace {

// Tags let swimTo stop the fish's movements by name while its other actions run on.
constexpr int kPatrolTag = 10;
constexpr int kSwimTag = 11;
constexpr int kCellLabelTag = 20;
const Size kCellSize(300, 64);
const Size kTableSize(300, 420);
constexpr float kSwimSpeed = 420.0f;  // design units per second
constexpr float kKeyStep = 90.0f;

// Each call makes a new texture, so pictures shown many times, such as bubbles and table rows,
// share one texture instead.
Sprite* spriteOf(const Image& image) { return Sprite::createWithTexture(Texture::createWithImage(image)); }

}  // namespace

Scene* ShowcaseScene::scene(const std::string& title, const std::string& fontFile) {
    Scene* scene = Scene::create();
    scene->addChild(ShowcaseScene::create(title, fontFile));
    return scene;
}

ShowcaseScene* ShowcaseScene::create(const std::string& title, const std::string& fontFile) {
    return makeAutoreleased<ShowcaseScene>(title, fontFile);
}

bool ShowcaseScene::init(const std::string& title, const std::string& fontFile) {
    if (!Layer::init()) return false;
    m_fontFile = fontFile;
    // Made before addTable, since tableCellAtIndex needs it as soon as the table asks for a row.
    m_cellTexture = Texture::createWithImage(
        ShowcaseArt::plate(int(kCellSize.width), int(kCellSize.height) - 6, Color4B(255, 196, 84, 255),
                           Color4B(20, 40, 70, 255)));
    addBackground();
    addBubbles();
    addStarfish();
    addFish();
    // Sets m_status, which the button and the table write to, so it has to run before either can
    // be used.
    addTitle(title);
    addButton();
    addTable();
    // The handlers use m_fish without a check, so the fish must exist by now.
    listenToInput();
    return true;
}

void ShowcaseScene::addBackground() {
    Vec2 origin = Director::getInstance()->getVisibleOrigin();
    Size visible = Director::getInstance()->getVisibleSize();
    Sprite* sea = spriteOf(ShowcaseArt::gradient(Color4B(64, 176, 222, 255), Color4B(10, 42, 96, 255)));
    sea->setAnchorPoint(Vec2(0, 0));
    sea->setPosition(origin);
    // The gradient is a small picture, so each axis gets its own scale to fill the visible area.
    sea->setScale(visible.width / sea->getContentSize().width, visible.height / sea->getContentSize().height);
    addChild(sea, -10);
}

void ShowcaseScene::addTitle(const std::string& text) {
    Vec2 origin = Director::getInstance()->getVisibleOrigin();
    Size visible = Director::getInstance()->getVisibleSize();
    Label* title = Label::createWithTTF(text, m_fontFile, 72);
    title->setPosition(origin + Vec2(visible.width * 0.4f, visible.height - 80));
    title->setTextColor(Color4B(255, 244, 200, 255));
    addChild(title);
    title->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(1.2f, 1.06f), ScaleTo::create(1.2f, 1.0f))));

    m_status = Label::createWithTTF("Drag to steer the fish, press the button, scroll the list.", m_fontFile, 26,
                                    visible.width * 0.55f, TextHAlignment::CENTER);
    m_status->setPosition(origin + Vec2(visible.width * 0.4f, visible.height - 160));
    addChild(m_status, 0, kStatusTag);
}

// Bubbles rise over the whole height and start again from below, each at its own pace.
void ShowcaseScene::addBubbles() {
    Vec2 origin = Director::getInstance()->getVisibleOrigin();
    Size visible = Director::getInstance()->getVisibleSize();
    RefPtr<Texture> texture = Texture::createWithImage(ShowcaseArt::bubble(48));
    const int count = 14;
    for (int i = 0; i < count; ++i) {
        Sprite* bubble = Sprite::createWithTexture(texture.get());
        // Multiplying and taking the remainder spreads the sizes without random numbers: bubble 0
        // gets 0.4, bubble 1 gets 1.1 and bubble 2 gets 1.0.
        float scale = 0.4f + 0.1f * float((i * 7) % 8);
        float span = visible.height + 60;
        bubble->setScale(scale);
        // As 5 and 14 share no factor, the 14 bubbles get 14 different start heights: bubble 1
        // starts 5/14 of the span up, bubble 3 only 1/14. A changed count should keep that
        // property.
        bubble->setPosition(origin + Vec2(visible.width * (float(i) + 0.5f) / count, -30 + span * float((i * 5) % count) / count));
        addChild(bubble, -5);
        // Between 5 and 9 seconds for the same distance, so neighbouring bubbles drift apart.
        float duration = 5.0f + float((i * 3) % 5);
        bubble->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(duration, Vec2(0, span)),
            CallFuncN::create([span](Node* node) { node->setPositionY(node->getPositionY() - span); }))));
    }
}

void ShowcaseScene::addFish() {
    m_fish = spriteOf(ShowcaseArt::fish(180, 120, Color4B(255, 140, 66, 255), Color4B(240, 84, 60, 255)));
    Vec2 origin = Director::getInstance()->getVisibleOrigin();
    m_fish->setPosition(origin + Vec2(220, 380));
    addChild(m_fish, 2, kFishTag);
    // Toggles the flip rather than setting it, which is right as long as the patrol starts with
    // the fish facing right, as it is drawn. The two moves cancel out, so each round ends where it
    // began, facing the same way.
    auto turn = [](Node* node) { static_cast<Sprite*>(node)->setFlippedX(!static_cast<Sprite*>(node)->isFlippedX()); };
    Action* patrol = RepeatForever::create(Sequence::create(MoveBy::create(3.0f, Vec2(520, 0)), CallFuncN::create(turn),
                                                            MoveBy::create(3.0f, Vec2(-520, 0)), CallFuncN::create(turn)));
    patrol->setTag(kPatrolTag);
    m_fish->runAction(patrol);
    // This swelling has no tag, so it goes on when swimTo ends the patrol.
    m_fish->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 1.04f, 0.96f), ScaleTo::create(0.5f, 0.97f, 1.03f))));
}

void ShowcaseScene::addStarfish() {
    Vec2 origin = Director::getInstance()->getVisibleOrigin();
    Sprite* star = spriteOf(ShowcaseArt::starfish(110, Color4B(236, 84, 140, 255)));
    star->setPosition(origin + Vec2(130, 110));
    addChild(star, 1);
    star->runAction(RepeatForever::create(RotateBy::create(8.0f, 360)));
    star->runAction(RepeatForever::create(Sequence::create(FadeTo::create(1.5f, 150), FadeTo::create(1.5f, 255))));
}

void ShowcaseScene::addButton() {
    Vec2 origin = Director::getInstance()->getVisibleOrigin();
    Size visible = Director::getInstance()->getVisibleSize();
    auto* button = new MenuItemImage();
    // The callback holds a bare this, so the button must not outlive the layer; it is kept in a
    // menu that is the layer's child.
    button->initWithCallback([this](Ref* sender) { buttonCallback(sender); });
    button->autorelease();
    button->setNormalImage(spriteOf(ShowcaseArt::plate(260, 90, Color4B(110, 210, 90, 255), Color4B(20, 40, 70, 255))));
    button->setSelectedImage(spriteOf(ShowcaseArt::plate(260, 90, Color4B(70, 160, 60, 255), Color4B(20, 40, 70, 255))));
    // Same size as both plates; the text's position below is meant for this box, with x 130 as its
    // middle.
    button->setContentSize(Size(260, 90));
    Label* text = Label::createWithTTF("Press me", m_fontFile, 36);
    text->setPosition(Vec2(130, 48));
    text->setTextColor(Color4B(20, 40, 70, 255));
    button->addChild(text, 5);
    button->setPosition(origin + Vec2(visible.width * 0.4f, 110));
    Menu* menu = Menu::create(button);
    // With the menu at the layer's origin, the button's position can be given like that of the
    // layer's other children.
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 3);
}

void ShowcaseScene::addTable() {
    Vec2 origin = Director::getInstance()->getVisibleOrigin();
    Size visible = Director::getInstance()->getVisibleSize();
    // The height of 420 shows about six and a half rows of 64, so a cut-off row hints that the
    // list scrolls.
    TableView* table = TableView::create(this, kTableSize);
    table->setDelegate(this);
    table->setPosition(origin + Vec2(visible.width - kTableSize.width - 50, 70));
    addChild(table, 3, kTableTag);
    table->reloadData();
}

void ShowcaseScene::listenToInput() {
    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch* touch, Event*) {
        // The touch point is used as the fish's position without conversion, so the layer must
        // stay unmoved and unscaled.
        swimTo(touch->getLocation());
        return true;
    };
    touches->onTouchMoved = [this](Touch* touch, Event*) { swimTo(touch->getLocation()); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, Event*) {
        switch (key) {
        case KeyCode::KEY_BACK: Director::getInstance()->end(); break;
        // The step is counted from where the fish is now, not from where it was heading, so quick
        // presses do not add up to full steps.
        case KeyCode::KEY_LEFT_ARROW: swimTo(m_fish->getPosition() + Vec2(-kKeyStep, 0)); break;
        case KeyCode::KEY_RIGHT_ARROW: swimTo(m_fish->getPosition() + Vec2(kKeyStep, 0)); break;
        case KeyCode::KEY_UP_ARROW: swimTo(m_fish->getPosition() + Vec2(0, kKeyStep)); break;
        case KeyCode::KEY_DOWN_ARROW: swimTo(m_fish->getPosition() + Vec2(0, -kKeyStep)); break;
        default: break;
        }
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// The fish leaves its patrol and swims to the point at a steady speed, facing its way.
void ShowcaseScene::swimTo(const Vec2& target) {
    // Both movements must end first, or the old one would go on changing the position along with
    // the new swim. Every touch move comes through here and replaces the swim before it.
    m_fish->stopActionByTag(kPatrolTag);
    m_fish->stopActionByTag(kSwimTag);
    Vec2 from = m_fish->getPosition();
    // The picture faces right, so it is flipped for a target to the left; straight up or down
    // keeps the present side.
    if (target.x != from.x) m_fish->setFlippedX(target.x < from.x);
    // Duration is distance over speed, so a target 210 units away takes half a second.
    Action* swim = MoveTo::create(from.distance(target) / kSwimSpeed, target);
    swim->setTag(kSwimTag);
    m_fish->runAction(swim);
}

void ShowcaseScene::buttonCallback(Ref*) {
    ++m_presses;
    showStatus("The button was pressed " + std::to_string(m_presses) + (m_presses == 1 ? " time." : " times."));
}

void ShowcaseScene::showStatus(const std::string& text) { m_status->setString(text); }

// All rows are the same size, so the index plays no part.
Size ShowcaseScene::tableCellSizeForIndex(TableView*, std::size_t) { return kCellSize; }

std::size_t ShowcaseScene::numberOfCellsInTableView(TableView*) { return kRowCount; }

TableViewCell* ShowcaseScene::tableCellAtIndex(TableView* table, std::size_t idx) {
    std::string text = "Row " + std::to_string(idx);
    TableViewCell* cell = table->dequeueCell();
    // A reused cell was built further down in this method, so it already has its plate and a label
    // under kCellLabelTag. Only the text differs between rows; anything else made to depend on the
    // row must be reset here too.
    if (cell) {
        static_cast<Label*>(cell->getChildByTag(kCellLabelTag))->setString(text);
        return cell;
    }
    cell = TableViewCell::create();
    Sprite* plate = Sprite::createWithTexture(m_cellTexture.get());
    plate->setAnchorPoint(Vec2(0, 0));
    // The plate is 58 high in a 64 high cell; starting at 3 leaves 3 units above and below, a gap
    // of 6 between rows.
    plate->setPosition(Vec2(0, 3));
    cell->addChild(plate);
    Label* label = Label::createWithTTF(text, m_fontFile, 30);
    label->setTextColor(Color4B(20, 40, 70, 255));
    label->setPosition(Vec2(kCellSize.width / 2, kCellSize.height / 2));
    // The tag is what the reuse branch above finds the label by, and its cast relies on this child
    // being a Label.
    cell->addChild(label, 1, kCellLabelTag);
    return cell;
}

void ShowcaseScene::tableCellTouched(TableView*, TableViewCell* cell) {
    // The index counts from 0, as the text on the rows does, so the two agree.
    showStatus("You tapped row " + std::to_string(cell->getIdx()) + ".");
}
