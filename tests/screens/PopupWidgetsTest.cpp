#include "HudFixture.h"

#include "reef/Menu.h"
#include "screens/BubbleWithXP.h"
#include "screens/TutorialBox.h"

using PopupWidgetsTest = HudFixture;

TEST_F(PopupWidgetsTest, TutorialPageIsMarkedShownAndClosesThroughTheCallback) {
    TutorialInfo* info = TutorialManager::getInstance()->getInfoByID("move");
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(GameManager::getInstance()->wasTutorialShown("move"));
    reef::Ref* closedBy = nullptr;
    TutorialBox* box = TutorialBox::create(info, [&](reef::Ref* sender) { closedBy = sender; });
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(GameManager::getInstance()->wasTutorialShown("move"));
    EXPECT_EQ(analyticsLabels(), std::vector<std::string>{"tutorial_box:move"});
    EXPECT_EQ(box->getTitleLabel()->getString(), TranslateManager::getInstance()->readTextValue("move_title", "tutorial"));
    EXPECT_FALSE(box->getTextLabel()->getString().empty());

    box->setPosition(683, 384);
    scene->addChild(box, 1000, 4);
    stepFrames(1);
    const reef::Rect close = box->getCloseButton()->getBoundingBox();
    const reef::Vec2 centre = box->convertToWorldSpace(reef::Vec2(close.getMidX(), close.getMidY()));
    tap(centre.x, centre.y);
    EXPECT_EQ(closedBy, box->getCloseButton());
}

TEST_F(PopupWidgetsTest, TutorialTextStaysInsideTheBox) {
    for (const char* page : {"level1", "level8", "move", "bonus", "fisherman"}) {
        TutorialBox* box = TutorialBox::create(TutorialManager::getInstance()->getInfoByID(page), nullptr);
        ASSERT_NE(box, nullptr) << page;
        const reef::Rect text = box->getTextLabel()->getBoundingBox();
        EXPECT_GE(text.getMinY(), 0) << page;
        EXPECT_LE(box->getTitleLabel()->getBoundingBox().size.width, box->getContentSize().width) << page;
    }
}

TEST_F(PopupWidgetsTest, TappedBubbleCallsBackWithItself) {
    reef::Ref* tapped = nullptr;
    BubbleWithXP* bubble = BubbleWithXP::create([&](reef::Ref* sender) { tapped = sender; });
    bubble->setPosition(400, 300);
    scene->addChild(reef::Menu::create(bubble));
    stepFrames(1);
    tap(200, 200);
    EXPECT_EQ(tapped, nullptr);
    tap(400, 300);
    EXPECT_EQ(tapped, bubble);
}
