#pragma once
// The one way a screen reads a visible text: the key's translation in the group, in the
// player's language ("" when it has none, as the translation files decide).
#include <string>

std::string tr(const std::string& key, const std::string& group);
