/*
 * Parses JSON into a tree of its own and hands out small nodes that point into it. Each node
 * shares ownership of the whole document, so it outlives the node it was taken from. The typed
 * getters check the kind of value first and report a mismatch through Fail, which throws an
 * AssetError naming the source and the path to the value.
 */
#include "engine/json/data_node.h"

#include <algorithm>

#include <fmt/format.h>
#include <simdjson.h>

#include "engine/platform/files.h"

namespace tavo {

// One JSON value, where Type tells which other fields count. A value must stay at its address once
// read, because children keep a raw pointer to their parent and nodes keep one to the value.
struct DataNode::Value {
    enum class Kind { Null, Bool, Integer, Real, Text, List, Object };

    Kind Type = Kind::Null;
    int64_t Integer = 0;  ///< Also a Bool's value.
    double Real = 0;      ///< Also an Integer's value.
    std::string Text;
    std::string Key;
    std::vector<Value> Children;
    const Value* Parent = nullptr;

    void Read(simdjson::dom::element element);
    std::string Path() const;
};

struct DataNode::Document {
    std::string Source;
    Value Root;
};

void DataNode::Value::Read(simdjson::dom::element element) {
    // Children point at their parent, so each list is sized before any child is read.
    const auto readChild = [this](simdjson::dom::element child, std::string_view key) {
        Value& value = Children.emplace_back();
        // Items of a list get an empty key.
        value.Key = key;
        value.Parent = this;
        value.Read(child);
    };
    if (simdjson::dom::array list; element.get(list) == simdjson::SUCCESS) {
        Type = Kind::List;
        Children.reserve(list.size());
        for (const simdjson::dom::element item : list) readChild(item, {});
    } else if (simdjson::dom::object object; element.get(object) == simdjson::SUCCESS) {
        Type = Kind::Object;
        Children.reserve(object.size());
        for (const auto member : object) readChild(member.value, member.key);
    } else if (std::string_view text; element.get(text) == simdjson::SUCCESS) {
        Type = Kind::Text;
        Text = text;
    } else if (bool flag = false; element.get(flag) == simdjson::SUCCESS) {
        Type = Kind::Bool;
        Integer = flag ? 1 : 0;
    } else if (element.get(Real) == simdjson::SUCCESS) {
        // Reading as a double also accepts whole numbers, so Real is set for both kinds. 3 becomes
        // an Integer, while 3.0 and whole numbers too large for 64 signed bits become a Real. A
        // null matches none of the branches and keeps the default Type.
        Type = element.get(Integer) == simdjson::SUCCESS ? Kind::Integer : Kind::Real;
    }
}

// Builds the path from the root down: in {"parts": [{"size": 1}]} the number is at parts[0].size.
// The root has an empty path.
std::string DataNode::Value::Path() const {
    if (!Parent) return {};
    const std::string above = Parent->Path();
    // Children lie next to each other in one vector, so the pointer difference is the index.
    if (Parent->Type == Kind::List) return fmt::format("{}[{}]", above, this - Parent->Children.data());
    return above.empty() ? Key : above + '.' + Key;
}

DataNode::DataNode(std::shared_ptr<const Document> document, const Value& value)
    : document_(std::move(document)), value_(&value) {}

DataNode DataNode::LoadAsset(std::string_view name) {
    return Parse(ReadAsset(name), fmt::format("assets/{}", name));
}

DataNode DataNode::LoadFile(const std::filesystem::path& path) {
    const std::optional<std::string> content = ReadFile(path);
    if (!content) throw AssetError(path.string() + ": cannot be read");
    return Parse(*content, path.string());
}

DataNode DataNode::Parse(std::string_view json, std::string source) {
    // The parsed element refers to memory owned by the parser, which ends with this function, so
    // Read copies texts and keys into the tree.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (const auto error = parser.parse(simdjson::padded_string(json)).get(root)) {
        throw AssetError(fmt::format("{}: not valid JSON: {}", source, simdjson::error_message(error)));
    }
    const auto document = std::make_shared<Document>();
    document->Source = std::move(source);
    // The root is read only once it is in its final place on the heap, since its children record
    // its address.
    document->Root.Read(root);
    return {document, document->Root};
}

