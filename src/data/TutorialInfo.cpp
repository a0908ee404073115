/*
 * Builds a page record holding its own copies of the four strings and returns it already
 * autoreleased, so callers do not release it.
 */
#include "data/TutorialInfo.h"

TutorialInfo::TutorialInfo(const std::string& id, const std::string& title, const std::string& text,
                           const std::string& image)
    : id(id), title(title), text(text), image(image) {}

TutorialInfo* TutorialInfo::create(const std::string& id, const std::string& title, const std::string& text,
                                   const std::string& image) {
    auto* info = new TutorialInfo(id, title, text, image);
    info->autorelease();
    return info;
}
