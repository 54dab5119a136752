// Included by GoogleTest's headers on Apple platforms; they use nothing from it that the compile
// check's macOS target lacks. Not Apple's header.
#pragma once
