// Connects the mini-game catalogue to the menus: fills the menu slots (more-games button, remote switch,
// start-up) and the catalogue's own openers. The program calls it once before the start scene is built.
#pragma once

namespace minigames {
void InstallMenuHooks();
}
