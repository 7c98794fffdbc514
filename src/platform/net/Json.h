#pragma once

// JSON records: a record lists its fields once with TALVERO_JSON_RECORD, after its definition
// and in its own namespace; reading and writing both come from that list.
//
//   struct User { std::string user_id; bool active = false; };
//   TALVERO_JSON_RECORD(User, user_id, active)
//
// Writing is compact and in declaration order. Reading ignores members without a field and keeps
// the field's default when a member is missing, null or of another type.

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::json {

using Value = nlohmann::ordered_json;

template <class T>
concept Record = requires(T& t) {
    talveroJsonRecordName(static_cast<const T*>(nullptr));
};

// One value of a reply parsed by the fast reader; valid inside the fromJson call that made it.
class Node {
public:
    Node() : raw_{}, kind_(Kind::Null) {}
    enum class Kind : uint8_t { Null, Bool, Int, Uint, Double, String, Array, Object };
    Kind kind() const { return kind_; }
    bool boolean() const { return b_; }
    int64_t int64() const { return i_; }
    uint64_t uint64() const { return u_; }
    double number() const { // any of the number kinds
        return kind_ == Kind::Int ? double(i_) : kind_ == Kind::Uint ? double(u_) : d_;
    }
    std::string_view string() const { return {str_.data, str_.size}; }
    size_t size() const; // elements of an array
    void eachElement(void (*fn)(void*, const Node&), void* context) const;
    void eachMember(void (*fn)(void*, std::string_view, const Node&), void* context) const;
    // Parses text and hands its top value to fn; false when the fast reader refuses the text
    // (then the full reader decides, so odd but valid texts read as they always did).
    static bool parse(std::string_view text, void (*fn)(void*, const Node&), void* context);

private:
    friend struct NodeAccess;
    // Scalars are taken out when the node is made; arrays and objects keep the parser's element.
    union {
        alignas(8) unsigned char raw_[16];
        struct {
            const char* data;
            size_t size;
        } str_;
        int64_t i_;
        uint64_t u_;
        double d_;
        bool b_;
    };
    Kind kind_;
};

template <class T> void read(const Value& v, T& out);
template <class T> void read(const Node& v, T& out);
template <class T> Value write(const T& in);

namespace detail {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

// Logs the one line a failed parse leaves; never the text itself, which may hold a secret.
void logNotAnObject(std::string_view recordName, std::string_view why);
// The full reader's name of a kind of value ("null", "boolean", "number", "string", "array").
std::string_view kindName(Node::Kind kind);

// Most fields a record can list (the macro's limit).
constexpr size_t kMaxFields = 24;

// A record's member names in field order, gathered once.
template <class T> struct FieldNames {
    std::string_view names[kMaxFields];
    size_t count = 0;
    FieldNames() {
        T probe{};
        talveroJsonFields(probe, [this](const char* name, auto&) { names[count++] = name; });
    }
    // Field index of a member name; replies list members in field order, so the one after the
    // last match is tried first.
    size_t find(std::string_view name, size_t hint) const {
        if (hint < count && names[hint] == name)
            return hint;
        for (size_t i = 0; i < count; ++i)
            if (names[i] == name)
                return i;
        return count;
    }
};
} // namespace detail

template <class T> void read(const Value& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean())
            out = v.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.is_string())
            out = v.get<std::string>();
    } else if constexpr (std::is_integral_v<T>) {
        if (v.is_number_integer())
            out = v.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (v.is_number())
            out = v.get<T>();
    } else if constexpr (detail::IsVector<T>::value) {
        if (!v.is_array())
            return;
        T items;
        items.reserve(v.size());
        for (const auto& element : v) {
            typename T::value_type item{};
            read(element, item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (Record<T>) {
        if (!v.is_object())
            return;
        talveroJsonFields(out, [&v](const char* name, auto& field) {
            auto it = v.find(name);
            if (it != v.end())
                read(*it, field);
        });
    } else {
        static_assert(sizeof(T) == 0, "type cannot be read from JSON");
    }
}

// The same rules over the fast reader's values. A member named twice counts once, by its last
// value, as in the full reader.
template <class T> void read(const Node& v, T& out) {
    using K = Node::Kind;
    const K kind = v.kind();
    if constexpr (std::is_same_v<T, bool>) {
        if (kind == K::Bool)
            out = v.boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (kind == K::String)
            out.assign(v.string());
    } else if constexpr (std::is_integral_v<T>) {
        if (kind == K::Int)
            out = static_cast<T>(v.int64());
        else if (kind == K::Uint)
            out = static_cast<T>(v.uint64());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (kind == K::Int || kind == K::Uint || kind == K::Double)
            out = static_cast<T>(v.number());
    } else if constexpr (detail::IsVector<T>::value) {
        if (kind != K::Array)
            return;
        T items;
        items.reserve(v.size());
        v.eachElement(
            [](void* c, const Node& element) {
                auto& list = *static_cast<T*>(c);
                read(element, list.emplace_back());
            },
            &items);
        out = std::move(items);
    } else if constexpr (Record<T>) {
        if (kind != K::Object)
            return;
        static const detail::FieldNames<T> fields;
        struct Found {
            explicit Found(const detail::FieldNames<T>& f) : fields(f) {}
            const detail::FieldNames<T>& fields;
            Node nodes[detail::kMaxFields];
            bool present[detail::kMaxFields] = {};
            size_t hint = 0;
        } found(fields);
        v.eachMember(
            [](void* c, std::string_view name, const Node& value) {
                auto& f = *static_cast<Found*>(c);
                const size_t i = f.fields.find(name, f.hint);
                if (i == f.fields.count)
                    return;
                f.nodes[i] = value;
                f.present[i] = true;
                f.hint = i + 1;
            },
            &found);
        size_t i = 0;
        talveroJsonFields(out, [&found, &i](const char*, auto& field) {
            if (found.present[i])
                read(found.nodes[i], field);
            ++i;
        });
    } else {
        static_assert(sizeof(T) == 0, "type cannot be read from JSON");
    }
}

template <class T> Value write(const T& in) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                  std::is_arithmetic_v<T>) {
        return Value(in);
    } else if constexpr (detail::IsVector<T>::value) {
        Value array = Value::array();
        for (const auto& item : in)
            array.push_back(write(item));
        return array;
    } else if constexpr (Record<T>) {
        Value object = Value::object();
        talveroJsonFields(
            in, [&object](const char* name, const auto& field) { object[name] = write(field); });
        return object;
    } else {
        static_assert(sizeof(T) == 0, "type cannot be written as JSON");
    }
}

