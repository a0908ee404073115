#pragma once
// Pictures for the engine showcase, drawn in code so the showcase needs no asset files:
// anti-aliased shapes with a soft outline, in straight RGBA.
#include "reef/Texture.h"
#include "reef/Types.h"

class ShowcaseArt {
public:
    // A vertical gradient from top to bottom colour, to be stretched over the screen.
    static reef::Image gradient(const reef::Color4B& top, const reef::Color4B& bottom);
    // A see-through bubble with a bright rim and a highlight.
    static reef::Image bubble(int diameter);
    // A rounded plate with a border (buttons and table cells).
    static reef::Image plate(int width, int height, const reef::Color4B& fill, const reef::Color4B& border);
    // A round fish facing right: body, tail, fin and eye.
    static reef::Image fish(int width, int height, const reef::Color4B& body, const reef::Color4B& fin);
    // A five-armed starfish.
    static reef::Image starfish(int size, const reef::Color4B& color);
};
