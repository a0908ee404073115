#pragma once
// A small scene that shows the engine at work: sprites moved by actions, labels, a button, a
// scrolling table, touch and keys. Drag or use the arrows to steer the fish; Escape quits.
#include <string>

#include "reef/Layer.h"
#include "reef/Ref.h"
#include "reef/TableView.h"

namespace reef {
class Label;
class Scene;
class Sprite;
class Texture;
}  // namespace reef

class ShowcaseScene : public reef::Layer, public reef::TableViewDataSource, public reef::TableViewDelegate {
public:
    static constexpr std::size_t kRowCount = 30;
    static constexpr int kFishTag = 1;
    static constexpr int kStatusTag = 2;
    static constexpr int kTableTag = 3;

    static reef::Scene* scene(const std::string& title, const std::string& fontFile);
    static ShowcaseScene* create(const std::string& title, const std::string& fontFile);
    using reef::Layer::init;
    bool init(const std::string& title, const std::string& fontFile);

    reef::Size tableCellSizeForIndex(reef::TableView* table, std::size_t idx) override;
    reef::TableViewCell* tableCellAtIndex(reef::TableView* table, std::size_t idx) override;
    std::size_t numberOfCellsInTableView(reef::TableView* table) override;
    void tableCellTouched(reef::TableView* table, reef::TableViewCell* cell) override;

private:
    void addBackground();
    void addTitle(const std::string& title);
    void addBubbles();
    void addFish();
    void addStarfish();
    void addButton();
    void addTable();
    void listenToInput();
    void swimTo(const reef::Vec2& target);
    void buttonCallback(reef::Ref* sender);
    void showStatus(const std::string& text);

    reef::Sprite* m_fish = nullptr;   // a child of this layer
    reef::Label* m_status = nullptr;  // a child of this layer
    std::string m_fontFile;
    reef::RefPtr<reef::Texture> m_cellTexture;
    int m_presses = 0;
};
