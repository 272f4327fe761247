/*
 * Shows pooled message boxes and timed tips under one parent object. MessageBoxManager takes a
 * copy from the pool, or has the pool make one from an inactive prototype, and passes it the texts
 * and callbacks. The box or tip later hands itself back: a box after a button click and its leave
 * animation, a tip when its countdown ends. Init has to supply the parent first, and the pool keys
 * must be the same for taking and returning.
 */
#include "ui/windows/MessageBox.h"

#include "framework/language/LanguageManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"
#include "ui/pointer/OrvButton.h"
#include "ui/tween/TweenInOutComponent.h"
#include "utils/SceneObjectPoolManager.h"

PLAT_REGISTER_COMPONENT(MessageBox);
PLAT_REGISTER_COMPONENT(MessageTip);

namespace {
const char* kBoxKey = "messageBox";
const char* kTipKey = "messageTip";
}  // namespace

// ---- MessageBox ----

void MessageBox::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "btn1", btn1);
  ctx.ReadRef(props, "btn2", btn2);
  ctx.ReadRef(props, "txt1", txt1);
  ctx.ReadRef(props, "txt2", txt2);
  ctx.ReadRef(props, "contentTxt", contentTxt);
  ctx.ReadRef(props, "titleTxt", titleTxt);
  ctx.ReadRef(props, "tween", tween);
}

void MessageBox::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  // The fields still name the prototype's nodes after copying; mapping them to the copy's own
  // nodes keeps Show and the handlers off the prototype.
  plat::RemapRef(btn1, map);
  plat::RemapRef(btn2, map);
  plat::RemapRef(txt1, map);
  plat::RemapRef(txt2, map);
  plat::RemapRef(contentTxt, map);
  plat::RemapRef(titleTxt, map);
  plat::RemapRef(tween, map);
}

void MessageBox::Awake() {
  // Handlers read leftFunc and rightFunc at click time, so wiring them once serves each later
  // Show. They test the Ref again after the callback because it may have destroyed the box.
  plat::Ref<MessageBox> self(this);
  if (btn1)
    btn1->OnClick = [self](plat::GameObject*) {
      if (!self) return;
      if (self->leftFunc) self->leftFunc();
      if (self) self->Hide();
    };
  if (btn2)
    btn2->OnClick = [self](plat::GameObject*) {
      if (!self) return;
      if (self->rightFunc) self->rightFunc();
      if (self) self->Hide();
    };
  if (tween)
    tween->OnTweenOutEvent = [self] {
      if (self) SceneObjectPoolManager::inst()->ReturnSceneObjectPool(self->gameObject(), kBoxKey);
    };
}

void MessageBox::Show(const std::string& title, const std::string& content, std::function<void()> lf,
                      std::function<void()> rf, const std::string* leftTxt, const std::string* rightTxt,
                      bool oneButton) {
  // Either function may be empty; a click then just hides the box.
  leftFunc = std::move(lf);
  rightFunc = std::move(rf);
  std::string l = leftTxt ? *leftTxt : LanguageManager::inst().GetTxt("是");
  std::string r = rightTxt ? *rightTxt : LanguageManager::inst().GetTxt("否");
  if (txt1) txt1->text(l);
  if (txt2) txt2->text(r);
  if (contentTxt) contentTxt->text(content);
  if (titleTxt) titleTxt->text(title);
  // A pooled box may come back from a one-button use: both buttons are set every time.
  if (OrvButton* b = btn1.get()) {
    plat::Vec2 p = b->transform().anchoredPosition();
    // Stored on the first Show, before x is changed. If it is -120, a one-button box sets 0 and
    // the next two-button box goes back to -120.
    if (!btn1X_) btn1X_ = p.x;
    p.x = oneButton ? 0.0f : *btn1X_;
    b->transform().anchoredPosition(p);
  }
  if (OrvButton* b = btn2.get()) b->gameObject()->SetActive(!oneButton);
  gameObject()->SetActive(true);
  gameObject()->SetAsLastSibling();
  if (tween) tween->PlayTweenIn();
}

void MessageBox::Hide() {
  if (tween) {
    tween->PlayTweenOut();  // returns to the pool when the leave animation ends
    return;
  }
  // Without a tween no end event will come, so the box goes back at once.
  SceneObjectPoolManager::inst()->ReturnSceneObjectPool(gameObject(), kBoxKey);
}

