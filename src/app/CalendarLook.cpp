/*
 * Fills static fields of CalendarScene with picture paths, offsets and colours; as the fields
 * belong to the class, no scene has to be at hand, and a second call writes the same values again.
 */
#include "app/CalendarLook.h"

#include "progress/CalendarScene.h"

void assignCalendarLook() {
    const char* button = "images/game/buttons/button.png";
    const char* buttonHover = "images/game/buttons/button_hover.png";
    CalendarScene::m_imgButtonPlay = button;
    CalendarScene::m_imgButtonPlayHover = buttonHover;
    // Disabled and hovered buttons share one picture, here and for the menu button below.
    CalendarScene::m_imgButtonPlayDisabled = buttonHover;
    CalendarScene::m_imgButtonPlayOffset = reef::Vec2(0.0f, 0.0f);
    CalendarScene::m_imgButtonPlayColor = reef::Color3B::WHITE;
    CalendarScene::m_imgButtonMenu = button;
    CalendarScene::m_imgButtonMenuHover = buttonHover;
    CalendarScene::m_imgButtonMenuDisabled = buttonHover;
    CalendarScene::m_imgButtonMenuOffset = reef::Vec2(0.0f, 0.0f);
    CalendarScene::m_imgButtonMenuColor = reef::Color3B::WHITE;
    CalendarScene::m_textColor = reef::Color3B(40, 112, 154);
    CalendarScene::m_bgImage = "images/game/bg_game.png";
    CalendarScene::mEnableScoreImage = true;
    CalendarScene::m_imgScoreImage = "images/game/xp.png";
}
