/*
 * Swaps CalendarScene's static look fields for the shipped ones and later writes the earlier
 * values back, using a Look value as the store between current and assign.
 */
#include "support/ShippedCalendarLook.h"

#include "app/CalendarLook.h"
#include "game/GameCreatureArt.h"
#include "progress/CalendarScene.h"

// The look is copied in the initializer list, before the body overwrites it; copied later, the
// destructor would restore the shipped look instead.
ShippedCalendarLook::ShippedCalendarLook() : m_kept(current()) {
    assignCalendarLook();
    CalendarScene::m_creatureArt = gameCreatureArt();
}

ShippedCalendarLook::~ShippedCalendarLook() { assign(m_kept); }

ShippedCalendarLook::Look ShippedCalendarLook::current() {
    using C = CalendarScene;
    // Values are matched to Look's members by position. Neighbouring strings share a type, so a
    // swapped pair would still compile; a new field needs its place here and in assign.
    return {C::m_imgButtonPlay,  C::m_imgButtonPlayHover, C::m_imgButtonPlayDisabled, C::m_imgButtonPlayOffset,
            C::m_imgButtonPlayColor, C::m_imgButtonMenu, C::m_imgButtonMenuHover,  C::m_imgButtonMenuDisabled,
            C::m_imgButtonMenuOffset, C::m_imgButtonMenuColor, C::m_bgImage,       C::m_textColor,
            C::m_imgScoreImage,  C::mEnableScoreImage,  C::m_creatureArt};
}

void ShippedCalendarLook::assign(const Look& look) {
    using C = CalendarScene;
    C::m_imgButtonPlay = look.playImage;
    C::m_imgButtonPlayHover = look.playHoverImage;
    C::m_imgButtonPlayDisabled = look.playDisabledImage;
    C::m_imgButtonPlayOffset = look.playOffset;
    C::m_imgButtonPlayColor = look.playColor;
    C::m_imgButtonMenu = look.menuImage;
    C::m_imgButtonMenuHover = look.menuHoverImage;
    C::m_imgButtonMenuDisabled = look.menuDisabledImage;
    C::m_imgButtonMenuOffset = look.menuOffset;
    C::m_imgButtonMenuColor = look.menuColor;
    C::m_bgImage = look.background;
    C::m_textColor = look.textColor;
    C::m_imgScoreImage = look.scoreImage;
    C::mEnableScoreImage = look.scoreImageShown;
    C::m_creatureArt = look.creatureArt;
}
