// Connects the UI canvas to a renderer: text layout from the renderer's fonts, picture sizes and pictures by
// resource path from its image store, and each frame's canvas draw list converted (y flipped, canvas units
// onto the renderer's design canvas) and rendered.
#pragma once

#include <memory>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIDraw.h"

namespace plat {

class UIRenderBridge {
 public:
  // Installs the text, picture and draw-sink hooks for r (which must outlive Detach).
  static void Attach(render::Renderer* r);
  // Installs the text and picture hooks before there is a renderer (scenes are built while the window
  // opens). Pictures go to `images`, which must be the store the renderer is then created with; frames
  // are drawn once Attach gives the renderer.
  static void Prepare(std::shared_ptr<render::ImageStore> images);
  static void Detach();
  // Lays out the scene as the next frame will and rasterises its texts once, so the faces and glyphs are
  // cached; draws nothing. For the wait while a window opens.
  static void WarmUp();
  static render::Renderer* renderer();
  // Converts a canvas draw list into renderer commands (design pixels: origin top-left, y down).
  static void Convert(const UIDrawList& in, render::DrawList& out);
  // A picture by resource path ("Sprites/cell" finds resources/Sprites/cell.png) or by registered name;
  // loaded once and kept. Null handle (logged once) when missing.
  static render::ImageHandle Picture(const std::string& path);
  // Makes a picture drawable by name (downloaded pictures, pictures made by code).
  static void RegisterPicture(const std::string& name, render::ImageHandle image);
  // Colour the frame is cleared to before the canvas draws.
  static void SetClearColor(const Color& c);
};

}  // namespace plat
