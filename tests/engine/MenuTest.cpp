// Menus: which presses fire an item, which are claimed, and what the item shows meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestPictures.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/Menu.h"
#include "reef/MenuItem.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "support/EngineFixture.h"
#include "RecordingRenderer.h"

using namespace reef;

namespace {

// Gives each test a running scene, a list of the senders its item's callback received, and a flag
// for touches that got past the menu.
class MenuTest : public EngineFixture {
protected:
    void SetUp() override {
        scene = runScene();
    }

    // A 100 x 50 item centred at (300, 200), so it covers x 250-350 and y 175-225.
    MenuItemImage* makeItem() {
        // Created without picture names; the solid sprites set below give the item its pictures
        // and its size.
        auto* item = MenuItemImage::create("", "", [this](Ref* sender) { senders.push_back(sender); });
        item->setNormalImage(solidSprite(100, 50));
        item->setSelectedImage(solidSprite(100, 50));
        item->setPosition(300, 200);
        return item;
    }

    // A listener behind everything that records whether it heard the touch begin.
    void listenBehind() {
        auto* listener = EventListenerTouchOneByOne::create();
        // Returning false leaves the touch unclaimed, so the listener only observes.
        listener->onTouchBegan = [this](Touch*, Event*) { heardBehind = true; return false; };
        // Scene graph priority offers a touch to nodes in front first, so the scene's own listener
        // hears it only if no item above claimed it.
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    }

    Scene* scene = nullptr;
    std::vector<Ref*> senders;
    bool heardBehind = false;
};

// Firing and claiming are separate results: a press released outside the item is claimed but does
// not fire.
struct PressCase {
    std::string name;
    // Runs after the menu is in the scene and before the finger goes down.
    std::function<void(Node* holder, Menu*, MenuItem*)> arrange;
    std::vector<Vec2> path;  // down, moves..., up
    bool fires;
    bool claimed;
    // Kept last with a default so that the other rows can leave it out.
    bool disableWhilePressed = false;
};

TEST_F(MenuTest, FiresOnlyForAnEnabledVisibleItemReleasedInside) {
    auto nothing = [](Node*, Menu*, MenuItem*) {};
    // Whether a press is claimed is settled where it starts: from (200, 200), left of the item's
    // edge at x 250, moving on to the item neither claims nor fires.
    const std::vector<PressCase> cases = {
        {"release inside", nothing, {{300, 200}, {310, 210}, {320, 210}}, true, true},
        {"release outside", nothing, {{300, 200}, {400, 200}, {400, 200}}, false, true},
        {"off and back on", nothing, {{300, 200}, {500, 500}, {340, 220}, {340, 220}}, true, true},
        {"starts off the item", nothing, {{200, 200}, {300, 200}, {300, 200}}, false, false},
        {"item disabled", [](Node*, Menu*, MenuItem* item) { item->setEnabled(false); },
         {{300, 200}, {300, 200}}, false, false},
        {"item hidden", [](Node*, Menu*, MenuItem* item) { item->setVisible(false); },
         {{300, 200}, {300, 200}}, false, false},
        {"menu disabled", [](Node*, Menu* menu, MenuItem*) { menu->setEnabled(false); },
         {{300, 200}, {300, 200}}, false, false},
        {"menu's holder hidden", [](Node* holder, Menu*, MenuItem*) { holder->setVisible(false); },
         {{300, 200}, {300, 200}}, false, false},
        {"disabled while pressed", nothing, {{300, 200}, {300, 200}}, false, true, true},
    };
    // Registered once, because the scene outlasts the holder that each case adds and removes.
    listenBehind();
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* holder = Node::create();
        scene->addChild(holder, 1);
        MenuItem* item = makeItem();
        Menu* menu = Menu::create(item);
        holder->addChild(menu);
        c.arrange(holder, menu, item);
        // Both records are shared by the cases, so they are reset before each press.
        senders.clear();
        heardBehind = false;

        touchDown(c.path.front().x, c.path.front().y);
        // Sends only the points between the first and the last: a path of two gives no moves, a
        // path of four gives moves to points 1 and 2.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) touchMove(c.path[i].x, c.path[i].y);
        // Falls between down and up, so the touch is already claimed when the item is disabled,
        // and the release must not fire.
        if (c.disableWhilePressed) item->setEnabled(false);
        touchUp(c.path.back().x, c.path.back().y);

        // Comparing the whole list checks that the callback ran exactly once and was given the
        // item itself.
        EXPECT_EQ(senders, c.fires ? std::vector<Ref*>{item} : std::vector<Ref*>{});
        EXPECT_EQ(heardBehind, !c.claimed);
        // Holds for every case: no press, fired or not, leaves the item selected.
        EXPECT_FALSE(item->isSelected());
        // The next case's item sits at the same place, so this one must be gone or it could take
        // the touch.
        holder->removeFromParent();
    }
}

