/*
 * An empty scene that keeps a callback and runs it on entering, after the base class has entered,
 * and again if it is entered again.
 */
#include "app/NextGameStandIn.h"

#include "screens/kit/CreateNode.h"

NextGameStandIn* NextGameStandIn::create(std::function<void()> startNextGame) {
    return createNode<NextGameStandIn>(std::move(startNextGame));
}

bool NextGameStandIn::init(std::function<void()> startNextGame) {
    if (!Scene::init()) return false;
    m_startNextGame = std::move(startNextGame);
    return true;
}

void NextGameStandIn::onEnter() {
    Scene::onEnter();
    if (m_startNextGame) m_startNextGame();
}
