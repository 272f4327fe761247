/*
 * Keeps a chosen index into a list of options, mirrors it in a caption, and builds a temporary
 * pop-up for choosing another. A click switches between Show and Hide. Show copies the template
 * under the root canvas next to a full-canvas blocker, and both an entry's callback and the
 * blocker's end in Hide. The refs to the list and the blocker hold the open state.
 */
#include "platform/ui/Dropdown.h"

#include <functional>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/Template.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Dropdown);

namespace {
// Depth-first search below g, which is itself not tested; the first match wins, nullptr if there
// is none.
GameObject* FindNamed(GameObject* g, const std::string& name) {
  for (int i = 0; i < g->childCount(); ++i) {
    GameObject* c = g->GetChild(i);
    if (c->name() == name) return c;
    if (GameObject* d = FindNamed(c, name)) return d;
  }
  return nullptr;
}

GameObject* RootCanvasObject(GameObject* g) {
  GameObject* found = nullptr;
  // Walks on past nested canvases, so the topmost enabled canvas wins.
  for (; g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) found = g;
  return found;
}

// Places g (a direct child of the root canvas) over a world rectangle.
void PlaceOver(GameObject* g, const Rect& world, Vec2 pivot) {
  Transform& t = g->transform();
  t.anchorMin = t.anchorMax = {0.5f, 0.5f};
  t.pivot = pivot;
  t.sizeDelta = {world.width, world.height};
  t.localScale = {1, 1, 1};
  t.localEulerAngles = {};
  // The pivot point goes to its share of the rectangle: x 100, width 300 and pivot 0.5 give 250.
  t.position({world.x + world.width * pivot.x, world.y + world.height * pivot.y, 0});
}
}  // namespace

