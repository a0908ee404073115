#include "progress/CalendarScene.h"

std::string CalendarScene::m_imgButtonPlay = "calendar/button.png";
std::string CalendarScene::m_imgButtonPlayHover = "calendar/button_hover.png";
std::string CalendarScene::m_imgButtonPlayDisabled = "calendar/button_disabled.png";
reef::Vec2 CalendarScene::m_imgButtonPlayOffset{0.0f, 0.0f};
reef::Color3B CalendarScene::m_imgButtonPlayColor = reef::Color3B::BLACK;
std::string CalendarScene::m_imgButtonMenu = "calendar/button.png";
std::string CalendarScene::m_imgButtonMenuHover = "calendar/button_hover.png";
std::string CalendarScene::m_imgButtonMenuDisabled = "calendar/button_disabled.png";
reef::Vec2 CalendarScene::m_imgButtonMenuOffset{0.0f, 0.0f};
reef::Color3B CalendarScene::m_imgButtonMenuColor = reef::Color3B::BLACK;
std::string CalendarScene::m_bgImage;
reef::Color3B CalendarScene::m_textColor = reef::Color3B::WHITE;
std::string CalendarScene::m_imgScoreImage;
bool CalendarScene::mEnableScoreImage = false;
