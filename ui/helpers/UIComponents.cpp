// Template property readers of the tween and pointer families, and the registration of every UI framework
// component that templates may name.
#include "ui/helpers/UIComponents.h"

#include "platform/ui/Template.h"
#include "ui/lists/ListView.h"
#include "ui/pointer/OrvButton.h"
#include "ui/pointer/OrvClickComponent.h"
#include "ui/pointer/OrvDragComponent.h"
#include "ui/pointer/OrvDropComponent.h"
#include "ui/lists/OrvGrid.h"
#include "ui/lists/OrvGridCenterOnChildOther.h"
#include "ui/pointer/OrvJoy.h"
#include "ui/animation/OrvSmallWidgets.h"
#include "ui/lists/OrvTab.h"
#include "ui/tween/OrvTweenAlpha.h"
#include "ui/tween/OrvTweenColor.h"
#include "ui/tween/OrvTweenNumber.h"
#include "ui/tween/OrvTweenPos.h"
#include "ui/tween/OrvTweenRot.h"
#include "ui/tween/OrvTweenScale.h"
#include "ui/tween/TweenInOutComponent.h"
#include "ui/pointer/UGUIColliderShow.h"
#include "ui/pointer/UIEventTriggerListener.h"
#include "ui/tween/kit/KitTweenColor.h"
#include "ui/tween/kit/KitTweener.h"

using namespace plat;

namespace {
// ReadEnum receives names without values, so a name stands for an enumerator by its place here;
// keep the order in step with the enums. Both easeType and the Kit tweens' method use this list,
// so a new ease needs the same position for both.
const std::initializer_list<const char*> kEaseNames = {
    "Line",          "EaseIn",         "EaseOut",         "EaseInOut", "EaseInSine", "EaseOutSine", "EaseInOutSine",
    "EaseInBounce",  "EaseOutBounce",  "EaseInOutBounce", "BackIn",    "BackOut",    "BackInOut",   "CustomCurve"};

// "customCurve": [[time, value], [time, value, inTangent, outTangent], ...]
void ReadCurve(const Json& props, const char* name, std::shared_ptr<AnimationCurve>& curve, TemplateContext& ctx) {
  // An absent property leaves the current curve untouched and is no error.
  auto it = props.find(name);
  if (it == props.end()) return;
  ctx.Mark(name);
  if (!it->is_array()) {
    ctx.Error(std::string("property \"") + name + "\" must be a list of keys");
    return;
  }
  // Built aside and handed over only after the last key passes, so one bad key leaves the previous
  // curve whole. Other holders of the old curve keep it, since the pointer is replaced and the
  // keys are not edited.
  auto c = std::make_shared<AnimationCurve>();
  for (auto& k : *it) {
    std::vector<float> v;
    if (!FromTemplateValue(k, v) || v.size() < 2) {
      ctx.Error(std::string("property \"") + name + "\" has a bad key: " + k.dump());
      return;
    }
    // Missing tangents are 0: [0.5, 1] gives time 0.5, value 1 and flat tangents, [0.5, 1, 2] sets
    // only the in tangent, and numbers after the fourth are ignored.
    c->AddKey({v[0], v[1], v.size() > 2 ? v[2] : 0, v.size() > 3 ? v[3] : 0});
  }
  curve = std::move(c);
}
}  // namespace

// Shared part of the Orv tween readers below, which call it first and then add their own end
// points. ignoreTimeScale is not read here; code sets it where needed, as LightComponent does.
void OrvTweenBase::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ReadCurve(props, "customCurve", customCurve, ctx);
  // These spellings are what templates write, and they differ from the Kit family's "Once" and
  // "PingPong"; changing one would break templates that use it.
  ctx.ReadEnum(props, "playType", playType, {"Onece", "Loop", "LoopIgnoreDelay", "Pingpong"});
  ctx.Read(props, "isRever", isRever);
  ctx.Read(props, "updateFrequency", updateFrequency);
  ctx.ReadEnum(props, "spaceType", spaceType, {"Local", "World"});
  ctx.ReadEnum(props, "easeType", easeType, kEaseNames);
  ctx.Read(props, "duration", duration);
  ctx.Read(props, "delay", delay);
  ctx.Read(props, "autoPlay", autoPlay);
}

void OrvTweenPos::ReadTemplate(const Json& props, TemplateContext& ctx) {
  // Without the base call the timing, easing and play settings in props would go unread.
  OrvTweenBase::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
}

void OrvTweenRot::ReadTemplate(const Json& props, TemplateContext& ctx) {
  OrvTweenBase::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
}

void OrvTweenScale::ReadTemplate(const Json& props, TemplateContext& ctx) {
  OrvTweenBase::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
}

