#include "VelloquartMacOS/Support/Strings.h"

namespace velloquart::macos {

NSString* toNSString(std::string_view text) {
    NSString* string = [[NSString alloc] initWithBytes:text.data() length:text.size() encoding:NSUTF8StringEncoding];
    return string ?: @"";
}

std::string toString(NSString* text) {
    if (!text) return {};
    const char* bytes = text.UTF8String;
    return bytes ? std::string(bytes) : std::string();
}

std::optional<std::string> toString(CFTypeRef text) {
    if (!text || CFGetTypeID(text) != CFStringGetTypeID()) return std::nullopt;
    return toString((__bridge NSString*)text);
}

std::u16string toU16String(NSString* text) {
    std::u16string units(text.length, u'\0');
    [text getCharacters:reinterpret_cast<unichar*>(units.data()) range:NSMakeRange(0, text.length)];
    return units;
}

}  // namespace velloquart::macos
