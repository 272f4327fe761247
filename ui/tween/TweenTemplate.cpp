/*
 * Builds a curve from a template list in a new object and replaces the caller's curve only after
 * the last key has been read.
 */
#include "ui/tween/TweenTemplate.h"

#include <string>
#include <vector>

namespace tween_template {

void ReadCurve(const plat::Json& props, const char* name, std::shared_ptr<AnimationCurve>& curve,
               plat::TemplateContext& ctx) {
  auto it = props.find(name);
  if (it == props.end()) return;
  ctx.Mark(name);
  if (!it->is_array()) {
    ctx.Error(std::string("property \"") + name + "\" must be a list of keys");
    return;
  }
  auto c = std::make_shared<AnimationCurve>();
  for (auto& k : *it) {
    std::vector<float> v;
    if (!plat::FromTemplateValue(k, v) || v.size() < 2) {
      ctx.Error(std::string("property \"") + name + "\" has a bad key: " + k.dump());
      return;
    }
    // Missing tangents become 0: [0.5, 1] gives both as 0, and [0.5, 1, 2] an in tangent of 2.
    c->AddKey({v[0], v[1], v.size() > 2 ? v[2] : 0, v.size() > 3 ? v[3] : 0});
  }
  curve = std::move(c);
}

}  // namespace tween_template
