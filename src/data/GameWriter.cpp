/*
 * Writes one bonus's seconds straight into the GameManager field that belongs to it, leaving the
 * other two bonuses alone.
 */
#include "data/GameWriter.h"

void GameWriter::setBonusTime(GameManager::Bonus bonus, float seconds) {
    GameManager& state = game();
    switch (bonus) {
    case GameManager::Bonus::Speed: state.m_bonusTimeSpeed = seconds; return;
    case GameManager::Bonus::Slow: state.m_bonusTimeSlow = seconds; return;
    case GameManager::Bonus::Immortality: state.m_bonusTimeImmortality = seconds; return;
    }
}
