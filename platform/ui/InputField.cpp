/*
 * Edits a UTF-8 string at its end while the field has focus, and shows it through a Text with a
 * blinking caret. Selection gives focus; OnUpdateSelected then passes the frame's typed text
 * through Filter and handles Backspace and Return, with changes going through Set, which applies
 * the limit and line type and notifies listeners. LateUpdate rebuilds the shown string from text_,
 * so masking and the caret never enter the stored value.
 */
#include "platform/ui/InputField.h"

#include <cctype>

#include "platform/Engine.h"
#include "platform/ui/Input.h"
#include "platform/ui/Template.h"

namespace plat {

PLAT_REGISTER_COMPONENT(InputField);

namespace {
size_t CodePoints(const std::string& s) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
  // points: the two bytes C3 A9 count as one.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
void PopCodePoint(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}
}  // namespace

void InputField::Set(const std::string& s, bool notify) {
  std::string v = s;
  if (characterLimit > 0)
    while (CodePoints(v) > static_cast<size_t>(characterLimit)) PopCodePoint(v);
  if (lineType == LineType::SingleLine) {
    std::string flat;
    for (char c : v)
      if (c != '\n' && c != '\r') flat += c;
    v = flat;
  }
  // An unchanged value stops here, so a handler that writes the same text back doesn't trigger
  // itself again.
  if (v == text_) return;
  text_ = v;
  if (notify) onValueChanged.Invoke(text_);
}

std::string InputField::Filter(const std::string& typed) const {
  std::string out;
  size_t have = CodePoints(text_);
  for (size_t i = 0; i < typed.size();) {
    unsigned char c = static_cast<unsigned char>(typed[i]);
    // The lead byte gives the sequence length, so a multi-byte character is kept or dropped whole.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    std::string ch = typed.substr(i, len);
    i += len;
    bool ok = true;
    switch (contentType) {
      case ContentType::IntegerNumber:
        ok = len == 1 && (std::isdigit(c) || (c == '-' && text_.empty() && out.empty()));
        break;
      case ContentType::DecimalNumber:
        ok = len == 1 && (std::isdigit(c) || (c == '-' && text_.empty() && out.empty()) ||
                          (c == '.' && text_.find('.') == std::string::npos && out.find('.') == std::string::npos));
        break;
      case ContentType::Pin: ok = len == 1 && std::isdigit(c); break;
      case ContentType::Alphanumeric: ok = len == 1 && std::isalnum(c); break;
      default: ok = len > 1 || c >= 0x20; break;
    }
    if (!ok) continue;
    // With a limit of 5 and 3 code points present, typing "abc" yields "ab".
    if (characterLimit > 0 && have + CodePoints(out) >= static_cast<size_t>(characterLimit)) break;
    out += ch;
  }
  return out;
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || readOnly) return;
  focused_ = true;
  blink_ = 0;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so onEndEdit fires once per focus even when Return is followed by
  // OnDeselect.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnUpdateSelected() {
  if (!focused_) return;
  const std::string& typed = Input::inputString();
  if (!typed.empty()) Set(text_ + Filter(typed), true);
  if (Input::GetKeyDown(Key::Backspace) && !text_.empty()) {
    std::string v = text_;
    PopCodePoint(v);
    Set(v, true);
  }
  if (Input::GetKeyDown(Key::Return)) {
    // The newline is appended directly because Filter rejects control characters.
    if (lineType == LineType::MultiLineNewline)
      Set(text_ + "\n", true);
    else
      DeactivateInputField();
  }
}

void InputField::LateUpdate() {
  blink_ += Time::unscaledDeltaTime();
  // At a rate of 0.85 the period is about 1.18 s, with the caret on for the first half. A rate of
  // zero or less keeps it on and skips the division.
  bool caretOn = focused_ && (caretBlinkRate <= 0 || std::fmod(blink_, 1 / caretBlinkRate) < 0.5f / caretBlinkRate);
  std::string shown = text_;
  if (contentType == ContentType::Password || contentType == ContentType::Pin)
    shown = std::string(CodePoints(text_), '*');
  if (Text* t = textComponent.get()) t->text(caretOn ? shown + "|" : shown);
  if (Graphic* p = placeholder.get()) p->enabled(text_.empty() && !focused_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::ReadTemplate(const Json& p, TemplateContext& ctx) {
  Selectable::ReadTemplate(p, ctx);
  ctx.ReadRef(p, "textComponent", textComponent);
  ctx.ReadRef(p, "placeholder", placeholder);
  ctx.Read(p, "characterLimit", characterLimit);
  ctx.ReadEnum(p, "contentType", contentType,
               {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name", "EmailAddress",
                "Password", "Pin"});
  ctx.ReadEnum(p, "lineType", lineType, {"SingleLine", "MultiLineSubmit", "MultiLineNewline"});
  ctx.Read(p, "readOnly", readOnly);
  std::string t;
  // Read last because Set applies characterLimit and lineType, which must be loaded by then.
  if (ctx.Read(p, "text", t)) Set(t, false);
}

void InputField::OnCloned(const std::function<GameObject*(GameObject*)>& map) {
  Selectable::OnCloned(map);
  RemapRef(textComponent, map);
  RemapRef(placeholder, map);
  // Set directly, so a clone starts unfocused without raising onEndEdit.
  focused_ = false;
}

}  // namespace plat
