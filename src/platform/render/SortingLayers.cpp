/*
 * Keeps one process-wide table of drawing layers that ties each name to a permanent id and each id
 * to its current place in the order. SetLayers checks a new list, then rewrites the order and the
 * id-to-place table. The lookups read that table, so a name counts as a layer only while its id
 * has a place. A failed lookup warns once and falls back to Default, while Exists just answers
 * false.
 */
#include "platform/render/SortingLayers.h"

#include <map>
#include <set>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace Platform {

namespace {

// Ids are never removed, so ids and namesById only grow, while order and indexById describe the
// latest list alone.
struct Registry {
    std::vector<std::string> order{std::string(SortingLayers::kDefault)};
    std::map<std::string, int, std::less<>> ids{{std::string(SortingLayers::kDefault), 0}};
    std::map<int, std::string> namesById{{0, std::string(SortingLayers::kDefault)}};
    std::vector<int> indexById{0};  // by id; -1 for ids not in the current order
    std::set<std::string, std::less<>> warned;
    std::uint64_t version = 1;
    int defaultIndex = 0;
};

Registry& R() {
    static Registry registry;
    return registry;
}

// Callers pass names in quotes and ids as "id 5", so the two kinds of key cannot collide in the
// warned set.
void WarnUnknown(std::string_view what) {
    Registry& r = R();
    if (r.warned.count(what) != 0) return;
    r.warned.emplace(what);
    Log::Warning("sorting layer " + std::string(what) + " does not exist; drawing on \"Default\"");
}

}  // namespace

// Every check runs before the registry is touched, so a rejected list leaves the previous layers
// in force.
void SortingLayers::SetLayers(const std::vector<std::string>& names) {
    std::set<std::string> seen;
    bool hasDefault = false;
    for (const std::string& n : names) {
        if (n.empty()) throw FormatException("sorting layers: a layer name is empty");
        if (!seen.insert(n).second)
            throw FormatException("sorting layers: \"" + n + "\" is listed twice");
        hasDefault = hasDefault || n == kDefault;
    }
    if (!hasDefault) throw FormatException("sorting layers: the list must contain \"Default\"");
    Registry& r = R();
    r.order = names;
    for (const std::string& n : names) {
        if (r.ids.count(n) == 0) {
            // The next id is the number of ids given so far, which keeps them dense enough to
            // index a vector. Setting {Default, UI} and then {Background, Default} gives Default
            // 0, UI 1, Background 2 and an indexById of {1, -1, 0}.
            int id = static_cast<int>(r.ids.size());
            r.ids.emplace(n, id);
            r.namesById.emplace(id, n);
        }
    }
    r.indexById.assign(r.ids.size(), -1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        int index = static_cast<int>(i);
        r.indexById[static_cast<std::size_t>(r.ids.find(names[i])->second)] = index;
        if (names[i] == kDefault) r.defaultIndex = index;
    }
    // A name that is still missing from the new list gets reported again.
    r.warned.clear();
    ++r.version;
}

const std::vector<std::string>& SortingLayers::names() {
    return R().order;
}

int SortingLayers::IndexOfId(int id) {
    Registry& r = R();
    if (id >= 0 && static_cast<std::size_t>(id) < r.indexById.size() &&
        r.indexById[static_cast<std::size_t>(id)] >= 0) {
        return r.indexById[static_cast<std::size_t>(id)];
    }
    WarnUnknown("id " + std::to_string(id));
    return r.defaultIndex;
}

int SortingLayers::IndexOf(std::string_view name) {
    Registry& r = R();
    auto it = r.ids.find(name);
    if (it != r.ids.end() && r.indexById[static_cast<std::size_t>(it->second)] >= 0) {
        return r.indexById[static_cast<std::size_t>(it->second)];
    }
    WarnUnknown("\"" + std::string(name) + "\"");
    return r.defaultIndex;
}

int SortingLayers::IdOf(std::string_view name) {
    Registry& r = R();
    auto it = r.ids.find(name);
    // A name dropped from the list still has an id here, but its place is -1, so it is treated as
    // unknown.
    if (it != r.ids.end() && r.indexById[static_cast<std::size_t>(it->second)] >= 0)
        return it->second;
    WarnUnknown("\"" + std::string(name) + "\"");
    return 0;
}

std::string SortingLayers::NameOf(int id) {
    Registry& r = R();
    if (id >= 0 && static_cast<std::size_t>(id) < r.indexById.size() &&
        r.indexById[static_cast<std::size_t>(id)] >= 0) {
        return r.namesById[id];
    }
    WarnUnknown("id " + std::to_string(id));
    return std::string(kDefault);
}

bool SortingLayers::Exists(std::string_view name) {
    Registry& r = R();
    auto it = r.ids.find(name);
    return it != r.ids.end() && r.indexById[static_cast<std::size_t>(it->second)] >= 0;
}

std::uint64_t SortingLayers::version() {
    return R().version;
}

}  // namespace Platform
