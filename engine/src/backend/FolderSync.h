#pragma once
// The last step of an atomic file replacement: making the folder's new entry durable. On a
// desktop that is an fsync of the folder; in a browser it copies the in-memory file system
// to the page's persistent storage.
#include <string>

namespace reef {

// True when the folder's entries are (or are on their way to be) kept across a restart.
bool syncFolder(const std::string& folder);

}  // namespace reef
