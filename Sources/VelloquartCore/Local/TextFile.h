#pragma once
// Reading a whole text file from the local file system, safely: only regular files (links
// followed), never more than a stated size, and UTF-8 only. A file named by a user may be a FIFO,
// a device or a link to /dev/zero; reading such a thing would hang or grow without end.
#include "VelloquartCore/Platform/Folders.h"

#include <cstddef>
#include <filesystem>

namespace velloquart {

FileText readTextFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace velloquart
