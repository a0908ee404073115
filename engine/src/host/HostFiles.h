#pragma once
// The two file-system steps that differ between hosts. On a desktop they are the kernel's;
// in a browser the files live in memory and are copied to the page's persistent storage.
#include <string>

namespace reef {

// The last step of an atomic file replacement: making the folder's new entry durable. True
// when the entries are (or, in a browser, are on their way to be) kept across a restart.
bool syncFolder(const std::string& folder);

// Renames from to to unless to exists; false with errno EEXIST when it does, so an earlier
// file is never replaced by a later one.
bool renameWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace reef
