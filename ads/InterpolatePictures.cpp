#include "ads/InterpolatePictures.h"

#include <map>
#include <memory>

#include "ads/UtilsWebRequest.h"
#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RenderBridge.h"
#include "utils/UtilsEvent.h"

namespace {
// What each download name holds, so a replaced picture is released rather than piling up every 15 s.
struct Registered {
  std::weak_ptr<plat::render::ImageStore> store;
  std::map<std::string, plat::render::ImageHandle> byName;
};
Registered& Reg() {
  static Registered r;
  return r;
}
}  // namespace

std::string InterpolatePictures::IconUrl(const std::string& serverUrl, int32_t id) {
  return serverUrl + "InterpolateIcon/" + std::to_string(id) + ".jpg";
}

std::string InterpolatePictures::BigPicUrl(const std::string& serverUrl, int32_t id) {
  return serverUrl + "InterpolateAdBigPic/b" + std::to_string(id) + ".jpg";
}

std::string InterpolatePictures::Register(const std::string& url, const std::string& bytes) {
  plat::render::Renderer* r = plat::UIRenderBridge::renderer();
  if (!r) {
    plat::Debug::LogWarning("InterpolateNew: no renderer; picture not shown");
    return "";
  }
  Registered& reg = Reg();
  const std::shared_ptr<plat::render::ImageStore>& store = r->ImageStorePtr();
  if (reg.store.expired() || reg.store.lock() != store) {
    // A new renderer has its own store; the old handles went with the old one.
    reg.byName.clear();
    reg.store = store;
  }
  std::string error;
  // Promotion icons and banners are drawn a few hundred pixels wide: a larger declared picture is refused
  // before it is decoded.
  constexpr long kMaxPromotionPixels = 1024 * 1024;
  plat::render::ImageHandle h = r->Images().LoadBytes(bytes, &error, kMaxPromotionPixels);
  if (!h) {
    plat::Debug::LogWarning("InterpolateNew: picture " + plat::net::WebRequest::LogPath(url) + " not shown (" + error +
                            ")");
    return "";
  }
  // Named by the address: it cannot collide with a resource path, and the same app's picture in two views
  // is one picture.
  std::string name = "net:" + url;
  plat::UIRenderBridge::RegisterPicture(name, h);
  auto [it, fresh] = reg.byName.try_emplace(name, h);
  if (!fresh) {
    if (it->second != h && r->Images().Contains(it->second)) r->Images().Release(it->second);
    it->second = h;
  }
  return name;
}

void InterpolatePictures::SetOn(plat::Graphic* target, const std::string& name) {
  if (!target || name.empty()) return;
  // The placeholder colour of an empty picture would tint the downloaded one.
  target->color = plat::Color::White();
  if (auto* raw = dynamic_cast<plat::RawImage*>(target))
    raw->texture = name;
  else if (auto* img = dynamic_cast<plat::Image*>(target))
    img->sprite = name;
}

void InterpolatePictures::Load(const std::string& url, plat::Ref<plat::Graphic> target,
                               std::function<void()> onLoaded) {
  if (!target) return;
  UtilsWebRequest::GetPicture(
      url, [url, target, onLoaded = std::move(onLoaded)](bool success, const std::string& error,
                                                         std::shared_ptr<plat::net::WebRequest> response) {
        if (!success || !response) return;  // the previous picture stays
        plat::Graphic* g = target.get();
        if (!g) return;
        const std::vector<uint8_t>& b = response->bytes();
        std::string name = Register(url, std::string(b.begin(), b.end()));
        if (name.empty()) return;
        SetOn(g, name);
        UtilsEvent::Excute(onLoaded);
      });
}

int InterpolatePictures::LivePictureCount() { return static_cast<int>(Reg().byName.size()); }
