// The mini-game catalogue at night, drawn offscreen: on each of its three lists every text is readable against
// what lies under it.
#include <gtest/gtest.h>

#include "minigames/core/OtherGameMainWindow.h"
#include "platform/render/HeadlessRenderer.h"
#include "tests/minigames/CoreFixture.h"
#include "tests/utils/TextContrast.h"

namespace {

class CoreNightTest : public MiniGameFixture {};

TEST_F(CoreNightTest, CatalogueTextsAreReadableAtNight) {
  CalGameExt::OpenSinglePanel = [](int, int, int) {};
  plat::render::HeadlessRenderer renderer({1080, 1920});
  ASSERT_TRUE(renderer.Ok()) << renderer.Error();
  plat::UIRenderBridge::Attach(&renderer);
  NightModeMgr::inst().IsOpen(true);
  auto* w = OtherGameMainWindow::inst();
  w->Show();
  auto check = [&](const char* list) {
    for (const std::string& f : text_contrast::LowContrastTexts(renderer, w->gameObject(), Frames, list))
      ADD_FAILURE() << list << ": " << f;
  };
  check("catalogue_games");
  TapNode(w->gameList->GetListItem(1)->gameObject());
  check("catalogue_modes");
  TapNode(w->modeList->GetListItem(1)->gameObject());
  check("catalogue_difficulties");
  NightModeMgr::inst().IsOpen(false);
  plat::UIRenderBridge::Attach(nullptr);
}

}  // namespace
