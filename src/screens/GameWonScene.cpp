/*
 * Fills a new scene with one layer: a background as wide as the window and a box with two texts
 * hung from the top edge. init() also starts the timer that alone leads on to the results, through
 * Navigator. The background is looked up again by its tag when the window changes, so the layer
 * keeps no pointer to it.
 */
#include "screens/GameWonScene.h"

#include "platform/AnalyticsHelper.h"
#include "platform/VisibleRect.h"
#include "reef/Label.h"
#include "reef/Scene.h"
#include "reef/Sprite.h"
#include "kit/CreateNode.h"
#include "kit/Navigator.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"
#include "kit/WideBackground.h"

using namespace reef;

reef::Scene* GameWonScene::scene() {
    Scene* scene = Scene::create();
    scene->addChild(createNode<GameWonScene>());
    return scene;
}

bool GameWonScene::init() {
    if (!Layer::init()) return false;
    AnalyticsHelper::logEvent("ui", "scene", "GameWonScene");
    WideBackground* background =
        WideBackground::create("images/game/game_won_scene.png", VisibleRect::getVisibleRect().size.width);
    background->setPosition(VisibleRect::center());
    background->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(background, 0, BACKGROUND_TAG);
    addBox();
    // The callback captures nothing from the layer; it asks Navigator for the next screen when the
    // time is up.
    scheduleOnce([](float) { Navigator::get().showEndOfGame(); }, kShowSeconds, "show_results");
    return true;
}

// A window widened while the screen shows keeps the picture reaching both sides.
void GameWonScene::onVisibleRectChanged(const Rect& before, const Rect& after) {
    Layer::onVisibleRectChanged(before, after);
    if (auto* background = dynamic_cast<WideBackground*>(getChildByTag(BACKGROUND_TAG)))
        background->coverWidth(after.size.width);
}

void GameWonScene::addBox() {
    Sprite* box = Sprite::create("images/game/game_won_box.png");
    box->setAnchorPoint(Vec2(0.5f, 1.0f));
    box->setPosition(VisibleRect::top() - Vec2(0, 20));
    box->setVisibleAnchor(VisibleRect::kTopAnchor);
    fitToWidth(box, VisibleRect::getVisibleRect().size.width - 20);  // a narrow window shrinks it
    addChild(box, 0, BOX_TAG);
    // The size before scaling. The texts are children of the box and shrink with it, so they are
    // laid out in these coordinates even when fitToWidth() has made the box smaller.
    const Size& size = box->getContentSize();
    TextStyle text{45, Color3B(68, 170, 0), size.width - 20, TextHAlignment::CENTER, TextFit::Wrap};
    Label* title = styledLabel(tr("game_won", "main"), text);
    title->setAnchorPoint(Vec2(0.5f, 1.0f));
    title->setPosition(size.width / 2, size.height - 20);
    box->addChild(title);
    text.color = Color3B::WHITE;
    Label* advice = styledLabel(tr("dont_overeat", "main"), text);
    advice->setAnchorPoint(Vec2(0.5f, 0.0f));
    advice->setPosition(size.width / 2, 20);
    box->addChild(advice);
}
