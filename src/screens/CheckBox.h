#pragma once
// The "don't ask again" box of the start-up screens: an image item with its label to the
// right, bound to a device preference that is non-zero while the question is still asked.
// It always starts unticked, whatever the preference holds.
#include <string>

#include "data/SettingsKeys.h"
#include "reef/MenuItem.h"

class CheckBox {
public:
    static constexpr int kLabelTag = 116;

    static reef::MenuItemImage* create(const std::string& uncheckedImage, const std::string& text,
                                       const reef::MenuCallback& callback);
    // Ticks the box when the preference asked again (and stores 0), unticks it otherwise (and
    // stores 1); the choice is written to disk at once.
    static void toggle(reef::MenuItemImage* box, const IntKey& preference, const std::string& checkedImage,
                       const std::string& uncheckedImage);
};
