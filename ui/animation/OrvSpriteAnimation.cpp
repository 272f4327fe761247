/*
 * Plays frames by saving up fixed-step time and moving on once it covers a frame time.
 * ResetAndPlay rewinds and starts; DoFixedUpdate then advances the index, shows the picture and
 * raises OnPlayCompeleted at the end. One class indexes a list of known length, while the other
 * builds numbered paths and finds its end when a lookup fails.
 */
#include "ui/animation/OrvSpriteAnimation.h"

#include <filesystem>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(OrvSpriteAnimation);
PLAT_REGISTER_COMPONENT(OrvSpriteAnimationResources);

namespace {
// Gives 0 for a rate of 0 or less, which both DoFixedUpdate methods take as standing still.
float FrameTime(int fps) { return fps > 0 ? 1.0f / static_cast<float>(fps) : 0.0f; }

plat::Image* FindOrAddImage(plat::GameObject* go) {
  if (auto* img = go->GetComponent<plat::Image>()) return img;
  return go->AddComponent<plat::Image>();
}
}  // namespace

// ---- OrvSpriteAnimation ----

void OrvSpriteAnimation::Start() {
  if (IsPlayOnStart) ResetAndPlay();
}

void OrvSpriteAnimation::ResetAndPlay() {
  Reset();
  isPlaying = true;
}

void OrvSpriteAnimation::Reset() {
  if (!sprite) sprite.Reset(FindOrAddImage(gameObject()));
  // Lets DoFixedUpdate notice that a callback has restarted the animation.
  ++resets_;
  curIndex = 0;
  curDelta = 0;
  isChange = false;
  length = static_cast<int>(sps.size());
  delta = FrameTime(Fps);
  Show();
}

void OrvSpriteAnimation::Show() {
  isChange = false;
  if (curIndex < 0 || curIndex >= static_cast<int>(sps.size())) return;
  if (sprite) sprite->sprite = sps[static_cast<size_t>(curIndex)];
}

void OrvSpriteAnimation::DoFixedUpdate() {
  if (!isPlaying || length <= 0 || delta <= 0) return;
  curDelta += plat::Time::fixedDeltaTime();
  // At Fps 30 a frame lasts about 0.033 s: two steps of 0.02 s advance one frame and carry about
  // 0.007 s over. A long step passes several frames and, when looping, may raise the callback more
  // than once.
  while (curDelta >= delta) {
    curDelta -= delta;
    ++curIndex;
    isChange = true;
    if (curIndex < length) continue;
    if (IsLoop) {
      curIndex = 0;
    } else {
      curIndex = length - 1;
      isPlaying = false;
    }
    // Shown before the callback, which therefore finds the first or last picture already in place.
    Show();
    const int before = resets_;
    auto cb = OnPlayCompeleted;
    if (cb) cb();
    // A callback that restarted the animation owns it from here.
    if (resets_ != before || !isPlaying) return;
  }
  if (isChange) Show();
}

void OrvSpriteAnimation::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  OnPlayCompeleted = nullptr;
  clone_refs::Remap(sprite, map);
}

void OrvSpriteAnimation::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "sps", sps);
  ctx.Read(props, "Fps", Fps);
  ctx.Read(props, "IsPlayOnStart", IsPlayOnStart);
  ctx.Read(props, "IsLoop", IsLoop);
  ctx.ReadRef(props, "sprite", sprite);
}

// ---- OrvSpriteAnimationResources ----

namespace {
OrvSpriteAnimationResources::FrameLookup& Lookup() {
  static OrvSpriteAnimationResources::FrameLookup f;
  return f;
}
}  // namespace

