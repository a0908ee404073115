/*
 * Puts a question, two buttons and a check box on a sprite and turns the pressed button into a
 * device preference. Both buttons end in answer, which stores, flushes and then calls the callback
 * given at creation, while the check box toggles a preference of its own and does not call it. The
 * popup does not hide or remove itself after an answer; that is left to the callback.
 */
#include "screens/SavedGamesPopup.h"

#include "data/DevicePreferences.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "reef/UserDefault.h"
#include "kit/ButtonWithText.h"
#include "kit/CreateNode.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"
#include "screens/CheckBox.h"

namespace {

reef::MenuItemImage* answerButton(const std::string& text, const reef::MenuCallback& callback) {
    return ButtonWithText::create(text.c_str(), "savedgames/button.png", "savedgames/button_hover.png",
                                  "savedgames/button_hover.png", callback, 30, reef::Vec2(0, 0), reef::Color3B::BLACK);
}

}  // namespace

SavedGamesPopup* SavedGamesPopup::create(const reef::MenuCallback& callback) {
    return createNode<SavedGamesPopup>(callback);
}

bool SavedGamesPopup::init(const reef::MenuCallback& callback) {
    // The background comes first because it gives the sprite the size from which addQuestion and
    // addMenu work out their positions.
    if (!initWithFile("savedgames/popup.png")) return false;
    m_callback = callback;
    addQuestion();
    addMenu();
    return true;
}

void SavedGamesPopup::addQuestion() {
    const reef::Size size = getContentSize();
    // The text box is 80 narrower than the popup, 40 on either side. The label hangs from its top
    // edge, so wrapped lines grow downwards.
    TextStyle style{40, reef::Color3B::BLACK, size.width - 80, reef::TextHAlignment::CENTER, TextFit::Wrap};
    reef::Label* question = styledLabel(tr("do_you_want_save", "saved_game"), style);
    question->setAnchorPoint(reef::Vec2(0.5f, 1));
    question->setPosition(0.5f * size.width, size.height - 70);
    addChild(question, 0, kQuestionTag);
}

void SavedGamesPopup::addMenu() {
    const reef::Size size = getContentSize();
    // "No" is placed by its left edge and "yes" by its right one, so both keep a margin of 50
    // whatever their width: in a popup 600 wide, "yes" ends at 550.
    reef::MenuItemImage* no = answerButton(tr("no", "main"), [this](reef::Ref* sender) { noCallback(sender); });
    no->setAnchorPoint(reef::Vec2(0, 0));
    no->setPosition(50, 100);
    no->setTag(kNoTag);
    reef::MenuItemImage* yes = answerButton(tr("yes", "main"), [this](reef::Ref* sender) { yesCallback(sender); });
    yes->setAnchorPoint(reef::Vec2(1, 0));
    yes->setPosition(size.width - 50, 100);
    yes->setTag(kYesTag);
    m_checkbox = CheckBox::create("savedgames/checkbox_off.png", tr("dont_show_again", "saved_game"),
                                  [this](reef::Ref* sender) { checkboxCallback(sender); });
    m_checkbox->setPosition(80, 70);
    m_checkbox->setTag(kCheckboxTag);
    reef::Menu* menu = reef::Menu::create(no, yes, m_checkbox);
    menu->setPosition(0, 0);
    addChild(menu, 0, kMenuTag);
}

void SavedGamesPopup::yesCallback(reef::Ref*) { answer(1); }

void SavedGamesPopup::noCallback(reef::Ref*) { answer(0); }

void SavedGamesPopup::answer(int cloudSavesEnabled) {
    reef::UserDefault& preferences = reef::UserDefault::getInstance();
    // Stored and flushed before the callback, so whatever that starts finds the answer in place.
    DevicePreferences::set(preferenceKeys::cloudSavesEnabled, cloudSavesEnabled);
    // With cloud saves on, saving the progress never writes the preferences file again.
    preferences.flush();
    if (m_callback) m_callback(this);
}

void SavedGamesPopup::checkboxCallback(reef::Ref*) {
    CheckBox::toggle(m_checkbox, preferenceKeys::cloudSavesAskAgain, "savedgames/checkbox_on.png", "savedgames/checkbox_off.png");
}
