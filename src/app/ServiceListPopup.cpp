/*
 * Builds a modal box with a title, a subtitle and a scrolling table, and lays it over the running
 * scene. create passes its arguments to init, which stores the rows before the parts that read
 * them are built. The table gets its cells through lambdas that lead back to cellAt and m_rows, so
 * the row data stays in the popup while it is open. The close button and the keys end in close or
 * scrollRows.
 */
#include "app/ServiceListPopup.h"

#include <algorithm>
#include <climits>

#include "kit/CreateNode.h"
#include "kit/TextStyle.h"
#include "platform/VisibleRect.h"
#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/Layer.h"
#include "reef/Menu.h"
#include "reef/MenuItem.h"
#include "reef/Scene.h"
#include "reef/TableView.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer

using namespace reef;

namespace {

constexpr const char* kBox = "images/game/services_box.png";
// The list's window inside the box (see tools/art/sizes.md).
constexpr float kListX = 40;
constexpr float kListY = 40;
constexpr float kListWidth = 780;
constexpr float kListHeight = 480;
constexpr float kIconSize = 60;
constexpr float kTextX = 100;
// Width kept for the note at the right; cellAt takes it off the room for the row's text.
constexpr float kNoteWidth = 190;
constexpr float kScreenMargin = 10;
const Color3B kPale(150, 160, 175);
const Color3B kGold(255, 214, 90);
const Color3B kSubtitle(170, 225, 255);

// Scales by the longer side so that the picture fits a square of the given size; a picture without
// extent keeps its scale, which avoids a division by zero.
Sprite* fittedIcon(const std::string& picture, float size) {
    Sprite* icon = Sprite::create(picture);
    const Size content = icon->getContentSize();
    const float largest = std::max(content.width, content.height);
    if (largest > 0) icon->setScale(size / largest);
    return icon;
}

Label* leftLabel(const std::string& text, float size, const Color3B& color, float width, float x, float y) {
    Label* label = styledLabel(text, TextStyle{size, color, width, TextHAlignment::LEFT});
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(x, y);
    return label;
}

// Anchored by its right edge at 780 - 16 = 764, so notes of differing length line up on the right.
Label* rightLabel(const std::string& text, float size, const Color3B& color, float y) {
    Label* label = styledLabel(text, TextStyle{size, color, kNoteWidth, TextHAlignment::RIGHT});
    label->setAnchorPoint(Vec2(1, 0.5f));
    label->setPosition(kListWidth - 16, y);
    return label;
}

}  // namespace

ServiceListPopup* ServiceListPopup::create(const std::string& title, const std::string& subtitle,
                                           std::vector<Row> rows, const std::string& emptyText) {
    return createNode<ServiceListPopup>(title, subtitle, std::move(rows), emptyText);
}

bool ServiceListPopup::init(const std::string& title, const std::string& subtitle, std::vector<Row> rows,
                            const std::string& emptyText) {
    // Without the box picture nothing else is built, since every later position is taken from the
    // box's size.
    if (!initWithFile(kBox)) return false;
    // Must come before addTexts, which checks whether there are rows, and addTable, which loads
    // them at once.
    m_rows = std::move(rows);
    // Over the game, which shows dimmed around the box.
    LayerColor* dim = LayerColor::create(Color4B(0, 12, 30, 150), 8000, 8000);
    // The layer is placed by its lower left corner, so half its size is taken off to centre it on
    // the box. Its 8000 units reach far past the box on each side.
    dim->setPosition(getContentSize().width / 2 - 4000, getContentSize().height / 2 - 4000);
    addChild(dim, -1);
    addTexts(title, subtitle, emptyText);
    addTable();
    addCloseButton();
    listenForKeys();
    return true;
}

void ServiceListPopup::showOnRunningScene() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    // The cast gives null both when no node has the tag and when the node is no popup, so only a
    // real open list is closed. This happens before the new one takes the same tag.
    if (auto* open = dynamic_cast<ModalPopup*>(scene->getChildByTag(kTag))) open->close();
    setPosition(VisibleRect::center());
    setVisibleAnchor(VisibleRect::kCenterAnchor);
    // Leaves kScreenMargin free on both sides, 20 units in all.
    fitToWidth(this, VisibleRect::getVisibleRect().size.width - 2 * kScreenMargin);
    scene->addChild(this, INT_MAX - 2, kTag);  // under the banners only
}

void ServiceListPopup::addTexts(const std::string& title, const std::string& subtitle, const std::string& emptyText) {
    const Size box = getContentSize();
    // The 260 units held back leave 130 on each side of the centred text, which keeps it clear of
    // the close button in the corner.
    Label* heading = styledLabel(title, TextStyle{44, Color3B::WHITE, box.width - 260});
    heading->setPosition(box.width / 2, box.height - 62);
    addChild(heading);
    Label* line = styledLabel(subtitle, TextStyle{26, kSubtitle, box.width - 260});
    line->setPosition(box.width / 2, box.height - 108);
    addChild(line);
    if (!m_rows.empty()) return;
    Label* empty = styledLabel(emptyText, TextStyle{32, kSubtitle, kListWidth});
    empty->setPosition(kListX + kListWidth / 2, kListY + kListHeight / 2);
    addChild(empty);
}

