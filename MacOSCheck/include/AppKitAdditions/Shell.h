// AppKit members the shell (status item, alerts, about panel, shortcut window) uses that GNUstep lacks.
#pragma once
