// Registers the step animations, sprite animations, screen adapters and effects by class name with the
// template registry, so screen templates and effect resources can carry them. Call once at start-up.
#pragma once

void RegisterAnimationAndEffectComponents();