bool DataNode::IsNull() const {
    return value_->Type == Value::Kind::Null;
}
bool DataNode::IsBool() const {
    return value_->Type == Value::Kind::Bool;
}
bool DataNode::IsNumber() const {
    return value_->Type == Value::Kind::Integer || value_->Type == Value::Kind::Real;
}
bool DataNode::IsText() const {
    return value_->Type == Value::Kind::Text;
}
bool DataNode::IsList() const {
    return value_->Type == Value::Kind::List;
}
bool DataNode::IsObject() const {
    return value_->Type == Value::Kind::Object;
}

DataNode DataNode::operator[](std::string_view key) const {
    std::optional<DataNode> member = Find(key);
    // Fail throws, so the line below is reached only with a member.
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return std::move(*member);
}

// A missing key gives nothing, but a key whose value is null gives a node for which IsNull holds.
// If a key occurs twice, the first one is found.
std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto member = std::ranges::find(value_->Children, key, &Value::Key);
    if (member == value_->Children.end()) return std::nullopt;
    return DataNode(document_, *member);
}

// Takes an object too and then returns its member values, which AllowOnly depends on.
std::vector<DataNode> DataNode::Items() const {
    if (!IsList() && !IsObject()) Fail("expected a list");
    std::vector<DataNode> items;
    items.reserve(value_->Children.size());
    for (const Value& child : value_->Children) items.push_back({document_, child});
    return items;
}

// Only a missing key counts as empty; a member that is null or a plain value still fails.
std::vector<DataNode> DataNode::Items(std::string_view key) const {
    const std::optional<DataNode> member = Find(key);
    return member ? member->Items() : std::vector<DataNode>();
}

const std::string& DataNode::Key() const {
    return value_->Key;
}

const std::string& DataNode::Text() const {
    if (!IsText()) Fail("expected a text");
    return value_->Text;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const DataNode& member : Items()) {
        // The failure is raised on the member rather than on this node, so the message carries the
        // path of the unknown field.
        if (std::ranges::find(keys, member.Key()) == keys.end()) member.Fail("unknown field");
    }
}

// The message reads like "assets/a.json: parts[0].size: expected a number"; for the root the path
// and its colon are left out.
void DataNode::Fail(std::string_view problem) const {
    const std::string path = value_->Path();
    throw AssetError(fmt::format("{}: {}{}{}", document_->Source, path, path.empty() ? "" : ": ", problem));
}

template <>
bool DataNode::As() const {
    if (!IsBool()) Fail("expected true or false");
    return value_->Integer != 0;
}

template <>
int64_t DataNode::As() const {
    // Goes by how the number was written: 3 passes, 3.0 does not.
    if (value_->Type != Value::Kind::Integer) Fail("expected a whole number");
    return value_->Integer;
}

template <>
int DataNode::As() const {
    const auto value = As<int64_t>();
    // 3000000000 fits into 64 bits but not into a 32-bit int, so it is refused here instead of
    // being wrapped by the cast.
    if (!std::in_range<int>(value)) Fail("out of range");
    return static_cast<int>(value);
}

template <>
double DataNode::As() const {
    // Whole numbers pass as well, since Read stored their value in Real too.
    if (!IsNumber()) Fail("expected a number");
    return value_->Real;
}

template <>
float DataNode::As() const {
    return static_cast<float>(As<double>());
}

template <>
std::string DataNode::As() const {
    return Text();
}

template <>
Color DataNode::As() const {
    // Text() rejects other kinds first, so the colour message appears only for a text that does
    // not parse.
    const std::optional<Color> color = Color::Parse(Text());
    if (!color) Fail("expected a colour such as \"#D9A441\"");
    return *color;
}

namespace {

// Reads a vector from a list of exactly its length, or from one number that fills every component:
// 2 becomes (2, 2, 2) in a Vector3.
template <class Vector>
Vector ReadVector(const DataNode& node) {
    if (node.IsNumber()) return Vector(node.As<float>());
    const std::vector<float> numbers = node.AsList<float>();
    // Checked before the copy, which would otherwise read past the end of a short list: [1, 2] for
    // a Vector3 fails with "expected 3 numbers".
    if (std::ssize(numbers) != Vector::length()) node.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = numbers[i];
    return vector;
}

}  // namespace

template <>
Vector2 DataNode::As() const {
    return ReadVector<Vector2>(*this);
}

template <>
Vector3 DataNode::As() const {
    return ReadVector<Vector3>(*this);
}

template <>
Vector4 DataNode::As() const {
    return ReadVector<Vector4>(*this);
}

}  // namespace tavo
