#pragma once
// A warning at the edge of the field where a creature that can eat the fish (an enemy fish of
// its size or bigger, the blowfish, a harpoon) is coming in: a dark red arrow pointing to that
// edge and the creature's picture beside it, level with the creature, from the moment it is
// made until it is wholly in view. A creature leaving the field is not warned of.
#include <vector>

#include "reef/Node.h"
#include "reef/Types.h"

class CreatureList;
class Enemy;

class EdgeWarnings : public reef::Node {
public:
    enum class Edge { None, Left, Right, Top };
    static constexpr const char* kPicture = "images/game/edge_warning.png";
    static constexpr float kInset = 44;       // from the edge to the arrow's middle
    static constexpr float kUnderHud = 140;   // the top warnings stay under the HUD bar
    static constexpr float kIconSize = 44;

    static EdgeWarnings* create();

    // The edge a creature that can eat a fish of that size comes in at; None when it cannot
    // eat it or is already wholly in view (or leaving).
    static Edge comingInAt(const Enemy& creature, int playerSize, const reef::Rect& visible);
    // One frame's warnings, told while the game's creature pass visits each creature anyway (a
    // pass of its own would read every creature again, thousands on a full field): begin, note
    // each creature that stays on the field, then end.
    void begin(int playerSize, const reef::Rect& visible);
    // Shows a warning for the creature while it comes in, at its place on the edge.
    void note(const Enemy& creature);
    // Drops the warnings of creatures not noted since begin, but those of creatures the pass
    // has still to visit: a pass that stopped early left them where they were.
    void end(const CreatureList& creatures);
    void removeAll();
    // The warning shown for the creature now, or nullptr.
    reef::Node* warningFor(const Enemy* creature) const;

private:
    struct Shown {
        const Enemy* creature;  // compared with the list's creatures only, never followed
        reef::Node* warning;    // a child
        Edge edge;
        bool seen;
    };
    reef::Node* makeWarning(const Enemy& creature, Edge edge);
    static reef::Vec2 placeOnEdge(const Enemy& creature, Edge edge, const reef::Rect& visible);

    std::vector<Shown> m_shown;
    int m_playerSize = 0;  // of the frame begun
    reef::Rect m_visible;
};
