#pragma once
// The HUD's creature makers, drawn with the game's own Enemy and Player.
#include "kit/CreatureArt.h"

CreatureArt gameCreatureArt();
