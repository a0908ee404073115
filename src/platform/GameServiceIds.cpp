#include "platform/GameServiceIds.h"

#include "gillcrest_config/BuildConfig.h"

std::string GameServiceIds::identifier(int serial) {
    for (const gillcrest_config::GameService& service : gillcrest_config::kGameServices) {
        if (service.serial == serial) return service.identifier;
    }
    return "";
}
