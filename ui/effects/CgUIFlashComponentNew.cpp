/*
 * Steps a graphic through a list of colours and then puts its remembered colour back. Awake
 * records that colour, Flash completes the list and clears the counters, and Update does the
 * stepping until the time is used up or Stop is called.
 */
#include "ui/effects/CgUIFlashComponentNew.h"

#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(CgUIFlashComponentNew);

void CgUIFlashComponentNew::Awake() {
  if (!widget) widget.Reset(gameObject()->GetComponent<plat::Graphic>());
  if (widget) oldColor = widget->color;
}

void CgUIFlashComponentNew::Flash(const std::vector<plat::Color>& list) {
  colors = list;
  Flash();
}

void CgUIFlashComponentNew::Flash() {
  // The filled-in list stays in colors, so a later Flash() without a list uses it again.
  if (colors.empty()) colors = {defaultRed, oldColor};
  if (colors.size() == 1) colors.push_back(oldColor);
  curIndex = 0;
  curSecond = 0;
  curFrames = 0;
  isFlash = true;
  auto cb = StartFlashEvent;
  if (cb) cb(this);
}

void CgUIFlashComponentNew::Update() {
  if (!isFlash) return;
  if (!widget || colors.empty()) {
    Stop();
    return;
  }
  curSecond += oneFramePerSeconds;
  // A zero or negative setting becomes 1, since the remainder below cannot divide by zero.
  const int every = onesPerFrames > 0 ? onesPerFrames : 1;
  // With the defaults the colour changes on updates 0, 3, 6 and so on, and 0.5 s at 0.02 s each
  // lasts about 25 updates.
  if (curFrames % every == 0) {
    widget->color = colors[static_cast<size_t>(curIndex) % colors.size()];
    curIndex = (curIndex + 1) % static_cast<int>(colors.size());
  }
  ++curFrames;
  if (curSecond >= flashTime) Stop();
}

void CgUIFlashComponentNew::Stop() {
  if (!isFlash) return;
  // Cleared before the callback, so a callback may call Stop harmlessly or start a new Flash that
  // stays on.
  isFlash = false;
  if (widget) widget->color = oldColor;
  auto cb = StopFlashEvent;
  if (cb) cb(this);
}

void CgUIFlashComponentNew::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  StartFlashEvent = StopFlashEvent = nullptr;
  clone_refs::Remap(widget, map);
}

void CgUIFlashComponentNew::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "widget", widget);
  ctx.Read(props, "flashTime", flashTime);
  ctx.Read(props, "onesPerFrames", onesPerFrames);
  ctx.Read(props, "oneFramePerSeconds", oneFramePerSeconds);
  ctx.Read(props, "defaultRed", defaultRed);
  ctx.Read(props, "colors", colors);
}
