#pragma once
// Where the application's keymaps live: in its bundle, in the user's Application Support folder and,
// for a build run from the build tree, beside the sources.
#include "VelloquartCore/Local/FileSystemFolders.h"

namespace velloquart::macos {

FileSystemFolders bundleFolders();

}  // namespace velloquart::macos