// Compact JSON of a record; invalid UTF-8 in a text is replaced rather than failing the write.
template <Record T> std::string toJson(const T& record) {
    return write(record).dump(-1, ' ', false, Value::error_handler_t::replace);
}

// The record read from text; nothing (and one log line) when the text is not a JSON object.
template <Record T> std::optional<T> fromJson(std::string_view text) {
    const char* name = talveroJsonRecordName(static_cast<const T*>(nullptr));
    struct Result {
        std::optional<T> record;
        Node::Kind kind = Node::Kind::Null;
    } fast;
    if (Node::parse(
            text,
            [](void* c, const Node& top) {
                auto& r = *static_cast<Result*>(c);
                r.kind = top.kind();
                if (r.kind == Node::Kind::Object)
                    read(top, r.record.emplace());
            },
            &fast)) {
        if (!fast.record)
            detail::logNotAnObject(name, detail::kindName(fast.kind));
        return std::move(fast.record);
    }
    Value v = Value::parse(text.begin(), text.end(), nullptr, false);
    if (v.is_discarded()) {
        detail::logNotAnObject(name, "not valid JSON");
        return std::nullopt;
    }
    if (!v.is_object()) {
        detail::logNotAnObject(name, v.type_name());
        return std::nullopt;
    }
    T record{};
    read(v, record);
    return record;
}

} // namespace platform::json

