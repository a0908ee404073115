#pragma once
// A rating request on a desktop: recorded (time, one line each) and, when a project page is
// configured and xdg-open is installed, the page opens in the browser.
#include <string>

namespace localplatform {

class RatingRequest {
public:
    RatingRequest(std::string recordPath, std::string projectUrl, bool useBrowser);

    void show();

private:
    std::string m_recordPath;
    std::string m_projectUrl;
    bool m_useBrowser;
};

}  // namespace localplatform
