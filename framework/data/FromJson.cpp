/*
 * Turns JSON documents into the store's line-broken text and back, and picks the file, shipped
 * resource or preference string they come from. Loading by name goes through DataFilePath to
 * ReadDataFile and falls back to a resource, then to an empty object. Saving merges or appends
 * according to the mode, lays the text out with ToStoreText and ToLines, parses it again as a
 * check and only then writes. ParseStoreFile serves both directions, so a change to the layout has
 * to stay readable by it.
 */
#include "framework/data/FromJson.h"

#include <algorithm>
#include <filesystem>

#include "framework/data/UtilsJson.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "utils/UtilsString.h"
#include "utils/UtilsUnicode.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

bool EndsWithSlash(const std::string& s) { return !s.empty() && (s.back() == '/' || s.back() == '\\'); }

// One textual pass: every occurrence of `pattern` gets a line feed inserted at offset `at` within it.
std::string BreakAt(const std::string& text, std::string_view pattern, size_t at) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  size_t pos = 0;
  for (;;) {
    // The search resumes behind the whole match, so overlapping matches are not broken twice and
    // the inserted line feed is not scanned in the same pass.
    size_t hit = text.find(pattern, pos);
    if (hit == std::string::npos) break;
    out.append(text, pos, hit - pos);
    out.append(pattern.substr(0, at));
    out.push_back('\n');
    out.append(pattern.substr(at));
    pos = hit + pattern.size();
  }
  out.append(text, pos, std::string::npos);
  return out;
}

std::string StripResources(std::string s) {
  s = UtilsString::ReplaceAll(std::move(s), "Resources/", "");
  return UtilsString::ReplaceAll(std::move(s), "Resources\\", "");
}

// Reads a store file; nullopt when it is missing, cannot be read or does not parse (the last two logged).
std::optional<JsonData> ReadStoreFile(const std::string& path) { return FromJson::ReadDataFile(path, nullptr); }

// The resource path of a store name: its last segment's suffix dropped, "\" turned into "/".
std::string ResourcePathOf(const std::string& name) {
  std::string path = UtilsString::ReplaceAll(name, "\\", "/");
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  // Only a dot after the last slash starts a suffix: "table/A.txt" gives "table/A", but "v1.2/A"
  // stays whole.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
  return path;
}

}  // namespace

std::string FromJson::InstallDataPath() { return plat::Application::resourcesPath(); }

std::string FromJson::ToStoreText(const JsonData& data) {
  return UtilsUnicode::UnicodeToChinese(UtilsJson::Dump(data));
}

