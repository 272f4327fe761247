// Registers the UI framework's components (tweens, kit tweeners, lists, tabs, pointer widgets) by class name
// with the template registry, so screen templates can carry them. Call once at start-up.
#pragma once

void RegisterUIComponents();
