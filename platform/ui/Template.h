// Screen templates: JSON trees of scene objects and components under resources/, addressed by resource path
// ("UI/messageBox", "sudokuwindow"). A node is
//   { "name": "btnOk", "active": true,
//     "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "anchor": [x,y] (both at once), "pivot": [0.5,0.5],
//               "pos": [x,y] or [x,y,z], "size": [w,h], "scale": [x,y] or [x,y,z], "rotation": degrees },
//     "components": [ { "type": "Image", "enabled": true, "color": "#ffcc00", ... }, ... ],
//     "children": [ ... ],
//     "template": "UI/item" }   (optional: this node is that template, its name/active/rect overridden here)
// Component types are looked up by name in ComponentRegistry (game components register with
// PLAT_REGISTER_COMPONENT); each reads its properties in ReadTemplate through a TemplateContext. Properties that
// point at other nodes hold child paths from the template root ("top/btnClose"; "" is the root itself).
// Instantiating builds the tree inactive, reads every property, resolves references, then activates it, so
// Awake sees filled fields. Unknown types, unknown properties and bad references are logged with the file and
// node path, and the rest still loads.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Scene.h"
#include "platform/ui/UITypes.h"

namespace plat {

using Json = nlohmann::ordered_json;

// Converts one property value; false when the value has the wrong kind.
bool FromTemplateValue(const Json& v, bool& out);
bool FromTemplateValue(const Json& v, int& out);
bool FromTemplateValue(const Json& v, long& out);
bool FromTemplateValue(const Json& v, long long& out);
bool FromTemplateValue(const Json& v, float& out);
bool FromTemplateValue(const Json& v, double& out);
bool FromTemplateValue(const Json& v, std::string& out);
bool FromTemplateValue(const Json& v, Vec2& out);   // [x, y]
bool FromTemplateValue(const Json& v, Vec3& out);   // [x, y] or [x, y, z]
bool FromTemplateValue(const Json& v, Color& out);  // "#rrggbb[aa]" or [r, g, b(, a)] in 0..1
bool FromTemplateValue(const Json& v, Rect& out);   // [x, y, w, h]
template <typename T>
bool FromTemplateValue(const Json& v, std::vector<T>& out) {
  if (!v.is_array()) return false;
  std::vector<T> tmp;
  for (auto& e : v) {
    T x{};
    if (!FromTemplateValue(e, x)) return false;
    tmp.push_back(std::move(x));
  }
  out = std::move(tmp);
  return true;
}
template <typename E>
requires std::is_enum_v<E>
bool FromTemplateValue(const Json& v, E& out) {
  if (!v.is_number_integer()) return false;
  out = static_cast<E>(v.get<int>());
  return true;
}

// Remaps a reference after a tree copy (Component::OnCloned): a target inside the copied tree becomes its copy.
template <typename T>
void RemapRef(Ref<T>& r, const std::function<GameObject*(GameObject*)>& map) {
  T* t = r.get();
  if (!t) return;
  if constexpr (std::is_same_v<T, GameObject>) {
    r = map(t);
  } else {
    GameObject* from = t->gameObject();
    GameObject* to = map(from);
    if (to == from || !to) return;
    auto src = from->template GetComponents<T>();
    auto dst = to->template GetComponents<T>();
    for (size_t i = 0; i < src.size(); ++i)
      if (src[i] == t) r = i < dst.size() ? dst[i] : nullptr;
  }
}

// What a component's ReadTemplate works with: property reads that mark names as known, references by child
// path resolved once the whole tree exists, and error reporting with the file and node path.
class TemplateContext {
 public:
  TemplateContext(std::string file, GameObject* root) : root_(root), file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  const std::string& nodePath() const { return nodePath_; }
  GameObject* root() const { return root_; }
  GameObject* node() const { return node_; }

