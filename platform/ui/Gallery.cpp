/*
 * Drives a demo screen of widgets and a drag-and-drop pair. Template reading fills the widget
 * references, Awake subscribes to their events, and value changes lead to one method that rebuilds
 * the status texts from the widgets' current state, while the scroll row is polled every frame.
 * The drag item and the drop target cooperate through the item's dropped flag: the drag start
 * clears it, an accepted drop sets it and the drag end reads it, so the drop must be delivered
 * before the drag end.
 */
#include "platform/ui/Gallery.h"

#include <cmath>
#include <cstdio>

#include "platform/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/Template.h"

namespace plat {

PLAT_REGISTER_COMPONENT(GalleryDemo);
PLAT_REGISTER_COMPONENT(GalleryDragItem);
PLAT_REGISTER_COMPONENT(GalleryDropTarget);

void GalleryDemo::ReadTemplate(const Json& p, TemplateContext& ctx) {
  ctx.ReadRef(p, "btnClick", btnClick);
  ctx.ReadRef(p, "clickCount", clickCount);
  ctx.ReadRef(p, "toggleSound", toggleSound);
  ctx.ReadRefList(p, "tabs", tabs);
  ctx.ReadRef(p, "toggleStatus", toggleStatus);
  ctx.ReadRef(p, "slider", slider);
  ctx.ReadRef(p, "sliderValue", sliderValue);
  ctx.ReadRef(p, "scroll", scroll);
  ctx.ReadRef(p, "scrollStatus", scrollStatus);
  ctx.Read(p, "rowPitch", rowPitch);
  ctx.ReadRef(p, "dropdown", dropdown);
  ctx.ReadRef(p, "input", input);
  ctx.ReadRef(p, "formStatus", formStatus);
}

void GalleryDemo::Awake() {
  Ref<GalleryDemo> self(this);
  if (btnClick)
    btnClick->onClick.AddListener([self] {
      if (!self) return;
      self->clicks++;
      if (self->clickCount) self->clickCount->text("Clicks: " + std::to_string(self->clicks));
    });
  // Accepts and ignores any arguments, so one listener fits every event whatever value it carries.
  auto refresh = [self](auto...) {
    if (self) self->RefreshStatus();
  };
  if (toggleSound) toggleSound->onValueChanged.AddListener(refresh);
  for (auto& t : tabs)
    if (t) t->onValueChanged.AddListener(refresh);
  if (slider) slider->onValueChanged.AddListener(refresh);
  if (dropdown) dropdown->onValueChanged.AddListener(refresh);
  if (input) input->onValueChanged.AddListener(refresh);
  RefreshStatus();
}

void GalleryDemo::RefreshStatus() {
  if (toggleStatus) {
    std::string level = "none";
    // The loop does not stop at the first tab that is on, so with several on the last label found
    // wins.
    for (auto& t : tabs)
      if (t && t->isOn())
        if (auto* label = t->gameObject()->GetComponentInChildren<Text>(true)) level = label->text();
    toggleStatus->text(std::string("Sound: ") + (toggleSound && toggleSound->isOn() ? "on" : "off") +
                       "   Level: " + level);
  }
  // Rounds halves away from zero: 2.5 shows as 3, where a bare cast would give 2.
  if (sliderValue && slider) sliderValue->text(std::to_string(static_cast<int>(std::lround(slider->value()))));
  if (formStatus) {
    // The dropdown's value must be a valid index into its options; an empty list or unset dropdown
    // gives an empty language.
    std::string lang = dropdown && !dropdown->options.empty() ? dropdown->options[dropdown->value()].text : "";
    std::string name = input ? input->text() : "";
    formStatus->text("Language: " + lang + "   Name: " + (name.empty() ? "-" : name));
  }
}

void GalleryDemo::Update() {
  if (Input::GetKeyDown(Key::Escape)) Application::Quit();
  if (scroll && scrollStatus && scroll->content && rowPitch > 0) {
    float y = scroll->content->transform().anchoredPosition().y;
    // Picks the nearest row, counted from 1: with a pitch of 80, y = 130 gives floor(2.125) = 2,
    // so row 3. Scrolling above the top clamps to row 1.
    int row = std::max(0, static_cast<int>(std::floor(y / rowPitch + 0.5f))) + 1;
    scrollStatus->text("Top row: " + std::to_string(row));
  }
}

void GalleryDragItem::OnBeginDrag(PointerEventData& e) {
  home_ = transform().position();
  Vec2 c = RectUtil::WorldCenter(transform());
  // Keeping the pointer's offset from the centre stops the item jumping under the pointer on the
  // first move.
  grab_ = e.position - c;
  dropped = false;
  // Let the pointer see through the item to whatever lies under it.
  auto* cg = gameObject()->GetComponent<CanvasGroup>();
  if (!cg) cg = gameObject()->AddComponent<CanvasGroup>();
  cg->blocksRaycasts = false;
  gameObject()->SetAsLastSibling();
}

void GalleryDragItem::OnDrag(PointerEventData& e) {
  Vec3 p = transform().position();
  Vec2 c = RectUtil::WorldCenter(transform());
  Vec2 want = e.position - grab_;
  // Shifts the position by the centre's error, since position need not be the centre: centre 100,
  // grab 5 and pointer 125 want 120, so x moves by 20.
  transform().position({p.x + want.x - c.x, p.y + want.y - c.y, p.z});
}

void GalleryDragItem::OnEndDrag(PointerEventData& e) {
  if (auto* cg = gameObject()->GetComponent<CanvasGroup>()) cg->blocksRaycasts = true;
  if (!dropped) transform().position(home_);
}

void GalleryDropTarget::OnDrop(PointerEventData& e) {
  GameObject* g = e.pointerDrag.get();
  auto* item = g ? g->GetComponent<GalleryDragItem>() : nullptr;
  if (!item) return;
  item->dropped = true;
  Vec2 mine = RectUtil::WorldCenter(slot ? slot->transform() : transform());
  Vec2 theirs = RectUtil::WorldCenter(g->transform());
  Vec3 p = g->transform().position();
  g->transform().position({p.x + mine.x - theirs.x, p.y + mine.y - theirs.y, p.z});
  if (label) label->text(acceptedText);
}

void GalleryDropTarget::ReadTemplate(const Json& p, TemplateContext& ctx) {
  ctx.ReadRef(p, "label", label);
  ctx.ReadRef(p, "slot", slot);
  ctx.Read(p, "acceptedText", acceptedText);
}

}  // namespace plat
