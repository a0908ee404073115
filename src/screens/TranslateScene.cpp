#include "screens/TranslateScene.h"

#include <algorithm>

#include "data/CloudSaveManager.h"
#include "data/TranslateManager.h"
#include "platform/VisibleRect.h"
#include "reef/Director.h"
#include "reef/GLView.h"
#include "reef/Label.h"
#include "reef/Menu.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer
#include "screens/CheckBox.h"
#include "kit/CreateNode.h"
#include "kit/Navigator.h"
#include "kit/SceneWith.h"
#include "kit/TextStyle.h"
#include "kit/Tr.h"

int TranslateScene::m_columnsCount = 3;

namespace {
const reef::Color3B kInUseColor(40, 112, 154);  // the name of the language in use
}  // namespace

reef::Scene* TranslateScene::scene() { return sceneWith(create()); }

TranslateScene* TranslateScene::create() { return createNode<TranslateScene>(); }

bool TranslateScene::init() {
    const reef::Rect visible = VisibleRect::getVisibleRect();
    if (!initWithColor(reef::Color4B(255, 255, 255, 255), visible.size.width, visible.size.height)) return false;
    m_languages = TranslateManager::getInstance()->readAllTranslations();
    reef::Menu* menu = reef::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 1, kMenuTag);
    addCheckbox();
    addTable();
    return true;
}

// A count below one (never set) would leave no column to put a flag in.
int TranslateScene::columns() { return std::max(1, m_columnsCount); }

void TranslateScene::addCheckbox() {
    m_checkbox = CheckBox::create("translate/checkbox_off.png", tr("dont_show_again", "saved_game"),
                                  [this](reef::Ref* sender) { checkboxCallback(sender); });
    m_checkbox->setPosition(80, 70);
    getChildByTag(kMenuTag)->addChild(m_checkbox, 0, kCheckboxTag);
}

// The table is centred on the screen, so all of it shows (from the screen's centre up it
// would reach above the top edge).
void TranslateScene::addTable() {
    const reef::Size size(kColumnWidth * static_cast<float>(columns()), VisibleRect::top().y - 300);
    reef::TableView* table = reef::TableView::create(this, size);
    table->setPosition(VisibleRect::center() - reef::Vec2(size.width / 2, size.height / 2));
    table->setVisibleAnchor(VisibleRect::kCenterAnchor);
    addChild(table, 0, kTableTag);
}

void TranslateScene::onEnter() {
    reef::LayerColor::onEnter();  // the table fills its rows as it enters
    focusLanguageInUse();
}

void TranslateScene::focusLanguageInUse() {
    const reef::GLView* view = reef::Director::getInstance()->getOpenGLView();
    if (!view || view->hasTouchScreen()) return;
    const std::string inUse = TranslateManager::getInstance()->currentLanguageCode();
    const auto found = std::find(m_languages.begin(), m_languages.end(), inUse);
    if (found == m_languages.end()) return;
    const int index = static_cast<int>(found - m_languages.begin());
    auto* table = static_cast<reef::TableView*>(getChildByTag(kTableTag));
    const std::size_t row = numberOfCellsInTableView(table) - 1 - static_cast<std::size_t>(index / columns());
    reef::TableViewCell* cell = table->cellAtIndex(row);
    if (!cell) return;
    for (reef::Node* child : cell->getChildren()) {
        auto* menu = dynamic_cast<reef::Menu*>(child);
        if (!menu) continue;
        if (auto* flag = dynamic_cast<reef::MenuItem*>(menu->getChildByTag(index))) menu->setFocusedItem(flag);
    }
}

void TranslateScene::checkboxCallback(reef::Ref*) {
    CheckBox::toggle(m_checkbox, preferenceKeys::translateAskAgain, "translate/checkbox_on.png", "translate/checkbox_off.png");
}

void TranslateScene::menuCloseCallback(reef::Ref* sender) {
    auto* flag = dynamic_cast<reef::Node*>(sender);
    const std::vector<std::string> codes = TranslateManager::getInstance()->readAllTranslations();
    if (m_chosen || !flag || flag->getTag() < 0 || static_cast<std::size_t>(flag->getTag()) >= codes.size()) return;
    m_chosen = true;  // a second flag in the same moment changes nothing
    CloudSaveManager* store = CloudSaveManager::getInstance();
    store->set(keys::language, codes[static_cast<std::size_t>(flag->getTag())]);
    store->saveToCloud();
    Navigator::get().showMainMenu();
}

reef::Size TranslateScene::tableCellSizeForIndex(reef::TableView*, std::size_t) {
    return reef::Size(kColumnWidth * static_cast<float>(columns()), kRowHeight);
}

std::size_t TranslateScene::numberOfCellsInTableView(reef::TableView*) {
    return m_languages.size() / static_cast<std::size_t>(columns()) + 1;
}

// Row 0 is the bottom one, so the row index counts up from the last languages. A flag sits
// in the upper part of its row and the language's own name under it; the flag of the language
// in use wears a ring and its name is blue.
reef::TableViewCell* TranslateScene::tableCellAtIndex(reef::TableView* table, std::size_t idx) {
    reef::TableViewCell* cell = table->dequeueCell();
    if (cell) cell->removeAllChildren();
    else cell = reef::TableViewCell::create();
    reef::Menu* menu = reef::Menu::create();
    menu->setPosition(0, 0);
    menu->setFocusGrowth(1.0f);  // a grown flag would reach over its neighbours and its ring
    cell->addChild(menu, 1);
    const std::size_t perRow = static_cast<std::size_t>(columns());
    const std::size_t first = perRow * (numberOfCellsInTableView(table) - 1 - idx);
    TranslateManager* texts = TranslateManager::getInstance();
    const std::string inUse = texts->currentLanguageCode();
    for (std::size_t j = 0; j < perRow && first + j < m_languages.size(); ++j) {
        const std::string& code = m_languages[first + j];
        const std::string flag = "translate/flags/" + code + ".png";
        reef::MenuItemImage* item =
            reef::MenuItemImage::create(flag, flag, [this](reef::Ref* sender) { menuCloseCallback(sender); });
        item->setAnchorPoint(reef::Vec2(0, 0.5f));
        item->setPosition(20 + kColumnWidth * static_cast<float>(j), kFlagMiddle);
        item->setTag(static_cast<int>(first + j));
        menu->addChild(item);
        const reef::Vec2 flagCentre(item->getPositionX() + item->getContentSize().width / 2, kFlagMiddle);

        TextStyle style;
        style.fontSize = kNameSize;
        style.color = code == inUse ? kInUseColor : reef::Color3B::BLACK;
        style.boxWidth = kColumnWidth - 20;
        reef::Label* name = styledLabel(texts->readTextValueIn(code, "language_name", "main"), style);
        name->setPosition(flagCentre.x, kNameMiddle);
        cell->addChild(name, 1, kNameTag + static_cast<int>(first + j));

        if (code != inUse) continue;
        reef::Sprite* ring = reef::Sprite::create("translate/flag_selected.png");
        ring->setPosition(flagCentre);
        cell->addChild(ring, 2, kInUseFrameTag);
    }
    return cell;
}
