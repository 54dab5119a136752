// AppKit members the overlay's panels, views and screens use that GNUstep lacks.
#pragma once
