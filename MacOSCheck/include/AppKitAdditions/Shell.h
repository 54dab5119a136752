// AppKit members the shell (status item, alerts, about panel, shortcut window) uses that GNUstep
// lacks, declared from Apple's public documentation for the compile check only (see
// MacOSCheck/README.md). Not Apple's header.
#pragma once

NS_ASSUME_NONNULL_BEGIN

// --- Status item and its image
@interface NSStatusItem (VQShell)
@property(readonly, strong, nullable) NSStatusBarButton* button;
@end

@interface NSImage (VQShell)
+ (nullable NSImage*)imageWithSystemSymbolName:(NSString*)name accessibilityDescription:(nullable NSString*)description;
- (void)setTemplate:(BOOL)isTemplate;
- (BOOL)isTemplate;
@property(copy, nullable) NSString* accessibilityDescription;
@end

@interface NSStatusBar (VQShell)
- (void)removeStatusItem:(NSStatusItem*)item;
@end

// --- The menu. GNUstep declares these too, without nullability; Apple's are audited.
@interface NSMenu (VQShell)
- (void)removeAllItems;
- (void)addItem:(NSMenuItem*)newItem;
@end

@interface NSMenuItem (VQShell)
- (instancetype)initWithTitle:(NSString*)string action:(nullable SEL)selector keyEquivalent:(NSString*)charCode;
@end

@interface NSAlert (VQShell)
- (NSButton*)addButtonWithTitle:(NSString*)title;
@end

// --- The application: activation policy, activation and about panel
@interface NSApplication (VQShell)
- (BOOL)setActivationPolicy:(NSApplicationActivationPolicy)activationPolicy;
// Cooperative activation; from macOS 14 the flag of the older call is ignored.
- (void)activate API_AVAILABLE(macos(14.0));
- (void)activateIgnoringOtherApps:(BOOL)flag API_DEPRECATED("Use -activate", macos(10.0, 14.0));
@end

typedef NSString* NSAboutPanelOptionKey;
APPKIT_EXPORT NSAboutPanelOptionKey const NSAboutPanelOptionCredits;
APPKIT_EXPORT NSAboutPanelOptionKey const NSAboutPanelOptionApplicationName;
APPKIT_EXPORT NSAboutPanelOptionKey const NSAboutPanelOptionApplicationVersion;

// --- The shortcut window's controls
@interface NSView (VQShell)
@property(copy, nullable) NSUserInterfaceItemIdentifier identifier;
@end

@interface NSControl (VQShell)
@property NSLineBreakMode lineBreakMode;
@end

@interface NSTextField (VQShell)
+ (instancetype)labelWithString:(NSString*)stringValue;
@property(copy, nullable) NSString* placeholderString;
@end

@interface NSSearchField (VQShell)
@property BOOL sendsWholeSearchString;
@property BOOL sendsSearchStringImmediately;
@end

@interface NSTableColumn (VQShell)
@property(copy) NSString* title;
@end

@interface NSTableView (VQShell)
- (nullable __kindof NSView*)makeViewWithIdentifier:(NSUserInterfaceItemIdentifier)identifier owner:(nullable id)owner;
- (nullable __kindof NSView*)viewAtColumn:(NSInteger)column row:(NSInteger)row makeIfNecessary:(BOOL)makeIfNecessary;
@end

typedef NSString* NSFontTextStyle;
typedef NSString* NSFontTextStyleOptionKey;
APPKIT_EXPORT NSFontTextStyle const NSFontTextStyleCaption1;

@interface NSFont (VQShell)
+ (NSFont*)preferredFontForTextStyle:(NSFontTextStyle)style
                             options:(NSDictionary<NSFontTextStyleOptionKey, id>*)options;
@end

NS_ASSUME_NONNULL_END
