// Velloquart.app's entry: the shared application with our delegate, no Dock icon, and its event loop.
#import <AppKit/AppKit.h>

#include "VelloquartApp/Shell/AppDelegate.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartMacOS/App/MacDesktop.h"
#include "VelloquartMacOS/Shell/MacCheatSheetWindow.h"
#include "VelloquartMacOS/System/MacSerialQueue.h"

#include <memory>

using namespace velloquart;

// Hands the application's launch to the program's own delegate, which it owns with the desktop
// that delegate runs on.
@interface VQApplicationDelegate : NSObject <NSApplicationDelegate>
@end

@implementation VQApplicationDelegate {
    std::unique_ptr<macos::MacDesktop> _desktop;
    std::unique_ptr<AppDelegate> _delegate;
}

- (void)applicationDidFinishLaunching:(NSNotification*)notification {
    (void)notification;
    _desktop = std::make_unique<macos::MacDesktop>();
    AppDelegate::Options options;
    const Folders& folders = _desktop->folders();
    options.loadKeymap = [&folders](const std::string& name) { return KeymapLoader::bundled(name, folders); };
    options.makeWorkQueue = [] { return std::make_unique<macos::MacSerialQueue>("Velloquart.work"); };
    options.makeCheatSheetWindow = [](CheatSheet model) {
        return std::make_unique<macos::MacCheatSheetWindow>(std::move(model));
    };
    _delegate = std::make_unique<AppDelegate>(
        _desktop->corePlatform(), _desktop->appPlatform(), _desktop->scripts(), std::move(options));
    _delegate->applicationDidFinishLaunching();
}

- (void)applicationWillTerminate:(NSNotification*)notification {
    (void)notification;
    // The delegate first: its tap thread and work queue call into the desktop's services.
    _delegate.reset();
    _desktop.reset();
}

@end

int main() {
    @autoreleasepool {
        NSApplication* application = [NSApplication sharedApplication];
        VQApplicationDelegate* delegate = [[VQApplicationDelegate alloc] init];
        application.delegate = delegate;
        [application setActivationPolicy:NSApplicationActivationPolicyAccessory];
        [application run];
    }
    return 0;
}
