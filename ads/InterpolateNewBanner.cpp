/*
 * Shows or hides the banner in answer to two dispatcher events, from Awake until OnDestroy. Show
 * keeps a fixed order: it chooses a row, activates the object, then fills texts and pictures from
 * that row; without a row the banner is hidden.
 */
#include "ads/InterpolateNewBanner.h"

#include "framework/events/EventDispatcher.h"

PLAT_REGISTER_COMPONENT(InterpolateNewBanner);

void InterpolateNewBanner::Awake() {
  HookView(this);
  // The banner's object is switched off by Hide, so the subscriptions live on while it is hidden.
  EventDispatcher::inst().AddEvent(ShowINBannerKey, this, [this](const std::any&) { Show(); });
  EventDispatcher::inst().AddEvent(HideINBannerKey, this, [this](const std::any&) { Hide(); });
  // isOpen only decides the starting state here; Show and Hide do not write it.
  if (isOpen)
    Show();
  else
    Hide();
}

void InterpolateNewBanner::OnDestroy() {
  // The subscribed callbacks hold this, so both sets must be gone before the object is.
  UnhookView(this);
  EventDispatcher::inst().RemoveAllOf(this);
}

void InterpolateNewBanner::Show() {
  if (!ChooseRow()) {
    Hide();
    return;
  }
  gameObject()->SetActive(true);
  ApplyTexts();
  RequestPictures(this, nullptr);
}

void InterpolateNewBanner::Hide() { gameObject()->SetActive(false); }

void InterpolateNewBanner::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  Component::ReadTemplate(props, ctx);
  ReadViewTemplate(props, ctx);
}
