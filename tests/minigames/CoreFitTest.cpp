// The panels' fit to the window: untouched when the window is tall enough, otherwise laid out larger and
// scaled down so that they still cover the window exactly.
#include <gtest/gtest.h>

#include "minigames/core/PanelFit.h"
#include "platform/Scene.h"

namespace {

TEST(CoreFit, ScalesOnlyWhenTheWindowIsShortOrNarrowAndStillCoversIt) {
  struct Case {
    plat::Vec2 area;
    float scale;
  };
  const Case cases[] = {
      {{1080, 1920}, 1}, {{1080, 2400}, 1}, {{1080, 607.5f}, 607.5f / 1920}, {{900, 1920}, 900.0f / 1080}};
  for (const Case& c : cases) {
    plat::GameObject* parent = plat::GameObject::Create("parent");
    parent->transform().sizeDelta = c.area;
    plat::GameObject* panel = plat::GameObject::Create("panel", parent);
    auto* fit = panel->AddComponent<PanelFit>();
    fit->Apply();
    const plat::Transform& t = panel->transform();
    EXPECT_FLOAT_EQ(t.localScale.x, c.scale) << c.area.x << "x" << c.area.y;
    const plat::Vec2 laid = t.rectSize();
    EXPECT_NEAR(laid.x * t.localScale.x, c.area.x, 0.01f);
    EXPECT_NEAR(laid.y * t.localScale.y, c.area.y, 0.01f);
    // Laid out on at least the design size, so nothing of the content falls outside.
    EXPECT_GE(laid.x, 1080 - 0.01f);
    EXPECT_GE(laid.y, 1920 - 0.01f);
    plat::GameObject::Destroy(parent);
  }
}

}  // namespace
