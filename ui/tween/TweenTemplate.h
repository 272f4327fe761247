// Template reading shared by both tween families: the ease names and the custom curve.
#pragma once

#include <initializer_list>
#include <memory>

#include "platform/ui/Template.h"
#include "ui/tween/AnimationCurve.h"

namespace tween_template {

// The names of EaseType in template files, in the enum's order.
inline const std::initializer_list<const char*> kEaseNames = {
    "Line",         "EaseIn",        "EaseOut",         "EaseInOut", "EaseInSine", "EaseOutSine", "EaseInOutSine",
    "EaseInBounce", "EaseOutBounce", "EaseInOutBounce", "BackIn",    "BackOut",    "BackInOut",   "CustomCurve"};

// "name": [[time, value], [time, value, inTangent, outTangent], ...]; a bad key is a template error and leaves
// the curve as it was.
void ReadCurve(const plat::Json& props, const char* name, std::shared_ptr<AnimationCurve>& curve,
               plat::TemplateContext& ctx);

}  // namespace tween_template