std::optional<std::string> OrvSpriteAnimationResources::DefaultFrameLookup(const std::string& path) {
  // Refusing two dots in a row keeps the path from climbing out of the resource folder.
  if (path.empty() || path.find("..") != std::string::npos) return std::nullopt;
  const std::string base = plat::Application::resourcesPath() + "/" + path;
  std::error_code ec;
  for (const char* suffix : {".png", ".jpg", ".jpeg"})
    if (std::filesystem::is_regular_file(base + suffix, ec)) return path;
  // A scene resource holding the frame: the first Image of the template's root names the picture.
  if (plat::Resources::Resolve(path).empty()) return std::nullopt;
  auto doc = plat::Templates::Load(path);
  if (!doc || !doc->is_object()) return std::nullopt;
  auto comps = doc->find("components");
  if (comps == doc->end() || !comps->is_array()) return std::nullopt;
  for (const auto& c : *comps) {
    if (!c.is_object() || c.value("type", "") != "Image") continue;
    auto s = c.find("sprite");
    // An Image without a sprite name is passed over and the search goes on.
    if (s != c.end() && s->is_string() && !s->get<std::string>().empty()) return s->get<std::string>();
  }
  return std::nullopt;
}

void OrvSpriteAnimationResources::SetFrameLookup(FrameLookup lookup) { Lookup() = std::move(lookup); }

std::string OrvSpriteAnimationResources::FramePath(int i) const {
  std::string num = std::to_string(i);
  // With resources_path "anim/run" and IntPos 2, frame 7 gives "anim/run07" and frame 123 gives
  // "anim/run123": numbers are padded, not cut.
  const int digits = IntPos > 0 ? IntPos : 1;
  if (static_cast<int>(num.size()) < digits) num.insert(0, static_cast<size_t>(digits) - num.size(), '0');
  return resources_path + num;
}

bool OrvSpriteAnimationResources::ShowFrame(int i) {
  const std::string path = FramePath(i);
  auto found = Lookup() ? Lookup()(path) : DefaultFrameLookup(path);
  if (!found) return false;
  // The answer can differ from path, as when a template names the picture.
  if (sprite) sprite->sprite = *found;
  return true;
}

void OrvSpriteAnimationResources::Start() {
  if (IsPlayOnStart) ResetAndPlay();
}

void OrvSpriteAnimationResources::ResetAndPlay() {
  Reset();
  isPlaying = true;
}

void OrvSpriteAnimationResources::Reset() {
  if (!sprite) sprite.Reset(FindOrAddImage(gameObject()));
  ++resets_;
  if (IntPos <= 0) IntPos = 1;
  curIndex = 0;
  curDelta = 0;
  isChange = false;
  delta = FrameTime(Fps);
  ShowFrame(0);
}

void OrvSpriteAnimationResources::DoFixedUpdate() {
  if (!isPlaying || delta <= 0) return;
  curDelta += plat::Time::fixedDeltaTime();
  // Jumps by whole frames without looking up those in between. With delta about 0.0167 and 0.04 s
  // saved up, n is 2 and about 0.007 s stays.
  const int n = static_cast<int>(curDelta / delta);
  if (n <= 0) return;
  curDelta -= static_cast<float>(n) * delta;
  curIndex += n;
  isChange = true;
  if (ShowFrame(curIndex)) return;
  // Past the last frame that exists.
  if (IsLoop) {
    curIndex = 0;
    // Without a frame 0 there is nothing to loop over, so playing stops.
    if (!ShowFrame(0)) isPlaying = false;
  } else {
    // Back to the index held before this step.
    curIndex -= n;
    isPlaying = false;
  }
  isChange = false;
  // The index and playing state are settled by now, so the callback may call ResetAndPlay; the
  // copy lets it replace OnPlayCompeleted while it runs.
  auto cb = OnPlayCompeleted;
  if (cb) cb();
}

void OrvSpriteAnimationResources::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  OnPlayCompeleted = nullptr;
  clone_refs::Remap(sprite, map);
}

void OrvSpriteAnimationResources::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "resources_path", resources_path);
  ctx.Read(props, "StartIndex", StartIndex);
  ctx.Read(props, "IntPos", IntPos);
  ctx.Read(props, "Fps", Fps);
  ctx.Read(props, "IsPlayOnStart", IsPlayOnStart);
  ctx.Read(props, "IsLoop", IsLoop);
  ctx.ReadRef(props, "sprite", sprite);
}
