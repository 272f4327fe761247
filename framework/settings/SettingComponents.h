// Makes the framework's screen components creatable from templates by class name: OrvLanguageComponent,
// OrvLanguageImage, NightModeComponent, ColorList. Call once at start-up; it links their files in even
// when the program names them only in templates.
#pragma once

void RegisterSettingComponents();
