/*
 * Puts a fill, a label and an icon on the border picture and moves the fill to the player's
 * current share. create() loads the border, then addParts() builds the parts and ends with
 * refresh(), which needs all three. Nothing here watches for changes: the figures are read anew at
 * each refresh().
 */
#include "screens/XPProgressBar.h"

#include "data/ExperienceCurve.h"
#include "data/GameManager.h"
#include "reef/Actions.h"
#include "reef/Label.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "reef/ProgressTimer.h"
#include "kit/GameFont.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Each refresh replaces the running fill animation instead of racing it.
constexpr int kFillActionTag = 1;
constexpr float kFillSeconds = 0.2f;
constexpr float kIconHeight = 25.0f;
constexpr float kIconGap = 10.0f;

}  // namespace

XPProgressBar* XPProgressBar::create() {
    auto* widget = new XPProgressBar();
    if (!widget->initWithFile("images/game/progres_border.png")) {
        delete widget;
        return nullptr;
    }
    widget->addParts();
    widget->autorelease();
    return widget;
}

void XPProgressBar::addParts() {
    const reef::Size size = getContentSize();
    const reef::Vec2 centre(size.width / 2, size.height / 2);

    m_progress = reef::ProgressTimer::create(reef::Sprite::create("images/game/progres.png"));
    m_progress->setType(reef::ProgressTimer::Type::BAR);
    // The change rate lets the width alone vary, and the midpoint at x = 1 pins the fill to the
    // right edge.
    m_progress->setBarChangeRate(reef::Vec2(1, 0));
    m_progress->setMidpoint(reef::Vec2(1, 0));
    m_progress->setPosition(centre);
    m_progress->setCascadeOpacityEnabled(true);
    addChild(m_progress);

    m_xpLabel = reef::Label::createWithTTF("", kGameFont, 30);
    m_xpLabel->setTextColor(reef::Color4B(reef::Color3B::BLACK, 255));
    m_xpLabel->setAnchorPoint(reef::Vec2(0.5f, 0.5f));
    m_xpLabel->setPosition(centre);
    addChild(m_xpLabel);

    m_xpIcon = reef::Sprite::create("images/game/xp.png");
    m_xpIcon->setAnchorPoint(reef::Vec2(0, 0.5f));
    // A picture 50 high gets scale 0.5; the test avoids dividing by zero when the picture has no
    // height.
    if (m_xpIcon->getContentSize().height > 0) m_xpIcon->setScale(kIconHeight / m_xpIcon->getContentSize().height);
    addChild(m_xpIcon);

    setXPLabel();
    setCascadeOpacityEnabled(true);
    refresh();
}

void XPProgressBar::setXPLabel() {
    char neededText[64];
    // Prints the needed amount rounded to a whole number, so 40 gathered of 150.0 reads "40/150".
    std::snprintf(neededText, sizeof neededText, "%.0f", ExperienceCurve::neededToFinishCurrentSize());
    m_xpLabel->setString(std::to_string(GameManager::getInstance()->currentXP()) + "/" + neededText);
}

void XPProgressBar::refresh() {
    m_progress->stopActionByTag(kFillActionTag);
    // A share outside the scale is held at its end: 130 fills the bar and no more.
    const float percent = std::clamp(ExperienceCurve::percentOfCurrentSize(), 0.0f, 100.0f);
    reef::Action* fill = reef::ProgressTo::create(kFillSeconds, percent);
    fill->setTag(kFillActionTag);
    m_progress->runAction(fill);

    setXPLabel();
    // The label is anchored at its middle, hence half its width. This must follow setXPLabel(),
    // since the width changes with the text: centred at 200 and 80 wide, it ends at 240 and the
    // icon starts at 250.
    const float labelRight = m_xpLabel->getPositionX() + m_xpLabel->getContentSize().width / 2;
    m_xpIcon->setPosition(labelRight + kIconGap, m_xpLabel->getPositionY());
}
