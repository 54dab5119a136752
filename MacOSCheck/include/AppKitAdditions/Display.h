// AppKit members the overlay's panels, views, fonts and appearance use that GNUstep lacks, declared
// from Apple's public documentation for the compile check only. Not Apple's header.
#pragma once

@interface NSFont (VQDisplayAdditions)
+ (NSFont*)systemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight;
+ (NSFont*)monospacedSystemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight;
@end

@interface NSApplication (VQDisplayAdditions)
@property(strong) NSAppearance* appearance;
@property(readonly, strong) NSAppearance* effectiveAppearance;
@end
