// The widget gallery (resources/UI/gallery, shown by --gallery): one of each widget kind, wired so a script or
// a person can see each respond. Its components are registered with the built-in UI types.
#pragma once

#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace plat {

// Wires the gallery's widgets to its status texts; Escape quits.
class GalleryDemo : public Component {
  PLAT_COMPONENT(GalleryDemo)
 public:
  Ref<Button> btnClick;
  Ref<Text> clickCount;
  Ref<Toggle> toggleSound;
  std::vector<Ref<Toggle>> tabs;
  Ref<Text> toggleStatus;
  Ref<Slider> slider;
  Ref<Text> sliderValue;
  Ref<ScrollRect> scroll;
  Ref<Text> scrollStatus;
  float rowPitch = 80;
  Ref<Dropdown> dropdown;
  Ref<InputField> input;
  Ref<Text> formStatus;
  int clicks = 0;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void RefreshStatus();
};

// Follows the pointer while dragged and goes back home unless a drop target took it.
class GalleryDragItem : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  PLAT_COMPONENT(GalleryDragItem)
 public:
  bool dropped = false;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  Vec3 home_{};
  Vec2 grab_{};
};

// Accepts a GalleryDragItem dropped on it: centres it and says so in its label.
class GalleryDropTarget : public Component, public IDropHandler {
  PLAT_COMPONENT(GalleryDropTarget)
 public:
  Ref<Text> label;
  Ref<GameObject> slot;  // where an accepted item sits (the target's centre when unset)
  std::string acceptedText = "Dropped!";
  void OnDrop(PointerEventData& e) override;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
};

}  // namespace plat
