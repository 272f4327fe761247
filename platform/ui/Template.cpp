/*
 * Builds trees of game objects from JSON templates. Templates::Load parses and caches a document;
 * InstantiateJson creates an inactive root, and FillNode and BuildNode recurse through rect,
 * components and children. Components come from the registry by type name and read their own
 * properties through a TemplateContext, which gathers errors and postpones references to other
 * nodes. Once the whole tree exists the postponed references are resolved, and only then is the
 * root activated. Most mistakes are logged and counted while building goes on, so a returned tree
 * may be incomplete.
 */
#include "platform/ui/Template.h"

#include <mutex>
#include <unordered_map>

#include "platform/JsonBounded.h"
#include "platform/JsonNumbers.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace plat {

// ---- values ----

bool FromTemplateValue(const Json& v, bool& out) {
  if (v.is_boolean()) {
    out = v.get<bool>();
    return true;
  }
  // Whole numbers count as flags, 0 being false and others true; a fractional number such as 1.0
  // is refused.
  if (v.is_number_integer()) {
    out = v.get<int>() != 0;
    return true;
  }
  return false;
}
// Out-of-range numbers are reported as the wrong kind rather than converted (which would be undefined).
bool FromTemplateValue(const Json& v, int& out) { return JsonToIntegral(v, out); }
bool FromTemplateValue(const Json& v, long& out) { return JsonToIntegral(v, out); }
bool FromTemplateValue(const Json& v, long long& out) { return JsonToIntegral(v, out); }
bool FromTemplateValue(const Json& v, float& out) {
  if (!v.is_number()) return false;
  out = v.get<float>();
  return true;
}
bool FromTemplateValue(const Json& v, double& out) {
  if (!v.is_number()) return false;
  out = v.get<double>();
  return true;
}
bool FromTemplateValue(const Json& v, std::string& out) {
  if (!v.is_string()) return false;
  out = v.get<std::string>();
  return true;
}
// Reads an array of lo to hi numbers. The out array must hold hi floats; entries beyond the
// input's length keep the caller's defaults. A failure can leave it partly written, which is why
// callers pass a local array and copy only on success.
static bool Numbers(const Json& v, size_t lo, size_t hi, float* out) {
  if (!v.is_array() || v.size() < lo || v.size() > hi) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    out[i] = v[i].get<float>();
  }
  return true;
}
bool FromTemplateValue(const Json& v, Vec2& out) {
  float f[2];
  if (!Numbers(v, 2, 2, f)) return false;
  out = {f[0], f[1]};
  return true;
}
bool FromTemplateValue(const Json& v, Vec3& out) {
  float f[3] = {0, 0, 0};
  if (!Numbers(v, 2, 3, f)) return false;
  // With two numbers the z already in out is kept: [3, 4] over z = 5 gives (3, 4, 5).
  out = {f[0], f[1], v.size() == 3 ? f[2] : out.z};
  return true;
}
bool FromTemplateValue(const Json& v, Color& out) {
  if (v.is_string()) return Color::FromHex(v.get<std::string>(), out);
  // The defaults make a three-number colour opaque.
  float f[4] = {1, 1, 1, 1};
  if (!Numbers(v, 3, 4, f)) return false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}
