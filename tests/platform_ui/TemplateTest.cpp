// Templates: building a tree with components and references, reporting what does not fit, and caching.
#include <filesystem>
#include <fstream>

#include "UiKitFixture.h"
#include "platform/Application.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Selectable.h"
#include "tests/support/TempFolder.h"

using namespace plat;

namespace {
// Reads a number and two references, and notes at Awake what it saw then.
class Probe : public Component {
  PLAT_COMPONENT(Probe)
 public:
  int count = 0;
  Ref<Button> button;
  Ref<GameObject> panel;
  bool awakeSawFields = false;
  // The references are given as paths from this node to nodes below it. The broken-template test
  // shows their errors coming after those of the children, so they are resolved once the tree
  // stands, not during this call.
  void ReadTemplate(const Json& p, TemplateContext& ctx) override {
    ctx.Read(p, "count", count);
    ctx.ReadRef(p, "button", button);
    ctx.ReadRef(p, "panel", panel);
  }

 protected:
  // True only if the number and both references were filled in before Awake ran. The null checks
  // come before the button is used, so an unresolved reference gives false, not a crash.
  void Awake() override { awakeSawFields = count == 3 && button && panel && button->gameObject()->name() == "ok"; }
};
// Makes the name "Probe" known to templates; without it the type in the JSON below would be
// reported as unknown.
PLAT_REGISTER_COMPONENT(Probe);

// Both tests below use this text, and the second edits it by index, so the order of children and
// components matters: the panel must stay child 0, with its Image as component 0.
const char* kScreen = R"({
  "name": "screen",
  "components": [ { "type": "Probe", "count": 3, "button": "panel/ok", "panel": "panel" } ],
  "children": [
    { "name": "panel", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-20, -20] },
      "components": [ { "type": "Image", "color": "#ff000080", "shape": "RoundedRect", "cornerRadius": 12 },
                      { "type": "VerticalLayoutGroup", "spacing": 8, "padding": [1, 2, 3, 4] } ],
      "children": [
        { "name": "ok", "rect": { "anchor": [0.5, 1], "pivot": [0.5, 1], "pos": [0, -40], "size": [200, 80], "scale": 0.5 },
          "components": [ { "type": "Image" }, { "type": "Button", "interactable": false } ],
          "children": [ { "name": "label", "components": [ { "type": "Text", "text": "OK", "fontSize": 40,
                                                            "alignment": "MiddleCenter" } ] } ] },
        { "name": "hidden", "active": false }
      ] }
  ]
})";
}  // namespace

TEST_F(UiKitTest, TemplateBuildsTreeAndFillsFieldsBeforeAwake) {
  GameObject* root = Templates::InstantiateJson(Json::parse(kScreen), "test/screen");
  ASSERT_NE(root, nullptr);
  // The streamed text is evaluated only when the check fails, so `front()` is never called on an
  // empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  EXPECT_TRUE(root->activeSelf());
  auto* probe = root->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->awakeSawFields);
  GameObject* ok = root->FindChild("panel/ok");
  ASSERT_NE(ok, nullptr);
  // The path names a node, but the reference must hold the Button component on it, the very same
  // object.
  EXPECT_EQ(probe->button.get(), ok->GetComponent<Button>());
  EXPECT_FALSE(ok->GetComponent<Button>()->interactable());
  EXPECT_EQ(ok->transform().localScale.x, 0.5f);
  // A single "anchor" in the template stands for both ends, so the minimum must be set by it too.
  EXPECT_EQ(ok->transform().anchorMin.y, 1.0f);
  EXPECT_EQ(ok->FindChild("label")->GetComponent<Text>()->text(), "OK");
  EXPECT_EQ(ok->FindChild("label")->GetComponent<Text>()->alignment, TextAnchor::MiddleCenter);
  auto* img = root->FindChild("panel")->GetComponent<Image>();
  // The last two hex digits are the alpha: 80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(img->color.a, 128 / 255.0f, 1e-4);
  EXPECT_EQ(img->shape, Image::Shape::RoundedRect);
  auto* v = root->FindChild("panel")->GetComponent<VerticalLayoutGroup>();
  // Padding [1, 2, 3, 4] has the right side second.
  EXPECT_EQ(v->padding.right, 2);
  EXPECT_FALSE(root->FindChild("panel/hidden")->activeSelf());
}

