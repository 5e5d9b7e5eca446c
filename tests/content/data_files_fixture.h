// The game's data files copied to a folder of the test's own, to be broken one edit at a time
// and read as the game reads them.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "content/game_data.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace testing_support {

// One edit of a data file: the value at a JSON pointer set to `value` (JSON text), or taken
// away when `value` is null.
struct DataEdit {
  const char* file;
  const char* pointer;
  const char* value;
};

// An edit and what it must come to: "accepted", or the problem the one line names.
struct DataCase {
  DataEdit edit;
  const char* problem;
};

// A number a data file must keep from `lowest` to `highest`, both included.
struct DataRange {
  const char* file;
  const char* pointer;
  double lowest;
  double highest;
};

class DataFilesFixture : public EngineFixture {
 protected:
  DataFilesFixture() {
    std::filesystem::create_directories(folder.path());
    std::filesystem::copy(PP_ASSET_DIR, assets, std::filesystem::copy_options::recursive);
    engine().resources().setAssetRoot(assets);
  }

  std::string original(const std::string& file) const {
    std::ifstream in(std::filesystem::path(PP_ASSET_DIR) / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void write(const std::string& file, const std::string& text) {
    std::ofstream(assets / file, std::ios::binary | std::ios::trunc) << text;
  }
  bool said(const std::string& part) const {
    for (const platform::LogLine& line : log.lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }

  // "accepted" when the data loads without a word, the one line a refusal logs, or every
  // line logged when there is not exactly one (or the load said it failed and logged none).
  std::string outcome() {
    log.clear();
    const std::optional<content::GameData> data =
        content::loadGameData(engine().resources(), engine().log());
    if (data && log.lines().empty()) return "accepted";
    if (!data && log.lines().size() == 1) return log.lines()[0].text;
    std::string all = data ? "loaded, yet said:" : "refused, saying:";
    for (const platform::LogLine& line : log.lines())
      all += "\n  " + line.text;
    return all;
  }
  // The outcome with `file` holding `text` in place of its own; the file is put back.
  std::string outcomeWith(const std::string& file, const std::string& text) {
    write(file, text);
    std::string said = outcome();
    write(file, original(file));
    return said;
  }
  std::string outcomeWith(const DataEdit& edit) {
    return outcomeWith(edit.file, edited(edit).dump(2));
  }
  std::string outcomeWithNumber(const DataRange& range, double value) {
    return outcomeWith(range.file, withValue(range, value).dump(2));
  }

  // The data as read with `edit` made (the file is put back).
  std::optional<content::GameData> loadWith(const DataEdit& edit) {
    write(edit.file, edited(edit).dump(2));
    std::optional<content::GameData> data =
        content::loadGameData(engine().resources(), engine().log());
    write(edit.file, original(edit.file));
    return data;
  }
  nlohmann::json document(const std::string& file) const {
    return nlohmann::json::parse(original(file));
  }

  static std::string expectedOutcome(const DataCase& c) {
    return std::string(c.problem) == "accepted" ? "accepted" : refusal(c.edit.file, c.problem);
  }
  static std::string refusal(const std::string& file, const std::string& problem) {
    return "Data file " + file + ": " + problem;
  }
  // "teams.home.players[0].speed" for "/teams/home/players/0/speed", as a refusal names it.
  static std::string place(const std::string& pointer) {
    std::string named;
    for (const std::string& part : splitPointer(pointer)) {
      const bool index = part.find_first_not_of("0123456789") == std::string::npos;
      named += index ? "[" + part + "]" : (named.empty() ? "" : ".") + part;
    }
    return named;
  }
  static std::string rangeRefusal(const DataRange& range) {
    std::ostringstream text;
    text << place(range.pointer) << " should be from " << range.lowest << " to " << range.highest;
    return refusal(range.file, text.str());
  }

  // Each end of the range is taken and the nearest number past it refused, in one line.
  void expectKeptWithin(const DataRange& range) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(outcomeWithNumber(range, range.lowest), "accepted") << range.pointer;
    EXPECT_EQ(outcomeWithNumber(range, range.highest), "accepted") << range.pointer;
    EXPECT_EQ(outcomeWithNumber(range, std::nextafter(range.lowest, -kInfinity)),
              rangeRefusal(range));
    EXPECT_EQ(outcomeWithNumber(range, std::nextafter(range.highest, kInfinity)),
              rangeRefusal(range));
  }

  TempDir folder{"pp-data"};
  const std::filesystem::path assets = folder.path() / "assets";

 private:
  static std::vector<std::string> splitPointer(const std::string& pointer) {
    std::vector<std::string> parts;
    for (std::size_t at = 0; at < pointer.size();) {
      const std::size_t next = std::min(pointer.find('/', at + 1), pointer.size());
      parts.push_back(pointer.substr(at + 1, next - at - 1));
      at = next;
    }
    return parts;
  }
  nlohmann::json edited(const DataEdit& edit) const {
    nlohmann::json json = document(edit.file);
    const nlohmann::json::json_pointer at(edit.pointer);
    EXPECT_TRUE(json.contains(at) || edit.value) << edit.pointer << " is not in " << edit.file;
    if (edit.value) {
      json[at] = nlohmann::json::parse(edit.value);
    } else if (json.contains(at)) {
      nlohmann::json& parent = json[at.parent_pointer()];
      if (parent.is_array())
        parent.erase(std::stoul(at.back()));
      else
        parent.erase(at.back());
    }
    return json;
  }
  nlohmann::json withValue(const DataRange& range, double value) const {
    nlohmann::json json = document(range.file);
    const nlohmann::json::json_pointer at(range.pointer);
    EXPECT_TRUE(json.contains(at)) << range.pointer << " is not in " << range.file;
    json[at] = value;
    return json;
  }
};

}  // namespace testing_support
