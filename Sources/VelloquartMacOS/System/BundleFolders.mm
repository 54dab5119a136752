#include "VelloquartMacOS/System/BundleFolders.h"

#import <Foundation/Foundation.h>

namespace velloquart::macos {

namespace {

std::optional<std::filesystem::path> pathOf(NSString* path) {
    if (!path) return std::nullopt;
    return std::filesystem::path(path.fileSystemRepresentation);
}

}  // namespace

FileSystemFolders bundleFolders() {
    NSURL* support = [NSFileManager.defaultManager URLsForDirectory:NSApplicationSupportDirectory
                                                          inDomains:NSUserDomainMask]
                         .firstObject;
    // The development folder is the one the core records at build time.
    return FileSystemFolders(pathOf(NSBundle.mainBundle.resourcePath),
                             pathOf(support.path),
                             FileSystemFolders::forThisProgram().developmentKeymapFolder());
}

}  // namespace velloquart::macos
