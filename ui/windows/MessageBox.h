// Message boxes (text with two buttons) and message tips (text that goes after a time), taken from a pool.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/core/CutDown.h"
#include "platform/Scene.h"
#include "platform/ui/Template.h"
#include "utils/SingerObject.h"

namespace plat {
class Text;
}
class OrvButton;
class TweenInOutComponent;

class MessageBox : public plat::Component {
  PLAT_COMPONENT(MessageBox)
 public:
  std::function<void()> leftFunc, rightFunc;
  plat::Ref<OrvButton> btn1, btn2;
  plat::Ref<plat::Text> txt1, txt2, contentTxt, titleTxt;
  plat::Ref<TweenInOutComponent> tween;

  void Show(const std::string& title, const std::string& content, std::function<void()> leftFunc,
            std::function<void()> rightFuc, const std::string* leftTxt = nullptr, const std::string* rightTxt = nullptr,
            bool oneButton = false);
  void Hide();
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;

 protected:
  void Awake() override;

 private:
  std::optional<float> btn1X_;  // the left button's place beside the right one, before any one-button box
};

class MessageTip : public plat::Component {
  PLAT_COMPONENT(MessageTip)
 public:
  plat::Ref<CutDown> cutDown;
  plat::Ref<plat::Text> txt;
  void ShowMessageTip(const std::string& content, float second);
  void Hide();
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;

 protected:
  void Awake() override;
};

class MessageBoxManager : public SingerObject<MessageBoxManager> {
 public:
  plat::Ref<plat::GameObject> parent;
  std::string boxSource = "UI/messageBox";
  std::string boxNoBtnSource = "UI/messageTip";

  void Init(plat::GameObject* parent);
  // Left/right texts default to the language texts of "是" and "否" when absent.
  void ShowMessageBox(const std::string& content, const std::string* leftTxt, std::function<void()> leftFunc,
                      const std::string* rightTxt, std::function<void()> rightFuc);
  void ShowMessageBox(const std::string& content, std::function<void()> leftFunc = nullptr,
                      std::function<void()> rightFuc = nullptr) {
    ShowMessageBox(content, nullptr, std::move(leftFunc), nullptr, std::move(rightFuc));
  }
  // A box with the left button alone, centred: a question with one answer.
  void ShowOneButtonBox(const std::string& content, const std::string& leftTxt, std::function<void()> leftFunc);
  void ShowMessageTip(const std::string& content, float second);
  bool isShowingMsgBox();
  void Reset();

 private:
  // Inactive prototypes the pool copies; built once from the templates under a hidden holder.
  plat::GameObject* Prototype(const std::string& path, plat::Ref<plat::GameObject>& slot);
  // A box from the pool (a new copy of the template when it is empty); null without a template.
  MessageBox* TakeBox();
  plat::Ref<plat::GameObject> holder_, boxProto_, tipProto_;
};
