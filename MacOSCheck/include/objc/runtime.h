// The include overlay for ARC: GNUstep's headers include <objc/runtime.h>, whose GCC version cannot be
// compiled by clang under ARC (it reaches into `id` and declares `Protocol **` without ownership).
// GNUstep's headers need only these runtime types from it; the backend itself uses none.
#pragma once
#include <objc/objc.h>

typedef struct objc_method* Method;
typedef struct objc_ivar* Ivar;

struct objc_method_description {
    SEL name;
    char* types;
};
