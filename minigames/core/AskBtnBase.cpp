/*
 * Runs the answer buttons of a quiz: each takes an answer, a click handler and an optional time
 * limit, and later shows a right or wrong mark. The SetData overrides display the answer their own
 * way and then hand the rest to setData, which resets the marks and the countdown. Awake routes
 * the countdown's end and the tap to the button's callbacks, while Update draws the time left.
 * ReadTemplate and OnCloned keep the references to child objects in step, so a new reference
 * belongs in both.
 */
#include "minigames/core/AskBtnBase.h"

#include "ui/helpers/CloneRefs.h"
#include "ui/windows/Window.h"

PLAT_REGISTER_COMPONENT(AskBtnBase);
PLAT_REGISTER_COMPONENT(AskBtnInt);
PLAT_REGISTER_COMPONENT(AskBtnIcon);
PLAT_REGISTER_COMPONENT(AskBtnItem);

// ---- AskBtnBase ----

void AskBtnBase::Awake() {
  plat::GameObject* go = gameObject();
  // A countdown wired by the template is kept; otherwise one is looked up on this object and added
  // if there is none.
  if (!cd) {
    cd = go->GetComponent<CutDown>();
    if (!cd) cd = go->AddComponent<CutDown>();
  }
  if (CutDown* c = cd.get()) {
    // The callback holds a Ref instead of a raw pointer, so if the button is gone when it fires,
    // get() gives null and nothing happens.
    plat::Ref<AskBtnBase> self(this);
    c->OnTimeEnd = [self](CutDown*) {
      if (AskBtnBase* b = self.get())
        if (auto f = b->OnTimeEnd) f();
    };
  }
  if (OrvClickComponent* b = btn.get()) {
    plat::Ref<AskBtnBase> self(this);
    b->OnClick = [self](plat::GameObject*) {
      if (AskBtnBase* a = self.get()) a->Click();
    };
  }
}

void AskBtnBase::Click() {
  // Calls a copy of the handler, so a handler that gives this button its next answer through
  // setData can replace OnClickBtn while it is still running.
  if (auto f = OnClickBtn) f();
}

void AskBtnBase::SetActive(plat::GameObject* go, bool flag) {
  if (go) go->SetActive(flag);
}

void AskBtnBase::SetData(const std::optional<std::string>& obj, std::function<void()> OnClick, float _cd,
                         bool _isRight) {
  setData(std::move(OnClick), _cd, _isRight);
}

void AskBtnBase::setData(std::function<void()> OnClick, float _cd, bool _isRight) {
  isRightAnswer = _isRight;
  OnClickBtn = std::move(OnClick);
  SetActive(right.get(), false);
  SetActive(wrong.get(), false);
  // A limit of 0 or less means none: the display is hidden, the countdown is stopped, and Stop and
  // Continue do nothing until a later setData sets a limit.
  hasCd = _cd > 0;
  SetActive(cdGo.get(), hasCd);
  if (CutDown* c = cd.get()) {
    if (hasCd)
      c->StartCutDown(_cd, false);
    else
      c->Stop();
  }
  if (plat::Image* bar = cdBar.get()) bar->fillAmount = 1;
}

void AskBtnBase::Stop() {
  if (!hasCd) return;
  if (CutDown* c = cd.get()) c->Stop();
}

void AskBtnBase::Continue() {
  if (!hasCd) return;
  if (CutDown* c = cd.get()) c->Continue();
}

void AskBtnBase::OpenLight() {
  SetActive(right.get(), isRightAnswer);
  SetActive(wrong.get(), !isRightAnswer);
}

void AskBtnBase::Update() {
  plat::GameObject* g = cdGo.get();
  if (!g || !g->activeSelf()) return;
  CutDown* c = cd.get();
  plat::Image* bar = cdBar.get();
  // With second 10 and curSecond 4 the fill is 0.4. A curSecond below zero gives 0, and a second
  // of 0 skips the division.
  if (c && bar) bar->fillAmount = c->second > 0 ? std::max(0.0f, c->curSecond) / c->second : 0;
}

void AskBtnBase::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "right", right);
  ctx.ReadRef(props, "wrong", wrong);
  ctx.ReadRef(props, "btn", btn);
  ctx.ReadRef(props, "cdGo", cdGo);
  ctx.ReadRef(props, "cdBar", cdBar);
  ctx.ReadRef(props, "cd", cd);
}

void AskBtnBase::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(right, map);
  clone_refs::Remap(wrong, map);
  clone_refs::Remap(btn, map);
  clone_refs::Remap(cdGo, map);
  clone_refs::Remap(cdBar, map);
  clone_refs::Remap(cd, map);
  // The source button's handlers are dropped so that a tap or timeout on the copy does not act for
  // the source; the copy needs its own.
  OnClickBtn = nullptr;
  OnTimeEnd = nullptr;
}

// ---- AskBtnInt ----

void AskBtnInt::SetData(const std::optional<std::string>& obj, std::function<void()> OnClick, float _cd,
                        bool _isRight) {
  // Kept without the seconds so that SetErrorTime can rebuild the text on each call: "12(3)" is
  // followed by "12(2)", not "12(3)(2)".
  answerInt = obj.value_or("");
  Window::SetText(answer.get(), answerInt);
  setData(std::move(OnClick), _cd, _isRight);
}

void AskBtnInt::SetErrorTime(float sec) {
  // The cast drops the fraction, so 2.9 shows as 2, and zero or negative time shows as 0.
  const int whole = sec > 0 ? static_cast<int>(sec) : 0;
  Window::SetText(answer.get(), answerInt + "(" + std::to_string(whole) + ")");
}

void AskBtnInt::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  AskBtnBase::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "answer", answer);
}

void AskBtnInt::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  AskBtnBase::OnCloned(map);
  clone_refs::Remap(answer, map);
}

// ---- AskBtnIcon ----

void AskBtnIcon::SetData(const std::optional<std::string>& obj, std::function<void()> OnClick, float _cd,
                         bool _isRight) {
  if (!obj) {
    gameObject()->SetActive(false);
    // Clears the handler and stops the countdown as well as hiding, because Click can also be
    // called by the keyboard and must not repeat the previous answer's action.
    setData(nullptr, 0, false);
    return;
  }
  gameObject()->SetActive(true);
  Window::SetText(errTime.get(), "");
  // Without OnGetIcon the path is empty, so the game has to set it before the first SetData.
  sp = OnGetIcon ? OnGetIcon(*obj) : std::string();
  Window::SetSprite(icon.get(), sp);
  setData(std::move(OnClick), _cd, _isRight);
}

void AskBtnIcon::SetErrorTime(float sec) {
  const int whole = sec > 0 ? static_cast<int>(sec) : 0;
  Window::SetText(errTime.get(), "(" + std::to_string(whole) + ")");
}

void AskBtnIcon::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  AskBtnBase::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "icon", icon);
  ctx.ReadRef(props, "errTime", errTime);
}

void AskBtnIcon::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  AskBtnBase::OnCloned(map);
  clone_refs::Remap(icon, map);
  clone_refs::Remap(errTime, map);
  // A cloned picture button has no icon lookup until the game sets one on it.
  OnGetIcon = nullptr;
}

// ---- AskBtnItem ----

void AskBtnItem::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ListItem::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "btn", btn);
}

void AskBtnItem::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  ListItem::OnCloned(map);
  // Moves btn on to the copy's own button, so that list items made from one template do not share
  // it.
  clone_refs::Remap(btn, map);
}
