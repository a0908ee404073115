#pragma once
// The language question: one flag per language on offer with the language's own name under
// it, the one in use framed, in a scrolling table of m_columnsCount columns (the first
// languages in the top row), and a box that stops the question on this device. A flag stores "language", saves the store and opens the menu.
// The flags take the keys as every menu does, from the language in use where no finger plays;
// the screen has no back key.
#include <string>
#include <vector>

#include "reef/Layer.h"
#include "reef/MenuItem.h"
#include "reef/Scene.h"
#include "reef/TableView.h"

class TranslateScene : public reef::LayerColor, public reef::TableViewDataSource {
public:
    static constexpr int kMenuTag = 131;
    static constexpr int kCheckboxTag = 132;
    static constexpr int kTableTag = 133;
    static constexpr float kColumnWidth = 220;
    static constexpr float kRowHeight = 150;
    // In a row: the flag's middle, and the middle of the language's name under it. The focus
    // frame around a flag (9 points out) fits the row, which the table clips, and the name fits
    // between the flag and the row's foot.
    static constexpr float kFlagMiddle = 81;
    static constexpr float kNameMiddle = 10.5f;
    static constexpr float kNameSize = 21;
    // In a row's cell: the ring over the flag of the language in use, and the name of
    // language k under kNameTag + k.
    static constexpr int kInUseFrameTag = 134;
    static constexpr int kNameTag = 1000;
    // Columns of flags; set at launch.
    static int m_columnsCount;

    static reef::Scene* scene();
    static TranslateScene* create();
    bool init() override;
    // Where no finger plays, the keys start on the flag of the language in use.
    void onEnter() override;

    void checkboxCallback(reef::Ref* sender);
    // The flag whose tag is the language's index was chosen.
    void menuCloseCallback(reef::Ref* sender);

    reef::Size tableCellSizeForIndex(reef::TableView* table, std::size_t idx) override;
    reef::TableViewCell* tableCellAtIndex(reef::TableView* table, std::size_t idx) override;
    std::size_t numberOfCellsInTableView(reef::TableView* table) override;

private:
    static int columns();
    void addCheckbox();
    void addTable();
    void focusLanguageInUse();

    std::vector<std::string> m_languages;
    reef::MenuItemImage* m_checkbox = nullptr;  // a child of the screen's menu
    bool m_chosen = false;
};
