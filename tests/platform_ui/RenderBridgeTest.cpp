// The bridge before a renderer exists: the start scene is built while the window opens, so picture sizes
// and text measuring must work from the shared picture store alone, and what was looked up must still be
// the same pictures once the renderer arrives.
#include <memory>

#include "UiKitFixture.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/Image.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RenderBridge.h"
#include "platform/ui/UIDraw.h"

using namespace plat;

class RenderBridgeTest : public UiKitTest {
 protected:
  void TearDown() override {
    UIRenderBridge::Detach();
    UiKitTest::TearDown();
  }
};

TEST_F(RenderBridgeTest, SceneBuiltBeforeTheRendererIsDrawnOnceAttached) {
  auto store = std::make_shared<render::ImageStore>();
  UIRenderBridge::Prepare(store);
  EXPECT_EQ(UIRenderBridge::renderer(), nullptr);

  Vec2 heart = PictureSize("sprites/sudoku/heart");
  EXPECT_GT(heart.x, 0);
  EXPECT_GT(heart.y, 0);
  render::ImageHandle before = UIRenderBridge::Picture("sprites/sudoku/heart");
  ASSERT_TRUE(before);
  TextStyle st;
  st.fontSize = 40;
  EXPECT_LT(MeasureText("iiii", st, 0).x, MeasureText("MMMM", st, 0).x)
      << "texts are measured with the font, not by the fixed-advance estimate";

  GameObject* canvas = MakeCanvas();
  GameObject* pic = Node("pic", canvas, {0, 0}, {400, 400});
  pic->AddComponent<Image>()->sprite = "sprites/sudoku/heart";
  GameObject* label = Node("label", canvas, {0, -400}, {800, 120});
  label->AddComponent<Text>()->text("数独 Sudoku");
  UIRenderBridge::WarmUp();  // what the game does while the window opens
  Frame();                   // no renderer yet: nothing to draw on, and nothing breaks

  render::HeadlessRenderer r({540, 960}, store);
  ASSERT_TRUE(r.Ok());
  Screen::SetSize(540, 960);
  UIRenderBridge::Attach(&r);
  EXPECT_EQ(UIRenderBridge::Picture("sprites/sudoku/heart").id, before.id) << "pictures kept across Attach";
  Frame();
  int w = 0, h = 0;
  auto px = r.ReadPixels(&w, &h);
  ASSERT_EQ(w, 540);
  // The heart is drawn in the middle of the window: its pixels are not the clear colour of the corner.
  auto at = [&](int x, int y) {
    return std::vector<uint8_t>(px.begin() + (y * w + x) * 4, px.begin() + (y * w + x) * 4 + 3);
  };
  EXPECT_NE(at(270, 480), at(2, 2));
}