void ServiceListPopup::addTable() {
    // The lambdas read m_rows through this at each call, so the source holds no copy of the rows.
    // It is a member because the table is given its address and goes on asking it after this
    // method returns.
    m_source = LambdaTableSource([this] { return m_rows.size(); },
                                 [](std::size_t) { return Size(kListWidth, kRowHeight); },
                                 [this](TableView* table, std::size_t index) { return cellAt(table, index); });
    m_table = TableView::create(&m_source, Size(kListWidth, kListHeight));
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setPosition(kListX, kListY);
    addChild(m_table);
    // Comes last, when the source, fill order and position are set.
    m_table->reloadData();
}

// Makes a new cell at each call and reuses none, so no look of an earlier row, such as a padlock
// or a pale tint, has to be undone.
TableViewCell* ServiceListPopup::cellAt(TableView*, std::size_t index) {
    const Row& row = m_rows[index];
    TableViewCell* cell = TableViewCell::create();
    // Even rows are a little brighter than odd ones, which helps the eye follow a line; a marked
    // row gets gold instead.
    const std::uint8_t shade = index % 2 == 0 ? 46 : 22;
    // Four units less than the row height leave a gap between rows; contents centre on the strip,
    // at 76 / 2 = 38.
    cell->addChild(LayerColor::create(row.marked ? Color4B(kGold.r, kGold.g, kGold.b, 90)
                                                 : Color4B(255, 255, 255, shade),
                                      kListWidth, kRowHeight - 4));
    const float middle = (kRowHeight - 4) / 2;
    Sprite* icon = fittedIcon(row.icon, kIconSize);
    icon->setPosition(kTextX / 2, middle);
    if (row.locked) {
        icon->setColor(kPale);
        icon->setOpacity(150);
    }
    cell->addChild(icon);
    // 780 - 100 - 190 - 30 = 460, the space between the icon and the note with a small gap.
    const float textWidth = kListWidth - kTextX - kNoteWidth - 30;
    cell->addChild(leftLabel(row.text, 28, row.locked ? kPale : Color3B::WHITE, textWidth, kTextX, middle));
    // The padlock takes the place of the note, so a locked row's note is not drawn.
    if (row.locked) {
        Sprite* lock = fittedIcon("images/game/lock.png", 44);
        lock->setPosition(kListWidth - 40, middle);
        cell->addChild(lock);
    } else if (!row.note.empty()) {
        cell->addChild(rightLabel(row.note, 24, row.marked ? kGold : kSubtitle, middle));
    }
    return cell;
}

void ServiceListPopup::addCloseButton() {
    const Size box = getContentSize();
    auto* close = MenuItemImage::create("images/game/buttons/close.png", "images/game/buttons/close_hover.png",
                                        [this](Ref*) { this->close(); });
    close->setPosition(box.width - 50, box.height - 50);
    Menu* menu = Menu::create(close);
    // At the origin of the box, so the button's position above counts in the box's own
    // coordinates.
    menu->setPosition(Vec2());
    // Enter closes the list, and the arrows scroll it rather than move a focus.
    menu->setKeyboardFocusable(false);
    addChild(menu, 1);
}

void ServiceListPopup::listenForKeys() {
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, Event* event) {
        // After closing, a key is neither acted on nor stopped, so it goes on to other listeners.
        if (isClosed()) return;
        switch (key) {
        case KeyCode::KEY_UP_ARROW: scrollRows(-1); break;
        case KeyCode::KEY_DOWN_ARROW: scrollRows(1); break;
        case KeyCode::KEY_ENTER:
        case KeyCode::KEY_SPACE: close(); break;
        // Returns rather than breaks, so that keys the list does not use, the back key among them,
        // skip stopPropagation.
        default: return;
        }
        event->stopPropagation();  // nothing under the list hears it
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// The content's offset grows as the list moves up, which shows the rows further down.
void ServiceListPopup::scrollRows(int rows) {
    // One row is 80 units: from an offset of -320, one row down gives -240 and one row up asks for
    // -400. The clamp then holds the result within the table's own limits, so a key at either end
    // does not scroll past it.
    const float y = m_table->getContentOffset().y + static_cast<float>(rows) * kRowHeight;
    const float lowest = m_table->minContainerOffset().y;
    const float highest = m_table->maxContainerOffset().y;
    m_table->setContentOffset(Vec2(0, std::clamp(y, lowest, highest)));
}
