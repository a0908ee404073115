#include "reef/SdlRunLoop.h"
#include "reef/Application.h"

namespace reef {

// On a desktop the loop owns the thread until the game ends.
int Application::run(const RunOptions& options) {
    SdlRunLoop loop(*this, options);
    return loop.run();
}

}  // namespace reef
