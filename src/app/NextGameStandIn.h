#pragma once
// Stands in for the results and the won screen until they come: an empty scene that starts the
// next game as soon as it is shown. The game that ended keeps its state readable (won, size,
// experience) until the end of its last frame, as those screens will read it.
#include <functional>

#include "reef/Scene.h"

class NextGameStandIn : public reef::Scene {
public:
    static NextGameStandIn* create(std::function<void()> startNextGame);
    bool init(std::function<void()> startNextGame);
    void onEnter() override;

private:
    std::function<void()> m_startNextGame;
};
