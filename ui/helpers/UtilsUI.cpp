/*
 * Applies texts, pictures, colours and sizes to UI objects that may be absent. The size calls all
 * end in SizeAxis, which handles one axis at a time, so width and height can be set independently.
 */
#include "ui/helpers/UtilsUI.h"

#include <cmath>

#include "platform/ui/RectUtil.h"
#include "platform/ui/UIDraw.h"

using namespace plat;

void UtilsUI::SetText(Text* txt, const char* str) {
  if (txt && str) txt->text(str);
}
void UtilsUI::SetText(Text* txt, const std::string& str) {
  if (txt) txt->text(str);
}
void UtilsUI::SetText(Text* txt, int number) {
  if (txt) txt->text(std::to_string(number));
}
void UtilsUI::SetRawImg(RawImage* img, const std::string& path) {
  if (img) img->texture = path;
}
void UtilsUI::SetImage(Image* img, const std::string& path) {
  if (img) img->sprite = path;
}
void UtilsUI::SetImageFromRenderer(Image* img, const std::string& path, bool keepSpriteSize) {
  if (!img) return;
  img->sprite = path;
  // Must follow the sprite assignment, since the native size comes from the picture the image now
  // holds.
  if (keepSpriteSize) img->SetNativeSize();
}
void UtilsUI::SetColor(Graphic* widght, const Color& c) {
  if (widght) widght->color = c;
}

namespace {
void SizeAxis(GameObject* go, Axis axis, float v) {
  // Truncation goes towards zero, so 99.9 becomes 99.
  if (go) RectUtil::SetSizeWithCurrentAnchors(go->transform(), axis, std::trunc(v));
}
}  // namespace

void UtilsUI::SetWidth(GameObject* rect, float w) { SizeAxis(rect, Axis::Horizontal, w); }
void UtilsUI::SetHeight(GameObject* rect, float h) { SizeAxis(rect, Axis::Vertical, h); }
void UtilsUI::SetSize(GameObject* rect, float w, float h) {
  SetWidth(rect, w);
  SetHeight(rect, h);
}
// An absent graphic becomes a null object, which SizeAxis skips.
void UtilsUI::SetWidth(Graphic* g, float w) { SetWidth(g ? g->gameObject() : nullptr, w); }
void UtilsUI::SetHeight(Graphic* g, float h) { SetHeight(g ? g->gameObject() : nullptr, h); }
void UtilsUI::SetSize(Graphic* g, float w, float h) { SetSize(g ? g->gameObject() : nullptr, w, h); }

void UtilsUI::ScenePositionToUIPosition(const Vec3& posInScene, GameObject* uiTarget) {
  if (!uiTarget) return;
  uiTarget->transform().position(posInScene);
  // Comes after the world position, because setting that rewrites the local position, z included.
  uiTarget->transform().localPosition.z = 0;
}

float UtilsUI::CalculateLengthOfText(const std::string& message, Text* tex) {
  if (!tex) return 0;
  // Measures message with the text's current settings; the text's own content is not touched.
  return MeasureText(message, tex->Style(tex->fontSize), 0).x;
}
