/*
 * Looks up the configured game-service table in either direction by a linear scan that returns the
 * first match, with an empty text or 0 when none matches.
 */
#include "platform/GameServiceIds.h"

#include "gillcrest_config/BuildConfig.h"

std::string GameServiceIds::identifier(int serial) {
    for (const gillcrest_config::GameService& service : gillcrest_config::kGameServices) {
        if (service.serial == serial) return service.identifier;
    }
    return "";
}

int GameServiceIds::serialOf(const std::string& identifier) {
    for (const gillcrest_config::GameService& service : gillcrest_config::kGameServices) {
        if (service.identifier == identifier) return service.serial;
    }
    return 0;
}
