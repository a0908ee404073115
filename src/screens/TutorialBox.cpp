/*
 * Builds the popup of one tutorial page and can turn its close button into a next arrow. create()
 * makes the box and initWithInfo() fills it: the title goes first, since its height decides the
 * area that text and picture share, and the button goes last, in a menu of its own.
 * setPageNumber() and the key focus methods use that button and menu, so they need a box that
 * create() returned. Words and picture are looked up first in a variant for touch screens where
 * fingers play.
 */
#include "screens/TutorialBox.h"

#include "data/GameManager.h"
#include "data/TranslateManager.h"
#include "platform/AnalyticsHelper.h"
#include "reef/Director.h"
#include "reef/FileUtils.h"
#include "reef/GLView.h"
#include "reef/Label.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "reef/Menu.h"
#include "reef/Sprite.h"
#include "kit/GameFont.h"

namespace {

// The page's text fills the left column as large as it fits in the height under the title.
constexpr float kTextLeft = 50.0f;
constexpr float kTextWidth = 500.0f;
constexpr float kLargestText = 34.0f;
// The shrinking stops here even if the text is still too high for its area.
constexpr float kSmallestText = 22.0f;
constexpr float kBottomMargin = 40.0f;
constexpr float kPictureRight = 45.0f;  // from the box's right edge
// Used to place the picture's middle, 45 + 220 = 265 in from the right edge; the picture is not
// scaled to this width.
constexpr float kPictureWidth = 440.0f;
constexpr float kPageNumberLeft = 45.0f;

std::string tutorialText(const std::string& key) {
    return TranslateManager::getInstance()->readTextValue(key, "tutorial");
}

bool fingersPlay() {
    const reef::GLView* view = reef::Director::getInstance()->getOpenGLView();
    // With no view yet, the page counts as one played without fingers.
    return view && view->hasTouchScreen();
}

// Where fingers play, a page may have words and a picture of its own for them: its text key
// followed by "_touch", its picture with "_touch" before ".png".
std::string pageText(const TutorialInfo& info) {
    const std::string touchText = fingersPlay() ? tutorialText(info.text + "_touch") : "";
    // An empty text stands for "no wording for fingers", so such a page falls back to its common
    // text.
    return touchText.empty() ? tutorialText(info.text) : touchText;
}

std::string pagePicture(const TutorialInfo& info) {
    const std::string suffix = ".png";
    const std::string& image = info.image;
    // The size test must come before compare(): for a name shorter than ".png" the unsigned
    // subtraction would wrap round and compare() would throw.
    if (!fingersPlay() || image.size() < suffix.size() || image.compare(image.size() - suffix.size(), suffix.size(), suffix) != 0)
        return image;
    // "page.png" becomes "page_touch.png"; the common picture stays in use when no such file
    // exists.
    const std::string touchImage = image.substr(0, image.size() - suffix.size()) + "_touch" + suffix;
    return reef::FileUtils::getInstance().isFileExist(touchImage) ? touchImage : image;
}

}  // namespace

TutorialBox* TutorialBox::create(TutorialInfo* info, const reef::MenuCallback& callback) {
    if (!info) return nullptr;
    auto* box = new TutorialBox();
    if (!box->initWithInfo(info, callback)) {
        delete box;
        return nullptr;
    }
    // From here the autorelease pool holds the box, so the caller must add it to a parent or
    // retain it to keep it.
    box->autorelease();
    return box;
}

bool TutorialBox::initWithInfo(TutorialInfo* info, const reef::MenuCallback& callback) {
    if (!initWithFile("images/game/tutorial_box.png")) return false;
    m_info = info;
    // Both records come after the background has loaded, so a box that fails to open does not mark
    // its page as shown.
    AnalyticsHelper::logEvent("ui", "create", "tutorial_box:" + info->id);
    GameManager::getInstance()->setTutorialShown(info->id);

    const reef::Size size = getContentSize();
    m_titleLabel = reef::Label::createWithTTF(tutorialText(info->title), kGameFont, 60);
    // Anchored by its top edge, so the label's y less its height gives the title's foot, from
    // which the shared area is measured.
    m_titleLabel->setAnchorPoint(reef::Vec2(0.5f, 1));
    m_titleLabel->setPosition(size.width / 2, size.height - 20);
    addChild(m_titleLabel);

    // Text and picture share the height left under the title, each centred in it.
    const float areaTop = m_titleLabel->getPositionY() - m_titleLabel->getContentSize().height;
    // With areaTop at 400 the area runs from 40 to 400, and its middle is 220.
    const float areaMiddle = (areaTop + kBottomMargin) / 2;
    m_textLabel = reef::Label::createWithTTF(pageText(*info), kGameFont, kLargestText, kTextWidth);
    // Each pass takes one point off and measures the wrapped text again, at most 12 times from 34
    // down to 22.
    while (m_textLabel->getContentSize().height > areaTop - kBottomMargin && m_textLabel->getFontSize() > kSmallestText)
        m_textLabel->setFontSize(m_textLabel->getFontSize() - 1);
    m_textLabel->setAnchorPoint(reef::Vec2(0, 0.5f));
    m_textLabel->setPosition(kTextLeft, areaMiddle);
    addChild(m_textLabel);

    m_picture = reef::Sprite::create(pagePicture(*info));
    m_picture->setPosition(size.width - kPictureRight - kPictureWidth / 2, areaMiddle);
    addChild(m_picture);

    m_closeButton = reef::MenuItemImage::create("images/game/buttons/close.png", "images/game/buttons/close_hover.png",
                                                callback);
    m_closeButton->setAnchorPoint(reef::Vec2(1, 1));
    m_closeButton->setPosition(size.width - 40, size.height - 20);
    m_menu = reef::Menu::create(m_closeButton);
    // With the menu at the box's origin, the button's position and bounding box can be read as box
    // coordinates, which setPageNumber() relies on.
    m_menu->setPosition(0, 0);
    addChild(m_menu);
    return true;
}

bool TutorialBox::hasKeyFocus() const { return m_menu->getFocusedItem() == m_closeButton; }

void TutorialBox::takeKeyFocus() { m_menu->setFocusedItem(m_closeButton); }

// May be called again on the same box. Page 2 of 4 gets the arrow and "2/4", page 4 of 4 the close
// picture and "4/4", and page 1 of 1 the close picture alone.
void TutorialBox::setPageNumber(int page, int pages) {
    if (m_pageLabel) m_pageLabel->removeFromParent();
    // The removed label may be gone by now, and a lone page makes no new one, so the pointer must
    // not keep the old address.
    m_pageLabel = nullptr;
    m_leadsToNextPage = page < pages;
    const char* picture = m_leadsToNextPage ? "images/game/buttons/next" : "images/game/buttons/close";
    m_closeButton->setNormalImage(reef::Sprite::create(std::string(picture) + ".png"));
    m_closeButton->setSelectedImage(reef::Sprite::create(std::string(picture) + "_hover.png"));
    if (pages <= 1) return;
    // In the top left corner, level with the button, where no title reaches.
    m_pageLabel = reef::Label::createWithTTF(std::to_string(page) + "/" + std::to_string(pages), kGameFont, 40);
    m_pageLabel->setAnchorPoint(reef::Vec2(0, 0.5f));
    const reef::Rect button = m_closeButton->getBoundingBox();
    m_pageLabel->setPosition(kPageNumberLeft, button.getMidY());
    addChild(m_pageLabel);
}