  // Reads a property into field when present; false when absent or of the wrong kind (reported; the field
  // keeps its value).
  template <typename T>
  bool Read(const Json& props, const char* name, T& field) {
    auto it = props.find(name);
    if (it == props.end()) return false;
    Mark(name);
    if (!FromTemplateValue(*it, field)) {
      Error(std::string("property \"") + name + "\" has the wrong kind: " + it->dump());
      return false;
    }
    return true;
  }
  // An enum given as a number or as one of names (index = value).
  template <typename E>
  bool ReadEnum(const Json& props, const char* name, E& field, std::initializer_list<const char*> names) {
    auto it = props.find(name);
    if (it == props.end()) return false;
    Mark(name);
    if (it->is_number_integer()) {
      field = static_cast<E>(it->get<int>());
      return true;
    }
    if (it->is_string()) {
      int i = 0;
      for (const char* n : names) {
        if (*it == n) {
          field = static_cast<E>(i);
          return true;
        }
        ++i;
      }
    }
    Error(std::string("property \"") + name + "\" is not a known value: " + it->dump());
    return false;
  }
  // A scene object at a child path from the template root.
  bool ReadRef(const Json& props, const char* name, Ref<GameObject>& field);
  bool ReadRef(const Json& props, const char* name, GameObject*& field);
  // The component of kind T on the node at a child path (an error when the node lacks one).
  template <typename T>
  bool ReadRef(const Json& props, const char* name, Ref<T>& field) {
    return ReadRefImpl(props, name, [this, &field, name](GameObject* g) {
      T* c = g ? g->GetComponent<T>() : nullptr;
      if (g && !c) Error(std::string("reference \"") + name + "\": node has no such component");
      field = c;
    });
  }
  template <typename T>
  requires std::is_base_of_v<Component, T>
  bool ReadRef(const Json& props, const char* name, T*& field) {
    return ReadRefImpl(props, name, [this, &field, name](GameObject* g) {
      T* c = g ? g->GetComponent<T>() : nullptr;
      if (g && !c) Error(std::string("reference \"") + name + "\": node has no such component");
      field = c;
    });
  }
  // A list of references (array of child paths).
  template <typename T>
  bool ReadRefList(const Json& props, const char* name, std::vector<Ref<T>>& field) {
    auto it = props.find(name);
    if (it == props.end()) return false;
    Mark(name);
    if (!it->is_array()) {
      Error(std::string("property \"") + name + "\" must be a list of child paths");
      return false;
    }
    field.clear();
    std::vector<std::string> paths;
    for (auto& e : *it)
      if (e.is_string()) paths.push_back(e.get<std::string>());
    field.resize(paths.size());
    auto* target = &field;
    for (size_t i = 0; i < paths.size(); ++i) {
      std::string p = paths[i];
      Defer([this, target, i, p, name = std::string(name)] {
        GameObject* g = Resolve(p, name);
        if constexpr (std::is_same_v<T, GameObject>) {
          (*target)[i] = g;
        } else {
          T* c = g ? g->GetComponent<T>() : nullptr;
          if (g && !c) Error("reference \"" + name + "\" (" + p + "): node has no such component");
          (*target)[i] = c;
        }
      });
    }
    return true;
  }

  // Marks a property as known without reading it through Read.
  void Mark(const std::string& name) { used_.push_back(name); }
  void Error(const std::string& message);
  // Runs after the whole tree is built, before it is activated.
  void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
  int errorCount() const { return errors_; }

  // Loader state, written by the template builder as it walks the tree.
  GameObject* node_ = nullptr;
  std::string nodePath_;
  std::vector<std::string> used_;
  std::vector<std::function<void()>> deferred_;
  int errors_ = 0;
  GameObject* root_;

 private:
  bool ReadRefImpl(const Json& props, const char* name, std::function<void(GameObject*)> assign);
  GameObject* Resolve(const std::string& path, const std::string& what);
  std::string file_;
  // Errors in deferred work are reported against the node that asked.
  std::string deferredNodePath_;
};

class ComponentRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Component>()>;
  static void Register(const std::string& typeName, Factory factory);
  // A fresh component of the named type; nullptr when unknown.
  static std::shared_ptr<Component> Create(const std::string& typeName);
  static bool Has(const std::string& typeName);
};

template <typename T>
struct ComponentRegistrar {
  explicit ComponentRegistrar(const char* name) {
    ComponentRegistry::Register(name, [] { return std::make_shared<T>(); });
  }
};

#define PLAT_TEMPLATE_CAT2(a, b) a##b
#define PLAT_TEMPLATE_CAT(a, b) PLAT_TEMPLATE_CAT2(a, b)
// The one way to make a component type creatable from templates by its class name: in the .cpp next to the
// class (inside its namespace), with the class's ReadTemplate in the same file. The registrar lives in that
// file, so a program that instantiates templates links its libraries whole (puzzle_whole_archive in CMake).
#define PLAT_REGISTER_COMPONENT_AS(T, NAME) \
  static ::plat::ComponentRegistrar<T> PLAT_TEMPLATE_CAT(plat_component_registrar_, __LINE__)(NAME)
#define PLAT_REGISTER_COMPONENT(T) PLAT_REGISTER_COMPONENT_AS(T, #T)

class Templates {
 public:
  // The parsed template at a resource path, cached; nullptr (logged) when missing or not valid JSON.
  static std::shared_ptr<const Json> Load(const std::string& path);
  // Builds the template under parent (a scene root when null) and activates it as the template says.
  // nullptr when it cannot be loaded.
  static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
  // The same from an already parsed document; label names it in error messages.
  static GameObject* InstantiateJson(const Json& doc, const std::string& label, GameObject* parent = nullptr);
  static void ClearCache();
  // Errors reported by the last Instantiate (tests and tools).
  static int lastErrorCount();
};

}  // namespace plat
