/*
 * Builds a question box with three buttons and turns the pressed one into a stored flag. Each
 * button's callback ends in answer, which writes keys::canRateApp and then calls the close
 * callback kept by the latest createWantRateBox. The day flags are a separate record: the answers
 * neither read nor write them.
 */
#include "screens/RatingHelper.h"

#include "data/CloudSaveManager.h"
#include "data/SingletonRegistry.h"
#include "reef/Bridge.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Sprite.h"
#include "kit/ButtonWithText.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

using namespace reef;

namespace {

// The constant exists for its initialiser, which hands resetForTests to the registry while the
// program's statics are set up. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&RatingHelper::resetForTests);

}  // namespace

const char* const RatingHelper::mRatingClassName = "com/quorvexlabs/rating/RatingHelper";

RatingHelper* RatingHelper::getInstance() {
    static RatingHelper instance;
    return &instance;
}

void RatingHelper::resetForTests() { getInstance()->m_closeCallback = nullptr; }

// The numbers are not padded: 2024, 3, 7 ends in "2024_3_7". isDayAsked and setDayAsked both build
// their key here, so callers must count months the same way for both.
std::string RatingHelper::askedKey(int year, int month, int day) {
    return keys::rateAppAsked.key(std::to_string(year) + "_" + std::to_string(month) + "_" + std::to_string(day));
}

bool RatingHelper::isDayAsked(int year, int month, int day) {
    return CloudSaveManager::getInstance()->get(keys::rateAppAsked, askedKey(year, month, day));
}

void RatingHelper::setDayAsked(int year, int month, int day, bool asked) {
    CloudSaveManager::getInstance()->setBoolForKey(askedKey(year, month, day), asked);
}

// "()V" is the JNI signature of a method without arguments or result.
void RatingHelper::showRating() { Bridge::getInstance().call(mRatingClassName, "showRating", "()V"); }

Sprite* RatingHelper::createWantRateBox(const MenuCallback& closeCallback) {
    m_closeCallback = closeCallback;
    Sprite* box = Sprite::create("rate_app/rate_app_bg.png");
    const Size& size = box->getContentSize();
    Label* question = styledLabel(tr("do_you_want_rate", "rate_app"),
                                  TextStyle{33, Color3B(166, 166, 166), size.width - 30, TextHAlignment::CENTER, TextFit::Wrap});
    question->setAnchorPoint(Vec2(0.5f, 1.0f));
    question->setPosition(size.width / 2, size.height - 20);
    box->addChild(question);

    auto button = [](const char* key, const std::string& picture, MenuCallback callback, Vec2 anchor, Vec2 position) {
        const std::string normal = "rate_app/" + picture + ".png";
        const std::string hover = "rate_app/" + picture + "_hover.png";
        MenuItem* item = ButtonWithText::create(tr(key, "rate_app").c_str(), normal.c_str(), hover.c_str(),
                                                hover.c_str(), callback, 30, Vec2(), Color3B::BLACK);
        item->setAnchorPoint(anchor);
        item->setPosition(position);
        return item;
    };
    // The menu lies at the box's origin, so positions are the box's own. Each button is anchored
    // at the edge or middle it is placed by, whatever its picture's width: in a box 400 wide,
    // "yes" ends at 390, "later" is centred on 200 and "no" starts at 10.
    Menu* menu = Menu::create(
        button("yes", "button_yes", [this](Ref* s) { yesCallback(s); }, Vec2(1, 0), Vec2(size.width - 10, 20)),
        button("later", "button_later", [this](Ref* s) { laterCallback(s); }, Vec2(0.5f, 0), Vec2(size.width / 2, 20)),
        button("no", "button_no", [this](Ref* s) { noCallback(s); }, Vec2(0, 0), Vec2(10, 20)));
    menu->setPosition(Vec2());
    box->addChild(menu);
    return box;
}

void RatingHelper::yesCallback(Ref* sender) {
    showRating();
    answer(sender, false);
}

void RatingHelper::laterCallback(Ref* sender) { answer(sender, true); }

void RatingHelper::noCallback(Ref* sender) { answer(sender, false); }

void RatingHelper::answer(Ref* sender, bool askAgain) {
    // Stored before the callback runs, so the callback can already read or save the new value.
    CloudSaveManager::getInstance()->set(keys::canRateApp, askAgain);
    if (m_closeCallback) m_closeCallback(sender);
}
