/*
 * Builds tutorial boxes and XP bubbles through their own create functions and checks their words,
 * their geometry and what their callbacks receive. Pages are looked up by id in TutorialManager,
 * and expected page texts are read from TranslateManager, so rewording a page does not break a
 * test. The touch switch sits on the view shared through Director, and the language in the shared
 * CloudSaveManager, so both are set before a box is created. Widgets that get tapped are first put
 * on the fixture's scene and given a frame; the others are measured without a parent.
 */
#include "HudFixture.h"

#include "data/TranslateManager.h"
#include "data/TutorialManager.h"
#include "reef/Director.h"
#include "reef/GLView.h"
#include "reef/Menu.h"
#include "screens/BubbleWithXP.h"
#include "screens/TutorialBox.h"

using PopupWidgetsTest = HudFixture;

TEST_F(PopupWidgetsTest, TutorialPageIsMarkedShownAndClosesThroughTheCallback) {
    TutorialInfo* info = TutorialManager::getInstance()->getInfoByID("move");
    ASSERT_NE(info, nullptr);
    // Gives the later check its meaning: with the page already marked, that check would pass even
    // if create() marked nothing.
    ASSERT_FALSE(GameManager::getInstance()->wasTutorialShown("move"));
    reef::Ref* closedBy = nullptr;
    TutorialBox* box = TutorialBox::create(info, [&](reef::Ref* sender) { closedBy = sender; });
    ASSERT_NE(box, nullptr);
    // Creating the box is enough to mark the page: it is not on the scene yet and no frame has
    // run.
    EXPECT_TRUE(GameManager::getInstance()->wasTutorialShown("move"));
    // The whole list is compared, so a second event or a different label fails as well.
    EXPECT_EQ(analyticsLabels(), std::vector<std::string>{"tutorial_box:move"});
    EXPECT_EQ(box->getTitleLabel()->getString(), TranslateManager::getInstance()->readTextValue("move_title", "tutorial"));
    EXPECT_FALSE(box->getTextLabel()->getString().empty());

    box->setPosition(683, 384);
    scene->addChild(box, 1000, 4);
    stepFrames(1);
    const reef::Rect close = box->getCloseButton()->getBoundingBox();
    // The button's box is measured in its parent's space while tap() takes scene coordinates.
    // Converting through the box is right as long as that parent shares the box's origin.
    const reef::Vec2 centre = box->convertToWorldSpace(reef::Vec2(close.getMidX(), close.getMidY()));
    tap(centre.x, centre.y);
    EXPECT_EQ(closedBy, box->getCloseButton());
}

// Where fingers play, the swimming page speaks of the finger alone; elsewhere of mouse and keys.
TEST_F(PopupWidgetsTest, TheSwimmingPageHasAFingerVersionWhereFingersPlay) {
    // A new box is created after each switch, so nothing here relies on an open box changing its
    // words.
    for (bool touch : {false, true}) {
        reef::Director::getInstance()->getOpenGLView()->setTouchScreen(touch);
        TutorialBox* box = TutorialBox::create(TutorialManager::getInstance()->getInfoByID("move"), nullptr);
        ASSERT_NE(box, nullptr);
        const std::string expected =
            TranslateManager::getInstance()->readTextValue(touch ? "move_text_touch" : "move_text", "tutorial");
        EXPECT_EQ(box->getTextLabel()->getString(), expected) << (touch ? "touch" : "mouse and keys");
    }
    // A page without a finger version keeps its words.
    TutorialBox* bonus = TutorialBox::create(TutorialManager::getInstance()->getInfoByID("bonus"), nullptr);
    // Touch mode is still on from the loop's last pass, which is what makes this a check of the
    // fallback to the ordinary text.
    EXPECT_EQ(bonus->getTextLabel()->getString(), TranslateManager::getInstance()->readTextValue("bonus_text", "tutorial"));
    reef::Director::getInstance()->getOpenGLView()->setTouchScreen(false);
}

