// The answer buttons of the quiz games: the base (marks, click, per-question countdown), a text button, a
// picture button and the list item that carries one.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/core/CutDown.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "ui/lists/ListView.h"
#include "ui/pointer/OrvClickComponent.h"

class AskBtnBase : public plat::Component {
  PLAT_COMPONENT(AskBtnBase)
 public:
  // Raised by a tap (or the keyboard) while the button holds an answer.
  std::function<void()> OnClickBtn;
  // Raised when the per-question countdown runs out.
  std::function<void()> OnTimeEnd;
  // Marks shown after an answer: `right` on the button of the right answer, `wrong` on any other.
  plat::Ref<plat::GameObject> right, wrong;
  plat::Ref<OrvClickComponent> btn;
  // Shows the per-question countdown; `cdBar`'s fill is the time left.
  plat::Ref<plat::GameObject> cdGo;
  plat::Ref<plat::Image> cdBar;
  // The per-question countdown (found on the button's own object, added when missing).
  plat::Ref<CutDown> cd;
  bool isRightAnswer = false;
  // The button has a per-question limit running for the current question.
  bool hasCd = false;

  // Shows one answer (none empties or hides the button): `_cd` > 0 starts a per-question countdown of that
  // many seconds.
  virtual void SetData(const std::optional<std::string>& obj, std::function<void()> OnClick, float _cd, bool _isRight);
  // Stops / resumes the per-question countdown (a button without one ignores this).
  virtual void Stop();
  virtual void Continue();
  // Shows the answer's mark: right on the right button, wrong on another.
  virtual void OpenLight();
  // Stores the right flag and the click handler, hides the marks and starts or stops the countdown.
  virtual void setData(std::function<void()> OnClick, float _cd, bool _isRight);
  // Seconds left of the wrong-answer pause, shown on the right button (the base shows nothing).
  virtual void SetErrorTime(float sec) {}
  // Null-safe show or hide.
  static void SetActive(plat::GameObject* go, bool flag);

  // What a tap does: OnClickBtn when set. The keyboard calls this too.
  void Click();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};

// A button that shows its answer as text.
class AskBtnInt : public AskBtnBase {
  PLAT_COMPONENT(AskBtnInt)
 public:
  plat::Ref<plat::Text> answer;
  std::string answerInt;

  // Writes the answer (empty text for none).
  void SetData(const std::optional<std::string>& obj, std::function<void()> OnClick, float _cd, bool _isRight) override;
  // "12(2)": the answer followed by the whole seconds left.
  void SetErrorTime(float sec) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};

// A button that shows its answer as a picture.
class AskBtnIcon : public AskBtnBase {
  PLAT_COMPONENT(AskBtnIcon)
 public:
  // The picture resource (sprite path) for an answer string; set by the game.
  std::function<std::string(const std::string&)> OnGetIcon;
  plat::Ref<plat::Image> icon;
  std::string sp;
  plat::Ref<plat::Text> errTime;

  // Hides the whole button for none; otherwise shows it, clears errTime and shows the answer's picture.
  void SetData(const std::optional<std::string>& obj, std::function<void()> OnClick, float _cd, bool _isRight) override;
  // "(2)" in errTime.
  void SetErrorTime(float sec) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};

// The list item of a play area's answer list: it carries one button.
class AskBtnItem : public ListItem {
  PLAT_COMPONENT(AskBtnItem)
 public:
  plat::Ref<AskBtnBase> btn;

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};
