// Promotion pictures: fetched from the maker's server every time a row is shown (nothing is kept on the
// device), checked by their header, decoded into the renderer's picture store and set on a UI picture by a
// registered name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"

class InterpolatePictures {
 public:
  // serverUrl + "InterpolateIcon/<id>.jpg" and serverUrl + "InterpolateAdBigPic/b<id>.jpg".
  static std::string IconUrl(const std::string& serverUrl, int32_t id);
  static std::string BigPicUrl(const std::string& serverUrl, int32_t id);

  // Downloads url and shows it on target (a RawImage's texture or an Image's sprite), then calls onLoaded.
  // A failed request or a picture that does not decode leaves the target as it was; a target destroyed
  // meanwhile is skipped.
  static void Load(const std::string& url, plat::Ref<plat::Graphic> target, std::function<void()> onLoaded);

  // Decodes bytes and registers them under the address's picture name, replacing (and releasing) the
  // picture that name held. The name, or "" when there is no renderer or the bytes do not decode.
  static std::string Register(const std::string& url, const std::string& bytes);
  // Sets a registered picture on a RawImage or Image.
  static void SetOn(plat::Graphic* target, const std::string& name);
  // Pictures currently registered by downloads (for leak checks).
  static int LivePictureCount();
};
