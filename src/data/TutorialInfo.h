#pragma once
// One tutorial page: title and text are translation keys of the group "tutorial", image the
// path of the page's picture.
#include "reef/Ref.h"

#include <string>

class TutorialInfo : public reef::Ref {
public:
    const std::string id;
    const std::string title;
    const std::string text;
    const std::string image;

    static TutorialInfo* create(const std::string& id, const std::string& title, const std::string& text,
                                const std::string& image);

private:
    TutorialInfo(const std::string& id, const std::string& title, const std::string& text, const std::string& image);
};
