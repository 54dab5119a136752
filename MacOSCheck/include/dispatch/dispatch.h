// libdispatch: queues, work blocks, time, declared from Apple's public
// documentation for the compile check only (see MacOSCheck/README.md). Not Apple's header.
#pragma once
#include <CoreFoundation/CoreFoundation.h>

#ifndef __OBJC__
#error "the compile check reads dispatch objects only as Objective-C objects"
#endif
#import <Foundation/NSObject.h>

// As with OS_OBJECT_USE_OBJC on Apple: dispatch objects are Objective-C objects, so ARC retains and
// releases them, and a create function hands over a reference the caller owns.
#define DISPATCH_RETURNS_RETAINED __attribute__((ns_returns_retained))
#define DISPATCH_NOESCAPE __attribute__((noescape))
// clang-format off
#define VQ_DISPATCH_DECL(name) \
    @protocol OS_##name <OS_dispatch_object> @end \
    typedef NSObject<OS_##name>* name##_t
// clang-format on

@protocol OS_dispatch_object <NSObject>
@end
typedef NSObject<OS_dispatch_object>* dispatch_object_t;
VQ_DISPATCH_DECL(dispatch_queue);
VQ_DISPATCH_DECL(dispatch_queue_attr);
VQ_DISPATCH_DECL(dispatch_source);
VQ_DISPATCH_DECL(dispatch_semaphore);

typedef void (^dispatch_block_t)(void);
typedef void (*dispatch_function_t)(void* context);

typedef uint64_t dispatch_time_t;
#define DISPATCH_TIME_NOW (0ull)
#define DISPATCH_TIME_FOREVER (~0ull)
#define NSEC_PER_SEC 1000000000ull
#define NSEC_PER_MSEC 1000000ull

typedef enum : unsigned int { QOS_CLASS_USER_INTERACTIVE = 0x21 } qos_class_t;
typedef qos_class_t dispatch_qos_class_t;

#define DISPATCH_QUEUE_SERIAL NULL
#define DISPATCH_QUEUE_PRIORITY_DEFAULT 0
#define DISPATCH_CURRENT_QUEUE_LABEL NULL

VQ_EXTERN_C dispatch_queue_t dispatch_get_main_queue(void);
VQ_EXTERN_C dispatch_queue_t dispatch_get_global_queue(intptr_t identifier, uintptr_t flags);
VQ_EXTERN_C dispatch_queue_attr_t dispatch_queue_attr_make_with_qos_class(dispatch_queue_attr_t attr,
                                                                          dispatch_qos_class_t qos_class,
                                                                          int relative_priority);
VQ_EXTERN_C dispatch_queue_t dispatch_queue_create(const char* label,
                                                   dispatch_queue_attr_t attr) DISPATCH_RETURNS_RETAINED;
VQ_EXTERN_C const char* dispatch_queue_get_label(dispatch_queue_t queue);
VQ_EXTERN_C void dispatch_queue_set_specific(dispatch_queue_t queue, const void* key, void* context,
                                             dispatch_function_t destructor);
VQ_EXTERN_C void* dispatch_get_specific(const void* key);

VQ_EXTERN_C void dispatch_async(dispatch_queue_t queue, dispatch_block_t block);
VQ_EXTERN_C void dispatch_sync(dispatch_queue_t queue, DISPATCH_NOESCAPE dispatch_block_t block);
VQ_EXTERN_C void dispatch_after(dispatch_time_t when, dispatch_queue_t queue, dispatch_block_t block);
VQ_EXTERN_C dispatch_time_t dispatch_time(dispatch_time_t when, int64_t delta);

VQ_EXTERN_C void dispatch_suspend(dispatch_object_t object);
VQ_EXTERN_C void dispatch_resume(dispatch_object_t object);

typedef const struct dispatch_source_type_s* dispatch_source_type_t;
VQ_EXTERN_C const struct dispatch_source_type_s _dispatch_source_type_timer;
#define DISPATCH_SOURCE_TYPE_TIMER (&_dispatch_source_type_timer)
VQ_EXTERN_C dispatch_source_t dispatch_source_create(dispatch_source_type_t type, uintptr_t handle, uintptr_t mask,
                                                     dispatch_queue_t queue) DISPATCH_RETURNS_RETAINED;
VQ_EXTERN_C void dispatch_source_set_timer(dispatch_source_t source, dispatch_time_t start, uint64_t interval,
                                           uint64_t leeway);
VQ_EXTERN_C void dispatch_source_set_event_handler(dispatch_source_t source, dispatch_block_t handler);
VQ_EXTERN_C void dispatch_source_cancel(dispatch_source_t source);

VQ_EXTERN_C dispatch_semaphore_t dispatch_semaphore_create(intptr_t value) DISPATCH_RETURNS_RETAINED;
VQ_EXTERN_C intptr_t dispatch_semaphore_wait(dispatch_semaphore_t semaphore, dispatch_time_t timeout);
VQ_EXTERN_C intptr_t dispatch_semaphore_signal(dispatch_semaphore_t semaphore);