// Plants four mistakes of different kinds in one template. Each must be reported with its node's
// path, and none may stop the rest from loading.
TEST_F(UiKitTest, TemplateReportsWhatItCannotUseAndLoadsTheRest) {
  auto doc = Json::parse(kScreen);
  // Appended after the panel's Image and layout group, so its error comes after the one for the
  // misspelt Image property.
  doc["children"][0]["components"].push_back({{"type", "NoSuchWidget"}, {"x", 1}});
  doc["children"][0]["components"][0]["colour"] = "#fff";      // misspelt property
  doc["components"][0]["button"] = "panel/nope";               // no such node
  doc["children"][0]["children"][0]["rect"]["size"] = "wide";  // wrong kind
  GameObject* root = Templates::InstantiateJson(doc, "UI/broken");
  ASSERT_NE(root, nullptr);
  // Fatal on purpose, since the checks below index the list. They also fix the order: the panel's
  // components, then its child's rect, then the root's reference, which waits for the whole tree.
  ASSERT_EQ(log.Errors().size(), 4u);
  EXPECT_NE(log.Errors()[0].find("\"UI/broken\" node \"screen/panel\": component Image: unknown property \"colour\""),
            std::string::npos)
      << log.Errors()[0];
  EXPECT_NE(log.Errors()[1].find("node \"screen/panel\": unknown component type \"NoSuchWidget\""), std::string::npos)
      << log.Errors()[1];
  EXPECT_NE(log.Errors()[2].find("node \"screen/panel/ok\": rect field \"size\""), std::string::npos)
      << log.Errors()[2];
  EXPECT_NE(log.Errors()[3].find("node \"screen\": reference \"button\": no node at \"panel/nope\""), std::string::npos)
      << log.Errors()[3];
  EXPECT_EQ(Templates::lastErrorCount(), 4);
  // Everything else is there.
  EXPECT_NE(root->FindChild("panel/ok/label")->GetComponent<Text>(), nullptr);
  EXPECT_NE(root->FindChild("panel")->GetComponent<VerticalLayoutGroup>(), nullptr);
  // The bad reference stays empty while the good one on the same component is still filled.
  EXPECT_FALSE(root->GetComponent<Probe>()->button);
  EXPECT_TRUE(root->GetComponent<Probe>()->panel);
}

TEST_F(UiKitTest, TemplatesLoadFromResourcesOnceAndNest) {
  const TempFolder dir("ui_kit_templates");
  std::filesystem::create_directories(dir / "UI");
  // The resources path is global, so it is kept here and put back at the end for later tests.
  std::string oldRes = Application::resourcesPath();
  Application::resourcesPath(dir.str());
  {
    // The unnamed stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(dir / "UI" / "item.json") << R"({"name":"item","components":[{"type":"Text","text":"row"}]})";
    std::ofstream(dir / "list.json")
        << R"({"name":"list","children":[{"name":"a","template":"UI/item","rect":{"pos":[0,10]}},{"template":"UI/item"}]})";
  }
  GameObject* list = Templates::Instantiate("list");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  ASSERT_EQ(list->childCount(), 2);
  // A name or rect given where a template is used wins over the template's own. The second child
  // gives no name and keeps "item".
  EXPECT_EQ(list->GetChild(0)->name(), "a");
  EXPECT_EQ(list->GetChild(0)->transform().localPosition.y, 10);
  EXPECT_EQ(list->GetChild(1)->name(), "item");
  EXPECT_EQ(list->GetChild(1)->GetComponent<Text>()->text(), "row");
  // Parsed once: a changed file is not read again until the cache is cleared.
  auto first = Templates::Load("UI/item");
  std::ofstream(dir / "UI" / "item.json") << R"({"name":"changed"})";
  // Compares the returned handles, not the content: a second load must give the cached document
  // itself.
  EXPECT_EQ(Templates::Load("UI/item"), first);
  Templates::ClearCache();
  EXPECT_EQ((*Templates::Load("UI/item"))["name"], "changed");
  EXPECT_EQ(Templates::Instantiate("UI/missing"), nullptr);
  ASSERT_FALSE(log.Errors().empty());
  // The newest error is the one wanted, hence `back()`; the assertion before it keeps that call
  // off an empty list.
  EXPECT_NE(log.Errors().back().find("\"UI/missing\" not found"), std::string::npos);
  Application::resourcesPath(oldRes);
}
