// The pieces every screen is built from: the text button, text styles, the modal popup and
// the table source.
#include "support/ScreenFixture.h"

#include <string>
#include <vector>

#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Scene.h"
#include "reef/TableView.h"
#include "kit/ButtonWithText.h"
#include "kit/LambdaTableSource.h"
#include "kit/ModalPopup.h"
#include "kit/TextStyle.h"

namespace {

// Gives each test an empty running scene and helpers that place a button or a popup on it. The
// helpers report through counters owned by the test and captured by reference, so a counter must
// live as long as its widget can still be pressed or closed.
class ScreenKitTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        scene = runScene();
        expectNoLeaks();
    }

    // A plate button at (x, y) in a menu of its own on the scene; its presses are counted.
    ButtonWithText* addButton(float x, float y, int& presses) {
        ButtonWithText* button = ButtonWithText::createPlate("Play", [&presses](reef::Ref*) { ++presses; });
        button->setPosition(x, y);
        scene->addChild(reef::Menu::create(button), 20);
        return button;
    }

    // A popup with a close button of its own, on the scene in front of everything.
    ModalPopup* openPopup(int& closes) {
        ModalPopup* popup = ModalPopup::create();
        popup->setContentSize(reef::Size(400, 300));
        popup->setPosition(683, 384);
        popup->setOnClose([&closes] { ++closes; });
        // The popup is captured as a plain pointer on purpose of ownership: it holds the menu,
        // which holds this button, so a counted reference here would form a cycle and the popup
        // would never be freed.
        ButtonWithText* close = ButtonWithText::createPlate("Close", [popup](reef::Ref*) { popup->close(); });
        // In the popup's own space: halfway across its width of 400 and 60 above its bottom. The
        // test that closes by a tap converts the same point, so the two change together.
        close->setPosition(200, 60);
        popup->addChild(reef::Menu::create(close));
        // Above the buttons, which sit at 20. Popups all share 1000, and between two of them the
        // one added later counts as the topmost.
        scene->addChild(popup, 1000);
        return popup;
    }

    reef::Scene* scene = nullptr;
};

TEST_F(ScreenKitTest, AButtonLabelShrinksToTheButtonLessFortyAndAShortOneKeepsItsSize) {
    struct Case {
        std::string text;
        bool shrinks;
    } cases[] = {{"Play", false}, {"A text far too long for any button of the game", true}};
    for (const Case& c : cases) {
        ButtonWithText* button = ButtonWithText::create(c.text.c_str(), ButtonWithText::kPlateImage,
                                                        ButtonWithText::kPlateHoverImage, ButtonWithText::kPlateHoverImage,
                                                        nullptr, 30, reef::Vec2(4, -3), reef::Color3B::BLACK);
        const reef::Size size = button->getContentSize();
        reef::Label* label = button->getLabel();
        // The content size ignores the scale, so the width on screen is the product. On a button
        // 200 wide, a label of 320 would need a scale of 0.5 to show as 160.
        const float shown = label->getContentSize().width * label->getScale();
        if (c.shrinks) {
            EXPECT_NEAR(shown, size.width - 40, 0.01f) << c.text;  // clear of the plate's round ends
        } else {
            EXPECT_FLOAT_EQ(label->getScale(), 1.0f) << c.text;
        }
        // The label sits at the button's middle plus the offset (4, -3) given to create(), whether
        // it was shrunk or not.
        EXPECT_EQ(label->getPosition(), reef::Vec2(size.width / 2 + 4, size.height / 2 - 3)) << c.text;
        EXPECT_EQ(label->getTextColor(), reef::Color4B(reef::Color3B::BLACK, 255));
    }
}

TEST_F(ScreenKitTest, AStyleShrinksOrWrapsToItsBox) {
    const std::string text = "Eat the smaller fish and keep away from the bigger ones";
    reef::Label* shrunk = styledLabel(text, {30, reef::Color3B::WHITE, 200, reef::TextHAlignment::CENTER, TextFit::Shrink});
    EXPECT_NEAR(shrunk->getContentSize().width * shrunk->getScale(), 200, 0.01f);
    reef::Label* wrapped = styledLabel(text, {30, reef::Color3B::WHITE, 200, reef::TextHAlignment::CENTER, TextFit::Wrap});
    EXPECT_FLOAT_EQ(wrapped->getScale(), 1.0f);
    EXPECT_LE(wrapped->getContentSize().width, 200);
    // Both heights are unscaled and both fonts are 30, so the greater height comes from extra
    // lines, not from larger letters.
    EXPECT_GT(wrapped->getContentSize().height, shrunk->getContentSize().height);

    TextStyle style{30, reef::Color3B::WHITE, 200, reef::TextHAlignment::CENTER, TextFit::Shrink};
    // The label still carries the scale below 1 from the long text, so setting a text has to raise
    // the scale again and not only lower it.
    setStyledText(shrunk, "Short", style);
    EXPECT_FLOAT_EQ(shrunk->getScale(), 1.0f) << "a text that fits again is shown at full size";
}

