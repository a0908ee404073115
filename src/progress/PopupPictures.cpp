#include "progress/PopupPictures.h"

#include "reef/Texture.h"

#include <string>

namespace PopupPictures {

namespace {

// The loading screen's test opens both boxes and fails when one asks for a picture not here.
constexpr const char* kPictures[] = {
    "images/game/player_upgrade_box.png",  // the two boxes share it
    "images/game/new_game_box.png",
    "images/game/player_upgrade_name.png",
    "images/game/player_upgrade_value.png",
    "images/game/lock.png",
    "images/game/xp.png",
    "images/game/buttons/button.png",
    "images/game/buttons/button_hover.png",
    "images/game/buttons/button_player_info_white.png",
    "images/game/buttons/calendar.png",
    "images/game/buttons/calendar_hover.png",
    "images/game/buttons/close.png",
    "images/game/buttons/close_hover.png",
    "images/game/buttons/new_game.png",
    "images/game/buttons/new_game_hover.png",
    "images/game/buttons/plus.png",
    "images/game/buttons/plus_hover.png",
    "images/game/buttons/statistics_enemy.png",
    "images/game/buttons/statistics_enemy_hover.png",
    "images/game/buttons/statistics_math.png",
    "images/game/buttons/statistics_math_hover.png",
    "images/game/buttons/statistics_player.png",
    "images/game/buttons/statistics_player_hover.png",
};

// The per-size table shows sizes 1 to 8; the upgrade box shows the player's level (0 at first).
constexpr int kLastFishPicture = 8;

}  // namespace

void preload() {
    reef::TextureCache& cache = reef::TextureCache::getInstance();
    auto keep = [&cache](const std::string& picture) {
        cache.addImage(picture);
        cache.keepAcrossScenes(picture);  // for the popups of every screen, not only the next one
    };
    for (const char* picture : kPictures) keep(picture);
    for (int size = 0; size <= kLastFishPicture; ++size) keep("images/game/player/" + std::to_string(size) + ".png");
}

}  // namespace PopupPictures
