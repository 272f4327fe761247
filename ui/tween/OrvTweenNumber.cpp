/*
 * Counts from one number to another and shows each step through DisplayLogic or, when that is
 * empty, as text. DoUpdate computes curNumber from the eased value, and FormatNumber writes it
 * behind forwardSuffix. ParseShown does the opposite, so a new count can begin at the number on
 * screen. The starters differ mainly in where the start comes from, and all end in the base
 * class's Setup.
 */
#include "ui/tween/OrvTweenNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(OrvTweenNumber);

// Takes out every occurrence of the suffix, then trims blanks: "Lv. 12" with the suffix "Lv."
// gives 12.
float OrvTweenNumber::ParseShown(const std::string& shown, const std::string& forwardSuffix) {
  std::string s = shown;
  if (!forwardSuffix.empty())
    for (size_t at = s.find(forwardSuffix); at != std::string::npos; at = s.find(forwardSuffix, at))
      s.erase(at, forwardSuffix.size());
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return 0;
  size_t e = s.find_last_not_of(" \t\r\n");
  const char* first = s.data() + b;
  const char* last = s.data() + e + 1;
  // from_chars accepts a leading minus but not a plus.
  if (*first == '+') ++first;
  float v = 0;
  auto r = std::from_chars(first, last, v);
  // The whole text must be a number: "1,250" stops at the comma and gives 0, not 1.
  if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v)) return 0;
  return v;
}

std::string OrvTweenNumber::FormatNumber(float v) const {
  if (isDefaultIntShow) {
    // Cuts toward zero, so 3.9 shows as 3 and -3.9 as -3.
    double t = std::trunc(static_cast<double>(v));
    // Out-of-range values are pinned so the conversion stays defined.
    t = std::fmax(std::fmin(t, 9.2e18), -9.2e18);
    if (std::isnan(t)) t = 0;
    return forwardSuffix + std::to_string(static_cast<long long>(t));
  }
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminating zero, so r.ptr marks where the text ends.
  return forwardSuffix + std::string(buf, r.ptr);
}

void OrvTweenNumber::DoUpdate(float progress, float value) {
  OrvTweenBase::DoUpdate(progress, value);
  // Not clamped: easings that overshoot pass through. From 0 to 100, BackIn at progress 0.5 gives
  // about -8.8, shown as -8.
  curNumber = from + (to - from) * value;
  if (DisplayLogic) {
    auto fn = DisplayLogic;
    fn(this, curNumber);
  } else if (auto* t = text.get()) {
    t->text(FormatNumber(curNumber));
  }
}

OrvTweenNumber* OrvTweenNumber::To(plat::GameObject* caller, float start, float target, float second, EndFn onEnd,
                                   float delay, SpaceType spaceType, EaseType easeType) {
  return Setup(GetOrAddExactComponent<OrvTweenNumber>(caller), start, target, second, std::move(onEnd), delay,
               spaceType, easeType);
}

OrvTweenNumber* OrvTweenNumber::To(plat::GameObject* caller, float target, float second, EndFn onEnd, float delay,
                                   SpaceType spaceType, EaseType easeType) {
  auto* tw = GetOrAddExactComponent<OrvTweenNumber>(caller);
  if (!tw) return nullptr;
  return Setup(tw, tw->curNumber, target, second, std::move(onEnd), delay, spaceType, easeType);
}

OrvTweenNumber* OrvTweenNumber::To(plat::Text* txt, float start, float target, float second, EndFn onEnd, float delay,
                                   SpaceType spaceType, EaseType easeType) {
  // A null txt becomes a null object here, so its gameObject is not asked for.
  auto* tw = GetOrAddExactComponent<OrvTweenNumber>(txt ? txt->gameObject() : nullptr);
  if (!tw) return nullptr;
  tw->text = txt;
  return Setup(tw, start, target, second, std::move(onEnd), delay, spaceType, easeType);
}

OrvTweenNumber* OrvTweenNumber::To(plat::Text* txt, float target, float second, EndFn onEnd, float delay,
                                   SpaceType spaceType, EaseType easeType) {
  auto* tw = GetOrAddExactComponent<OrvTweenNumber>(txt ? txt->gameObject() : nullptr);
  if (!tw) return nullptr;
  tw->text = txt;
  // Read before Setup, because without a delay Play writes the first step into this same text at
  // once. A start read from whole-number display has lost its fraction.
  float start = ParseShown(txt->text(), tw->forwardSuffix);
  return Setup(tw, start, target, second, std::move(onEnd), delay, spaceType, easeType);
}

void OrvTweenNumber::To(float start, float target, float second, EndFn onEnd, float delay) {
  // This form of Setup leaves spaceType alone, and the tween's own easeType is kept.
  Setup(this, start, target, second, std::move(onEnd), delay, easeType);
}

void OrvTweenNumber::To(float target, float second, EndFn onEnd, float delay) {
  float start = curNumber;
  // The shown number wins over curNumber, so text changed by other code is respected; text that
  // does not parse starts the count at 0.
  if (auto* t = text.get()) start = ParseShown(t->text(), forwardSuffix);
  To(start, target, second, std::move(onEnd), delay);
}

void OrvTweenNumber::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  OrvTweenBase::OnCloned(mapObject);
  clone_refs::Remap(text, mapObject);
  // A custom callback may hold on to the original's objects, so the copy goes back to writing its
  // text unless a new one is set.
  DisplayLogic = nullptr;
}

void OrvTweenNumber::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  OrvTweenBase::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
  ctx.ReadRef(props, "text", text);
  ctx.Read(props, "forwardSuffix", forwardSuffix);
  ctx.Read(props, "isDefaultIntShow", isDefaultIntShow);
}
