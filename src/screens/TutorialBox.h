#pragma once
// The popup of one tutorial page: title, text, picture and a close button. Creating it
// records the page as shown; the caller removes it in the close callback. A page of several
// in a row shows where it stands ("1/4") and, before the last, a next arrow in the close
// button's place: its callback opens the next page.
#include "data/TutorialInfo.h"
#include "reef/MenuItem.h"
#include "reef/Ref.h"
#include "reef/Sprite.h"

namespace reef {
class Label;
class Menu;
}  // namespace reef

class TutorialBox : public reef::Sprite {
public:
    // The callback runs with the close button as the sender. Null info gives null.
    static TutorialBox* create(TutorialInfo* info, const reef::MenuCallback& callback);
    bool initWithInfo(TutorialInfo* info, const reef::MenuCallback& callback);

    // Page `page` (from 1) of `pages` shown in a row; a lone page shows no number.
    void setPageNumber(int page, int pages);

    TutorialInfo* getInfo() const { return m_info.get(); }
    // "2/4", or null on a lone page.
    reef::Label* getPageLabel() const { return m_pageLabel; }
    // Whether the close button shows the next arrow.
    bool leadsToNextPage() const { return m_leadsToNextPage; }
    reef::Label* getTitleLabel() const { return m_titleLabel; }
    reef::Label* getTextLabel() const { return m_textLabel; }
    reef::Sprite* getPicture() const { return m_picture; }
    reef::MenuItemImage* getCloseButton() const { return m_closeButton; }
    // Whether the keys' focus is on the close (next) button.
    bool hasKeyFocus() const;
    // Puts the keys' focus on the close (next) button.
    void takeKeyFocus();

private:
    reef::RefPtr<TutorialInfo> m_info;
    reef::Label* m_titleLabel = nullptr;  // children of this box
    reef::Label* m_textLabel = nullptr;
    reef::Sprite* m_picture = nullptr;
    reef::MenuItemImage* m_closeButton = nullptr;
    reef::Menu* m_menu = nullptr;
    reef::Label* m_pageLabel = nullptr;
    bool m_leadsToNextPage = false;
};
