#pragma once
// Stands in for the platform side in tests: answers chosen bridge methods with fixed values
// and records every call made to them. The bridge is emptied when it is made and when it goes.
#include "reef/Bridge.h"

#include <string>
#include <vector>

class BridgeRecorder {
public:
    struct Call {
        std::string classPath;
        std::string method;
        std::string signature;
        reef::BridgeArgs args;
    };

    BridgeRecorder();
    ~BridgeRecorder();
    BridgeRecorder(const BridgeRecorder&) = delete;
    BridgeRecorder& operator=(const BridgeRecorder&) = delete;

    // Registers the method; each call is recorded and answered with result.
    void answer(const std::string& classPath, const std::string& method, const std::string& signature,
                reef::BridgeValue result = {});
    // The same, answered with the results in turn; the last one answers every later call.
    void answerInTurn(const std::string& classPath, const std::string& method, const std::string& signature,
                      std::vector<reef::BridgeValue> results);
    std::size_t count(const std::string& method) const;

    std::vector<Call> calls;
};