// Clamps to the options, so 10 with four options becomes 3, and an empty list gives 0.
void Dropdown::Set(int v, bool notify) {
  if (options.empty())
    v = 0;
  else
    v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  // An unchanged value still refreshes the caption, since the option's text may differ, but
  // listeners are not called.
  if (v == value_) {
    RefreshShownValue();
    return;
  }
  value_ = v;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (auto& t : texts) options.push_back({t, ""});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

// value_ can be out of range, because options is public and ReadTemplate stores the value
// unclamped; the caption is then blank and the image disabled.
void Dropdown::RefreshShownValue() {
  const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
  if (Text* t = captionText.get()) t->text(o ? o->text : "");
  if (Image* i = captionImage.get()) {
    i->sprite = o ? o->image : "";
    i->enabled(o && !o->image.empty());
  }
}

void Dropdown::Start() {
  if (GameObject* t = templateNode.get()) t->SetActive(false);
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list and blocker live under the root canvas, not under this object, so they would stay on
  // screen if not removed here.
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

void Dropdown::Show() {
  GameObject* tmpl = templateNode.get();
  GameObject* canvas = RootCanvasObject(gameObject());
  if (!tmpl || !canvas || IsExpanded() || options.empty()) return;
  // The bounds read below come from laid-out rectangles, so layout has to run first.
  UICanvasRuntime::LayoutAll();

  // A clear full-canvas blocker closes the list when tapped outside it.
  GameObject* blocker = GameObject::Create("Blocker", canvas);
  RectUtil::Stretch(blocker->transform());
  // Hit-testing works on graphics, so the button needs this invisible image to receive taps.
  auto* bi = blocker->AddComponent<Image>();
  bi->color = Color::Clear();
  auto* bb = blocker->AddComponent<Button>();
  bb->transition = Selectable::Transition::None;
  // The callbacks hold a Ref rather than a bare pointer, so they can tell when the dropdown is
  // gone.
  Ref<Dropdown> self(this);
  bb->onClick.AddListener([self] {
    if (self) self->Hide();
  });
  blocker_ = blocker;

  Rect world = RectUtil::WorldBounds(tmpl->transform());
  Vec2 pivot = tmpl->transform().pivot;
  bool wasActive = tmpl->activeSelf();
  // Copying while the template is inactive keeps the copy inactive until it is filled and placed.
  tmpl->SetActive(false);
  GameObject* list = GameObject::Instantiate(tmpl, canvas);
  tmpl->SetActive(wasActive);
  list->name("Dropdown List");
  GameObject* item = FindNamed(list, "Item");
  // Without an entry node the blocker must go too, or it would keep covering the canvas.
  if (!item) {
    GameObject::Destroy(list);
    GameObject::Destroy(blocker);
    blocker_ = nullptr;
    return;
  }
  GameObject* itemParent = item->parent();
  float itemH = item->transform().rectSize().y;
  if (itemH <= 0) itemH = 60;
  // The original entry stays hidden as the model for the copies.
  item->SetActive(false);
  int n = static_cast<int>(options.size());
  for (int i = 0; i < n; ++i) {
    GameObject* it = GameObject::Instantiate(item, itemParent);
    it->name("Item " + std::to_string(i) + ": " + options[i].text);
    Transform& t = it->transform();
    // Anchored to the parent's top edge with a top pivot, entry i hangs i heights down: at height
    // 60, entry 2 sits at -120.
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 1};
    t.sizeDelta = {item->transform().sizeDelta.x, itemH};
    t.anchoredPosition({0, -itemH * static_cast<float>(i)});
    if (Text* label = it->GetComponentInChildren<Text>(true)) label->text(options[i].text);
    auto pick = [self, i] {
      if (!self) return;
      self->value(i);
      self->Hide();
    };
    if (auto* tg = it->GetComponent<Toggle>()) {
      // Marks the current entry silently, before the listener is added, so that opening the list
      // does not pick anything.
      tg->SetIsOnWithoutNotify(i == value_);
      // The toggle's new state is ignored: tapping the entry already chosen switches it off, yet
      // still picks it and closes the list.
      tg->onValueChanged.AddListener([pick](bool on) { pick(); });
    } else {
      auto* b = it->GetComponent<Button>();
      if (!b) b = it->AddComponent<Button>();
      b->onClick.AddListener(pick);
    }
    it->SetActive(true);
  }
  // The list grows downwards from the template's top edge to fit every entry.
  Rect itemsParentRect = RectUtil::LocalRect(itemParent->transform());
  // Template height beyond the entries' parent is kept as a margin. A 300 high template with a 280
  // high parent leaves 20, so five entries of 60 give 320.
  float extra = world.height - itemsParentRect.height;
  float h = itemH * static_cast<float>(n) + std::max(0.0f, extra);
  Rect placed{world.x, world.yMax() - h, world.width, h};
  // Without room below, the list opens upwards, the same gap above the dropdown.
  Rect own = RectUtil::WorldBounds(transform());
  // If the dropdown spans y 200 to 260 and the template's top is at 190, the gap is 10 and the
  // list starts at 270.
  if (placed.y < 0) placed.y = own.yMax() + std::max(0.0f, own.yMin() - world.yMax());
  PlaceOver(list, placed, pivot);
  if (itemParent != list) {
    Transform& pt = itemParent->transform();
    RectUtil::SetSizeWithCurrentAnchors(pt, Axis::Vertical, itemH * static_cast<float>(n));
  }
  list->SetActive(true);
  // Set last, so IsExpanded turns true only once the list is complete.
  list_ = list;
}

// Does nothing when closed. Clearing the refs makes IsExpanded false at once.
void Dropdown::Hide() {
  if (GameObject* l = list_.get()) GameObject::Destroy(l);
  if (GameObject* b = blocker_.get()) GameObject::Destroy(b);
  list_ = nullptr;
  blocker_ = nullptr;
}

void Dropdown::ReadTemplate(const Json& p, TemplateContext& ctx) {
  Selectable::ReadTemplate(p, ctx);
  ctx.ReadRef(p, "template", templateNode);
  ctx.ReadRef(p, "captionText", captionText);
  ctx.ReadRef(p, "captionImage", captionImage);
  std::vector<std::string> texts;
  if (ctx.Read(p, "options", texts)) {
    options.clear();
    for (auto& t : texts) options.push_back({t, ""});
  }
  // Stored without clamping or notification; Start later shows it in the caption.
  ctx.Read(p, "value", value_);
}

void Dropdown::OnCloned(const std::function<GameObject*(GameObject*)>& map) {
  Selectable::OnCloned(map);
  RemapRef(templateNode, map);
  RemapRef(captionText, map);
  RemapRef(captionImage, map);
  // An open list belongs to the original, so the copy starts closed and cannot destroy it.
  list_ = nullptr;
  blocker_ = nullptr;
}

}  // namespace plat
