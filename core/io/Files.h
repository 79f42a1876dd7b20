#pragma once
#include <string>

namespace tarvo {

// Something (a file, a folder, anything) stands at the name; a link counts by what it names.
bool Exists(const std::string& path);

// A folder stands at the name.
bool IsFolder(const std::string& path);

// May be written by this process, and is meant to be: a file or folder without any write
// permission bit counts as read-only even for the administrator, who could write it anyway.
bool Writable(const std::string& path);

// Makes each missing folder on the way to the last "/" of the path (the part after it is not
// made; a path ending in "/" makes the whole folder); false when one cannot be made.
bool MakeFolders(const std::string& path);

}  // namespace tarvo
