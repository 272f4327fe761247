/*
 * Runs a pool of particle nodes through launch, flight and reuse. Play clears the pool and emits
 * the burst; Update then emits by rate, moves and ages the live parts, and raises OnStopped once
 * emission is over and none is left. Emit fills a slot, and Apply turns its age into size and
 * alpha. playing_ covers the whole run, while emitting_ covers only the time in which emitRate may
 * add particles.
 */
#include "ui/effects/OrvParticles.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/ui/Template.h"
#include "ui/animation/VecMath.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(OrvParticles);

namespace {
float Pick(plat::Vec2 range) { return plat::Random::Range(std::min(range.x, range.y), std::max(range.x, range.y)); }
}  // namespace

void OrvParticles::OnEnable() {
  if (playOnEnable) Play();
}

void OrvParticles::Play() {
  Stop(true);
  playing_ = true;
  // A burst alone ends with its last particle; a rate keeps emitting for the duration (or for ever).
  emitting_ = emitRate > 0;
  emitTime_ = 0;
  emitCarry_ = 0;
  Emit(burstCount);
}

void OrvParticles::Stop(bool clear) {
  // Without clear, playing_ is left alone, so Update carries the live particles to their end and
  // then raises OnStopped; with clear the run ends here and no callback follows.
  emitting_ = false;
  if (!clear) return;
  for (auto& p : parts_) {
    p.alive = false;
    if (p.node) p.node->SetActive(false);
  }
  playing_ = false;
}

int OrvParticles::AliveCount() const {
  return static_cast<int>(std::count_if(parts_.begin(), parts_.end(), [](const Part& p) { return p.alive && p.node; }));
}

void OrvParticles::Emit(int n) {
  for (int k = 0; k < n; ++k) {
    Part* slot = nullptr;
    // An idle slot is reused before a new node is made; once maxParticles slots are in use, the
    // rest of the request is dropped, not queued.
    for (auto& p : parts_)
      if (!p.alive && p.node && p.img) {
        slot = &p;
        break;
      }
    if (!slot) {
      if (static_cast<int>(parts_.size()) >= maxParticles) {
        // Dropped handles (nodes destroyed by someone else) make room for new ones.
        parts_.erase(std::remove_if(parts_.begin(), parts_.end(), [](const Part& p) { return !p.node || !p.img; }),
                     parts_.end());
        if (static_cast<int>(parts_.size()) >= maxParticles) return;
      }
      plat::GameObject* g = plat::GameObject::Create("particle", gameObject());
      auto* img = g->AddComponent<plat::Image>();
      img->raycastTarget = false;
      parts_.push_back({});
      slot = &parts_.back();
      slot->node.Reset(g);
      slot->img.Reset(img);
    }
    Part& p = *slot;
    const float dir = Pick(angle), v = Pick(speed);
    const plat::Vec3 up = vec_math::UpAt(dir);
    p.vel = {up.x * v, up.y * v};
    p.age = 0;
    // The floor keeps Apply from dividing by zero when lifeTime is 0.
    p.life = std::max(0.01f, Pick(lifeTime));
    p.size = Pick(startSize);
    p.spin = Pick(spin);
    p.color = plat::Color::Lerp(color1, color2, plat::Random::Value());
    p.alive = true;
    p.img->shape = shape;
    p.img->sprite = sprite;
    plat::Transform& t = p.node->transform();
    t.localPosition = {};
    t.localEulerAngles = {};
    t.localScale = {1, 1, 1};
    Apply(p);
    p.node->SetActive(true);
  }
}

void OrvParticles::Apply(Part& p) const {
  const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
  // With size 20 and endScale 0.3, half-way through a life gives 20 * (1 - 0.7 * 0.5) = 13.
  const float s = p.size * (1 + (endScale - 1) * t);
  p.node->transform().sizeDelta = {s, s};
  plat::Color c = p.color;
  if (fade) c.a *= 1 - t;
  p.img->color = c;
}

void OrvParticles::Update() {
  if (!playing_) return;
  const float dt = plat::Time::deltaTime();
  if (emitting_) {
    emitTime_ += dt;
    if (emitRate > 0) {
      emitCarry_ += emitRate * dt;
      // Fractions carry over between frames: 20 per second at 0.016 s adds 0.32 a frame, so the
      // fourth frame reaches 1.28, emits one and keeps 0.28. The cap keeps the cast within int.
      const int n = static_cast<int>(std::min(emitCarry_, 1e6f));
      emitCarry_ -= static_cast<float>(n);
      Emit(n);
    }
    if (!loop && emitTime_ >= duration) emitting_ = false;
  }
  // Particles emitted above are in this loop too, so they age and move by dt in their first frame.
  for (auto& p : parts_) {
    if (!p.alive) continue;
    if (!p.node || !p.img) {
      p.alive = false;
      continue;
    }
    p.age += dt;
    if (p.age >= p.life) {
      p.alive = false;
      p.node->SetActive(false);
      continue;
    }
    p.vel.y -= gravity * dt;
    plat::Transform& t = p.node->transform();
    t.localPosition.x += p.vel.x * dt;
    t.localPosition.y += p.vel.y * dt;
    t.localEulerAngles.z += p.spin * dt;
    Apply(p);
  }
  if (!emitting_ && AliveCount() == 0) {
    // Cleared before the callback, so a handler may call Play without this line ending the new
    // run.
    playing_ = false;
    auto cb = OnStopped;
    if (cb) cb(this);
  }
}

void OrvParticles::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  OnStopped = nullptr;
  for (auto& p : parts_) {
    clone_refs::Remap(p.node, map);
    clone_refs::Remap(p.img, map);
  }
}

void OrvParticles::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "maxParticles", maxParticles);
  ctx.Read(props, "burstCount", burstCount);
  ctx.Read(props, "emitRate", emitRate);
  ctx.Read(props, "duration", duration);
  ctx.Read(props, "loop", loop);
  ctx.Read(props, "lifeTime", lifeTime);
  ctx.Read(props, "speed", speed);
  ctx.Read(props, "angle", angle);
  ctx.Read(props, "gravity", gravity);
  ctx.Read(props, "startSize", startSize);
  ctx.Read(props, "endScale", endScale);
  ctx.Read(props, "spin", spin);
  ctx.Read(props, "color1", color1);
  ctx.Read(props, "color2", color2);
  ctx.Read(props, "fade", fade);
  ctx.ReadEnum(props, "shape", shape, {"Rectangle", "RoundedRect", "Circle"});
  ctx.Read(props, "sprite", sprite);
  ctx.Read(props, "playOnEnable", playOnEnable);
}
