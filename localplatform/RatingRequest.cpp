#include "localplatform/RatingRequest.h"

#include "localplatform/ExternalCommand.h"
#include "reef/Clock.h"
#include "reef/FileUtils.h"

#include <string>

namespace localplatform {

namespace {

// Only a web address is handed to the opener, never something it could read as an option.
bool isWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

}  // namespace

RatingRequest::RatingRequest(std::string recordPath, std::string projectUrl, bool useBrowser)
    : m_recordPath(std::move(recordPath)), m_projectUrl(std::move(projectUrl)), m_useBrowser(useBrowser) {}

void RatingRequest::show() {
    reef::FileUtils::appendToFile(m_recordPath, std::to_string(reef::Clock::getInstance().now()) + " rating requested\n");
    if (m_useBrowser && isWebAddress(m_projectUrl) && ExternalCommand::isAvailable("xdg-open")) {
        ExternalCommand::start({"xdg-open", m_projectUrl});
    }
}

}  // namespace localplatform
