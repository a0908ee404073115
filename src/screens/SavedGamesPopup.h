#pragma once
// The cloud-save question of the first start: "yes" keeps progress in the cloud folder, "no"
// on this computer; the check box stops the question for good on this device. Each answer is
// a device choice (preferences "cloudsaves_enabled", "cloudsaves_askAgain"), written to disk
// at once; it loads or saves no progress by itself. The answer callback gets the popup.
#include "reef/MenuItem.h"
#include "reef/Sprite.h"

class SavedGamesPopup : public reef::Sprite {
public:
    static constexpr int kNoTag = 113;
    static constexpr int kYesTag = 114;
    static constexpr int kCheckboxTag = 115;
    static constexpr int kQuestionTag = 111;
    static constexpr int kMenuTag = 112;

    static SavedGamesPopup* create(const reef::MenuCallback& callback);
    bool init(const reef::MenuCallback& callback);

    void yesCallback(reef::Ref* sender);
    void noCallback(reef::Ref* sender);
    void checkboxCallback(reef::Ref* sender);

private:
    void addQuestion();
    void addMenu();
    void answer(int cloudSavesEnabled);

    reef::MenuCallback m_callback;
    reef::MenuItemImage* m_checkbox = nullptr;  // a child of the popup's menu
};
