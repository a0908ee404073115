// A page cannot start programs: the desktop services' helpers (notifier, opener) are never
// available in a browser, and the services keep their records without them.
#include "localplatform/ExternalCommand.h"

namespace localplatform {

bool ExternalCommand::isAvailable(const std::string&) { return false; }

bool ExternalCommand::start(const std::vector<std::string>&) { return false; }

}  // namespace localplatform
