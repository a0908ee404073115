#pragma once
// Fixes the engine's clock at noon of a local calendar day, so "today" is that day wherever
// and whenever the tests run. The fixtures put the system time back.
void fixToday(int year, int month, int day);
