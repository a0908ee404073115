// The game scene in windows of every common shape, and resized from one to another while it
// runs: the HUD and an open page stay whole inside the visible rect, centred as a new scene
// would place them, and the sea still covers the whole view.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/AppDelegate.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "game/GameScene.h"
#include "reef/Director.h"
#include "reef/GLView.h"
#include "reef/Layer.h"
#include "reef/Sprite.h"
#include "screens/GameInfoBox.h"
#include "screens/MainMenuScene.h"
#include "GameFixture.h"

using reef::Node;
using reef::Rect;
using reef::Size;

namespace {

const Size kWindows[] = {{1366, 768}, {1920, 1080}, {1024, 768}, {1280, 1024}, {800, 1280}};

void forEachShownNode(const Node* node, const std::function<void(const Node*)>& fn) {
    if (!node->isVisible()) return;
    fn(node);
    for (const Node* child : node->getChildren()) forEachShownNode(child, fn);
}

class WindowLayoutTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        reef::Director::getInstance()->getOpenGLView()->setMinimumVisibleWidth(AppDelegate::kWidestLayout);
    }

    // A new game: the egg under the first tutorial page, grown to full size.
    GameScene* newGameWithPage() {
        GameManager::resetForTests();
        CloudSaveManager::resetForTests();
        runScene(loadedGameScene());
        stepSeconds(1.0f);
        return gameScene();
    }

    static Rect visibleRect() { return reef::Director::getInstance()->getVisibleRect(); }

    // Every shown node with a size, of the HUD and of the page, lies inside the visible rect.
    void expectWholeOnScreen(const Node* root) {
        ASSERT_NE(root, nullptr);
        const Rect visible = visibleRect();
        forEachShownNode(root, [&](const Node* node) {
            // Layers and menus are bare holders the size of the view; what they hold counts.
            if (dynamic_cast<const reef::Layer*>(node) && !dynamic_cast<const reef::LayerColor*>(node)) return;
            if (node->getContentSize().width <= 0 || node->getContentSize().height <= 0) return;
            const Rect box = screenBox(node);
            EXPECT_TRUE(box.getMinX() >= visible.getMinX() - 0.5f && box.getMaxX() <= visible.getMaxX() + 0.5f &&
                        box.getMinY() >= visible.getMinY() - 0.5f && box.getMaxY() <= visible.getMaxY() + 0.5f)
                << "x " << box.getMinX() << ".." << box.getMaxX() << " y " << box.getMinY() << ".." << box.getMaxY();
        });
    }

    void expectLaidOutFor(GameScene* scene) {
        const Rect visible = visibleRect();
        expectWholeOnScreen(scene->getInfoBox());
        expectWholeOnScreen(scene->getChildByTag(GameScene::TUTORIAL_TAG));
        EXPECT_FLOAT_EQ(scene->getInfoBox()->getPositionX(), visible.getMidX());
        EXPECT_FLOAT_EQ(scene->getChildByTag(GameScene::TUTORIAL_TAG)->getPositionX(), visible.getMidX());
        const Rect sea = screenBox(scene->getBackground());
        EXPECT_LE(sea.getMinX(), visible.getMinX());
        EXPECT_GE(sea.getMaxX(), visible.getMaxX());
    }
};

TEST_F(WindowLayoutTest, EveryWindowShapeShowsTheHudAndThePageWhole) {
    for (const Size& window : kWindows) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        setFrameSize(window);
        expectLaidOutFor(newGameWithPage());
    }
}

TEST_F(WindowLayoutTest, ResizingTheRunningGameLaysItOutForTheNewWindow) {
    GameScene* scene = newGameWithPage();
    for (const Size& window : kWindows) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        setFrameSize(window);
        stepFrames(1);
        expectLaidOutFor(scene);
    }
}

TEST_F(WindowLayoutTest, WideWindowsKeepTheDesignHeightAndNarrowOnesAreLetterboxed) {
    struct ShapeCase {
        Size window;
        float visibleWidth;
        bool letterboxed;
    };
    const ShapeCase cases[] = {
        {{1366, 768}, 1366, false},
        {{2560, 1080}, 2560.0f * 768 / 1080, false},
        {{1024, 768}, AppDelegate::kWidestLayout, true},
        {{800, 1280}, AppDelegate::kWidestLayout, true},
        {{1000, 700}, AppDelegate::kWidestLayout, true},  // bands of under a pixel each
    };
    reef::GLView* view = reef::Director::getInstance()->getOpenGLView();
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        setFrameSize(c.window);
        EXPECT_NEAR(visibleRect().size.width, c.visibleWidth, 0.01f);
        EXPECT_EQ(visibleRect().size.height, 768.0f);
        EXPECT_EQ(view->isLetterboxed(), c.letterboxed);
        // The layout fills the window's width, centred from top to bottom (to a whole pixel).
        const Rect viewport = view->getViewportInPixels();
        EXPECT_NEAR(viewport.size.width, c.window.width, 0.01f);
        EXPECT_NEAR(viewport.origin.y * 2 + viewport.size.height, c.window.height, 2.0f);
        EXPECT_EQ(viewport.origin.y, float(int(viewport.origin.y)));
        // A click in the middle of the window is the middle of the layout.
        const reef::Vec2 middle = view->pixelToView({c.window.width / 2, c.window.height / 2});
        EXPECT_NEAR(middle.x, c.visibleWidth / 2, 0.01f);
        EXPECT_NEAR(middle.y, 384.0f, 1.0f);
    }
}


// A resized menu puts every picture where a menu built for the new window would.
TEST_F(WindowLayoutTest, AResizedMenuMatchesOneBuiltForTheNewWindow) {
    auto placesOfMenu = [this] {
        stepFrames(1);
        std::vector<reef::Vec2> places;
        const Node* layer = findByTag<Node>(MainMenuScene::kLayerTag);
        forEachShownNode(layer, [&](const Node* node) { places.push_back(screenBox(node).origin); });
        return places;
    };
    for (const Size& window : {Size(1024, 768), Size(2560, 1080)}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        setFrameSize(Size(1366, 768));
        runScene(MainMenuScene::scene());
        stepFrames(1);
        setFrameSize(window);
        const std::vector<reef::Vec2> resized = placesOfMenu();
        runScene(MainMenuScene::scene());
        const std::vector<reef::Vec2> fresh = placesOfMenu();
        ASSERT_EQ(resized.size(), fresh.size());
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            EXPECT_NEAR(resized[i].x, fresh[i].x, 0.01f) << i;
            EXPECT_NEAR(resized[i].y, fresh[i].y, 0.01f) << i;
        }
    }
}

}  // namespace
