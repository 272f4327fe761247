/*
 * Builds the nodes of the banner and the full-screen ad once, then copies the state of
 * Presentation into them every frame. Install creates a canvas object that holds the component,
 * Awake builds the parts and shows the first state, and Update advances the clock before
 * refreshing. No ad state is stored here: visibility, seconds left and the right to close are read
 * afresh on each refresh. The close button reports back to Presentation, and the screen follows at
 * the next refresh.
 */
#include "platform/ui/AdsOverlay.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/ads/MobileAds.h"
#include "platform/ui/Canvas.h"

namespace plat {

namespace {
using Presentation = ads::Presentation;

// The one reference behind Install and instance(). Being local to a function, it is constructed on
// first use and doesn't depend on the start-up order of other files.
Ref<AdsOverlay>& Held() {
  static Ref<AdsOverlay> r;
  return r;
}

// Splits 0xRRGGBB into channels from 0 to 1: 0xF2B33D gives 242, 179 and 61 over 255, about 0.95,
// 0.70 and 0.24. Alpha is passed separately.
Color Hex(unsigned rgb, float a = 1) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

// When both anchors are equal on an axis, `size` is the node's real size there. When they differ,
// it is added to the stretch between them: anchors 0 to 1 with -96 give the parent's width less
// 96.
GameObject* Node(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos,
                 Vec2 size) {
  GameObject* g = GameObject::Create(name, parent);
  Transform& t = g->transform();
  t.anchorMin = anchorMin;
  t.anchorMax = anchorMax;
  t.pivot = pivot;
  t.sizeDelta = size;
  t.anchoredPosition(pos);
  return g;
}

GameObject* Centered(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  return Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}

// Pointer events are off unless asked for, so decoration doesn't block what lies under it. Build
// turns them on for the banner bar, the backdrop and the close button.
Image* Fill(GameObject* g, const Color& c, Image::Shape shape = Image::Shape::Rectangle, float radius = 0,
            bool raycast = false) {
  Image* img = g->AddComponent<Image>();
  img->color = c;
  img->shape = shape;
  img->cornerRadius = radius;
  img->raycastTarget = raycast;
  return img;
}

Text* Label(GameObject* g, const std::string& s, int size, const Color& c, TextAnchor align, bool bold = false) {
  Text* t = g->AddComponent<Text>();
  t->text(s);
  t->fontSize = size;
  t->color = c;
  t->alignment = align;
  t->fontStyle = bold ? Text::FontStyle::Bold : Text::FontStyle::Normal;
  // Text must not catch the pointer; otherwise the "X" would take presses meant for the close
  // button's circle.
  t->raycastTarget = false;
  return t;
}

// The package's sample advertiser: an invented app.
constexpr const char* kBannerApp = "Pebble Path";
constexpr const char* kBannerTagline = "Calm tile puzzles, free to play";
constexpr const char* kFullApp = "Lantern Isles";
constexpr const char* kFullTagline = "Sail between glowing islands and\nsolve a new riddle every day.";

const Color kInk = Hex(0x2E3440);
const Color kMuted = Hex(0x6B7280);
const Color kAdBadge = Hex(0xF2B33D);
const Color kAccent = Hex(0x5B8DEF);
const Color kGo = Hex(0x2E9E6B);
const Color kWarn = Hex(0xF5A524);
}  // namespace

// Null until Install has run.
AdsOverlay* AdsOverlay::instance() { return Held().get(); }

// A repeated call returns the existing overlay without reading the environment again.
AdsOverlay* AdsOverlay::Install() {
  if (AdsOverlay* o = Held().get()) return o;
  ads::LoadSettingsFromEnvironment();
  GameObject* g = GameObject::Create("AdsOverlay");
  g->dontDestroyOnLoad = true;
  Canvas* c = g->AddComponent<Canvas>();
  // Root canvases are drawn in rising sorting order, so this high number places the ads over the
  // screens.
  c->sortingOrder = kSortingOrder;
  g->AddComponent<CanvasScaler>();
  AdsOverlay* o = g->AddComponent<AdsOverlay>();
  Held().Reset(o);
  return o;
}

void AdsOverlay::Awake() {
  Build();
  // Sets visibility at once, so the freshly built parts don't wait for the first Update to be
  // shown or hidden correctly.
  Refresh();
}

// Creation order is drawing order: a later sibling covers an earlier one, so backgrounds come
// before their content and the full-screen ad comes after the banner.
void AdsOverlay::Build() {
  GameObject* root = gameObject();

  // Banner bar along the bottom edge.
  GameObject* b = Node("banner", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBannerHeight});
  Fill(b, Hex(0xFFFFFF), Image::Shape::Rectangle, 0, true);
  // A 3 unit line inside the top edge of the bar, hanging down from it because its pivot is at its
  // top.
  Fill(Node("edge", b, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3}), Hex(0xD8DEE9));
  GameObject* badge = Node("badge", b, {0, 1}, {0, 1}, {0, 1}, {14, -14}, {64, 38});
  Fill(badge, kAdBadge, Image::Shape::RoundedRect, 8);
  Label(Node("txt", badge, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "Ad", 26, Hex(0x3B2F00),
        TextAnchor::MiddleCenter, true);
  // Spans 96 to 200 from the left: the badge ends at 78 and the texts start at 224, so the three
  // don't overlap.
  GameObject* icon = Node("icon", b, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {96, -4}, {104, 104});
  Fill(icon, kAccent, Image::Shape::RoundedRect, 24);
  Label(Node("txt", icon, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "P", 60, Hex(0xFFFFFF),
        TextAnchor::MiddleCenter, true);
  // The name stands 2 units above the bar's middle and the tagline hangs 2 units below it, through
  // their opposite vertical pivots.
  Label(Node("name", b, {0, 0.5f}, {0, 0.5f}, {0, 0}, {224, 2}, {560, 56}), kBannerApp, 42, kInk, TextAnchor::LowerLeft,
        true);
  Label(Node("tagline", b, {0, 0.5f}, {0, 0.5f}, {0, 1}, {224, -2}, {560, 46}), kBannerTagline, 30, kMuted,
        TextAnchor::UpperLeft);
  // A picture of a button with no Button component; a tap on it lands on the bar. The radius is
  // half the height, which makes the ends round.
  GameObject* open = Node("open", b, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-36, -4}, {210, 88});
  Fill(open, kGo, Image::Shape::RoundedRect, 44);
  Label(Node("txt", open, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "OPEN", 36, Hex(0xFFFFFF),
        TextAnchor::MiddleCenter, true);
  banner = b;

  // Full-screen ad: a backdrop over everything (it takes every pointer event), the advertiser's card, the
  // countdown and the close button.
  GameObject* f = Node("full", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Fill(f, Hex(0x0E1116, 0.96f), Image::Shape::Rectangle, 0, true);
  // The width fits the rewarded label; Refresh changes it to suit the kind of ad.
  GameObject* kb = Node("badge", f, {0, 1}, {0, 1}, {0, 1}, {48, -56}, {330, 72});
  Fill(kb, kAdBadge, Image::Shape::RoundedRect, 16);
  kindLabel = Label(Node("txt", kb, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "Ad", 36, Hex(0x3B2F00),
                    TextAnchor::MiddleCenter, true);
  // Starts empty and is filled by Refresh. The width of -96 leaves 48 units free on both sides.
  countdown = Label(Node("countdown", f, {0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {-96, 70}), "", 44, Hex(0xFFFFFF),
                    TextAnchor::MiddleCenter, true);
  note =
      Label(Node("note", f, {0, 1}, {1, 1}, {0.5f, 1}, {0, -222}, {-96, 56}), "", 36, kWarn, TextAnchor::MiddleCenter);

  GameObject* close = Node("close", f, {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {120, 120});
  Fill(close, Hex(0xFFFFFF), Image::Shape::Circle, 0, true);
  Label(Node("txt", close, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "X", 56, kInk, TextAnchor::MiddleCenter,
        true);
  Button* btn = close->AddComponent<Button>();
  // The listener captures nothing, so it holds no pointer to this overlay. It doesn't hide the ad
  // itself; Refresh does that once Presentation reports no full-screen ad.
  btn->onClick.AddListener([] { Presentation::Close(); });
  closeButton = btn;

  GameObject* card = Centered("card", f, {0, -60}, {900, 1180});
  Fill(card, Hex(0xFFFFFF), Image::Shape::RoundedRect, 48);
  GameObject* hero = Node("hero", card, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 620});
  Fill(hero, Hex(0x233A66), Image::Shape::RoundedRect, 48);
  // The sea's top is 110 below the hero's middle (620 / 2 = 310, less 200). The first isle reaches
  // 85 below the middle, so it rises out of the water, and the lanterns, created last, overlap the
  // isles.
  Fill(Node("sea", hero, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200}), Hex(0x2F5A94));
  Fill(Centered("moon", hero, {230, 150}, {120, 120}), Hex(0xFCE7A8), Image::Shape::Circle);
  Fill(Centered("isle1", hero, {-180, -150}, {300, 130}), Hex(0x3F8F6B), Image::Shape::Circle);
  Fill(Centered("isle2", hero, {170, -170}, {220, 100}), Hex(0x4FA87E), Image::Shape::Circle);
  Fill(Centered("lantern", hero, {-160, -60}, {64, 90}), Hex(0xFFB347), Image::Shape::RoundedRect, 20);
  Fill(Centered("lantern2", hero, {160, -90}, {52, 74}), Hex(0xFFC96B), Image::Shape::RoundedRect, 16);
  Label(Node("name", card, {0, 1}, {1, 1}, {0.5f, 1}, {0, -660}, {-80, 90}), kFullApp, 64, kInk,
        TextAnchor::MiddleCenter, true);
  Label(Node("tagline", card, {0, 1}, {1, 1}, {0.5f, 1}, {0, -770}, {-120, 140}), kFullTagline, 38, kMuted,
        TextAnchor::UpperCenter);
  // Drawn like the banner's button and likewise without a Button; taps on it end at the backdrop.
  GameObject* install = Node("install", card, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {560, 130});
  Fill(install, kGo, Image::Shape::RoundedRect, 65);
  Label(Node("txt", install, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "INSTALL", 48, Hex(0xFFFFFF),
        TextAnchor::MiddleCenter, true);
  full = f;
}

// The kind arrives as an int, so the header needs no ads types. Seconds are rounded up: 4.2 shows
// as 5 and 0.3 as 1, so the count doesn't reach 0 while time is left. An interstitial that may be
// closed shows nothing, and neither does any other kind.
std::string AdsOverlay::CountdownText(int kind, float secondsLeft, bool canClose) {
  int n = static_cast<int>(std::ceil(secondsLeft));
  if (kind == static_cast<int>(Presentation::Kind::Rewarded))
    return canClose ? "Reward earned" : "Reward in " + std::to_string(n) + " s";
  if (kind == static_cast<int>(Presentation::Kind::Interstitial))
    return canClose ? "" : "You can close this ad in " + std::to_string(n) + " s";
  return "";
}

// The warning applies to a rewarded video until it can be closed with its reward; otherwise the
// text is empty and the line looks blank.
std::string AdsOverlay::NoteText(int kind, bool canClose) {
  if (kind == static_cast<int>(Presentation::Kind::Rewarded) && !canClose)
    return "Closing the video now forfeits the reward";
  return "";
}

void AdsOverlay::Update() {
  // Ticking first lets the texts below show this frame's time; the other way round they would be
  // one frame behind.
  Presentation::Tick(Time::unscaledDeltaTime());
  Refresh();
}

void AdsOverlay::Refresh() {
  // A single reading serves the whole refresh, so label, countdown, note and button agree with
  // each other.
  Presentation::FullScreen fs = Presentation::fullScreen();
  bool showFull = fs.kind != Presentation::Kind::None;
  // While a full-screen ad covers the canvas the banner under it is not drawn.
  if (GameObject* b = banner.get()) b->SetActive(Presentation::bannerVisible() && !showFull);
  GameObject* f = full.get();
  if (!f) return;
  f->SetActive(showFull);
  // The texts of a hidden ad keep their old values; they are rewritten in the same refresh that
  // shows the next ad.
  if (!showFull) return;
  int kind = static_cast<int>(fs.kind);
  bool rewarded = fs.kind == Presentation::Kind::Rewarded;
  if (Text* t = kindLabel.get()) {
    t->text(rewarded ? "Rewarded video" : "Ad");
    // The badge hugs its label.
    if (GameObject* badge = t->gameObject()->parent()) badge->transform().sizeDelta.x = rewarded ? 330 : 110;
  }
  if (Text* t = countdown.get()) t->text(CountdownText(kind, fs.secondsLeft, fs.canClose));
  if (Text* t = note.get()) t->text(NoteText(kind, fs.canClose));
  // A rewarded video may always be left (without its reward); an interstitial only once its time is up.
  if (Button* c = closeButton.get()) c->interactable(rewarded || fs.canClose);
}

}  // namespace plat
