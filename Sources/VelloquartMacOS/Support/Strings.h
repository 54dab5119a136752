#pragma once
// UTF-8 and UTF-16 text between the program's strings and the platform's.
#import <Foundation/Foundation.h>

#include <optional>
#include <string>
#include <string_view>

namespace velloquart::macos {

NSString* toNSString(std::string_view text);
std::string toString(NSString* text);
// Nothing when the reference is null or not a string.
std::optional<std::string> toString(CFTypeRef text);
std::u16string toU16String(NSString* text);

}  // namespace velloquart::macos
