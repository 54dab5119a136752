#include "VelloquartMacOS/Shell/MacLoginItems.h"

#import <Foundation/Foundation.h>
#include <ServiceManagement/ServiceManagement.h>

#include "VelloquartMacOS/Support/Strings.h"

namespace velloquart::macos {
namespace {

// What a failure says when the service gives no error to describe it.
constexpr const char* kNoReason = "The login item service did not say why.";

std::optional<std::string> failure(BOOL succeeded, NSError* error) {
    if (succeeded) return std::nullopt;
    NSString* description = error.localizedDescription;
    return description.length > 0 ? toString(description) : std::string(kNoReason);
}

}  // namespace

LoginItems::Status MacLoginItems::status() const {
    switch (SMAppService.mainAppService.status) {
        case SMAppServiceStatusNotRegistered: return Status::notRegistered;
        case SMAppServiceStatusEnabled: return Status::enabled;
        case SMAppServiceStatusRequiresApproval: return Status::requiresApproval;
        case SMAppServiceStatusNotFound: return Status::notFound;
    }
    // A status newer than this program: at least it is not `enabled`.
    return Status::notFound;
}

std::optional<std::string> MacLoginItems::registerItem() {
    NSError* error = nil;
    const BOOL succeeded = [SMAppService.mainAppService registerAndReturnError:&error];
    return failure(succeeded, error);
}

std::optional<std::string> MacLoginItems::unregisterItem() {
    NSError* error = nil;
    const BOOL succeeded = [SMAppService.mainAppService unregisterAndReturnError:&error];
    return failure(succeeded, error);
}

}  // namespace velloquart::macos
