/*
 * Builds an object tree from a JSON template and checks that fields, enums, curves and references
 * between objects arrive in the right components, then that a list made from it copies its items
 * properly. A second test asks the component registry for type names that templates may use.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Template.h"
#include "tests/support/LogCapture.h"
#include "ui/lists/ListView.h"
#include "ui/tween/OrvTweenPos.h"
#include "ui/tween/OrvTweenScale.h"
#include "ui/tween/TweenInOutComponent.h"

using namespace plat;

namespace {

TEST(UITemplates, ComponentsLoadWithTheirFieldsAndReferences) {
  Debug::SetEcho(false);
  Engine::Reset();
  LogCapture log;
  // Covers the forms a field may take: easeType by name, playType by number, curve keys with two
  // or four values, and vectors with two or three. References are paths from the panel down, such
  // as "list/content/item/sel", and may name objects created later in the template.
  auto doc = Json::parse(R"({
    "name": "panel",
    "components": [
      {"type": "OrvTweenPos", "from": [0, 0, 0], "to": [1, 1, 1], "duration": 0.25, "easeType": "BackOut",
       "ignoreTimeScale": true},
      {"type": "TweenInOutComponent", "tw_in": "", "maskGo": "mask"},
      {"type": "OrvTweenScale", "easeType": "EaseOutBounce", "playType": 3, "duration": 0.5,
       "customCurve": [[0, 0], [1, 2, 0, 0]], "from": [1, 1], "to": [2, 2]}
    ],
    "children": [
      {"name": "mask", "active": false},
      {"name": "list", "components": [{"type": "ListView"}],
       "children": [{"name": "content", "components": [{"type": "VerticalLayoutGroup"}],
                     "children": [{"name": "item", "components": [{"type": "Image"}, {"type": "ListItem",
                                   "beSelected": "list/content/item/sel"}],
                                   "children": [{"name": "sel"}]}]}]}
    ]
  })");
  GameObject* root = Templates::InstantiateJson(doc, "test-panel");
  ASSERT_NE(root, nullptr);
  // A template with mistakes may still yield an object, so the error count is checked too. The
  // first logged error is shown on failure.
  EXPECT_EQ(Templates::lastErrorCount(), 0) << (log.Errors().empty() ? "" : log.Errors().front());

  auto* kit = root->GetComponent<OrvTweenPos>();
  ASSERT_NE(kit, nullptr);
  EXPECT_FLOAT_EQ(kit->duration, 0.25f);
  EXPECT_EQ(kit->easeType, EaseType::BackOut);
  EXPECT_TRUE(kit->ignoreTimeScale);
  auto* io = root->GetComponent<TweenInOutComponent>();
  EXPECT_EQ(io->tw_in.get(), kit);
  // The mask is found by path even though it is inactive.
  EXPECT_EQ(io->maskGo.get(), root->FindChild("mask"));
  EXPECT_FALSE(kit->enabled());  // disabled at creation
  auto* tw = root->GetComponent<OrvTweenScale>();
  EXPECT_EQ(tw->easeType, EaseType::EaseOutBounce);
  EXPECT_EQ(tw->playType, PlayType::Pingpong);
  ASSERT_TRUE(tw->customCurve);
  // The second key puts the value 2 at time 1.
  EXPECT_FLOAT_EQ(tw->customCurve->Evaluate(1), 2);

  auto* lv = root->FindChild("list")->GetComponent<ListView>();
  ASSERT_TRUE(lv->itemSources);
  // The list takes the item in its content as the pattern and hides it, so only copies made from
  // data are seen.
  EXPECT_FALSE(lv->itemSources->gameObject()->activeSelf());
  EXPECT_EQ(lv->itemParent.get(), root->FindChild("list/content"));
  lv->SetData(std::vector<int>{1, 2});
  ASSERT_EQ(lv->items.size(), 2u);
  // The copy's selection mark is its own child, not the template's.
  EXPECT_EQ(lv->GetListItem(1)->beSelected->parent(), lv->GetListItem(1)->gameObject());
  // Removes the panel and its list copies before the next test.
  Engine::Reset();
}

// Types that only templates name are still creatable: each registers itself in its own file, and the program
// links that file in. One type per kind of library, including ones whose file holds nothing else they need.
TEST(UITemplates, EveryLibrarysComponentTypesAreRegisteredWithoutAList) {
  for (const char* type : {"Canvas", "GridLayoutGroup", "GalleryDropTarget", "NightModeComponent", "OrvLanguageImage",
                           "ColorList", "OrvTweenNumber", "OrvTweenAlpha", "OrvPanel", "OrvSizePosSetter", "OrvJoy",
                           "UGUIColliderShow", "LanchParticalOther", "CgTransformRotation", "UITopAdapterOther"})
    EXPECT_TRUE(ComponentRegistry::Has(type)) << type;
  // An unknown name must be refused, otherwise the checks above would pass for any string.
  EXPECT_FALSE(ComponentRegistry::Has("NoSuchComponent"));
}

}  // namespace
