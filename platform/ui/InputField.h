// Single- or multi-line text input: focused by a press, fed by typed text and editing keys while focused,
// shown through its Text (placeholder while empty), ended by Return (single line), a press elsewhere, or
// DeactivateInputField.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace plat {

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler, public IUpdateSelectedHandler {
  PLAT_COMPONENT(InputField)
 public:
  enum class ContentType {
    Standard = 0,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin
  };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // code points; 0 = none
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;
  float caretBlinkRate = 0.85f;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void text(const std::string& s) { Set(s, true); }
  void SetTextWithoutNotify(const std::string& s) { Set(s, false); }
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
  void OnCloned(const std::function<GameObject*(GameObject*)>& map) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Set(const std::string& s, bool notify);
  // Keeps what the content type allows and the limit leaves room for.
  std::string Filter(const std::string& typed) const;
  std::string text_;
  bool focused_ = false;
  float blink_ = 0;
};

}  // namespace plat
