#include "VelloquartMacOS/System/MacScriptRunner.h"

#include "VelloquartMacOS/Support/Strings.h"

#import <Foundation/Foundation.h>

#include <mutex>

namespace velloquart::macos {

std::optional<std::string> MacScriptRunner::run(const std::string& source) {
    // NOTE: old NSAppleScript documentation asks for the main thread, but the script runs where the step
    // runs, on the work queue. Hopping to the main thread would freeze the overlay for the script's length
    // and deadlock when the main thread waits for the work queue (as it does while replacing the
    // controller). Scripts are run one at a time instead, so none shares the scripting component with another.
    static std::mutex running;
    const std::lock_guard lock(running);
    @autoreleasepool {
        NSAppleScript* script = [[NSAppleScript alloc] initWithSource:toNSString(source)];
        if (!script) return "The script could not be read.";
        NSDictionary<NSString*, id>* error = nil;
        if ([script executeAndReturnError:&error]) return std::nullopt;
        id message = error[NSAppleScriptErrorMessage];
        if ([message isKindOfClass:[NSString class]] && [message length] > 0) return toString(message);
        return "The script failed without a message.";
    }
}

}  // namespace velloquart::macos