bool FromTemplateValue(const Json& v, Rect& out) {
  float f[4];
  if (!Numbers(v, 4, 4, f)) return false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

// Accepts #rgb, #rrggbb and #rrggbbaa in either case, and leaves c untouched on failure. For
// example #f80 is doubled to ff8800, giving 255, 136, 0 and alpha 255, or about (1, 0.533, 0, 1).
bool Color::FromHex(const std::string& s, Color& c) {
  if (s.empty() || s[0] != '#') return false;
  std::string h = s.substr(1);
  if (h.size() == 3) h = {h[0], h[0], h[1], h[1], h[2], h[2]};
  if (h.size() != 6 && h.size() != 8) return false;
  // Six digits fill three entries, so alpha keeps its 255.
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < h.size() / 2; ++i) {
    unsigned x = 0;
    for (int k = 0; k < 2; ++k) {
      char ch = h[i * 2 + k];
      int d = (ch >= '0' && ch <= '9')   ? ch - '0'
              : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
              : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                         : -1;
      if (d < 0) return false;
      // Two hex digits make one byte: "8f" is 8 * 16 + 15 = 143.
      x = x * 16 + static_cast<unsigned>(d);
    }
    v[i] = x;
  }
  c = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

// ---- context ----

void TemplateContext::Error(const std::string& message) {
  ++errors_;
  // nodePath_ is empty while postponed references run, so the path saved with the reference is
  // used instead.
  const std::string& where = nodePath_.empty() ? deferredNodePath_ : nodePath_;
  Debug::LogError("template \"" + file_ + "\" node \"" + where + "\": " + message);
}

// Paths start at the template root, not at the node holding the reference; an empty path or "."
// means the root itself.
GameObject* TemplateContext::Resolve(const std::string& path, const std::string& what) {
  if (path.empty() || path == ".") return root_;
  GameObject* g = root_ ? root_->FindChild(path) : nullptr;
  if (!g) Error("reference \"" + what + "\": no node at \"" + path + "\"");
  return g;
}

// Returns false if the property is absent or of the wrong type. True means it was accepted, not
// that the node was found, since a path is looked up later. An explicit null clears the field at
// once.
bool TemplateContext::ReadRefImpl(const Json& props, const char* name, std::function<void(GameObject*)> assign) {
  auto it = props.find(name);
  if (it == props.end()) return false;
  Mark(name);
  if (it->is_null()) {
    assign(nullptr);
    return true;
  }
  if (!it->is_string()) {
    Error(std::string("reference \"") + name + "\" must be a child path");
    return false;
  }
  std::string path = it->get<std::string>();
  // Copied now, because nodePath_ will have moved on to other nodes by the time the reference is
  // resolved.
  std::string who = nodePath_;
  // Postponed because the target may not exist yet: a node's components are read before its
  // children are built, so a root component naming a child would find nothing.
  Defer([this, path, assign, who, name = std::string(name)] {
    deferredNodePath_ = who;
    assign(Resolve(path, name));
  });
  return true;
}

bool TemplateContext::ReadRef(const Json& props, const char* name, Ref<GameObject>& field) {
  // Captures the field by reference, so its owner must stay alive and in place until
  // InstantiateJson has run the postponed actions.
  return ReadRefImpl(props, name, [&field](GameObject* g) { field = g; });
}
bool TemplateContext::ReadRef(const Json& props, const char* name, GameObject*& field) {
  return ReadRefImpl(props, name, [&field](GameObject* g) { field = g; });
}

// ---- registry ----

namespace {
// Factories by type name; the lock guards every access to the map.
struct Registry {
  std::mutex lock;
  std::unordered_map<std::string, ComponentRegistry::Factory> factories;
};
Registry& Reg() {
  // Created on first use, so registrations from static initialisers work in whatever order the
  // source files are initialised.
  static Registry r;
  return r;
}
}  // namespace

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
  std::lock_guard<std::mutex> g(Reg().lock);
  // Registering a name again replaces its factory.
  Reg().factories[typeName] = std::move(factory);
}

std::shared_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
  // The factory is copied under the lock and called after its release. std::mutex is not
  // recursive, so a factory that used the registry would otherwise deadlock.
  Factory f;
  {
    std::lock_guard<std::mutex> g(Reg().lock);
    auto it = Reg().factories.find(typeName);
    if (it == Reg().factories.end()) return nullptr;
    f = it->second;
  }
  return f();
}

bool ComponentRegistry::Has(const std::string& typeName) {
  std::lock_guard<std::mutex> g(Reg().lock);
  return Reg().factories.count(typeName) > 0;
}

// ---- loader ----

namespace {
// Parsed documents by path. Shared ownership keeps a document alive for whoever holds it, even
// after ClearCache.
std::unordered_map<std::string, std::shared_ptr<const Json>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<const Json>> c;
  return c;
}
// Error count of the latest instantiation, set on each way out of Instantiate and InstantiateJson.
int g_lastErrors = 0;

// Reports keys outside the known list, which catches misspelt fields; the load continues.
void Unknown(TemplateContext& ctx, const Json& obj, std::initializer_list<const char*> known, const char* what) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    bool ok = false;
    for (const char* k : known) ok = ok || it.key() == k;
    if (!ok) ctx.Error(std::string("unknown ") + what + " \"" + it.key() + "\"");
  }
}