void OrvTweenColor::ReadTemplate(const Json& props, TemplateContext& ctx) {
  OrvTweenBase::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
  ctx.ReadRef(props, "g", g);
}

void OrvTweenNumber::ReadTemplate(const Json& props, TemplateContext& ctx) {
  OrvTweenBase::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
  ctx.ReadRef(props, "text", text);
  ctx.Read(props, "forwardSuffix", forwardSuffix);
  ctx.Read(props, "isDefaultIntShow", isDefaultIntShow);
}

// Counterpart of the Orv base reader for the Kit tweens, with other property names: style for
// playType, method for easeType and curve for customCurve. Ease names and key format are shared.
// Unlike the Orv base it reads ignoreTimeScale.
void KitTweener::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.Read(props, "duration", duration);
  ctx.Read(props, "delay", delay);
  ctx.ReadEnum(props, "style", style, {"Once", "Loop", "PingPong"});
  ctx.ReadEnum(props, "method", method, kEaseNames);
  ReadCurve(props, "curve", curve, ctx);
  ctx.Read(props, "ignoreTimeScale", ignoreTimeScale);
  ctx.Read(props, "playOnStart", playOnStart);
}

void KitTweenPosition::ReadTemplate(const Json& props, TemplateContext& ctx) {
  KitTweener::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
  // A flag here, where the Orv tweens take spaceType with "Local" or "World".
  ctx.Read(props, "worldSpace", worldSpace);
}

void KitTweenScale::ReadTemplate(const Json& props, TemplateContext& ctx) {
  KitTweener::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
}

void KitTweenRotation::ReadTemplate(const Json& props, TemplateContext& ctx) {
  KitTweener::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
}

void KitTweenColor::ReadTemplate(const Json& props, TemplateContext& ctx) {
  KitTweener::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
  ctx.ReadRef(props, "target", target);
}

void KitTweenAlpha::ReadTemplate(const Json& props, TemplateContext& ctx) {
  KitTweener::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
}

void TweenInOutComponent::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.ReadRef(props, "tw_in", tw_in);
  ctx.ReadRef(props, "tw_out", tw_out);
  ctx.ReadRef(props, "maskGo", maskGo);
}

void UIEventTriggerListener::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.Read(props, "isPassEvent", isPassEvent);
}

void OrvDragComponent::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.Read(props, "CanDrag", CanDrag);
  ctx.Read(props, "IsDragingCheck", IsDragingCheck);
  ctx.Read(props, "FillGroup", FillGroup);
}

void OrvDragCloneComponent::ReadTemplate(const Json& props, TemplateContext& ctx) {
  // Takes the drag settings as well, so a template can set CanDrag, IsDragingCheck and FillGroup
  // on the cloning kind too.
  OrvDragComponent::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "clonerParent", clonerParent);
  ctx.Read(props, "clonerNoDragCom", clonerNoDragCom);
}

void OrvDropComponent::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.Read(props, "CanFill", CanFill);
  ctx.Read(props, "FillGroup", FillGroup);
}

// Has to run before a template names one of these components. The effects register themselves with
// PLAT_REGISTER_COMPONENT in their own files, while these are registered by this call.
void RegisterUIComponents() {
// #T turns the class name into the registered name, so renaming a class breaks templates that use
// the old one. Each call of the factory makes a new instance.
#define REG(T) ComponentRegistry::Register(#T, [] { return std::make_shared<T>(); })
  REG(OrvTweenPos);
  REG(OrvTweenRot);
  REG(OrvTweenScale);
  REG(OrvTweenColor);
  REG(OrvTweenNumber);
  REG(OrvTweenAlpha);
  REG(KitTweenPosition);
  REG(KitTweenScale);
  REG(KitTweenRotation);
  REG(KitTweenColor);
  REG(KitTweenAlpha);
  REG(TweenInOutComponent);
  REG(UIEventTriggerListener);
  REG(ListView);
  REG(ListItem);
  REG(OrvGrid);
  REG(OrvTab);
  REG(OrvTabElement);
  REG(OrvGridCenterOnChildOther);
  REG(OrvPopList);
  REG(OrvSizeHSetter);
  REG(OrvSizePosSetter);
  REG(PointBarOther);
  REG(OrvPanel);
  REG(OrvUIElement);
  REG(OrvButton);
  REG(OrvClickComponent);
  REG(OrvDragComponent);
  // A derived kind needs its own entry: the factory makes exactly the type it is registered for.
  REG(OrvDragCloneComponent);
  REG(OrvDropComponent);
  REG(OrvJoy);
  REG(UGUIColliderShow);
#undef REG
}