// ---- MessageTip ----

void MessageTip::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "cutDown", cutDown);
  ctx.ReadRef(props, "txt", txt);
}

void MessageTip::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  plat::RemapRef(cutDown, map);
  plat::RemapRef(txt, map);
}

void MessageTip::Awake() {
  // A template without a countdown still gets one, since the tip has no other way here to end by
  // itself.
  if (!cutDown) cutDown = gameObject()->AddComponent<CutDown>();
  plat::Ref<MessageTip> self(this);
  cutDown->OnTimeEnd = [self](CutDown*) {
    if (self) self->Hide();
  };
}

void MessageTip::ShowMessageTip(const std::string& content, float second) {
  if (txt) txt->text(content);
  gameObject()->SetAsLastSibling();
  if (cutDown) cutDown->StartCutDown(second, false);
}

void MessageTip::Hide() {
  if (cutDown) cutDown->Stop();
  SceneObjectPoolManager::inst()->ReturnSceneObjectPool(gameObject(), kTipKey);
}

// ---- MessageBoxManager ----

void MessageBoxManager::Init(plat::GameObject* p) {
  parent.Reset(p);
  plat::Templates::Load(boxSource);
  plat::Templates::Load(boxNoBtnSource);
}

plat::GameObject* MessageBoxManager::Prototype(const std::string& path, plat::Ref<plat::GameObject>& slot) {
  // An empty slot means not built yet or that the template failed, so a failed build is tried
  // again on the next call.
  if (slot) return slot.get();
  if (!holder_) {
    holder_.Reset(plat::GameObject::Create("MessageBoxPrototypes"));
    holder_->SetActive(false);  // prototypes never wake; the pool's copies do
  }
  slot.Reset(plat::Templates::Instantiate(path, holder_.get()));
  return slot.get();
}

void MessageBoxManager::ShowMessageBox(const std::string& content, const std::string* leftTxt,
                                       std::function<void()> leftFunc, const std::string* rightTxt,
                                       std::function<void()> rightFuc) {
  if (MessageBox* box = TakeBox()) box->Show("", content, std::move(leftFunc), std::move(rightFuc), leftTxt, rightTxt);
}

MessageBox* MessageBoxManager::TakeBox() {
  auto* pool = SceneObjectPoolManager::inst();
  // src stays null when the pool has a box, so the next line counts again to tell that case from a
  // missing template.
  plat::GameObject* src = pool->PooledCount(kBoxKey) > 0 ? nullptr : Prototype(boxSource, boxProto_);
  if (!src && pool->PooledCount(kBoxKey) == 0) return nullptr;  // no template: nothing is shown
  plat::GameObject* go = pool->GetSceneObjectFromPool(src, kBoxKey, parent.get());
  return go ? go->GetComponent<MessageBox>() : nullptr;
}

void MessageBoxManager::ShowOneButtonBox(const std::string& content, const std::string& leftTxt,
                                         std::function<void()> leftFunc) {
  // leftTxt is read during the call only, so its address need not outlive it.
  if (MessageBox* box = TakeBox()) box->Show("", content, std::move(leftFunc), nullptr, &leftTxt, nullptr, true);
}

void MessageBoxManager::ShowMessageTip(const std::string& content, float second) {
  auto* pool = SceneObjectPoolManager::inst();
  plat::GameObject* src = pool->PooledCount(kTipKey) > 0 ? nullptr : Prototype(boxNoBtnSource, tipProto_);
  if (!src && pool->PooledCount(kTipKey) == 0) return;
  plat::GameObject* go = pool->GetSceneObjectFromPool(src, kTipKey, parent.get());
  auto* tip = go ? go->GetComponent<MessageTip>() : nullptr;
  if (!tip) return;
  tip->ShowMessageTip(content, second);
}

bool MessageBoxManager::isShowingMsgBox() {
  if (!parent) return false;
  // Only boxes count here, not tips; ProjectEntry::Update ignores the back key while this is true.
  for (auto* b : parent->GetComponentsInChildren<MessageBox>(false))
    if (b->gameObject()->activeInHierarchy()) return true;
  return false;
}

void MessageBoxManager::Reset() {
  // Lets go of the references; Init must set the parent again, while the prototypes are rebuilt on
  // demand.
  parent.Reset();
  holder_.Reset();
  boxProto_.Reset();
  tipProto_.Reset();
}
