#pragma once
// The calendar screen's look in this game: its buttons are the game's standard buttons,
// its background the sea, its scores shown with the experience icon. Assigned once at launch,
// before any calendar is built.
void assignCalendarLook();