TEST_F(MenuTest, ItemShowsTheSelectedPictureWhileTheFingerIsOnIt) {
    MenuItemImage* item = makeItem();
    Sprite* normal = item->getNormalImage();
    Sprite* selected = item->getSelectedImage();
    scene->addChild(Menu::create(item));
    // The item takes its size from the pictures, which is also the area that answers touches.
    EXPECT_EQ(item->getContentSize(), Size(100, 50));

    touchDown(300, 200);
    EXPECT_TRUE(selected->isVisible());
    EXPECT_FALSE(normal->isVisible());
    // Well outside the item; the press stays alive, so coming back selects it again without a new
    // touch down.
    touchMove(600, 600);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(selected->isVisible());
    touchMove(300, 200);
    EXPECT_TRUE(selected->isVisible());
    touchUp(300, 200);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(selected->isVisible());
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledPictureOrElseTheNormalOne) {
    MenuItemImage* item = makeItem();
    item->setEnabled(false);
    EXPECT_TRUE(item->getNormalImage()->isVisible());  // no disabled picture yet

    Sprite* disabled = solidSprite(100, 50);
    // The item is already disabled here, so the new picture must show at once, without another
    // setEnabled call.
    item->setDisabledImage(disabled);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    item->setEnabled(true);
    EXPECT_FALSE(disabled->isVisible());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, ItemPicturesTakeTheItemsOpacityAndColour) {
    RecordingRenderer recorder;
    Renderer* previous = Director::getInstance()->getRenderer();
    Director::getInstance()->setRenderer(&recorder);
    MenuItemImage* item = makeItem();
    scene->addChild(Menu::create(item));
    item->setOpacity(128);
    item->setColor(Color3B(255, 0, 0));
    stepFrames(1);
    // Put back before the assertions: the recorder is a local, and a failing ASSERT returns early,
    // which would leave the director pointing at a destroyed renderer.
    Director::getInstance()->setRenderer(previous);

    // The item holds two pictures, but only the visible one may be drawn.
    ASSERT_EQ(recorder.draws.size(), 1u);
    const Color4B& color = recorder.draws[0].vertices[0].color;
    // The item's colour and opacity reach the vertices together, with 128 as the alpha.
    EXPECT_EQ(color, Color4B(255, 0, 0, 128));
}

TEST_F(MenuTest, CallbackMayRemoveTheMenuAndReplaceTheScene) {
    MenuItemImage* item = makeItem();
    Menu* menu = Menu::create(item);
    scene->addChild(menu);
    Scene* next = nullptr;
    int calls = 0;
    // Replaces the callback from makeItem; next and calls are captured by reference, as they
    // outlive the touches below.
    item->setCallback([menu, &next, &calls](Ref*) {
        ++calls;
        // Takes the menu out of the scene while its own item is still handling the release, so the
        // item must not rely on its parent after the callback.
        menu->removeFromParent();
        next = Scene::create();
        Director::getInstance()->replaceScene(next);
    });
    touchDown(300, 200);
    touchUp(300, 200);
    // Gives the director frames in which to finish the scene change before the running scene is
    // checked.
    stepFrames(2);
    // The ASan build also checks that nothing freed was touched on the way.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
}

}  // namespace
