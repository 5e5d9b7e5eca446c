/*
 * Keeps the widget entries in a plain vector and looks them up by scanning from the front, so the
 * order decides which of two entries with the same id is used. Pointers and references handed out
 * lead into that vector and hold only until the list changes.
 */
#include "widgets/widget_database.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Orvix::Widget {

void WidgetDatabase::Add(WidgetData entry) {
  database.push_back(std::move(entry));
}

// An entry matches only if id, path and pool flag are all equal; of several equal ones, the first
// goes.
bool WidgetDatabase::Remove(const WidgetData& entry) {
  const auto found = std::find(database.begin(), database.end(), entry);
  if (found == database.end()) return false;
  database.erase(found);
  return true;
}

void WidgetDatabase::RemoveAt(int index) {
  if (index < 0 || index >= COUNT())
    throw std::out_of_range("no widget entry at index " + std::to_string(index));
  database.erase(database.begin() + index);
}

const WidgetData& WidgetDatabase::GameUI(int index) const {
  if (index < 0 || index >= COUNT())
    throw std::out_of_range("no widget entry at index " + std::to_string(index));
  return database[static_cast<std::size_t>(index)];
}

namespace {
std::string folded(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
  // char may hold.
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Case decides only between equal letters: "audio" comes before "Audio" because 'a' (97) is
// greater than 'A' (65), hence the reversed comparison.
bool sortsBefore(std::string_view a, std::string_view b) {
  const std::string foldedA = folded(a), foldedB = folded(b);
  if (foldedA != foldedB) return foldedA < foldedB;
  return a > b;  // the same letters: lower case first
}
}  // namespace

// The sort is stable, so entries sharing an id keep their order and find still returns the same
// one.
void WidgetDatabase::SortAlphabeticallyAtoZ() {
  std::stable_sort(database.begin(), database.end(), [](const WidgetData& a, const WidgetData& b) {
    return sortsBefore(nameOf(a.Id), nameOf(b.Id));
  });
}

const WidgetData* WidgetDatabase::find(WidgetName id) const {
  for (const WidgetData& entry : database) {
    if (entry.Id == id) return &entry;
  }
  return nullptr;
}

}  // namespace Orvix::Widget
