// Registers the canvas's own component types with the template registry. Kept explicit (not per-file
// registrars) so every type is linked in even when the program never names it outside templates.
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Template.h"

namespace plat {

void RegisterBuiltinUIComponents() {
#define REG(T) ComponentRegistry::Register(#T, [] { return std::make_shared<T>(); })
  REG(Canvas);
  REG(CanvasScaler);
  REG(CanvasGroup);
  REG(Image);
  REG(RawImage);
  REG(Text);
  REG(Mask);
  REG(RectMask2D);
  REG(Button);
  REG(Toggle);
  REG(ToggleGroup);
  REG(Slider);
  REG(ScrollRect);
  REG(HorizontalLayoutGroup);
  REG(VerticalLayoutGroup);
  REG(GridLayoutGroup);
  REG(ContentSizeFitter);
  REG(LayoutElement);
  REG(Dropdown);
  REG(InputField);
  REG(GalleryDemo);
  REG(GalleryDragItem);
  REG(GalleryDropTarget);
#undef REG
}

}  // namespace plat