std::vector<std::string> FromJson::ToLines(const std::string& storeText) {
  // The passes build on each other: {"a":{"b":1},"c":2} ends as the five lines {, "a":{, "b":1, },
  // and "c":2}. This pass comes before the one for {" because the break it adds after the brace
  // keeps that pass from matching there again and leaving an empty line. A pattern that matches
  // inside a string does no harm, since reading removes the breaks.
  std::string t = BreakAt(storeText, "\":{", 3);
  t = BreakAt(t, "},{\"", 0);
  t = BreakAt(t, "{\"", 1);
  t = BreakAt(t, "},\"", 0);
  t = BreakAt(t, ",\"", 1);
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t nl = t.find('\n', start);
    if (nl == std::string::npos) {
      lines.push_back(t.substr(start));
      break;
    }
    lines.push_back(t.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

std::optional<JsonData> FromJson::ParseStoreFile(const std::string& fileText, std::string* error) {
  std::string_view body(fileText);
  if (body.substr(0, 3) == kBom) body.remove_prefix(3);
  std::string joined;
  joined.reserve(body.size());
  // Carriage returns go too, so a file saved with Windows line ends reads the same.
  for (char c : body)
    if (c != '\n' && c != '\r') joined.push_back(c);
  return UtilsJson::Parse(UtilsUnicode::UnicodeToChinese(joined), error);
}

std::string FromJson::DataFilePath(const std::string& name) {
  // The "Resources/" segments belong to the name, never to the data folder's own path.
  const std::string dataPath = plat::Application::persistentDataPath();
  std::string filePath;
  // A name that already contains the data folder is kept as a full path, and only the part behind
  // the folder loses its "Resources/" segments. With data folder "/d", both "Resources/table/A"
  // and "/d/Resources/table/A" give "/d/table/A.txt".
  if (!dataPath.empty() && Contains(name, dataPath)) {
    size_t at = name.find(dataPath) + dataPath.size();
    filePath = name.substr(0, at) + StripResources(name.substr(at));
  } else {
    std::string rel = StripResources(name);
    // An absolute name outside the data folder is used where it points, not placed under the data
    // folder.
    filePath = fs::path(rel).is_absolute() ? rel : (fs::path(dataPath) / rel).string();
  }
  if (UtilsString::GetSuffix(filePath) != ".txt") filePath += ".txt";
  return filePath;
}

size_t FromJson::MaxBytesOf(const std::string& path) {
  // The saves live under "Data/" in the data folder; whatever else is read there shadows a shipped table.
  const fs::path saves = (fs::path(plat::Application::persistentDataPath()) / "Data").lexically_normal();
  const fs::path p = fs::path(path).lexically_normal();
  // Compares whole path components, so "Database/x.txt" does not count as lying under "Data".
  // Normalizing first means "Data/../table/x.txt" is judged as "table/x.txt". The path is a save
  // when every component of the saves folder was matched.
  auto [s, _] = std::mismatch(saves.begin(), saves.end(), p.begin(), p.end());
  return s == saves.end() ? plat::Files::kMaxSaveBytes : plat::Files::kMaxReadBytes;
}

std::optional<JsonData> FromJson::ReadDataFile(const std::string& path, DataFileState* state) {
  auto report = [state](DataFileState s) {
    if (state) *state = s;
  };
  plat::Files::ReadResult r = plat::Files::Read(path, MaxBytesOf(path));
  if (r.status == plat::Files::ReadStatus::Absent) {
    report(DataFileState::Missing);
    return std::nullopt;
  }
  if (r.status == plat::Files::ReadStatus::Unreadable) {
    // Not damage: what is there was never seen. Files holds the path, so no save replaces it.
    report(DataFileState::Unreadable);
    plat::Debug::LogError("data file cannot be read, left as it is: " + path + " (" + r.error + ")");
    return std::nullopt;
  }
  // Set ahead of parsing and replaced by Read only on success, so the failing return below already
  // carries the right state.
  report(DataFileState::Damaged);
  std::string error;
  std::optional<JsonData> doc = ParseStoreFile(r.text, &error);
  if (!doc) {
    plat::Debug::LogError(error + " (" + path + ")");
    return std::nullopt;
  }
  report(DataFileState::Read);
  return doc;
}

std::optional<JsonData> FromJson::LoadAsJsonDataFromResources(const std::string& name, bool checkResources,
                                                              bool isPlayerPerf) {
  // The preference string has no fallback: an empty or missing one gives nullopt, and so does one
  // that does not parse. The file branch below ends in an empty object instead.
  if (isPlayerPerf) {
    std::string text = plat::PlayerPrefs::GetString(name, "");
    if (text.empty()) return std::nullopt;
    std::string error;
    std::optional<JsonData> doc = UtilsJson::Parse(UtilsUnicode::UnicodeToChinese(text), &error);
    if (!doc) plat::Debug::LogError(error);
    return doc;
  }

  // A file in the data folder overrides the shipped resource. One that is missing, unreadable or
  // does not parse falls through to the resource.
  if (std::optional<JsonData> doc = ReadStoreFile(DataFilePath(name))) return doc;

  std::string resName = name;
  if (checkResources) {
    // Cuts everything up to and including the marker, so "x/Resources/table/A" becomes "table/A".
    // The backslash form is then looked for in what is left.
    for (const char* marker : {"Resources/", "Resources\\"}) {
      size_t at = resName.find(marker);
      if (at != std::string::npos) resName = resName.substr(at + std::char_traits<char>::length(marker));
    }
  }
  if (std::optional<std::string> text = plat::Resources::LoadText(ResourcePathOf(resName))) {
    std::string error;
    // Shipped text is parsed as it is, without the line joining and escape step that store files
    // go through, so it has to be ordinary JSON.
    if (std::optional<JsonData> doc = UtilsJson::Parse(*text, &error)) return doc;
    plat::Debug::LogError(error + " (resource " + ResourcePathOf(resName) + ")");
  }
  return JsonData::object();
}

JsonData FromJson::LoadAsJsonData(const std::string& name, const std::string& url, bool underIsPhone,
                                  const std::string& saveKey) {
  if (underIsPhone) {
    // Here saveKey is only a switch: any non-empty value turns on checkResources, and its text is
    // not used.
    std::optional<JsonData> doc = LoadAsJsonDataFromResources(name, !saveKey.empty(), false);
    return doc ? std::move(*doc) : JsonData::object();
  }
  std::string folder = url.empty() ? InstallDataPath() + "/" : url;
  if (!EndsWithSlash(folder)) folder += "/";
  std::string file = Contains(name, ".txt") ? name : name + ".txt";
  std::string path = folder + file;
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) {
    if (std::optional<std::string> text = plat::Files::ReadAll(path)) {
      std::string error;
      if (std::optional<JsonData> doc = ParseStoreFile(*text, &error)) return std::move(*doc);
      plat::Debug::Log("url=" + folder + "\n" + error);
    }
  }
  // A missing file and one that does not parse both end here, so the caller cannot tell them apart
  // by the result.
  return JsonData::object();
}

bool FromJson::SaveFromJsonData(const JsonData& data, const std::string& url, const std::string& mode,
                                const std::string& appendString, const std::string& encoding,
                                const std::string& saveKey) {
  // "/d/Data/a.txt" splits into the folder "/d/Data/" and the name "a.txt". Only "/" separates,
  // and a bare name goes to the writable data folder, whereas the other overload takes an empty
  // folder as the installation folder.
  size_t slash = url.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : url.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
  if (name.empty()) {
    plat::Debug::LogError("SaveFromJsonData: no file name in " + url);
    return false;
  }
  if (folder.empty()) folder = plat::Application::persistentDataPath() + "/";
  return SaveFromJsonData(name, data, folder, mode, appendString, encoding, saveKey);
}

bool FromJson::SaveFromJsonData(const std::string& name, const JsonData& data, const std::string& url,
                                const std::string& mode, const std::string& appendString, const std::string& encoding,
                                const std::string& saveKey) {
  // Checked before any file is touched, so an unknown encoding leaves everything as it was.
  const std::string enc = UtilsString::ToLower(encoding);
  bool bom;
  if (enc.empty() || enc == "utf-8" || enc == "utf8") {
    bom = true;
  } else if (enc == "utf-8-nobom" || enc == "utf8nobom") {
    bom = false;
  } else {
    plat::Debug::LogError("SaveFromJsonData: unsupported encoding " + encoding);
    return false;
  }

  std::string folder = url.empty() ? InstallDataPath() + "/" : url;
  if (!EndsWithSlash(folder)) folder += "/";
  if (!fs::path(folder).is_absolute()) folder = plat::Application::persistentDataPath() + "/" + folder;
  const std::string target = folder + (Contains(name, ".txt") ? name : name + ".txt");

  // A copy, because an update replaces it with the merged document while `data` stays the
  // caller's.
  JsonData doc = data;
  std::string existing;
  // Appending to or updating what cannot be read would replace it with the new part alone.
  if (mode == MODE_APPEND) {
    plat::Files::ReadResult r = plat::Files::Read(target, MaxBytesOf(target));
    if (r.status == plat::Files::ReadStatus::Unreadable && saveKey.empty()) return false;
    if (r.status == plat::Files::ReadStatus::Ok) existing = std::move(r.text);
  } else if (mode != MODE_COVER) {
    DataFileState state = DataFileState::Missing;
    std::optional<JsonData> old = ReadDataFile(target, &state);
    if (state == DataFileState::Unreadable && saveKey.empty()) return false;
    if (old && old->is_object() && data.is_object()) {
      // Merges top-level members only: {"a":1,"b":{"x":1}} updated with {"b":{"y":2}} gives
      // {"a":1,"b":{"y":2}}, so nested objects are replaced whole. Existing members keep their
      // place and new ones go to the end. When there is no old object, or `data` is not an object,
      // `data` is written alone.
      for (auto it = data.begin(); it != data.end(); ++it) (*old)[it.key()] = it.value();
      doc = std::move(*old);
    }
  }

  const std::string text = ToStoreText(doc);
  const std::vector<std::string> lines = ToLines(text);
  std::string body;
  body.reserve(text.size() + lines.size() + 4);
  for (const std::string& line : lines) {
    body += line;
    body += '\n';
  }

  // Refuse to write what the reader would not give back.
  {
    std::string error;
    std::optional<JsonData> back = ParseStoreFile(body, &error);
    // Parsing alone is not enough: a line break inside a string, once unescaped, is dropped when
    // the lines are joined, so the text parses but differs from doc.
    if (!back || *back != doc) {
      plat::Debug::LogError(
          "SaveFromJsonData: the document does not survive the store's text form (strings "
          "may not hold quotes, backslashes or line breaks); not written: " +
          target);
      return false;
    }
  }

  bool ok = true;
  if (mode == MODE_APPEND) {
    std::string all = existing;
    // The separator goes only between old and new text, so a file that was empty or absent does
    // not start with it.
    if (!existing.empty()) all += appendString;
    all += body;
    ok = plat::Files::WriteAtomic(target, all);
  } else if (saveKey.empty()) {
    ok = plat::Files::WriteAtomic(target, (bom ? std::string(kBom) : std::string()) + body);
  }
  // Stores the text without byte-order mark or layout breaks, the form that the preference branch
  // of LoadAsJsonDataFromResources parses without joining lines.
  if (!saveKey.empty()) plat::PlayerPrefs::SetString(saveKey, text);
  return ok;
}

std::map<std::string, JsonData> FromJson::LoadParentPathAsJsonData(const std::string& path) {
  std::map<std::string, JsonData> out;
  for (const std::string& file : UtilsString::GetDirectoryFilesWithSuffix(path, ".txt")) {
    std::optional<JsonData> doc = ReadStoreFile(file);
    // A file that cannot be read or parsed still gets its key, with an empty object. Files with
    // the same name before the suffix share a key, and the later one replaces the earlier.
    out[UtilsString::GetFileNameNoSuffix(file)] = doc ? std::move(*doc) : JsonData::object();
  }
  return out;
}
