#include "platform/PlayerPrefs.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/JsonBounded.h"
#include "platform/Log.h"

namespace plat {
namespace {
using json = nlohmann::ordered_json;
// Values are stored as {"key": {"t": "i"|"f"|"s", "v": value}} so a type mismatch reads as the default.
std::recursive_mutex g_mu;
json g_doc;
bool g_loaded = false;
int g_batchDepth = 0;
bool g_batchDirty = false;

void EnsureLoaded() {
  if (g_loaded) return;
  g_loaded = true;
  g_doc = json::object();
  const std::string path = PlayerPrefs::FilePath();
  // A file that is there but cannot be read is held by Files: the session runs on defaults and every write
  // is refused, so the player's preferences are there again at the next start.
  Files::ReadResult r = Files::Read(path, Files::kMaxPrefsBytes);
  if (r.status != Files::ReadStatus::Ok) return;
  // Read after all (a reload): writing is safe again.
  Files::Release(path);
  json parsed = ParseJsonBounded<json>(r.text);
  if (parsed.is_discarded() || !parsed.is_object()) {
    // Damaged: kept under a dated name, so that the first change does not write over what was there.
    Debug::LogWarning("preferences file damaged, starting empty: " + path);
    Files::MoveAside(path, Files::LocalDate());
    return;
  }
  g_doc = std::move(parsed);
}

void Flush() {
  if (g_batchDepth > 0) {
    g_batchDirty = true;
    return;
  }
  Files::WriteAtomic(PlayerPrefs::FilePath(), g_doc.dump(1));
}

const json* Find(const std::string& key, const char* type) {
  auto it = g_doc.find(key);
  if (it == g_doc.end() || !it->is_object()) return nullptr;
  auto t = it->find("t");
  auto v = it->find("v");
  if (t == it->end() || v == it->end() || !t->is_string() || *t != type) return nullptr;
  return &*v;
}

void Put(const std::string& key, const char* type, json value) {
  json entry = json::object();
  entry["t"] = type;
  entry["v"] = std::move(value);
  // Setting a value it already holds is common (defaults, saves on every pause); it costs no write and fsync.
  auto it = g_doc.find(key);
  if (it != g_doc.end() && *it == entry) return;
  g_doc[key] = std::move(entry);
  Flush();
}
}  // namespace

std::string PlayerPrefs::FilePath() { return Application::persistentDataPath() + "/prefs.json"; }

int PlayerPrefs::GetInt(const std::string& key, int d) {
  std::lock_guard lk(g_mu);
  EnsureLoaded();
  const json* v = Find(key, "i");
  return v && v->is_number_integer() ? v->get<int>() : d;
}
float PlayerPrefs::GetFloat(const std::string& key, float d) {
  std::lock_guard lk(g_mu);
  EnsureLoaded();
  const json* v = Find(key, "f");
  return v && v->is_number() ? v->get<float>() : d;
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
  std::lock_guard lk(g_mu);
  EnsureLoaded();
  const json* v = Find(key, "s");
  return v && v->is_string() ? v->get<std::string>() : d;
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
  std::lock_guard lk(g_mu);
  EnsureLoaded();
  Put(key, "i", value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  std::lock_guard lk(g_mu);
  EnsureLoaded();
  Put(key, "f", value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  std::lock_guard lk(g_mu);
  EnsureLoaded();
  Put(key, "s", value);
}
bool PlayerPrefs::HasKey(const std::string& key) {
  std::lock_guard lk(g_mu);
  EnsureLoaded();
  return g_doc.contains(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
  std::lock_guard lk(g_mu);
  EnsureLoaded();
  if (g_doc.erase(key)) Flush();
}
void PlayerPrefs::DeleteAll() {
  std::lock_guard lk(g_mu);
  g_loaded = true;
  g_doc = json::object();
  Flush();
}
void PlayerPrefs::Save() {
  std::lock_guard lk(g_mu);
  EnsureLoaded();
  Flush();
}
PlayerPrefs::Batch::Batch() {
  g_mu.lock();
  ++g_batchDepth;
}

PlayerPrefs::Batch::~Batch() {
  if (--g_batchDepth == 0 && g_batchDirty) {
    g_batchDirty = false;
    Flush();
  }
  g_mu.unlock();
}

void PlayerPrefs::Reload() {
  std::lock_guard lk(g_mu);
  g_loaded = false;
}

}  // namespace plat
