/*
 * Gives widget tests a running scene to attach nodes to and a way to tell which picture a sprite
 * shows.
 */
#pragma once
// The screen fixture with a scene to put the game's widgets on.
#include "support/ScreenFixture.h"

#include "data/CalendarManager.h"
#include "data/CloudSaveManager.h"
#include "data/GameManager.h"
#include "data/QuestManager.h"
#include "reef/Label.h"
#include "reef/Sprite.h"
#include "reef/Texture.h"

#include <string>

class HudFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        scene = runScene();
        expectNoLeaks();
    }

    // Compares textures, not file names, so it relies on the cache giving the same texture for the
    // same path.
    static bool shows(const reef::Sprite* sprite, const std::string& picture) {
        return sprite->getTexture() == reef::TextureCache::getInstance().addImage(picture);
    }

    reef::Scene* scene = nullptr;
};