// Applies just the fields that are present, leaving the others as the transform had them.
void ReadRect(TemplateContext& ctx, const Json& r, Transform& t) {
  if (!r.is_object()) {
    ctx.Error("\"rect\" must be an object");
    return;
  }
  Unknown(ctx, r, {"anchorMin", "anchorMax", "anchor", "pivot", "pos", "size", "scale", "rotation"}, "rect field");
  // A missing key is no error and leaves the target as it was; a malformed one is reported.
  auto vec2 = [&](const char* k, Vec2& out) {
    if (auto it = r.find(k); it != r.end() && !FromTemplateValue(*it, out))
      ctx.Error(std::string("rect field \"") + k + "\" must be [x, y]");
  };
  Vec2 a{};
  // The shorthand sets both anchors and is read first, so the specific keys can override it.
  // Anchor [0.5, 0.5] with anchorMax [1, 0.5] gives a minimum of (0.5, 0.5) and a maximum of (1,
  // 0.5).
  if (r.contains("anchor")) {
    a = t.anchorMin;
    vec2("anchor", a);
    t.anchorMin = t.anchorMax = a;
  }
  vec2("anchorMin", t.anchorMin);
  vec2("anchorMax", t.anchorMax);
  vec2("pivot", t.pivot);
  vec2("size", t.sizeDelta);
  if (auto it = r.find("pos"); it != r.end() && !FromTemplateValue(*it, t.localPosition))
    ctx.Error("rect field \"pos\" must be [x, y] or [x, y, z]");
  if (auto it = r.find("scale"); it != r.end()) {
    // A single number scales x and y and leaves z at 1; [2, 3] likewise gives (2, 3, 1).
    Vec3 s{1, 1, 1};
    if (it->is_number())
      s = {it->get<float>(), it->get<float>(), 1};
    else if (!FromTemplateValue(*it, s))
      ctx.Error("rect field \"scale\" must be a number or [x, y(, z)]");
    t.localScale = s;
  }
  if (auto it = r.find("rotation"); it != r.end()) {
    // Rotation is about z; the other two angles are not touched.
    if (it->is_number())
      t.localEulerAngles.z = it->get<float>();
    else
      ctx.Error("rect field \"rotation\" must be a number");
  }
}

// The root's path is empty, so its children get "Box" and not "/Box".
std::string Join(const std::string& a, const std::string& b) { return a.empty() ? b : a + "/" + b; }

// Builds one node (and its subtree) as a child of parent; path is the node's path from the template root.
GameObject* BuildNode(const Json& n, GameObject* parent, TemplateContext& ctx, const std::string& path, int depth,
                      bool isRoot);

// Fills an existing object in a fixed order: rect, components, then children. The context's node
// and path are set first, so that errors name this node.
void FillNode(const Json& n, GameObject* g, TemplateContext& ctx, const std::string& path, int depth) {
  const std::string shown = path.empty() ? g->name() : ctx.root()->name() + "/" + path;
  ctx.node_ = g;
  ctx.nodePath_ = shown;
  Unknown(ctx, n, {"name", "active", "rect", "components", "children", "template"}, "node field");
  // Only the type is checked here; the callers apply the value after the subtree has been built.
  if (auto it = n.find("active"); it != n.end() && !it->is_boolean()) ctx.Error("\"active\" must be true or false");
  if (auto it = n.find("rect"); it != n.end()) ReadRect(ctx, *it, g->transform());
  if (auto it = n.find("components"); it != n.end()) {
    if (!it->is_array()) {
      ctx.Error("\"components\" must be a list");
    } else {
      for (auto& c : *it) {
        ctx.node_ = g;
        ctx.nodePath_ = shown;
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
          // A bad component entry is skipped, and the rest of the node is still built.
          ctx.Error("a component needs a \"type\" name");
          continue;
        }
        std::string type = c["type"].get<std::string>();
        auto comp = ComponentRegistry::Create(type);
        if (!comp) {
          ctx.Error("unknown component type \"" + type + "\"");
          continue;
        }
        Component* raw = comp.get();
        // Attached before its properties are read, so ReadTemplate can already rely on its game
        // object. The inactive root keeps it from waking yet.
        g->AddComponentShared(comp);
        if (auto e = c.find("enabled"); e != c.end() && e->is_boolean()) raw->enabled(e->get<bool>());
        // Restarted for each component with the two keys handled here. ReadTemplate marks those it
        // reads, and whatever is left over is reported below as unknown.
        ctx.used_ = {"type", "enabled"};
        raw->ReadTemplate(c, ctx);
        ctx.node_ = g;
        ctx.nodePath_ = shown;
        for (auto p = c.begin(); p != c.end(); ++p) {
          bool known = false;
          for (auto& u : ctx.used_) known = known || u == p.key();
          if (!known) ctx.Error("component " + type + ": unknown property \"" + p.key() + "\"");
        }
      }
    }
  }
  if (auto it = n.find("children"); it != n.end()) {
    if (!it->is_array()) {
      ctx.Error("\"children\" must be a list");
    } else {
      for (auto& ch : *it) {
        // The name is needed before the child exists, to form its path; the fallback must match
        // the one in BuildNode.
        std::string name = ch.is_object() && ch.contains("name") && ch["name"].is_string()
                               ? ch["name"].get<std::string>()
                               : std::string("GameObject");
        BuildNode(ch, g, ctx, Join(path, name), depth + 1, false);
      }
    }
  }
}

