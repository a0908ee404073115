#pragma once
// The calendar's look as the game ships it (assigned at launch), for the life of a fixture:
// made, it keeps the look it finds and assigns the shipped one; gone, it puts the kept one
// back. A test that starts the application or tries another look so leaves nothing behind
// for the next test in the same program, and every calendar test sees what a player sees.
#include <string>

#include "kit/CreatureArt.h"
#include "reef/Types.h"

class ShippedCalendarLook {
public:
    ShippedCalendarLook();
    ~ShippedCalendarLook();
    ShippedCalendarLook(const ShippedCalendarLook&) = delete;
    ShippedCalendarLook& operator=(const ShippedCalendarLook&) = delete;

private:
    struct Look {
        std::string playImage, playHoverImage, playDisabledImage;
        reef::Vec2 playOffset;
        reef::Color3B playColor;
        std::string menuImage, menuHoverImage, menuDisabledImage;
        reef::Vec2 menuOffset;
        reef::Color3B menuColor;
        std::string background;
        reef::Color3B textColor;
        std::string scoreImage;
        bool scoreImageShown = false;
        CreatureArt creatureArt;
    };
    static Look current();
    static void assign(const Look& look);

    Look m_kept;
};
