// Layout direction of tab bars and snapping scrolls.
#pragma once

enum class DirType { Horizontal = 0, Vertical = 1 };
