// The designers' list of widgets: which template builds each one and whether its instances
// are kept for reuse. The game loads it from the resources under "WidgetDatabase".
#pragma once

#include <string>
#include <vector>

#include "widgets/widget_name.h"

namespace Orvix::Widget {

struct WidgetData {
  WidgetName Id = WidgetName::MainMenu;
  std::string perfabPath;
  bool PoolOnLoad = false;

  friend bool operator==(const WidgetData&, const WidgetData&) = default;
};

inline constexpr const char* kWidgetDatabasePath = "WidgetDatabase";

class WidgetDatabase {
 public:
  WidgetDatabase() = default;
  explicit WidgetDatabase(std::vector<WidgetData> entries) : database(std::move(entries)) {}

  // The maintenance operations of the designers' tools.
  void Add(WidgetData entry);
  bool Remove(const WidgetData& entry);
  // Throws std::out_of_range for an index outside the list.
  void RemoveAt(int index);
  int COUNT() const { return static_cast<int>(database.size()); }
  // Throws std::out_of_range for a negative index or one past the end.
  const WidgetData& GameUI(int index) const;
  // By the name of the id, letters compared regardless of case first, as people sort.
  void SortAlphabeticallyAtoZ();
  std::vector<WidgetData>& GetDatabase() { return database; }
  const std::vector<WidgetData>& GetDatabase() const { return database; }

  // The first entry for `id`, or null.
  const WidgetData* find(WidgetName id) const;

  std::vector<WidgetData> database;
};

}  // namespace Orvix::Widget
