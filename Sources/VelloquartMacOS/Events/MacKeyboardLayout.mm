#include "VelloquartMacOS/Events/MacKeyboardLayout.h"

#include <Carbon/Carbon.h>
#import <Foundation/Foundation.h>

#include <mutex>
#include <utility>

#include "VelloquartMacOS/Support/CFRef.h"

// Calls a block for each change of the selected input source.
@interface VQInputSourceObserver : NSObject
- (instancetype)initWithHandler:(void (^)(void))handler;
- (void)selectedInputSourceChanged:(NSNotification*)notification;
@end

@implementation VQInputSourceObserver {
    void (^_handler)(void);
}

- (instancetype)initWithHandler:(void (^)(void))handler {
    if ((self = [super init])) _handler = handler;
    return self;
}

- (void)selectedInputSourceChanged:(NSNotification*)notification {
    (void)notification;
    _handler();
}

@end

namespace velloquart::macos {
namespace {

using Kind = KeyboardLayout::Translation::Kind;

// Room for what one key produces; a layout may give a key a short string.
constexpr UniCharCount kMaxUnits = 4;

// NOTE: 'uchr' layouts give the keys that type nothing the old Mac character codes of their kind: Home 0x01,
// End 0x04, Help 0x05, Page Up 0x0B, Page Down 0x0C, every function key 0x10, the arrows 0x1C to 0x1F.
// Return, Tab, Escape and the delete keys keep their control characters, as elsewhere.
bool isKeyWithoutCharacter(UniChar unit) {
    return unit == 0x01 || unit == 0x04 || unit == 0x05 || unit == 0x0B || unit == 0x0C || unit == 0x10 ||
           (unit >= 0x1C && unit <= 0x1F);
}

}  // namespace

// The layout that translations use now; replaced whole on the main thread.
struct MacKeyboardLayout::Current {
    void refresh() {
        auto data = std::make_shared<const LayoutData>(currentLayoutData());
        const std::lock_guard lock(mutex);
        layout = std::move(data);
    }
    std::shared_ptr<const LayoutData> get() const {
        const std::lock_guard lock(mutex);
        return layout;
    }

    mutable std::mutex mutex;
    std::shared_ptr<const LayoutData> layout;
};

// Observes the distributed notification of a new input source for as long as it lives.
class MacKeyboardLayout::SelectionObserver {
public:
    explicit SelectionObserver(std::weak_ptr<Current> current) {
        observer_ = [[VQInputSourceObserver alloc] initWithHandler:^{
          // The input sources are read on the main thread only.
          dispatch_async(dispatch_get_main_queue(), ^{
            if (const auto live = current.lock()) live->refresh();
          });
        }];
        // NOTE: AppKit holds distributed notifications back while the application is not active, which
        // for a menu-bar agent is nearly always; this one must come at once.
        [[NSDistributedNotificationCenter defaultCenter]
                   addObserver:observer_
                      selector:@selector(selectedInputSourceChanged:)
                          name:(__bridge NSString*)kTISNotifySelectedKeyboardInputSourceChanged
                        object:nil
            suspensionBehavior:NSNotificationSuspensionBehaviorDeliverImmediately];
    }
    SelectionObserver(const SelectionObserver&) = delete;
    SelectionObserver& operator=(const SelectionObserver&) = delete;
    ~SelectionObserver() { [[NSDistributedNotificationCenter defaultCenter] removeObserver:observer_]; }

private:
    VQInputSourceObserver* observer_;
};

MacKeyboardLayout::MacKeyboardLayout() : current_(std::make_shared<Current>()) {
    current_->refresh();
    observer_ = std::make_unique<SelectionObserver>(current_);
}

MacKeyboardLayout::~MacKeyboardLayout() = default;

KeyboardLayout::Translation MacKeyboardLayout::translate(std::uint16_t keyCode) const {
    return translateIn(*current_->get(), keyCode);
}

MacKeyboardLayout::LayoutData MacKeyboardLayout::currentLayoutData() {
    const auto source = CFRef<TISInputSourceRef>::adopt(TISCopyCurrentKeyboardLayoutInputSource());
    if (!source) return {};
    const auto data = static_cast<CFDataRef>(TISGetInputSourceProperty(source.get(), kTISPropertyUnicodeKeyLayoutData));
    if (!data) return {};
    const UInt8* bytes = CFDataGetBytePtr(data);
    return {std::vector<std::uint8_t>(bytes, bytes + CFDataGetLength(data)), LMGetKbdType()};
}

KeyboardLayout::Translation MacKeyboardLayout::translateIn(const LayoutData& layout, std::uint16_t keyCode) {
    if (layout.bytes.empty()) return {Kind::noLayoutData, {}};
    UInt32 deadKeyState = 0;
    UniChar units[kMaxUnits] = {};
    UniCharCount length = 0;
    // No translate options: a dead key is reported through the dead-key state, not turned into its mark.
    const OSStatus status = UCKeyTranslate(reinterpret_cast<const UCKeyboardLayout*>(layout.bytes.data()),
                                           keyCode,
                                           kUCKeyActionDown,
                                           0,
                                           layout.keyboardType,
                                           0,
                                           &deadKeyState,
                                           kMaxUnits,
                                           &length,
                                           units);
    if (status != noErr) return {Kind::nothingProduced, {}};
    if (length == 0) return {deadKeyState != 0 ? Kind::deadKey : Kind::nothingProduced, {}};
    if (length == 1 && isKeyWithoutCharacter(units[0])) return {Kind::nothingProduced, {}};
    return {Kind::produced, std::u16string(units, units + length)};
}

}  // namespace velloquart::macos
