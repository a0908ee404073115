/*
 * Maps a class path, method name and signature to a callable, runs it on request and wraps its
 * value in a result. The three strings form one key and must match exactly, so overloads with
 * different signatures stay separate entries. The result's accessors convert between the value
 * kinds instead of failing.
 */
#include "reef/Bridge.h"

#include <type_traits>

namespace reef {

// A value that is not a bool goes through asInt, so 5 gives true, while a string gives false even
// if it reads "true".
bool BridgeResult::asBool() const {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    return asInt() != 0;
}

std::int64_t BridgeResult::asInt() const {
    return std::visit(
        [](const auto& v) -> std::int64_t {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, std::string>) {
                return 0;
            } else {
                return static_cast<std::int64_t>(v);
            }
        },
        value);
}

// Numbers are not formatted: a result holding 7 gives an empty string here.
std::string BridgeResult::asString() const {
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    return "";
}

Bridge& Bridge::getInstance() {
    static Bridge instance;
    return instance;
}

// Registering the same key again replaces the earlier implementation.
void Bridge::registerMethod(const std::string& classPath, const std::string& method,
                            const std::string& signature, BridgeMethod implementation) {
    m_methods[Key(classPath, method, signature)] = std::move(implementation);
}

void Bridge::unregisterAll() { m_methods.clear(); }

bool Bridge::hasMethod(const std::string& classPath, const std::string& method,
                       const std::string& signature) const {
    return m_methods.count(Key(classPath, method, signature)) != 0;
}

// An unknown key and an empty function both give the default result.
BridgeResult Bridge::call(const std::string& classPath, const std::string& method,
                          const std::string& signature, const BridgeArgs& args) const {
    auto it = m_methods.find(Key(classPath, method, signature));
    if (it == m_methods.end() || !it->second) return {};
    // A copy, so that an implementation may re-register methods while it runs.
    BridgeMethod implementation = it->second;
    return {true, implementation(args)};
}

}  // namespace reef
