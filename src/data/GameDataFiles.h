#pragma once
// The XML files the game reads its content from (catalogues, quests, the language list and
// every language's texts), checked once before any play: a game that would show blank buttons
// or an empty sea says instead which file is wrong and why.
#include <string>

namespace GameDataFiles {

// "" when every file is there, well formed and holds its root element; otherwise what is wrong
// with the first one that is not, naming the file.
std::string check();

}  // namespace GameDataFiles
