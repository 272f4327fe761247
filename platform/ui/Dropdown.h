// Dropdown: shows the chosen option in a caption and, on click, opens a list built from its (inactive)
// template node above everything else on the canvas; picking an entry or tapping outside closes it.
// The template holds one entry node named "Item" (anywhere below it) carrying a Text (and optionally a Toggle
// whose graphic marks the chosen entry); entries are stacked downwards by the item's height.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace plat {

class Dropdown : public Selectable, public IPointerClickHandler {
  PLAT_COMPONENT(Dropdown)
 public:
  struct OptionData {
    std::string text;
    std::string image;
  };
  Ref<GameObject> templateNode;
  Ref<Text> captionText;
  Ref<Image> captionImage;
  std::vector<OptionData> options;
  UIEvent<int> onValueChanged;

  int value() const { return value_; }
  void value(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();
  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  // The open list (tests, scripts): nullptr when closed.
  GameObject* list() const { return list_.get(); }

  void OnPointerClick(PointerEventData& e) override;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
  void OnCloned(const std::function<GameObject*(GameObject*)>& map) override;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Set(int v, bool notify);
  int value_ = 0;
  Ref<GameObject> list_, blocker_;
};

}  // namespace plat
