#pragma once
// The calendar of daily challenges. Its look is class-wide: the start-up assigns these
// members before any calendar is shown; the values here are the ones before start-up.
#include "reef/Layer.h"
#include "reef/Types.h"

#include <string>

class CalendarScene : public reef::Layer {
public:
    static std::string m_imgButtonPlay;
    static std::string m_imgButtonPlayHover;
    static std::string m_imgButtonPlayDisabled;
    static reef::Vec2 m_imgButtonPlayOffset;
    static reef::Color3B m_imgButtonPlayColor;
    static std::string m_imgButtonMenu;
    static std::string m_imgButtonMenuHover;
    static std::string m_imgButtonMenuDisabled;
    static reef::Vec2 m_imgButtonMenuOffset;
    static reef::Color3B m_imgButtonMenuColor;
    static std::string m_bgImage;
    static reef::Color3B m_textColor;
    static std::string m_imgScoreImage;
    static bool mEnableScoreImage;
};
