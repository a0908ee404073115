#pragma once
// Starting a desktop helper program (notify-send, xdg-open) without a shell: the arguments
// go to the program as they are, so no text can turn into a command.
#include <string>
#include <vector>

namespace localplatform {

class ExternalCommand {
public:
    static bool isAvailable(const std::string& program);
    // Starts argv[0] found on PATH and does not wait for it; false when it could not start.
    static bool start(const std::vector<std::string>& argv);

private:
    static void reapFinished();
};

}  // namespace localplatform