GameObject* BuildNode(const Json& n, GameObject* parent, TemplateContext& ctx, const std::string& path, int depth,
                      bool isRoot) {
  if (!n.is_object()) {
    ctx.nodePath_ = path;
    ctx.Error("a node must be an object");
    return nullptr;
  }
  // Bounds the recursion: the root has depth 0, so a node at depth 64 is still built and one at 65
  // is refused with its subtree.
  if (depth > 64) {
    ctx.nodePath_ = path;
    ctx.Error("nodes nested too deeply");
    return nullptr;
  }
  std::string name = n.contains("name") && n["name"].is_string() ? n["name"].get<std::string>() : "GameObject";
  GameObject* g = nullptr;
  if (auto t = n.find("template"); t != n.end() && t->is_string()) {
    // A nested template: its own references are relative to its own root.
    auto doc = Templates::Load(t->get<std::string>());
    if (!doc) {
      ctx.nodePath_ = path;
      ctx.Error("nested template \"" + t->get<std::string>() + "\" cannot be loaded");
      return nullptr;
    }
    g = Templates::InstantiateJson(*doc, t->get<std::string>(), parent);
    if (!g) return nullptr;
    // Remembers the state asked for by the nested document, then switches the object off while
    // this node's overrides are applied. The node's own "active" wins over it.
    bool activeNow = g->activeSelf();
    g->SetActive(false);
    // A name given on the node replaces the nested root's; without one the nested root keeps its
    // own.
    g->name(name == "GameObject" && !n.contains("name") ? g->name() : name);
    ctx.node_ = g;
    ctx.nodePath_ = path;
    // Components and children cannot be added beside "template"; such keys are reported and
    // ignored.
    Unknown(ctx, n, {"name", "active", "rect", "template"}, "field of a nested template node");
    if (auto it = n.find("rect"); it != n.end()) ReadRect(ctx, *it, g->transform());
    bool active = activeNow;
    if (auto it = n.find("active"); it != n.end() && it->is_boolean()) active = it->get<bool>();
    if (!isRoot) g->SetActive(active);
    return g;
  }
  g = GameObject::Create(name, parent);
  if (isRoot) g->SetActive(false);
  FillNode(n, g, ctx, path, depth);
  // Applied after FillNode, once the node's subtree is complete.
  if (!isRoot)
    if (auto it = n.find("active"); it != n.end() && it->is_boolean()) g->SetActive(it->get<bool>());
  return g;
}
}  // namespace

// Returns null if the text is missing, does not parse or is not an object. Failures are not
// cached, so a later call tries again.
std::shared_ptr<const Json> Templates::Load(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto text = Resources::LoadText(path);
  if (!text) {
    Debug::LogError("template \"" + path + "\" not found");
    return nullptr;
  }
  auto doc = std::make_shared<Json>(ParseJsonBounded<Json>(*text));
  if (doc->is_discarded() || !doc->is_object()) {
    Debug::LogError("template \"" + path + "\" is not a valid JSON object");
    return nullptr;
  }
  cache[path] = doc;
  return doc;
}

GameObject* Templates::Instantiate(const std::string& path, GameObject* parent) {
  auto doc = Load(path);
  if (!doc) {
    // No context exists yet to count this failure, so it is recorded by hand as one error.
    g_lastErrors = 1;
    return nullptr;
  }
  return InstantiateJson(*doc, path, parent);
}

// Returns null only if the document is not an object; otherwise the root comes back even when
// errors were logged, and lastErrorCount tells how many.
GameObject* Templates::InstantiateJson(const Json& doc, const std::string& label, GameObject* parent) {
  TemplateContext ctx(label, nullptr);
  if (!doc.is_object()) {
    ctx.Error("the template must be a JSON object");
    g_lastErrors = ctx.errors_;
    return nullptr;
  }
  std::string rootName =
      doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : "GameObject";
  // The root is built inactive so nothing in the tree wakes before its fields and references are filled.
  GameObject* root = GameObject::Create(rootName, parent);
  root->SetActive(false);
  ctx.root_ = root;
  if (doc.contains("template")) {
    ctx.nodePath_ = rootName;
    // Reported but not fatal: the root is still built from its other fields.
    ctx.Error("a template's root cannot itself be a nested template");
  }
  FillNode(doc, root, ctx, "", 0);
  // Makes Error fall back to the path saved with each postponed reference.
  ctx.nodePath_.clear();
  // Must run after the whole tree is built and before activation, so that paths resolve and Awake
  // sees the final references.
  for (size_t i = 0; i < ctx.deferred_.size(); ++i) ctx.deferred_[i]();
  ctx.deferred_.clear();
  bool active = true;
  if (auto it = doc.find("active"); it != doc.end() && it->is_boolean()) active = it->get<bool>();
  g_lastErrors = ctx.errors_;
  // Activation comes last. Selectable::Awake, for one, picks a default graphic only if its
  // reference is still unset, so waking earlier would give a wrong result.
  root->SetActive(active);
  return root;
}

// Later loads read the text again; trees already built are not affected.
void Templates::ClearCache() { Cache().clear(); }
int Templates::lastErrorCount() { return g_lastErrors; }

}  // namespace plat
