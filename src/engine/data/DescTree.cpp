#include "engine/data/DescTree.hpp"

#include <algorithm>
#include <cctype>

namespace lumbre::data {

namespace {

std::vector<std::string> SplitPath(const std::string& key) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto slash = key.find('/', start);
        parts.push_back(key.substr(start, slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

bool IsIdKey(const std::string& key) {
    return key.size() > 1 && key.size() <= 10 && key[0] == '#' &&
           std::all_of(key.begin() + 1, key.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

DescTree::DescTree(const std::vector<const ObjectDesc*>& roots) {
    for (const ObjectDesc* r : roots) Add(*r, kNone);
}

void DescTree::Add(const ObjectDesc& d, int parent) {
    const std::size_t index = nodes_.size();
    nodes_.push_back({&d, parent, 1});
    if (d.id != 0) byId_.emplace(d.id, index);
    for (const auto& child : d.children) Add(child, static_cast<int>(index));
    nodes_[index].size = nodes_.size() - index;
}

int DescTree::Descend(std::size_t node, const std::vector<std::string>& path) const {
    std::size_t at = node;
    for (std::size_t k = 1; k < path.size(); ++k) {
        int found = kNone;
        // Direct children of `at` are the nodes in its range whose parent is `at`.
        for (std::size_t c = at + 1; c < at + nodes_[at].size; c += nodes_[c].size)
            if (nodes_[c].desc->name == path[k]) {
                found = static_cast<int>(c);
                break;
            }
        if (found == kNone) return kNone;
        at = static_cast<std::size_t>(found);
    }
    return static_cast<int>(at);
}

int DescTree::FindPath(std::size_t first, std::size_t end, const std::vector<std::string>& path) const {
    for (std::size_t i = first; i < end; ++i)
        if (nodes_[i].desc->name == path[0])
            if (int found = Descend(i, path); found != kNone) return found;
    return kNone;
}

int DescTree::Resolve(std::size_t from, const std::string& key, std::string& error) const {
    if (key.empty()) {
        error = "the reference names no object";
        return kNone;
    }
    if (IsIdKey(key)) {
        auto it = byId_.find(std::stoi(key.substr(1)));
        if (it != byId_.end()) return static_cast<int>(it->second);
        error = "no object with id " + key.substr(1);
        return kNone;
    }
    const std::vector<std::string> path = SplitPath(key);
    for (int scope = static_cast<int>(from); scope != kNone; scope = nodes_[static_cast<std::size_t>(scope)].parent) {
        const auto s = static_cast<std::size_t>(scope);
        if (int found = FindPath(s, s + nodes_[s].size, path); found != kNone) return found;
    }
    if (int found = FindPath(0, nodes_.size(), path); found != kNone) return found;
    error = "no object \"" + key + "\" in this scene or template";
    return kNone;
}

}  // namespace lumbre::data
