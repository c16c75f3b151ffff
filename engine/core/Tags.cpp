/*
 * Keeps one process-wide table that maps tag names to numbers and back. A number is the name's
 * index in the list of names, so the list and the map must grow together.
 */
#include "engine/core/Tags.h"

#include <map>
#include <vector>

namespace zq {
namespace {

struct TagTable {
  std::map<std::string, TagId, std::less<>> ids{{"Untagged", kUntagged}};
  std::vector<std::string> names{"Untagged"};
};

TagTable& table() {
  static TagTable t;
  return t;
}

}  // namespace

TagId Tags::intern(std::string_view name) {
  TagTable& t = table();
  if (auto it = t.ids.find(name); it != t.ids.end()) return it->second;
  // The first new tag gets 1, as "Untagged" already holds index 0.
  const TagId id = static_cast<TagId>(t.names.size());
  t.names.emplace_back(name);
  t.ids.emplace(std::string(name), id);
  return id;
}

TagId Tags::find(std::string_view name) {
  const TagTable& t = table();
  auto it = t.ids.find(name);
  return it == t.ids.end() ? kNoTag : it->second;
}

const std::string& Tags::name(TagId tag) {
  static const std::string none;
  const TagTable& t = table();
  return tag < t.names.size() ? t.names[tag] : none;
}

}  // namespace zq
