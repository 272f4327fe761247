// Null-tolerant UI operations: texts, pictures, colours and sizes. An absent target leaves everything as it was.
#pragma once

#include <string>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"

class UtilsUI {
 public:
  // An absent string (nullptr) keeps the old content.
  static void SetText(plat::Text* txt, const char* str);
  static void SetText(plat::Text* txt, const std::string& str);
  static void SetText(plat::Text* txt, int number);
  // Pictures are resource paths; the resource loader finds them when drawn.
  static void SetRawImg(plat::RawImage* img, const std::string& path);
  // An empty path clears the image.
  static void SetImage(plat::Image* img, const std::string& path);
  // With keepSpriteSize the image takes the picture's own size.
  static void SetImageFromRenderer(plat::Image* img, const std::string& path, bool keepSpriteSize);
  static void SetColor(plat::Graphic* widght, const plat::Color& c);
  // Sizes in whole units (truncated); the other dimension is kept.
  static void SetWidth(plat::Graphic* g, float w);
  static void SetHeight(plat::Graphic* g, float h);
  static void SetSize(plat::Graphic* g, float w, float h);
  static void SetWidth(plat::GameObject* rect, float w);
  static void SetHeight(plat::GameObject* rect, float h);
  static void SetSize(plat::GameObject* rect, float w, float h);
  // Places uiTarget over a world position of the scene. Scene and canvas share one plane here (no cameras), so
  // the world position carries over as it is; then the target's local z becomes 0.
  static void ScenePositionToUIPosition(const plat::Vec3& posInScene, plat::GameObject* uiTarget);
  // Width of message in the text's font, size and style.
  static float CalculateLengthOfText(const std::string& message, plat::Text* tex);
};
