#pragma once
// An index over an expanded object tree, and how data references find their objects.
//
// A reference names an object (`"Barra"`), a child path (`"Cannon/Boca"`) or a Tiled object id
// (`"#12"`). A name is looked for nearest first: in the referencing object's own subtree, then in
// its parent's, and so on up to the whole scene — so a placed template's references find its own
// children even when the template is placed many times.

#include <map>
#include <string>
#include <vector>

#include "engine/ObjectDesc.hpp"

namespace lumbre::data {

class DescTree {
public:
    static constexpr int kNone = -1;

    explicit DescTree(const std::vector<const ObjectDesc*>& roots);

    std::size_t size() const { return nodes_.size(); }
    const ObjectDesc& desc(std::size_t i) const { return *nodes_[i].desc; }
    int parent(std::size_t i) const { return nodes_[i].parent; }
    /// Nodes are in depth-first order: a node's subtree is [i, i + subtreeSize(i)).
    std::size_t subtreeSize(std::size_t i) const { return nodes_[i].size; }

    /// The node that `key` names, seen from node `from`; kNone with `error` when there is none.
    int Resolve(std::size_t from, const std::string& key, std::string& error) const;

private:
    struct Node {
        const ObjectDesc* desc;
        int parent;
        std::size_t size;
    };
    void Add(const ObjectDesc& d, int parent);
    int FindPath(std::size_t first, std::size_t end, const std::vector<std::string>& path) const;
    int Descend(std::size_t node, const std::vector<std::string>& path) const;

    std::vector<Node> nodes_;
    std::map<int, std::size_t> byId_;
};

}  // namespace lumbre::data