// Each page fills its box: the text on the left and the picture on the right share the height
// under the title, centred in it, in every language and never over each other (the finger
// versions too).
TEST_F(PopupWidgetsTest, TutorialPageFillsItsBoxInEveryLanguage) {
    // Eleven pages in two input modes make 22 boxes for each language.
    const char* pages[] = {"level1", "level2", "level3", "level4", "level5", "level6",
                           "level7", "level8", "move",   "bonus",  "fisherman"};
    for (bool touch : {false, true}) {
        reef::Director::getInstance()->getOpenGLView()->setTouchScreen(touch);
        for (const std::string& language : TranslateManager::getInstance()->readAllTranslations()) {
            CloudSaveManager::getInstance()->setStringForKey("language", language);
            for (const char* page : pages) {
                TutorialBox* box = TutorialBox::create(TutorialManager::getInstance()->getInfoByID(page), nullptr);
                ASSERT_NE(box, nullptr) << page;
                const std::string where = language + " " + page + (touch ? " (touch)" : "");
                const reef::Rect text = box->getTextLabel()->getBoundingBox();
                const reef::Rect picture = box->getPicture()->getBoundingBox();
                const reef::Rect title = box->getTitleLabel()->getBoundingBox();
                const reef::Size size = box->getContentSize();
                EXPECT_FALSE(box->getTextLabel()->getString().empty()) << where;
                EXPECT_GE(box->getTextLabel()->getFontSize(), 22.0f) << where << ": the text is too small to read";
                // y grows upwards, so getMinY() is a lower edge: the text stays 40 above the box's
                // bottom, and its upper edge may touch the title's lower edge but not pass it.
                EXPECT_GE(text.getMinY(), 40) << where << ": the text runs off the box";
                EXPECT_LE(text.getMaxY(), title.getMinY()) << where << ": the text runs into the title";
                EXPECT_LE(text.getMaxX(), picture.getMinX()) << where << ": the text runs under the picture";
                EXPECT_GE(picture.getMinY(), 20) << where;
                EXPECT_LE(picture.getMaxX(), size.width - 20) << where;
                // Equal middles, not equal heights: a text from 100 to 300 and a picture from 120
                // to 280 both centre on 200 and pass.
                EXPECT_NEAR(text.getMidY(), picture.getMidY(), 1.0f) << where;
                EXPECT_LE(title.getMaxX(), box->getCloseButton()->getBoundingBox().getMinX())
                    << where << ": the title runs under the close button";
                // The page number is set only now, and title is a copy taken before this call. If
                // setPageNumber() ever moves the title, the rectangle has to be read again.
                box->setPageNumber(4, 4);
                EXPECT_GE(title.getMinX(), box->getPageLabel()->getBoundingBox().getMaxX())
                    << where << ": the title runs over the page number";
            }
        }
    }
    reef::Director::getInstance()->getOpenGLView()->setTouchScreen(false);
}

TEST_F(PopupWidgetsTest, TappedBubbleCallsBackWithItself) {
    reef::Ref* tapped = nullptr;
    BubbleWithXP* bubble = BubbleWithXP::create([&](reef::Ref* sender) { tapped = sender; });
    bubble->setPosition(400, 300);
    scene->addChild(reef::Menu::create(bubble));
    stepFrames(1);
    // A miss comes first, so the hit below shows that the place of the tap matters and not just
    // that there was one.
    tap(200, 200);
    EXPECT_EQ(tapped, nullptr);
    tap(400, 300);
    EXPECT_EQ(tapped, bubble);
}

TEST_F(PopupWidgetsTest, BubbleTextKeepsItsSizeAndTheIconFollowsIt) {
    BubbleWithXP* bubble = BubbleWithXP::create(nullptr);
    reef::Label* label = nullptr;
    reef::Sprite* icon = nullptr;
    // The parts are found among the direct children by type, and the icon also by its image, so
    // another sprite in the bubble is not taken for it. A part nested deeper would not be found.
    for (reef::Node* child : bubble->getChildren()) {
        if (auto* asLabel = dynamic_cast<reef::Label*>(child)) label = asLabel;
        if (auto* asSprite = dynamic_cast<reef::Sprite*>(child); asSprite && shows(asSprite, "images/game/xp.png"))
            icon = asSprite;
    }
    ASSERT_NE(label, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(label->getString(), "+100");
    // Size 10, unshrunk: only a text wider than 60 would be scaled down.
    EXPECT_FLOAT_EQ(label->getFontSize(), 10.0f);
    EXPECT_LT(label->getContentSize().width, 60.0f);
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
    // The label may end exactly where the icon begins; the 0.01 absorbs float rounding.
    EXPECT_LE(label->getBoundingBox().getMaxX(), icon->getBoundingBox().getMinX() + 0.01f);
}
