// Interactive widgets: the Selectable base (interactable flag, colour-tint transition over a target graphic,
// canvas-group aware), Button, Toggle with ToggleGroup, and Slider.
#pragma once

#include <vector>

#include "platform/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"
#include "platform/ui/UITypes.h"

namespace plat {

// Base of the widgets. Subclasses that override OnEnable, OnDisable, OnPointerDown, ReadTemplate
// or OnCloned must call the base version, which maintains the tint state and the shared fields.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  const char* TypeName() const override { return "Selectable"; }
  // Values match the order of the names listed in ReadTemplate.
  enum class Transition { None = 0, ColorTint = 1 };
  enum class SelectionState { Normal = 0, Highlighted, Pressed, Selected, Disabled };
  // One tint per state; the chosen one is multiplied by colorMultiplier and faded in over
  // fadeDuration.
  struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
  };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // the own graphic when not set

  bool interactable() const { return interactable_; }
  // Only stores the flag; the tint follows at the next Update.
  void interactable(bool v) { interactable_ = v; }
  // Own flag and every canvas group above (up to one that ignores its parents).
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
  void OnCloned(const std::function<GameObject*(GameObject*)>& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Recomputes the state and fades the target graphic to its colour, or sets it with zero duration
  // when instant.
  void ApplyState(bool instant);
  bool isPointerInside_ = false;
  bool isPointerDown_ = false;

 private:
  bool interactable_ = true;
  // Last state handed to ApplyState's tint, as an int; -1 matches no state and means none since
  // the last disable.
  int appliedState_ = -1;
};

class Button : public Selectable, public IPointerClickHandler {
  PLAT_COMPONENT(Button)
 public:
  // Raised by a left click while the button is active and interactable.
  UIEvent<> onClick;
  void OnPointerClick(PointerEventData& e) override;
};

class ToggleGroup;

// An on/off widget whose changes all go through Set, except for template loading, so that the
// group can refuse a switch-off.
class Toggle : public Selectable, public IPointerClickHandler {
  PLAT_COMPONENT(Toggle)
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Ref<Graphic> graphic;  // shown while on
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void isOn(bool v) { Set(v, true); }
  // Also keeps quiet the toggles that the group turns off as a result.
  void SetIsOnWithoutNotify(bool v) { Set(v, false); }
  ToggleGroup* group() const;
  void group(ToggleGroup* g);

  void OnPointerClick(PointerEventData& e) override;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
  void OnCloned(const std::function<GameObject*(GameObject*)>& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  friend class ToggleGroup;
  // Does nothing if the value is unchanged; notify governs both this toggle's event and those of
  // its group peers.
  void Set(bool v, bool notify);
  void PlayEffect(bool instant);
  bool isOn_ = false;
  // May be set while the toggle is not registered; registration follows the enabled state.
  Ref<ToggleGroup> group_;
};

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Component {
  PLAT_COMPONENT(ToggleGroup)
 public:
  // When false, Toggle::Set puts the last lit toggle back on.
  bool allowSwitchOff = false;
  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns the other toggles off.
  void NotifyToggleOn(Toggle* t, bool sendCallback = true);
  bool AnyTogglesOn() const;
  // In registration order, which also decides the toggle kept by EnsureValidState.
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  void EnsureValidState();
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;

 protected:
  // Left until Start so that toggles enabled earlier have registered.
  void Start() override { EnsureValidState(); }

 private:
  // Holds the toggles that registered on enabling; emptied references are dropped on the next
  // register or unregister.
  std::vector<Ref<Toggle>> toggles_;
};

// Keeps a value between two bounds and shows it by moving anchors. The raw value is stored, and
// the 0 to 1 position is derived from it when needed.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  PLAT_COMPONENT(Slider)
 public:
  // Numbering follows the name list in ReadTemplate, so both must change together.
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  Direction direction = Direction::LeftToRight;
  // May be given in reverse order; changing them does not adjust the value until the next Set or
  // OnEnable.
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Ref<GameObject> fillRect;    // stretched from the start to the value
  Ref<GameObject> handleRect;  // placed at the value
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void normalizedValue(float v);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  // Lets a drag start at once, so that small movements already change the value.
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
  void OnCloned(const std::function<GameObject*(GameObject*)>& map) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& e);
  float ClampValue(float v) const;
  // 0 is horizontal, 1 vertical.
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  // True when the value grows towards the lower coordinate, so positions are mirrored as 1 - n.
  bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  float value_ = 0;
  // Pointer position minus handle centre at the time of the grab; subtracted during the drag, and
  // zero after a press on the track.
  Vec2 offset_{};
};

}  // namespace plat
