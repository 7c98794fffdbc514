/*
 * Wraps simdjson's DOM so that callers see only Node. Node::parse parses a text and passes the top
 * node to a callback; eachElement and eachMember go down from there, making child nodes through
 * NodeAccess as they walk. Scalars are decoded when a node is made, while arrays and objects keep
 * a raw copy of the simdjson element. Both that copy and string views point into the thread's
 * parser, so nodes must not be used after the next parse on the same thread, nor may a callback
 * start one while it still needs them.
 */
#include "platform/net/Json.h"

#include "platform/core/Log.h"

#include <simdjson.h>

#include <cstring>
#include <type_traits>

namespace platform::json {
namespace {

using simdjson::dom::element;
// Elements are stored in a Node as plain bytes and brought back with memcpy, which is valid only
// for a trivially copyable type. A simdjson release with a larger element stops the build here.
static_assert(sizeof(element) <= 16 && alignof(element) <= 8 &&
              std::is_trivially_copyable_v<element>);

element elementOf(const unsigned char* raw) {
    element e;
    std::memcpy(static_cast<void*>(&e), raw, sizeof e);
    return e;
}

Node::Kind kindOf(const element& e) {
    using K = Node::Kind;
    switch (e.type()) {
    case simdjson::dom::element_type::BOOL:
        return K::Bool;
    case simdjson::dom::element_type::INT64:
        return K::Int;
    // simdjson reports an integer as unsigned only when it does not fit int64: 5 is Int,
    // 9223372036854775808 is Uint, and 5.0 is Double.
    case simdjson::dom::element_type::UINT64:
        return K::Uint;
    case simdjson::dom::element_type::DOUBLE:
        return K::Double;
    case simdjson::dom::element_type::STRING:
        return K::String;
    case simdjson::dom::element_type::ARRAY:
        return K::Array;
    case simdjson::dom::element_type::OBJECT:
        return K::Object;
    default:
        return K::Null;
    }
}

} // namespace

// Builds nodes; the kind is worked out once, here, where the element's type is at hand.
struct NodeAccess {
    static Node make(const element& e) {
        Node n;
        n.kind_ = kindOf(e);
        switch (n.kind_) {
        case Node::Kind::Bool:
            // value_unsafe skips the error check; kindOf has just established the type, so the
            // getter cannot fail. The same holds for the cases below.
            n.b_ = e.get_bool().value_unsafe();
            break;
        case Node::Kind::Int:
            n.i_ = e.get_int64().value_unsafe();
            break;
        case Node::Kind::Uint:
            n.u_ = e.get_uint64().value_unsafe();
            break;
        case Node::Kind::Double:
            n.d_ = e.get_double().value_unsafe();
            break;
        case Node::Kind::String: {
            const std::string_view text = e.get_string().value_unsafe();
            n.str_ = {text.data(), text.size()};
        } break;
        default:
            // Arrays, objects and null land here. These are the only kinds for which raw_ is
            // filled, and size, eachElement and eachMember rely on it.
            std::memcpy(n.raw_, static_cast<const void*>(&e), sizeof e);
        }
        return n;
    }
};

namespace {
Node nodeOf(const element& e) {
    return NodeAccess::make(e);
}
} // namespace

size_t Node::size() const {
    simdjson::dom::array a;
    // get returns an error code, non-zero on failure, so the 0 is the answer for a node that is
    // not an array, such as null.
    return elementOf(raw_).get_array().get(a) ? 0 : a.size();
}

void Node::eachElement(void (*fn)(void*, const Node&), void* context) const {
    simdjson::dom::array a;
    if (elementOf(raw_).get_array().get(a))
        return;
    for (const element child : a)
        fn(context, nodeOf(child));
}

void Node::eachMember(void (*fn)(void*, std::string_view, const Node&), void* context) const {
    simdjson::dom::object o;
    if (elementOf(raw_).get_object().get(o))
        return;
    // Members come in document order, and a repeated key is passed on each time it occurs.
    for (const auto member : o)
        fn(context, member.key, nodeOf(member.value));
}

bool Node::parse(std::string_view text, void (*fn)(void*, const Node&), void* context) {
    // One parser a thread keeps its buffers between replies.
    thread_local simdjson::dom::parser parser;
    element top;
    // The true lets simdjson copy the text into a padded buffer of its own: it reads past the end
    // of its input, and a string_view promises no spare bytes there. On failure fn is not called.
    if (parser.parse(text.data(), text.size(), true).get(top) != simdjson::SUCCESS)
        return false;
    fn(context, nodeOf(top));
    return true;
}

namespace detail {

void logNotAnObject(std::string_view recordName, std::string_view why) {
    platform::log::warning("JSON: text is not an object of {} ({})", recordName, why);
}

std::string_view kindName(Node::Kind kind) {
    switch (kind) {
    case Node::Kind::Null:
        return "null";
    case Node::Kind::Bool:
        return "boolean";
    case Node::Kind::String:
        return "string";
    case Node::Kind::Array:
        return "array";
    case Node::Kind::Object:
        return "object";
    // Int, Uint and Double share one name, since JSON itself has a single number type.
    default:
        return "number";
    }
}

} // namespace detail
} // namespace platform::json
