#pragma once
// The static-method bridge to the platform side: implementations registered under a class
// path, a method name and a type signature, e.g. ("com/quorvexlabs/signin/SignInHelper",
// "isSignedIn", "()Z"). A call to a method nobody registered is skipped and reports "not
// found"; callers then fall back to false, 0 or "".
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace reef {

// One argument or result of a bridge call, like the platform's primitive types and strings.
using BridgeValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;
using BridgeArgs = std::vector<BridgeValue>;
using BridgeMethod = std::function<BridgeValue(const BridgeArgs&)>;

struct BridgeResult {
    bool found = false;
    BridgeValue value;
    bool asBool() const;
    std::int64_t asInt() const;
    std::string asString() const;
};

class Bridge {
public:
    static Bridge& getInstance();

    void registerMethod(const std::string& classPath, const std::string& method,
                        const std::string& signature, BridgeMethod implementation);
    void unregisterAll();
    bool hasMethod(const std::string& classPath, const std::string& method,
                   const std::string& signature) const;
    // Calls the method synchronously; {found = false} and no effect when it is not registered.
    BridgeResult call(const std::string& classPath, const std::string& method,
                      const std::string& signature, const BridgeArgs& args = {}) const;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, BridgeMethod> m_methods;
};

}  // namespace reef
