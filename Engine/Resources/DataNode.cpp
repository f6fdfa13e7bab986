/*
 * Parses YAML text into a tree of DataNodes and words the errors that refer to it. The parser
 * sends events to TreeBuilder, which keeps the lists and maps that are still open on a stack and
 * hands each finished node to its parent, or makes it the root when none is open. Syntax errors
 * and the builder's own complaints both arrive as exceptions in DataFile::Parse, which reports
 * them and returns none.
 */
#include "Engine/Resources/DataNode.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

/// Builds the tree straight from the parser's events, which is much faster than the library's own nodes.
class TreeBuilder final : public YAML::EventHandler {
public:
    DataNode root;

private:
    struct OpenNode {
        DataNode node;
        YAML::anchor_t anchor;
        std::optional<DataNode> key = {};  // Of the map entry whose value comes next.
    };

    // The parser counts lines from 0, the tree from 1.
    static DataNode Node(DataNode::Kind kind, const YAML::Mark& mark, std::string text = {}) {
        return {.kind = kind, .line = mark.line + 1, .key = {}, .text = std::move(text), .items = {}};
    }

    // Throws the parser's own type of exception, so that DataFile::Parse catches it along with the
    // syntax errors. The 1 taken off the line here is added again there.
    [[noreturn]] static void Fail(int line, const std::string& problem) {
        YAML::Mark mark;
        mark.line = line - 1;
        throw YAML::ParserException(mark, problem);
    }

    void OnDocumentStart(const YAML::Mark& mark) override {
        // The exchange gives false for the first document and true for a second.
        if (std::exchange(hadDocument, true)) Fail(mark.line + 1, "a file holds one document only");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Finish(Node(DataNode::Kind::Nothing, mark), anchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        Finish(Node(DataNode::Kind::Scalar, mark, value), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // Finish records an anchor once its node is complete, so an alias within that node does
        // not find it yet.
        if (!anchored.contains(anchor)) Fail(mark.line + 1, "an alias stands inside its own anchor");
        // The alias becomes a full copy of the node and defines no anchor itself. As an element of
        // a list, the copy keeps the line of the original.
        Finish(anchored[anchor], YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Node(DataNode::Kind::List, mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Node(DataNode::Kind::Map, mark), anchor});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void Close() {
        // Taken off the stack before Finish runs, because Finish treats the top of the stack as
        // the parent.
        OpenNode closed = std::move(open.back());
        open.pop_back();
        Finish(std::move(closed.node), closed.anchor);
    }

    void Finish(DataNode node, YAML::anchor_t anchor) {
        // The copy must be made before the node is moved into its parent.
        if (anchor != YAML::NullAnchor) anchored[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
        } else if (open.back().node.kind == DataNode::Kind::Map) {
            AddToMap(open.back(), std::move(node));
        } else {
            open.back().node.items.push_back(std::move(node));
        }
    }

    // The parser sends the keys and values of a map in turn, and map.key tells which one is due.
    // For "speed: 5" the first call stores "speed", and the second appends a node with key "speed"
    // and text "5".
    static void AddToMap(OpenNode& map, DataNode node) {
        if (!map.key) {
            if (node.kind != DataNode::Kind::Scalar) Fail(node.line, "expected the name of a field");
            // Refusing duplicates here lets Find stop at the first match.
            if (map.node.Find(node.text)) Fail(node.line, node.text + " is given twice");
            map.key = std::move(node);
            return;
        }
        node.key = std::move(map.key->text);
        // A value that starts below its key is reported at the key's line.
        node.line = map.key->line;
        map.key.reset();
        map.node.items.push_back(std::move(node));
    }

    std::vector<OpenNode> open;
    std::map<YAML::anchor_t, DataNode> anchored;
    bool hadDocument = false;
};

}  // namespace

const DataNode* DataNode::Find(std::string_view entryKey) const {
    if (kind != Kind::Map) return nullptr;
    // The result points into items, so it holds only as long as items is not changed.
    const auto entry = std::ranges::find(items, entryKey, &DataNode::key);
    return entry == items.end() ? nullptr : &*entry;
}

std::string DataNode::Summary() const {
    switch (kind) {
        case Kind::Scalar: return '"' + text + '"';
        case Kind::List: return "a list";
        case Kind::Map: return "a record";
        case Kind::Nothing: break;
    }
    return "nothing";
}

std::optional<DataFile> DataFile::Parse(std::string name, const std::string& text) {
    DataFile file{std::move(name), {}};
    std::istringstream stream(text);
    TreeBuilder builder;
    try {
        // The loop goes on past the first document so that a second one is noticed. Text without
        // any document leaves the root as Nothing, which counts as a record that keeps its
        // defaults.
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) continue;
    } catch (const YAML::Exception& error) {
        file.Report(error.mark.line + 1, {}, "bad syntax: " + error.msg);
        return std::nullopt;
    }
    file.root = std::move(builder.root);
    return file;
}

std::string DataFile::Where(int line, std::string_view field) const {
    // Without a field the text ends at the line, as in "Templates/Bullet.yaml:12".
    return Format(field.empty() ? "{0}:{1}" : "{0}:{1}: {2}", name, line, field);
}

void DataFile::Report(int line, std::string_view field, std::string_view problem) const {
    Log::Error("{0}: {1}", Where(line, field), problem);
}

}  // namespace Engine
