#pragma once
// The platform's list of achievements or of a leaderboard's scores, drawn over any scene as a
// phone's game services draw theirs: a title, a line under it ("12 of 63 unlocked"), rows of a
// picture, a text and a note on the right (a day, "Your best", a padlock), scrolled by drag,
// wheel, arrow keys or a controller's pad; closed by its button, Enter, Space, a controller's
// A, or the back key (B).
#include <string>
#include <vector>

#include "kit/LambdaTableSource.h"
#include "kit/ModalPopup.h"

namespace reef {
class TableView;
}  // namespace reef

class ServiceListPopup : public ModalPopup {
public:
    struct Row {
        std::string icon;  // a picture of Resources
        std::string text;
        std::string note;     // on the right; may be empty
        bool locked = false;  // drawn pale, with a padlock
        bool marked = false;  // the player's best: highlighted
    };

    static constexpr int kTag = 0x6c697374;  // on the running scene while a list is open
    static constexpr float kRowHeight = 80.0f;

    // emptyText is shown instead of the rows when there are none.
    static ServiceListPopup* create(const std::string& title, const std::string& subtitle, std::vector<Row> rows,
                                    const std::string& emptyText);
    // Puts the list over whatever scene runs, in place of one already open there.
    void showOnRunningScene();

    bool init(const std::string& title, const std::string& subtitle, std::vector<Row> rows,
              const std::string& emptyText);
    reef::TableView* getTable() const { return m_table; }
    const std::vector<Row>& getRows() const { return m_rows; }
    // One row up (negative) or down (positive) the list, as an arrow key does.
    void scrollRows(int rows);

private:
    void addTexts(const std::string& title, const std::string& subtitle, const std::string& emptyText);
    void addTable();
    void addCloseButton();
    void listenForKeys();
    reef::TableViewCell* cellAt(reef::TableView* table, std::size_t index);

    std::vector<Row> m_rows;
    LambdaTableSource m_source;
    reef::TableView* m_table = nullptr;  // a child
};
