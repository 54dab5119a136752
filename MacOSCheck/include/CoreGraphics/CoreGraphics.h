// Core Graphics as the backend uses it: geometry and drawing, and keyboard events with the event tap.
#pragma once
#include <CoreGraphics/CGDrawing.h>
#include <CoreGraphics/CGEvent.h>