#define TALVERO_JSON_EXPAND(x) x
#define TALVERO_JSON_F1(m, a) m(a)
#define TALVERO_JSON_F2(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F1(m, __VA_ARGS__))
#define TALVERO_JSON_F3(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F2(m, __VA_ARGS__))
#define TALVERO_JSON_F4(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F3(m, __VA_ARGS__))
#define TALVERO_JSON_F5(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F4(m, __VA_ARGS__))
#define TALVERO_JSON_F6(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F5(m, __VA_ARGS__))
#define TALVERO_JSON_F7(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F6(m, __VA_ARGS__))
#define TALVERO_JSON_F8(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F7(m, __VA_ARGS__))
#define TALVERO_JSON_F9(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F8(m, __VA_ARGS__))
#define TALVERO_JSON_F10(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F9(m, __VA_ARGS__))
#define TALVERO_JSON_F11(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F10(m, __VA_ARGS__))
#define TALVERO_JSON_F12(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F11(m, __VA_ARGS__))
#define TALVERO_JSON_F13(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F12(m, __VA_ARGS__))
#define TALVERO_JSON_F14(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F13(m, __VA_ARGS__))
#define TALVERO_JSON_F15(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F14(m, __VA_ARGS__))
#define TALVERO_JSON_F16(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F15(m, __VA_ARGS__))
#define TALVERO_JSON_F17(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F16(m, __VA_ARGS__))
#define TALVERO_JSON_F18(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F17(m, __VA_ARGS__))
#define TALVERO_JSON_F19(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F18(m, __VA_ARGS__))
#define TALVERO_JSON_F20(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F19(m, __VA_ARGS__))
#define TALVERO_JSON_F21(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F20(m, __VA_ARGS__))
#define TALVERO_JSON_F22(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F21(m, __VA_ARGS__))
#define TALVERO_JSON_F23(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F22(m, __VA_ARGS__))
#define TALVERO_JSON_F24(m, a, ...) m(a) TALVERO_JSON_EXPAND(TALVERO_JSON_F23(m, __VA_ARGS__))
#define TALVERO_JSON_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16,   \
                          _17, _18, _19, _20, _21, _22, _23, _24, NAME, ...)                       \
    NAME
#define TALVERO_JSON_FOR_EACH(m, ...)                                                              \
    TALVERO_JSON_EXPAND(TALVERO_JSON_PICK(                                                         \
        __VA_ARGS__, TALVERO_JSON_F24, TALVERO_JSON_F23, TALVERO_JSON_F22, TALVERO_JSON_F21,       \
        TALVERO_JSON_F20, TALVERO_JSON_F19, TALVERO_JSON_F18, TALVERO_JSON_F17, TALVERO_JSON_F16,  \
        TALVERO_JSON_F15, TALVERO_JSON_F14, TALVERO_JSON_F13, TALVERO_JSON_F12, TALVERO_JSON_F11,  \
        TALVERO_JSON_F10, TALVERO_JSON_F9, TALVERO_JSON_F8, TALVERO_JSON_F7, TALVERO_JSON_F6,      \
        TALVERO_JSON_F5, TALVERO_JSON_F4, TALVERO_JSON_F3, TALVERO_JSON_F2,                        \
        TALVERO_JSON_F1)(m, __VA_ARGS__))
#define TALVERO_JSON_VISIT(field) visit(#field, self.field);

// Found by argument-dependent lookup, so it must sit in the record's namespace.
#define TALVERO_JSON_RECORD(Type, ...)                                                             \
    [[maybe_unused]] inline const char* talveroJsonRecordName(const Type*) {                       \
        return #Type;                                                                              \
    }                                                                                              \
    template <class Self, class Visit>                                                             \
    requires std::same_as<std::remove_const_t<Self>, Type>                                         \
    void talveroJsonFields(Self& self, Visit&& visit) {                                            \
        TALVERO_JSON_FOR_EACH(TALVERO_JSON_VISIT, __VA_ARGS__)                                     \
    }