TEST_F(ScreenKitTest, APopupDisablesWhatLiesUnderItUntilItsOwnButtonClosesIt) {
    int presses = 0;
    int closes = 0;
    ButtonWithText* under = addButton(683, 384, presses);
    // Closing takes the popup off the scene and drops the scene's reference. Without this one, the
    // getParent() and second close() below could touch a freed object.
    reef::RefPtr<ModalPopup> popup(openPopup(closes));  // still looked at after it is closed
    stepFrames(1);
    // It is the button's menu that gets disabled, so the check goes to the parent that addButton()
    // made.
    auto* menu = dynamic_cast<reef::Menu*>(under->getParent());
    EXPECT_FALSE(menu->isEnabled());
    tap(under);
    EXPECT_EQ(presses, 0) << "the popup lies over the button";
    tapAt(reef::Vec2(20, 20));  // outside the popup, where nothing else is
    EXPECT_EQ(presses, 0);

    tapAt(popup->convertToWorldSpace(reef::Vec2(200, 60)));  // its close button
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(menu->isEnabled());
    // The same tap that counted nothing before counts now, so it was the popup that held it back.
    tap(under);
    EXPECT_EQ(presses, 1);
    popup->close();
    EXPECT_EQ(closes, 1) << "closing twice closes once";
}

TEST_F(ScreenKitTest, TheBackKeyClosesTheTopPopupOnlyAndTheScreenDoesNotHearIt) {
    int screenHeard = 0;
    auto* keys = reef::EventListenerKeyboard::create();
    keys->onKeyReleased = [&screenHeard](reef::KeyCode, reef::Event*) { ++screenHeard; };
    // The listener is tied to the scene node, so popups in front of the scene are asked first and
    // can keep the key from it.
    reef::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    int presses = 0;
    addButton(683, 384, presses);
    int firstCloses = 0;
    int secondCloses = 0;
    ModalPopup* first = openPopup(firstCloses);
    stepFrames(1);
    int backs = 0;
    ModalPopup* second = openPopup(secondCloses);
    // The back handler runs in addition to closing: one press below raises both backs and
    // secondCloses to 1.
    second->setOnBack([&backs] { ++backs; });
    stepFrames(1);
    EXPECT_EQ(ModalPopup::topmost(scene), second);

    pressBack();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(secondCloses, 1);
    EXPECT_EQ(firstCloses, 0);
    EXPECT_EQ(screenHeard, 0);
    EXPECT_EQ(ModalPopup::topmost(scene), first);

    // The first popup becomes the topmost once the second is gone, so each press closes one popup.
    pressBack();
    EXPECT_EQ(firstCloses, 1);
    EXPECT_EQ(ModalPopup::topmost(scene), nullptr);
    pressBack();
    EXPECT_EQ(screenHeard, 1) << "with no popup left the screen hears the key";
}

TEST_F(ScreenKitTest, ATableSourceOfLambdasFillsTheTable) {
    LambdaTableSource source([] { return std::size_t(3); }, [](std::size_t) { return reef::Size(200, 50); },
                             [](reef::TableView*, std::size_t index) {
                                 reef::TableViewCell* cell = reef::TableViewCell::create();
                                 // The tag carries the index, so the loop below can tell that each
                                 // cell was built for its own place.
                                 cell->setTag(static_cast<int>(index));
                                 return cell;
                             });
    // The table receives the source's address, so the source has to stay alive while the table
    // asks it for cells.
    reef::TableView* table = reef::TableView::create(&source, reef::Size(200, 400));
    scene->addChild(table);
    table->reloadData();
    // The content is 150 high in a view of 400, so an offset of 250 lifts it until its top meets
    // the top of the view.
    EXPECT_EQ(table->getContentOffset().y, 400 - 150) << "three cells of 50, cell 0 at the bottom";
    for (std::size_t index = 0; index < 3; ++index) {
        ASSERT_NE(table->cellAtIndex(index), nullptr) << index;
        EXPECT_EQ(table->cellAtIndex(index)->getTag(), static_cast<int>(index));
    }
    // One past the last cell gives null, although the view has room for more.
    EXPECT_EQ(table->cellAtIndex(3), nullptr);
}

}  // namespace
