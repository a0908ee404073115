#include "kit/ModalPopup.h"

#include "reef/Director.h"
#include "reef/Event.h"
#include "reef/EventDispatcher.h"
#include "reef/Menu.h"
#include "reef/Scene.h"
#include "reef/Texture.h"  // completes the sprite's texture pointer

#include <algorithm>

namespace {

bool isInside(const reef::Node* node, const reef::Node* ancestor) {
    for (const reef::Node* n = node; n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}

// In drawing order: children of negative z, the node, then the others; equal z in insertion order.
template <class T, class Visit>
void forEachUnder(reef::Node* root, const Visit& visit) {
    std::vector<reef::Node*> children = root->getChildren();
    std::stable_sort(children.begin(), children.end(),
                     [](const reef::Node* a, const reef::Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    auto front = std::find_if(children.begin(), children.end(), [](const reef::Node* n) { return n->getLocalZOrder() >= 0; });
    for (auto it = children.begin(); it != front; ++it) forEachUnder<T>(*it, visit);
    if (auto* match = dynamic_cast<T*>(root)) visit(match);
    for (auto it = front; it != children.end(); ++it) forEachUnder<T>(*it, visit);
}

reef::Node* rootOf(reef::Node* node) {
    while (node->getParent()) node = node->getParent();
    return node;
}

}  // namespace

ModalPopup* ModalPopup::create() { return reef::makeAutoreleased<ModalPopup>(); }

bool ModalPopup::init() {
    if (!Sprite::init()) return false;
    listen();
    return true;
}

bool ModalPopup::initWithFile(const std::string& picture) {
    if (!Sprite::initWithFile(picture)) return false;
    listen();
    return true;
}

// The listeners live as long as the popup (the dispatcher drops them with it), so they may use this.
void ModalPopup::listen() {
    reef::EventDispatcher* dispatcher = reef::Director::getInstance()->getEventDispatcher();
    auto* touches = reef::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](reef::Touch*, reef::Event*) { return !m_closed && isVisible(); };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);

    auto* keys = reef::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](reef::KeyCode key, reef::Event* event) {
        if (key != reef::KeyCode::KEY_BACK || m_closed || !m_hearsBackKey) return;
        event->stopPropagation();  // the top popup hears first; nothing behind it hears this key
        reef::RefPtr<ModalPopup> keep(this);
        if (m_onBack) m_onBack();
        close();
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);

    // The popup's own tables are drawn in front of it and hear the wheel first; what is left
    // stops here, so nothing under the popup scrolls.
    auto* wheel = reef::EventListenerMouse::create();
    wheel->onMouseScroll = [this](const reef::Vec2&, float) { return !m_closed && isVisible(); };
    dispatcher->addEventListenerWithSceneGraphPriority(wheel, this);
}

void ModalPopup::close() {
    if (m_closed) return;
    m_closed = true;
    reef::RefPtr<ModalPopup> keep(this);  // the caller may be one of its own buttons
    enableDisabledMenus();
    removeFromParent();
    if (m_onClose) m_onClose();
}

ModalPopup* ModalPopup::topmost(reef::Node* root) {
    ModalPopup* top = nullptr;
    forEachUnder<ModalPopup>(root, [&top](ModalPopup* popup) {
        if (!popup->isClosed()) top = popup;
    });
    return top;
}

void ModalPopup::onEnter() {
    Sprite::onEnter();
    if (!m_closed) disableMenusOutside();
}

void ModalPopup::onExit() {
    enableDisabledMenus();
    Sprite::onExit();
}

void ModalPopup::disableMenusOutside() {
    forEachUnder<reef::Menu>(rootOf(this), [this](reef::Menu* menu) {
        if (!menu->isEnabled() || isInside(menu, this)) return;
        menu->setEnabled(false);
        m_disabledMenus.emplace_back(menu);
    });
}

void ModalPopup::enableDisabledMenus() {
    for (const reef::RefPtr<reef::Menu>& menu : m_disabledMenus) menu->setEnabled(true);
    m_disabledMenus.clear();
}
