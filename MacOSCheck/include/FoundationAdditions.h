// Foundation members the backend uses that GNUstep lacks, declared from Apple's public documentation
// for the compile check only (see MacOSCheck/README.md). Not Apple's header.
#pragma once

@interface NSFileManager (VQAdditions)
- (NSArray<NSURL*>*)URLsForDirectory:(NSSearchPathDirectory)directory inDomains:(NSSearchPathDomainMask)domainMask;
@end

@interface NSUserDefaults (VQAdditions)
- (instancetype)initWithSuiteName:(NSString*)suiteName;
@end

// NSQualityOfService comes with GNUstep's NSBackgroundActivityScheduler.
#import <Foundation/NSBackgroundActivityScheduler.h>
@interface NSThread (VQAdditions)
- (instancetype)initWithBlock:(void (^)(void))block;
@property NSQualityOfService qualityOfService;
@end
